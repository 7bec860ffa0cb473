// The sketch of a converted file: its track and waypoints drawn to scale,
// with a legend of the symbols, names placed apart and named on a tap.
const Sketch = (() => {
  'use strict';

  const { number, counted } = Hints;

  const SVG = 'http://www.w3.org/2000/svg';
  const WIDTH = 800;
  const MAX_HEIGHT = 560;
  const PAD = 24;

  function svgElement(name, attributes) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
  }

  // Latitude and longitude drawn as a flat grid, longitudes shortened by the
  // cosine of the middle latitude: true to shape over a hunting ground.
  function projection(lats, lons) {
    const minLat = Math.min(...lats), maxLat = Math.max(...lats);
    const minLon = Math.min(...lons), maxLon = Math.max(...lons);
    const shrink = Math.cos((((minLat + maxLat) / 2) * Math.PI) / 180);
    const spanX = (maxLon - minLon) * shrink;
    const spanY = maxLat - minLat;
    const scale = Math.min(
      spanX > 0 ? (WIDTH - 2 * PAD) / spanX : Infinity,
      spanY > 0 ? (MAX_HEIGHT - 2 * PAD) / spanY : Infinity);
    const s = Number.isFinite(scale) ? scale : 1;
    const height = Math.max(spanY * s + 2 * PAD, 2 * PAD + 40);
    const left = (WIDTH - spanX * s) / 2;
    const top = (height - spanY * s) / 2;
    return {
      height,
      point: (lat, lon) => [left + (lon - minLon) * shrink * s, top + (maxLat - lat) * s],
    };
  }

  // A mark for each symbol present, told apart by shape and colour together:
  // eight shapes and eight colours, taken in step, then shifted, so that no two
  // symbols share both. Drawn about 0,0 in screen pixels.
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
    'M-5.5 0a5.5 5.5 0 1 0 11 0a5.5 5.5 0 1 0-11 0Z',  // circle
    'M-5 -5H5V5H-5Z',  // square
    'M0 -6.5L6 4.5H-6Z',  // triangle
    'M0 -7L7 0L0 7L-7 0Z',  // diamond
    star(5, 7.5, 3.2),
    'M0 6.5L6 -4.5H-6Z',  // triangle pointing down
    'M-2 -6.5H2V-2H6.5V2H2V6.5H-2V2H-6.5V-2H-2Z',  // cross
    'M-3.5 -6.2H3.5L7 0L3.5 6.2H-3.5L-7 0Z',  // hexagon
  ];
  const COLOURS = ['#1d5c3a', '#0b57d0', '#9a4d00', '#7b1fa2', '#00737a', '#c2185b', '#4e342e', '#37474f'];

  function markFor(index) {
    return {
      shape: SHAPES[index % SHAPES.length],
      colour: COLOURS[(index + Math.floor(index / SHAPES.length)) % COLOURS.length],
    };
  }

  // The symbols of the drawn waypoints in their first order, each with its mark.
  function marksBySymbol(rows) {
    const marks = new Map();
    for (const { symbol } of rows) {
      if (!marks.has(symbol)) marks.set(symbol, { ...markFor(marks.size), count: 0 });
      marks.get(symbol).count += 1;
    }
    return marks;
  }

  function markElement({ shape, colour }, attributes = {}) {
    return svgElement('path', { d: shape, fill: colour, ...attributes });
  }

  function draw(figure, summary) {
    const track = summary.track;
    const rows = summary.waypoints.filter((row) => row.lat !== null);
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
    const svg = figure.querySelector('svg');
    svg.setAttribute('viewBox', `0 0 ${WIDTH} ${height.toFixed(0)}`);
    if (track.length >= 4) {
      const points = [];
      for (let i = 0; i < track.length; i += 2) points.push(point(track[i], track[i + 1]).map((v) => v.toFixed(1)).join(','));
      svg.append(svgElement('polyline', { class: 'track', points: points.join(' ') }));
    }
    const bySymbol = marksBySymbol(rows);
    const placed = rows.map((row) => {
      const [x, y] = point(row.lat, row.lon);
      const marker = markElement(bySymbol.get(row.symbol), { class: 'marker', style: `translate: ${x.toFixed(1)}px ${y.toFixed(1)}px` });
      svg.append(marker);
      return { x, y, name: row.name, symbol: row.symbol, marker };
    });
    svg.append(svgElement('g', { class: 'groups' }), svgElement('g', { class: 'labels' }));
    fillLegend(figure.querySelector('.legend'), bySymbol);
    if (placed.length > 0) nameOnTap(figure, svg);

    const parts = [];
    if (summary.trackPoints > 0) parts.push(`the track (${counted(summary.trackPoints, 'point')})`);
    if (rows.length > 0) {
      parts.push(rows.length === summary.waypointCount
        ? counted(rows.length, 'waypoint')
        : `the first ${number(rows.length)} waypoints`);
    }
    const drawn = parts.join(' and ');
    svg.setAttribute('aria-label', `Sketch of ${drawn}`);
    figure.querySelector('figcaption').textContent = `A sketch of ${drawn}, drawn to scale without a map.`;
    SketchLayout.keep(svg, placed, height);
  }

  function fillLegend(legend, bySymbol) {
    legend.hidden = bySymbol.size === 0;
    for (const [symbol, mark] of bySymbol) {
      const item = document.createElement('li');
      const icon = svgElement('svg', { viewBox: '-8 -8 16 16', 'aria-hidden': 'true', class: 'legend-mark' });
      icon.append(markElement(mark));
      item.append(icon, `${symbol} (${number(mark.count)})`);
      legend.append(item);
    }
  }

  // A tap or click on the sketch names the nearest waypoint within a finger's
  // reach, or the waypoints a count stands for, as touch screens show no
  // tooltip.
  const REACH = 22;  // screen pixels

  function nameOnTap(figure, svg) {
    const picked = figure.querySelector('.picked');
    let marked = null;
    svg.addEventListener('click', (event) => {
      const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(svg.getScreenCTM().inverse());
      const unit = WIDTH / svg.getBoundingClientRect().width;
      let nearest = null;
      let best = REACH * unit;
      for (const shown of SketchLayout.shown(svg)) {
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

  function nameOf({ name, symbol }) {
    return `${name === '' ? '(no name)' : name}: ${symbol}`;
  }

  const NAMES_SHOWN = 3;

  function namesOf(members) {
    const names = members.slice(0, NAMES_SHOWN).map(({ name }) => (name === '' ? '(no name)' : name));
    const more = members.length > NAMES_SHOWN ? ` and ${number(members.length - NAMES_SHOWN)} more` : '';
    return `${number(members.length)} waypoints here: ${names.join(', ')}${more}`;
  }

  return { draw, element: svgElement, WIDTH };
})();
