// The saving's rules, under node: the pace of the downloads, and which
// outputs are sent to them by themselves.
//
//   node --test web/test/saving.test.mjs

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { createPacer, PACE_MS } from '../page/pacer.js';
import { DOWNLOAD_LIMIT, planFor } from '../page/saving.js';

// A clock and timers that move only when told.
function fakeTime() {
  let now = 1000;
  let timers = [];
  return {
    now: () => now,
    later: (then, wait) => timers.push({ at: now + wait, then }),
    advance(by) {
      now += by;
      const due = timers.filter(({ at }) => at <= now);
      timers = timers.filter(({ at }) => at > now);
      for (const { then } of due) then();
    },
    pending: () => timers.length,
  };
}

describe('the pace of the downloads', () => {
  it('sends one at once, then one every PACE_MS, and tells when all are sent', () => {
    const time = fakeTime();
    const sent = [];
    const pacer = createPacer({ ...time, sent: (item, byItself) => sent.push([item, byItself, time.now()]) });
    let allSent = 0;
    for (const item of ['a', 'b', 'c']) pacer.add(item);
    pacer.whenSent(() => {
      allSent += 1;
    });
    assert.deepEqual(sent, [['a', true, 1000]]);
    assert.equal(pacer.waiting(), true);
    time.advance(PACE_MS - 1);
    assert.equal(sent.length, 1);
    time.advance(1);
    time.advance(PACE_MS);
    assert.deepEqual(sent, [
      ['a', true, 1000],
      ['b', true, 1000 + PACE_MS],
      ['c', true, 1000 + 2 * PACE_MS],
    ]);
    assert.equal(pacer.waiting(), false);
    assert.equal(allSent, 1);
  });

  it('lets the person take a file before its turn, once, and the others keep their turns', () => {
    const time = fakeTime();
    const sent = [];
    const pacer = createPacer({ ...time, sent: (item, byItself) => sent.push([item, byItself, time.now()]) });
    for (const item of ['a', 'b', 'c']) pacer.add(item);
    time.advance(50);
    pacer.takeNow('c');
    pacer.takeNow('c');
    pacer.takeNow('a'); // already sent: nothing happens
    assert.deepEqual(sent, [
      ['a', true, 1000],
      ['c', false, 1050],
    ]);
    time.advance(PACE_MS - 50);
    assert.deepEqual(sent.at(-1), ['b', true, 1000 + PACE_MS]);
    assert.equal(time.pending(), 0);
  });
});

describe('what is sent to the downloads by itself', () => {
  it('sends no output larger than downloads are known to save whole, nor an empty one', () => {
    const none = { empty: false, folderOutcome: null, onlyThere: false };
    const cases = [
      [{ ...none, size: 10 }, 'send'],
      [{ ...none, size: DOWNLOAD_LIMIT }, 'send'],
      [{ ...none, size: DOWNLOAD_LIMIT + 1 }, 'tooLarge'],
      [{ ...none, size: 5e9, folderOutcome: { saved: true } }, 'tooLarge'],
      [{ ...none, size: 5e9, folderOutcome: { saved: true }, onlyThere: true }, 'folderOnly'],
      [{ ...none, size: 10, folderOutcome: { saved: false, failure: 'full' }, onlyThere: true }, 'send'],
      [{ ...none, size: 5e9, folderOutcome: { saved: false, failure: 'full' } }, 'tooLarge'],
      [{ ...none, size: 400, empty: true }, 'onRequest'],
    ];
    for (const [output, plan] of cases) assert.equal(planFor(output), plan, JSON.stringify(output));
    assert.equal(DOWNLOAD_LIMIT, 2 ** 31);
  });
});
