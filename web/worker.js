// The worker's side: reads each file the page sends into the core's memory,
// has the core convert it and answers with the core's record. It follows
// the core's module (createCore) in one script. Files come one at a time.
'use strict';

const core = createCore();
// Files are read in pieces, so that a large one shows its progress and is
// never held twice in memory.
const PIECE = 8 << 20;

function report(id, stage, done, total) {
  postMessage({ id, progress: { stage, done, total } });
}

// Copies the file into the input area; the outcome for a failure, or null.
async function readInto(module, file, id) {
  const at = module.inputArea(file.size) >>> 0;
  if (at === 0) return module.outOfMemory(file.name);
  try {
    for (let offset = 0; offset < file.size; offset += PIECE) {
      const piece = await file.slice(offset, offset + PIECE).arrayBuffer();
      module.HEAPU8.set(new Uint8Array(piece), at + offset);
      report(id, 'reading', Math.min(offset + PIECE, file.size), file.size);
    }
  } catch (error) {
    return module.readFailure(file.name, error.message || error.name || String(error));
  }
  return null;
}

async function convert(file, id, taken, rows) {
  const module = await core;
  report(id, 'reading', 0, file.size);
  let record = await readInto(module, file, id);
  let coreMilliseconds = null;
  if (record === null) {
    report(id, 'converting', 0, 0);
    const started = performance.now();
    record = module.convertInput(file.name, taken, rows);
    coreMilliseconds = performance.now() - started;
  }
  if (record.output !== null) {
    // The record's bytes are a view into the core's memory: copy them out now.
    record.output = new Blob([record.output], { type: 'application/gpx+xml' });
    module.releaseOutput();
  }
  return { record, coreMilliseconds };
}

onmessage = async ({ data: { id, file, taken, rows } }) => {
  try {
    postMessage({ id, ...(await convert(file, id, taken, rows)) });
  } catch (error) {
    // Only a converter that cannot run in this browser gets here.
    postMessage({ id, error: String(error && error.message || error) });
  }
};
