// The output's name in the converter's worker, under node: the first of the
// core's names that the page has not given and the chosen folder does not
// hold, and the output saved there whole or not at all.
//
//   node --test web/test/naming.test.mjs
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { nameAndSave } from '../worker/folder.js';

// The core's names for a file: its own, then with (2), (3)... as the
// program gives them.
const core = {
  outputNames: (fileName) =>
    [1, 2, 3, 4, 5].map((n) => (n === 1 ? `T-${fileName}` : `T-${fileName.replace('.gpx', ` (${n}).gpx`)}`)),
  nextName: (names) => ({ name: names[0], rest: names.slice(1) }),
};

// A folder holding files and folders by name, whose writes may fail.
function folder(held = {}, { failWrite = false } = {}) {
  const entries = new Map(Object.entries(held));
  const found = (name) => {
    if (!entries.has(name)) throw new DOMException(`${name} is not there`, 'NotFoundError');
    if (entries.get(name) === 'folder') throw new DOMException(`${name} is a folder`, 'TypeMismatchError');
  };
  return {
    name: 'GPX',
    entries,
    async getFileHandle(name, { create = false } = {}) {
      if (!create) found(name);
      if (!entries.has(name)) entries.set(name, '');
      return {
        async createWritable() {
          let written = '';
          return {
            async write(blob) {
              if (failWrite) throw new DOMException('The disk is full.', 'QuotaExceededError');
              written = await blob.text();
            },
            async close() {
              entries.set(name, written);
            },
            async abort() {},
          };
        },
      };
    },
    async removeEntry(name) {
      found(name);
      entries.delete(name);
    },
  };
}

const file = { name: 'Revier.gpx' };
const output = () => new Blob(['<gpx/>']);

describe("the output's name", () => {
  it('is the first the page has not given, for the downloads alone', async () => {
    const record = { name: null, output: output() };
    assert.equal(await nameAndSave(core, file, record, ['T-Revier.gpx'], null), null);
    assert.equal(record.name, 'T-Revier (2).gpx');
  });

  it('is free in the folder too, past its files and folders, and the output is saved there whole', async () => {
    const into = folder({ 'T-Revier.gpx': 'earlier', 'T-Revier (2).gpx': 'folder' });
    const record = { name: null, output: output() };
    assert.deepEqual(await nameAndSave(core, file, record, ['T-Revier (3).gpx'], into), { saved: true });
    assert.equal(record.name, 'T-Revier (4).gpx');
    assert.equal(into.entries.get('T-Revier (4).gpx'), '<gpx/>');
    assert.equal(into.entries.get('T-Revier.gpx'), 'earlier', 'no file replaced');
  });

  it('leaves nothing in a folder that fails the write, and keeps its name for the download, with the reason', async () => {
    const into = folder({}, { failWrite: true });
    const record = { name: null, output: output() };
    assert.deepEqual(await nameAndSave(core, file, record, [], into), { saved: false, failure: 'The disk is full.' });
    assert.equal(record.name, 'T-Revier.gpx');
    assert.deepEqual([...into.entries.keys()], []);
  });
});
