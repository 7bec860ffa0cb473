// The converter's worker: has the core convert each file the page sends,
// reading it in slices as the core asks for bytes (read ahead by a worker
// of its own where the core may wait for them) and keeping the output's
// pieces as they come, and answers with the core's record. Files come one
// at a time.
import { startCore } from './core.js';
import { nameAndSave } from './folder.js';
import { outputPieces } from './output.js';
import { reportProgress } from './progress.js';
import { fileReader, slicesAhead, slicesRead } from './reading.js';
import { warmUp } from './warm-up.js';

/** @typedef {import('./core.js').Core} Core */

// The code of its two workers, each bundled from its own module and put here
// by the build (bundle.mjs).
const READ_AHEAD = READ_AHEAD_SOURCE;
const BLOB_MAKER = BLOB_MAKER_SOURCE;

/** @param {string} source */
function workerOf(source) {
  return new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
}

// The browser compiles the core quickly at first and optimises each of its
// functions once it has run a while, but only for the function's next call,
// never in the middle of one: a person's first file, however large, would
// be converted by the quick code throughout. A small document of an
// export's shape, converted once as the worker starts and then dropped, has
// the functions a conversion spends its time in optimised before then. It
// waits until the page has opened, which it would slow on a phone, and is
// left out once a file has come, such as one shared as the page opens.
const kWarmUpDelayMs = 500;

export function startConverter() {
  const core = startCore();
  /** @type {Worker | null} */
  let readAhead = null;
  const blobMaker = workerOf(BLOB_MAKER);
  let filesCame = false;

  core.then((module) => {
    if (module.canWait) readAhead = workerOf(READ_AHEAD);
    setTimeout(() => {
      if (!filesCame) warmUp(module);
    }, kWarmUpDelayMs);
  });

  /**
   * @param {File} file
   * @param {string} id
   * @param {string[]} taken
   * @param {number} rows
   * @param {FileSystemDirectoryHandle | null} folder
   */
  async function convert(file, id, taken, rows, folder) {
    const module = await core;
    reportProgress(id, file, 0, 0);
    const output = outputPieces(blobMaker, file, id);
    const started = performance.now();
    const slices = readAhead === null ? slicesRead(file) : slicesAhead(readAhead, file, id);
    const reader = fileReader(file, id, slices);
    const record =
      readAhead === null
        ? module.convertFile(file.name, reader, output, rows)
        : await module.convertFileWaiting(file.name, reader, output, rows);
    slices.stop();
    const coreMilliseconds = performance.now() - started;
    // Memory a module has taken is never given back: its size now is its peak.
    const coreMemoryBytes = module.HEAPU8.buffer.byteLength;
    // An output with no waypoint and no track point has nothing to convert:
    // it goes into no folder by itself, and the page offers it on request.
    const nothingToConvert = record.summary?.waypointCount === 0 && record.summary.trackPoints === 0;
    let folderOutcome = null;
    if (record.failure === null) {
      // Made of the pieces' Blobs, so their bytes are not copied again.
      record.output = await output.finish();
      folderOutcome = await nameAndSave(module, file, record, taken, nothingToConvert ? null : folder);
      record.messages = module.wroteFileLines(record.name);
    } else {
      output.drop();
    }
    return { record, coreMilliseconds, coreMemoryBytes, folderOutcome, nothingToConvert };
  }

  self.onmessage = async ({ data: { id, file, taken, rows, folder } }) => {
    filesCame = true;
    try {
      postMessage({ id, ...(await convert(file, id, taken, rows, folder)) });
    } catch (/** @type {any} */ error) {
      // Only a converter that cannot run in this browser gets here.
      postMessage({ id, error: String(error?.message || error) });
    }
  };
}
