// How the sketch is laid out at the width it is shown: marks that would
// overlap drawn as one count, and the waypoints' names placed apart.
const SketchLayout = (() => {
  'use strict';

  const { number } = Hints;
  const { element, WIDTH } = Sketch;

  // The sketch is drawn WIDTH units wide, whatever its width on screen; its
  // markers, labels and lines are sized in screen pixels through --unit (the
  // units in a pixel), so that a phone's narrow sketch stays legible. Counts
  // and labels are placed anew for each width.
  const sketched = new WeakMap();

  const sketches = new ResizeObserver((entries) => {
    for (const { target, contentRect } of entries) {
      if (contentRect.width === 0) continue;
      const unit = WIDTH / contentRect.width;
      target.style.setProperty('--unit', unit.toFixed(3));
      place(target, unit);
    }
  });

  // The waypoints placed on svg, each { x, y, name, symbol, marker }, and the
  // sketch's height.
  function keep(svg, placed, height) {
    sketched.set(svg, { placed, height, shown: [] });
    sketches.observe(svg);
  }

  // What a tap may pick: each mark or count on the sketch, { x, y, members,
  // element }.
  function shown(svg) {
    return sketched.get(svg)?.shown ?? [];
  }

  function place(svg, unit) {
    const kept = sketched.get(svg);
    if (kept === undefined) return;
    kept.shown = groupMarks(svg, kept.placed, unit);
    placeLabels(svg, kept, unit);
  }

  // Marks that would overlap hide one another and the track under them: each
  // such cluster is drawn as a circle with the number of its waypoints. A
  // mark joins the first mark or count it would overlap, found through a grid
  // of cells as wide as the farthest reach.
  const MARK_REACH = 7.5;  // a mark's half width, in screen pixels
  const COUNT_RADIUS = 9;  // screen pixels

  function groupMarks(svg, placed, unit) {
    const cell = (COUNT_RADIUS + MARK_REACH) * unit;
    const reachOf = (group) => ((group.members.length > 1 ? COUNT_RADIUS : MARK_REACH) + MARK_REACH) * unit;
    const cells = new Map();
    const groups = [];
    for (const mark of placed) {
      const column = Math.floor(mark.x / cell);
      const row = Math.floor(mark.y / cell);
      let joined = null;
      for (let dx = -1; dx <= 1 && joined === null; dx += 1) {
        for (let dy = -1; dy <= 1 && joined === null; dy += 1) {
          joined = (cells.get(`${column + dx} ${row + dy}`) ?? [])
            .find((group) => Math.hypot(group.x - mark.x, group.y - mark.y) < reachOf(group)) ?? null;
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
    const layer = svg.querySelector('.groups');
    layer.replaceChildren();
    for (const group of groups) {
      const single = group.members.length === 1;
      for (const { marker } of group.members) marker.classList.toggle('grouped', !single);
      if (single) continue;
      group.element = element('g', { class: 'count', style: `translate: ${group.x.toFixed(1)}px ${group.y.toFixed(1)}px` });
      const label = element('text', { 'text-anchor': 'middle', dy: '0.35em' });
      label.textContent = number(group.members.length);
      group.element.append(element('circle', { r: String(COUNT_RADIUS) }), label);
      layer.append(group.element);
    }
    return groups;
  }

  // Each single waypoint's name goes beside its mark where it overlaps no
  // other name, mark or count and stays inside the sketch: right, left, above
  // or below, in that order of preference; a name with no room is left out.
  // So with many waypoints, the names that fit are shown.
  const LABEL_PIXELS = 12;
  const GAP = 3;

  let measure = null;

  function textWidth(text, font) {
    measure ??= document.createElement('canvas').getContext('2d');
    measure.font = font;
    return measure.measureText(text).width;
  }

  function overlaps(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  function placeLabels(svg, { shown: marks, height }, unit) {
    const group = svg.querySelector('.labels');
    group.replaceChildren();
    const font = `${LABEL_PIXELS}px ${getComputedStyle(svg).fontFamily}`;
    const occupied = marks.map(({ x, y, members }) => {
      const reach = (members.length === 1 ? MARK_REACH : COUNT_RADIUS) * unit;
      return { left: x - reach, right: x + reach, top: y - reach, bottom: y + reach };
    });
    const reach = MARK_REACH * unit;
    const ascent = LABEL_PIXELS * 0.8 * unit;
    const descent = LABEL_PIXELS * 0.25 * unit;
    const gap = (GAP / 2) * unit;
    for (const [index, { x, y, members }] of marks.entries()) {
      const { name } = members[0];
      if (members.length > 1 || name === '') continue;
      const width = textWidth(name, font) * unit;
      const beside = reach + GAP * unit;
      const choices = [
        { anchor: 'start', tx: x + beside, ty: y + ascent / 2 - descent / 2, left: x + beside },
        { anchor: 'end', tx: x - beside, ty: y + ascent / 2 - descent / 2, left: x - beside - width },
        { anchor: 'middle', tx: x, ty: y - beside - descent, left: x - width / 2 },
        { anchor: 'middle', tx: x, ty: y + beside + ascent, left: x - width / 2 },
      ];
      for (const choice of choices) {
        // Kept a gap apart from the next name on the same line.
        const box = { left: choice.left - gap, right: choice.left + width + gap, top: choice.ty - ascent, bottom: choice.ty + descent };
        if (box.left < 0 || box.right > WIDTH || box.top < 0 || box.bottom > height) continue;
        if (occupied.some((other, at) => at !== index && overlaps(box, other))) continue;
        occupied.push(box);
        const label = element('text', { class: 'label', x: choice.tx.toFixed(1), y: choice.ty.toFixed(1), 'text-anchor': choice.anchor });
        label.textContent = name;
        group.append(label);
        break;
      }
    }
  }

  return { keep, shown };
})();
