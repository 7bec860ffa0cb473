// The sketch of a converted file: its track and waypoints drawn to scale,
// with a legend of the symbols, names placed apart and named on a tap.
import { number, t } from '../i18n/text.js';
import { symbolText } from '../i18n/words.js';
import { svgElement, WIDTH } from './svg.js';

/**
 * @typedef {import('./summary.js').Summary} Summary
 * @typedef {import('./summary.js').Row} Row
 * @typedef {{ shape: string, colour: string }} Mark
 * @typedef {import('./sketch-layout.js').Placed} Placed
 * @typedef {import('./sketch-layout.js').Shown} Shown
 * @typedef {import('./sketch-layout.js').Layout} Layout
 */

const MAX_HEIGHT = 560;
const PAD = 24;

/**
 * Latitude and longitude drawn as a flat grid, longitudes shortened by the
 * cosine of the middle latitude: true to shape over a hunting ground.
 * @param {number[]} lats
 * @param {number[]} lons
 */
export function projection(lats, lons) {
  const minLat = Math.min(...lats);
  const maxLat = Math.max(...lats);
  const minLon = Math.min(...lons);
  const maxLon = Math.max(...lons);
  const shrink = Math.cos((((minLat + maxLat) / 2) * Math.PI) / 180);
  const spanX = (maxLon - minLon) * shrink;
  const spanY = maxLat - minLat;
  const scale = Math.min(
    spanX > 0 ? (WIDTH - 2 * PAD) / spanX : Number.POSITIVE_INFINITY,
    spanY > 0 ? (MAX_HEIGHT - 2 * PAD) / spanY : Number.POSITIVE_INFINITY,
  );
  const s = Number.isFinite(scale) ? scale : 1;
  const height = Math.max(spanY * s + 2 * PAD, 2 * PAD + 40);
  const left = (WIDTH - spanX * s) / 2;
  const top = (height - spanY * s) / 2;
  return {
    height,
    /** @type {(lat: number, lon: number) => [number, number]} */
    point: (lat, lon) => [left + (lon - minLon) * shrink * s, top + (maxLat - lat) * s],
  };
}

/**
 * A mark for each symbol present, told apart by shape and colour together:
 * eight shapes and eight colours, taken in step, then shifted, so that no
 * two symbols share both. Drawn about 0,0 in screen pixels.
 * @param {number} points
 * @param {number} outer
 * @param {number} inner
 */
function star(points, outer, inner) {
  const corners = [];
  for (let i = 0; i < 2 * points; i += 1) {
    const r = i % 2 === 0 ? outer : inner;
    const a = (Math.PI * i) / points - Math.PI / 2;
    corners.push(`${(r * Math.cos(a)).toFixed(2)} ${(r * Math.sin(a)).toFixed(2)}`);
  }
  return `M${corners.join('L')}Z`;
}

const SHAPES = [
  'M-5.5 0a5.5 5.5 0 1 0 11 0a5.5 5.5 0 1 0-11 0Z', // circle
  'M-5 -5H5V5H-5Z', // square
  'M0 -6.5L6 4.5H-6Z', // triangle
  'M0 -7L7 0L0 7L-7 0Z', // diamond
  star(5, 7.5, 3.2),
  'M0 6.5L6 -4.5H-6Z', // triangle pointing down
  'M-2 -6.5H2V-2H6.5V2H2V6.5H-2V2H-6.5V-2H-2Z', // cross
  'M-3.5 -6.2H3.5L7 0L3.5 6.2H-3.5L-7 0Z', // hexagon
];
const COLOURS = ['#1d5c3a', '#0b57d0', '#9a4d00', '#7b1fa2', '#00737a', '#c2185b', '#4e342e', '#37474f'];

/**
 * @param {number} index
 * @returns {Mark}
 */
function markFor(index) {
  return {
    shape: SHAPES[index % SHAPES.length],
    colour: COLOURS[(index + Math.floor(index / SHAPES.length)) % COLOURS.length],
  };
}

/**
 * The symbols of the drawn waypoints in their first order, each with its mark.
 * @param {{ symbol: string }[]} rows
 */
export function marksBySymbol(rows) {
  /** @type {Map<string, Mark & { count: number }>} */
  const marks = new Map();
  for (const { symbol } of rows) {
    const mark = marks.get(symbol) ?? { ...markFor(marks.size), count: 0 };
    mark.count += 1;
    marks.set(symbol, mark);
  }
  return marks;
}

/**
 * @param {Mark} mark
 * @param {Record<string, string>} [attributes]
 */
function markElement({ shape, colour }, attributes = {}) {
  return svgElement('path', { d: shape, fill: colour, ...attributes });
}

/**
 * What the sketch shows, as its label and caption say it.
 * @param {Summary} summary
 * @param {number} drawnWaypoints
 */
export function drawnText(summary, drawnWaypoints) {
  const track = summary.trackPoints > 0 ? t('sketch.track', { count: summary.trackPoints }) : null;
  let waypoints = null;
  if (drawnWaypoints > 0) {
    waypoints =
      drawnWaypoints === summary.waypointCount
        ? t('sketch.waypoints', { count: drawnWaypoints })
        : t('sketch.firstWaypoints', { count: drawnWaypoints });
  }
  if (track !== null && waypoints !== null) return t('sketch.both', { track, waypoints });
  return track ?? waypoints ?? '';
}

