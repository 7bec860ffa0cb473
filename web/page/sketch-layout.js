// How the sketch is laid out at the width it is shown: marks that would
// overlap drawn as one count, and the waypoints' names placed apart.
import { number } from '../i18n/text.js';
import { svgElement, WIDTH } from './svg.js';

/**
 * A waypoint placed on the sketch, in its units.
 * @typedef {{ x: number, y: number, name: string, symbol: string, marker: SVGElement }} Placed
 * A mark or count on the sketch, and the waypoints it stands for.
 * @typedef {{ x: number, y: number, members: Placed[], element: SVGElement }} Shown
 * @typedef {{ placed: Placed[], height: number, shown: Shown[] }} Sketched
 * @typedef {{ left: number, right: number, top: number, bottom: number }} Box
 * @typedef {{ name: string, anchor: string, x: number, y: number }} Label
 * @typedef {ReturnType<typeof createSketchLayout>} Layout
 */

// Marks that would overlap hide one another and the track under them: each
// such cluster is drawn as a circle with the number of its waypoints. A
// mark joins the first mark or count it would overlap, found through a grid
// of cells as wide as the farthest reach.
const MARK_REACH = 7.5; // a mark's half width, in screen pixels
const COUNT_RADIUS = 9; // screen pixels

/**
 * The marks as they are shown at unit sketch units a pixel: alone, or
 * joined into a count.
 * @param {Placed[]} placed
 * @param {number} unit
 * @returns {Shown[]}
 */
export function groupMarks(placed, unit) {
  const cell = (COUNT_RADIUS + MARK_REACH) * unit;
  /** @param {Shown} group */
  const reachOf = (group) => ((group.members.length > 1 ? COUNT_RADIUS : MARK_REACH) + MARK_REACH) * unit;
  /** @type {Map<string, Shown[]>} */
  const cells = new Map();
  /** @type {Shown[]} */
  const groups = [];
  for (const mark of placed) {
    const column = Math.floor(mark.x / cell);
    const row = Math.floor(mark.y / cell);
    /** @type {Shown | null} */
    let joined = null;
    for (let dx = -1; dx <= 1 && joined === null; dx += 1) {
      for (let dy = -1; dy <= 1 && joined === null; dy += 1) {
        joined =
          (cells.get(`${column + dx} ${row + dy}`) ?? []).find(
            (group) => Math.hypot(group.x - mark.x, group.y - mark.y) < reachOf(group),
          ) ?? null;
      }
    }
    if (joined !== null) {
      joined.members.push(mark);
      continue;
    }
    const group = { x: mark.x, y: mark.y, members: [mark], element: mark.marker };
    groups.push(group);
    const key = `${column} ${row}`;
    cells.set(key, [...(cells.get(key) ?? []), group]);
  }
  return groups;
}

/**
 * @param {SVGElement} svg
 * @param {Shown[]} groups
 */
function drawCounts(svg, groups) {
  const layer = /** @type {SVGElement} */ (svg.querySelector('.groups'));
  layer.replaceChildren();
  for (const group of groups) {
    const single = group.members.length === 1;
    for (const { marker } of group.members) marker.classList.toggle('grouped', !single);
    if (single) continue;
    group.element = svgElement('g', { class: 'count', style: `translate: ${group.x.toFixed(1)}px ${group.y.toFixed(1)}px` });
    const label = svgElement('text', { 'text-anchor': 'middle', dy: '0.35em' });
    label.textContent = number(group.members.length);
    group.element.append(svgElement('circle', { r: String(COUNT_RADIUS) }), label);
    layer.append(group.element);
  }
}

// Each single waypoint's name goes beside its mark where it overlaps no
// other name, mark or count and stays inside the sketch: right, left, above
// or below, in that order of preference; a name with no room is left out.
// So with many waypoints, the names that fit are shown.
const LABEL_PIXELS = 12;
const GAP = 3;

/**
 * @param {Box} a
 * @param {Box} b
 */
