// The sketch's layout and words, under node: which marks join into a
// count, where names go, and what the sketch says it shows.
//
//   node --test web/test/sketch.test.mjs

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { drawnText, marksBySymbol, namesOf, projection } from '../page/sketch.js';
import { groupMarks, placeLabels } from '../page/sketch-layout.js';

const mark = (x, y, name = `at ${x}`) => ({ x, y, name, symbol: 'Flag', marker: { name } });

describe("the sketch's layout", () => {
  it('joins marks that would overlap at the width shown into one count, and only those', () => {
    const placed = [mark(100, 100), mark(105, 102), mark(300, 100), mark(112, 100)];
    const names = (groups) => groups.map(({ members }) => members.map(({ name }) => name));
    assert.deepEqual(names(groupMarks(placed, 1)), [['at 100', 'at 105', 'at 112'], ['at 300']]);
    // Shown twice as wide, the marks are half the size in the sketch's units.
    assert.deepEqual(names(groupMarks(placed, 0.5)), [['at 100', 'at 105'], ['at 300'], ['at 112']]);
  });

  it('places a name right of its mark, else left, above or below, and leaves out one with no room', () => {
    const width = () => 60;
    const shown = (placed) => groupMarks(placed, 1);
    const [right] = placeLabels(shown([mark(100, 100, 'Kanzel')]), 200, 1, width);
    assert.deepEqual({ anchor: right.anchor, name: right.name }, { anchor: 'start', name: 'Kanzel' });
    const [left] = placeLabels(shown([mark(780, 100, 'Kanzel')]), 200, 1, width);
    assert.equal(left.anchor, 'end');
    // Two marks side by side: the second's name has no room right or left of it.
    const crowded = placeLabels(shown([mark(100, 100, 'Eins'), mark(130, 100, 'Zwei')]), 200, 1, width);
    assert.deepEqual(
      crowded.map(({ name, anchor }) => `${name} ${anchor}`),
      ['Eins end', 'Zwei start'],
    );
    assert.deepEqual(
      placeLabels(shown([mark(10, 10, 'Hochsitz am Waldrand')]), 20, 1, () => 900),
      [],
    );
    assert.deepEqual(placeLabels(shown([mark(100, 100, '')]), 200, 1, width), []);
  });

  it('draws to scale, true to shape, within its width', () => {
    const { height, point } = projection([47.8, 47.9], [11.3, 11.5]);
    const [left, top] = point(47.9, 11.3);
    const [right, bottom] = point(47.8, 11.5);
    assert.ok(left >= 0 && right <= 800 && top >= 0 && bottom <= height);
    const shrink = Math.cos((47.85 * Math.PI) / 180);
    assert.ok(Math.abs((right - left) / (bottom - top) - (0.2 * shrink) / 0.1) < 1e-9);
  });
});

describe("the sketch's words", () => {
  const summary = (trackPoints, waypointCount) => ({ trackPoints, waypointCount });

  it('says what it shows', () => {
    const cases = [
      [summary(6, 15), 15, 'the track (6 points) and 15 waypoints'],
      [summary(1, 0), 0, 'the track (1 point)'],
      [summary(0, 1), 1, '1 waypoint'],
      [summary(4000, 40000), 300, 'the track (4,000 points) and the first 300 waypoints'],
    ];
    for (const [given, drawn, text] of cases) assert.equal(drawnText(given, drawn), text);
  });

  it('names the waypoints a count stands for, three at most', () => {
    assert.equal(namesOf([{ name: 'A' }, { name: '' }]), '2 waypoints here: A, (no name)');
    assert.equal(namesOf(['A', 'B', 'C', 'D', 'E'].map((name) => ({ name }))), '5 waypoints here: A, B, C and 2 more');
  });

  it('gives each symbol its own mark, in the order first drawn', () => {
    const marks = marksBySymbol([{ symbol: 'Flag' }, { symbol: 'Pin' }, { symbol: 'Flag' }]);
    assert.deepEqual([...marks.keys()], ['Flag', 'Pin']);
    assert.equal(marks.get('Flag').count, 2);
    const looks = new Set(
      Array.from({ length: 64 }, (_, i) =>
        marksBySymbol(Array.from({ length: i + 1 }, (_, j) => ({ symbol: `s${j}` }))).get(`s${i}`),
      ).map(({ shape, colour }) => `${shape} ${colour}`),
    );
    assert.equal(looks.size, 64, 'no two of 64 symbols look alike');
  });
});
