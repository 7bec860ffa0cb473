// The store's batches and turns, and their words, under node: which batch a
// file joins, the order of the turns, the tally while it runs and once
// done, and the line that closes it.
//
//   node --test web/test/batch.test.mjs

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { createQueue } from '../page/queue.js';
import { counts, createStore, deliveries } from '../page/store.js';
import { closingLine, tallyParts, tallyText } from '../page/tally.js';

const named = (...names) => names.map((name) => ({ name }));

describe('the store', () => {
  it('adds files that come before a batch is closed to it, however long its downloads take', () => {
    const store = createStore();
    const { added: first, started } = store.add(named('a.gpx', 'b.gpx'), false);
    assert.equal(started, true);
    for (const state of first) store.finish(state, 'converted');
    assert.equal(store.done(first[0].batch), true);
    // Converted, its downloads still being sent: a file now joins it.
    const { added: late, started: again } = store.add(named('c.gpx'), true);
    assert.equal(again, false);
    assert.equal(late[0].batch, first[0].batch);
    assert.equal(late[0].shared, true);
    assert.equal(store.done(first[0].batch), false);
    store.finish(late[0], 'failed');
    store.close(first[0].batch);
    // Closed: the next file starts a batch of its own, the old one left whole.
    const { added: next, started: anew } = store.add(named('d.gpx'), false);
    assert.equal(anew, true);
    assert.notEqual(next[0].batch, first[0].batch);
    assert.equal(first[0].batch.files.length, 3);
    assert.deepEqual(
      [...first, ...late, ...next].map(({ id }) => id),
      ['file-1', 'file-2', 'file-3', 'file-4'],
    );
    assert.equal(store.lone(next[0]), true);
    assert.equal(store.lone(late[0]), false);
  });

  it('counts each outcome and where each file went', () => {
    const store = createStore();
    const { added } = store.add(named('a', 'b', 'c', 'd', 'e'), false);
    const [a, b, c, d] = added;
    store.startTurn(a, { folder: null, onlyThere: false });
    assert.equal(a.phase, 'converting');
    store.finish(a, 'converted');
    store.finish(b, 'failed');
    store.finish(c, 'empty');
    store.finish(d, 'failed');
    const counted = counts(a.batch);
    assert.deepEqual(
      { ...counted, failed: counted.failed.map(({ id }) => id) },
      { total: 5, done: 4, converted: 1, empty: 1, failed: ['file-2', 'file-4'] },
    );
    const offer = { url: 'blob:', name: 'x.gpx', sentKey: 'save.sent' };
    store.offered(a, { ...offer, plan: 'send', folder: 'GPX', folderOutcome: { saved: true } });
    store.offered(c, { ...offer, plan: 'send', folder: 'GPX', folderOutcome: { saved: false, failure: 'full' } });
    store.offered(d, { ...offer, plan: 'tooLarge', folder: null, folderOutcome: null });
    // An output too large for the downloads is not counted as sent there.
    assert.deepEqual(deliveries(a.batch), { intoFolder: 1, folderNames: new Set(['GPX']), downloads: 2, folderFailed: 1 });
  });
});

describe('the tally', () => {
  const failed = (n) => Array.from({ length: n }, (_, i) => ({ id: `file-${i + 7}` }));

  it('counts what is done while files are left, then each outcome, the failures leading to the first', () => {
    const cases = [
      [
        { total: 50, done: 3, converted: 2, empty: 0, failed: failed(1) },
        [
          { short: '3 of 50 done', long: '47 to go' },
          { short: '1 failed', long: '1 could not be converted', to: 'file-7' },
        ],
      ],
      [
        { total: 50, done: 50, converted: 46, empty: 1, failed: failed(3) },
        [
          { short: '46 converted', long: '46 converted' },
          { short: '1 empty', long: '1 with nothing to convert' },
          { short: '3 failed', long: '3 could not be converted', to: 'file-7' },
        ],
      ],
      [
        { total: 1200, done: 1200, converted: 1200, empty: 0, failed: [] },
        [{ short: '1,200 converted', long: '1,200 converted' }],
      ],
    ];
    for (const [given, parts] of cases) assert.deepEqual(tallyParts(given), parts);
    assert.equal(tallyText(cases[1][0]), '46 converted · 1 with nothing to convert · 3 could not be converted');
  });

  it('closes a batch with where its files went', () => {
    const into = (intoFolder, names, downloads, folderFailed) => ({
      intoFolder,
      folderNames: new Set(names),
      downloads,
      folderFailed,
    });
    const cases = [
      [into(0, [], 0, 0), 'No file was saved.'],
      [into(0, [], 1, 0), '1 file sent to your downloads. If it is missing there, press Save again on its card.'],
      [into(0, [], 47, 0), '47 files sent to your downloads. If one is missing there, press Save again on its card.'],
      [into(2, ['GPX'], 0, 0), '2 files saved into the folder GPX.'],
      [into(3, ['GPX', 'Garmin'], 0, 0), '3 files saved into the folders chosen.'],
      [
        into(1, ['GPX'], 2, 2),
        '1 file saved into the folder GPX and 2 files sent to your downloads. ' +
          '2 files could not go into the folder: see their cards. If one is missing there, press Save again on its card.',
      ],
      [
        into(0, [], 1, 1),
        '1 file sent to your downloads. 1 file could not go into the folder: see its card. ' +
          'If it is missing there, press Save again on its card.',
      ],
    ];
    for (const [given, line] of cases) assert.equal(closingLine(given), line);
  });
});

describe('the turns', () => {
  it('gives each file its turn in the order they came, one at a time, and tells the waiters once all are done', () => {
    const store = createStore();
    const turns = [];
    const queue = createQueue(store, (state) => {
      turns.push(state.file.name);
      store.startTurn(state, { folder: null, onlyThere: false });
    });
    let idle = 0;
    queue.whenIdle(() => {
      idle += 1;
    });
    assert.equal(idle, 1, 'idle at first');
    store.add(named('a', 'b'), false);
    queue.added();
    assert.deepEqual(turns, ['a']);
    queue.whenIdle(() => {
      idle += 1;
    });
    store.add(named('c'), false);
    queue.added();
    assert.deepEqual(turns, ['a'], 'one at a time');
    for (const expected of [
      ['a', 'b'],
      ['a', 'b', 'c'],
      ['a', 'b', 'c'],
    ]) {
      store.finish(store.converting(), 'converted');
      queue.finished();
      assert.deepEqual(turns, expected);
    }
    assert.equal(store.converting(), null);
    assert.equal(queue.idle(), true);
    assert.equal(idle, 2);
  });
});