function overlaps(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/**
 * Where the names go, for marks shown on a sketch of this height at unit
 * sketch units a pixel; widthOf gives a name's width in pixels.
 * @param {Shown[]} marks
 * @param {number} height
 * @param {number} unit
 * @param {(name: string) => number} widthOf
 * @returns {Label[]}
 */
export function placeLabels(marks, height, unit, widthOf) {
  const occupied = marks.map(({ x, y, members }) => {
    const reach = (members.length === 1 ? MARK_REACH : COUNT_RADIUS) * unit;
    return { left: x - reach, right: x + reach, top: y - reach, bottom: y + reach };
  });
  const reach = MARK_REACH * unit;
  const ascent = LABEL_PIXELS * 0.8 * unit;
  const descent = LABEL_PIXELS * 0.25 * unit;
  const gap = (GAP / 2) * unit;
  /** @type {Label[]} */
  const labels = [];
  for (const [index, { x, y, members }] of marks.entries()) {
    const { name } = members[0];
    if (members.length > 1 || name === '') continue;
    const width = widthOf(name) * unit;
    const beside = reach + GAP * unit;
    const choices = [
      { anchor: 'start', x: x + beside, y: y + ascent / 2 - descent / 2, left: x + beside },
      { anchor: 'end', x: x - beside, y: y + ascent / 2 - descent / 2, left: x - beside - width },
      { anchor: 'middle', x, y: y - beside - descent, left: x - width / 2 },
      { anchor: 'middle', x, y: y + beside + ascent, left: x - width / 2 },
    ];
    for (const choice of choices) {
      // Kept a gap apart from the next name on the same line.
      const box = {
        left: choice.left - gap,
        right: choice.left + width + gap,
        top: choice.y - ascent,
        bottom: choice.y + descent,
      };
      if (box.left < 0 || box.right > WIDTH || box.top < 0 || box.bottom > height) continue;
      if (occupied.some((other, at) => at !== index && overlaps(box, other))) continue;
      occupied.push(box);
      labels.push({ name, anchor: choice.anchor, x: choice.x, y: choice.y });
      break;
    }
  }
  return labels;
}

/**
 * The layout of every sketch on the page, kept for each as it is drawn.
 */
export function createSketchLayout() {
  // The sketch is drawn WIDTH units wide, whatever its width on screen; its
  // markers, labels and lines are sized in screen pixels through --unit (the
  // units in a pixel), so that a phone's narrow sketch stays legible. Counts
  // and labels are placed anew for each width.
  /** @type {WeakMap<Element, Sketched>} */
  const sketched = new WeakMap();
  /** @type {CanvasRenderingContext2D | null} */
  let measure = null;

  /** @param {string} text @param {string} font */
  function textWidth(text, font) {
    measure ??= /** @type {CanvasRenderingContext2D} */ (document.createElement('canvas').getContext('2d'));
    measure.font = font;
    return measure.measureText(text).width;
  }

  /** @param {SVGElement} svg @param {number} unit */
  function place(svg, unit) {
    const kept = sketched.get(svg);
    if (kept === undefined) return;
    kept.shown = groupMarks(kept.placed, unit);
    drawCounts(svg, kept.shown);
    const font = `${LABEL_PIXELS}px ${getComputedStyle(svg).fontFamily}`;
    const group = /** @type {SVGElement} */ (svg.querySelector('.labels'));
    group.replaceChildren();
    for (const { name, anchor, x, y } of placeLabels(kept.shown, kept.height, unit, (text) => textWidth(text, font))) {
      const label = svgElement('text', { class: 'label', x: x.toFixed(1), y: y.toFixed(1), 'text-anchor': anchor });
      label.textContent = name;
      group.append(label);
    }
  }

  const sketches = new ResizeObserver((entries) => {
    for (const { target, contentRect } of entries) {
      if (contentRect.width === 0) continue;
      const unit = WIDTH / contentRect.width;
      const svg = /** @type {SVGElement} */ (target);
      svg.style.setProperty('--unit', unit.toFixed(3));
      place(svg, unit);
    }
  });

  return {
    /**
     * The waypoints placed on svg, and the sketch's height.
     * @param {SVGElement} svg
     * @param {Placed[]} placed
     * @param {number} height
     */
    keep(svg, placed, height) {
      sketched.set(svg, { placed, height, shown: [] });
      sketches.observe(svg);
    },
    /**
     * What a tap may pick: each mark or count on the sketch.
     * @param {SVGElement} svg
     */
    shown(svg) {
      return sketched.get(svg)?.shown ?? [];
    },
  };
}