/**
 * @param {HTMLElement} figure
 * @param {Summary} summary
 * @param {Layout} layout
 */
export function drawSketch(figure, summary, layout) {
  const { track } = summary;
  /** @type {(Row & { lat: number, lon: number })[]} */
  const rows = [];
  for (const row of summary.waypoints) {
    if (row.lat !== null && row.lon !== null) rows.push({ ...row, lat: row.lat, lon: row.lon });
  }
  const lats = rows.map((row) => row.lat);
  const lons = rows.map((row) => row.lon);
  for (let i = 0; i < track.length; i += 2) {
    lats.push(track[i]);
    lons.push(track[i + 1]);
  }
  if (lats.length === 0) {
    figure.hidden = true;
    return;
  }
  const { height, point } = projection(lats, lons);
  const svg = /** @type {SVGSVGElement} */ (figure.querySelector('svg'));
  svg.setAttribute('viewBox', `0 0 ${WIDTH} ${height.toFixed(0)}`);
  if (track.length >= 4) {
    const points = [];
    for (let i = 0; i < track.length; i += 2) {
      points.push(
        point(track[i], track[i + 1])
          .map((v) => v.toFixed(1))
          .join(','),
      );
    }
    svg.append(svgElement('polyline', { class: 'track', points: points.join(' ') }));
  }
  const bySymbol = marksBySymbol(rows);
  /** @type {Placed[]} */
  const placed = rows.map((row) => {
    const [x, y] = point(row.lat, row.lon);
    const mark = /** @type {Mark} */ (bySymbol.get(row.symbol));
    const marker = markElement(mark, { class: 'marker', style: `translate: ${x.toFixed(1)}px ${y.toFixed(1)}px` });
    svg.append(marker);
    return { x, y, name: row.name, symbol: row.symbol, marker };
  });
  svg.append(svgElement('g', { class: 'groups' }), svgElement('g', { class: 'labels' }));
  fillLegend(/** @type {HTMLElement} */ (figure.querySelector('.legend')), bySymbol);
  if (placed.length > 0) nameOnTap(figure, svg, layout);

  const drawn = drawnText(summary, rows.length);
  svg.setAttribute('aria-label', t('sketch.label', { drawn }));
  /** @type {HTMLElement} */ (figure.querySelector('figcaption')).textContent = t('sketch.caption', { drawn });
  layout.keep(svg, placed, height);
}

/**
 * @param {HTMLElement} legend
 * @param {Map<string, Mark & { count: number }>} bySymbol
 */
function fillLegend(legend, bySymbol) {
  legend.hidden = bySymbol.size === 0;
  for (const [symbol, mark] of bySymbol) {
    const item = document.createElement('li');
    const icon = svgElement('svg', { viewBox: '-8 -8 16 16', 'aria-hidden': 'true', class: 'legend-mark' });
    icon.append(markElement(mark));
    item.append(icon, t('sketch.legendItem', { symbol: symbolText(symbol), count: mark.count }));
    legend.append(item);
  }
}

// A tap or click on the sketch names the nearest waypoint within a finger's
// reach, or the waypoints a count stands for, as touch screens show no
// tooltip.
const REACH = 22; // screen pixels

/**
 * @param {HTMLElement} figure
 * @param {SVGSVGElement} svg
 * @param {Layout} layout
 */
function nameOnTap(figure, svg, layout) {
  const picked = /** @type {HTMLElement} */ (figure.querySelector('.picked'));
  /** @type {Shown | null} */
  let marked = null;
  svg.addEventListener('click', (event) => {
    const matrix = svg.getScreenCTM();
    if (matrix === null) return;
    const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
    const unit = WIDTH / svg.getBoundingClientRect().width;
    /** @type {Shown | null} */
    let nearest = null;
    let best = REACH * unit;
    for (const shown of layout.shown(svg)) {
      const distance = Math.hypot(shown.x - at.x, shown.y - at.y);
      if (distance <= best) {
        best = distance;
        nearest = shown;
      }
    }
    marked?.element.classList.remove('marked');
    marked = nearest;
    picked.hidden = nearest === null;
    if (nearest === null) return;
    nearest.element.classList.add('marked');
    picked.textContent = nearest.members.length === 1 ? nameOf(nearest.members[0]) : namesOf(nearest.members);
  });
}

/** @param {string} name */
function shownName(name) {
  return name === '' ? t('sketch.unnamed') : name;
}

/** @param {{ name: string, symbol: string }} waypoint */
function nameOf({ name, symbol }) {
  return t('sketch.picked', { name: shownName(name), symbol: symbolText(symbol) });
}

const NAMES_SHOWN = 3;

/** @param {{ name: string }[]} members */
export function namesOf(members) {
  const names = members
    .slice(0, NAMES_SHOWN)
    .map(({ name }) => shownName(name))
    .join(t('sketch.nameSeparator'));
  const count = members.length;
  if (count <= NAMES_SHOWN) return t('sketch.pickedMany', { count, names });
  return t('sketch.pickedManyMore', { count, names, more: count - NAMES_SHOWN });
}
