// The worker's side: has the core convert each file the page sends, reading
// it in slices as the core asks for bytes and keeping the output's pieces as
// they come, and answers with the core's record. It follows the core's module
// (createCore) in one script. Files come one at a time.
'use strict';

const core = createCore();

// The chosen file as the core reads it: each read fills the core's view with
// the file's next bytes, synchronously, and reports how far the reading (and
// with it the conversion) has come.
function fileReader(file, id) {
  const sync = new FileReaderSync();
  let offset = 0;
  return {
    failure: '',
    read(into) {
      try {
        const bytes = new Uint8Array(sync.readAsArrayBuffer(file.slice(offset, offset + into.length)));
        into.set(bytes);
        offset += bytes.length;
        postMessage({ id, progress: { done: offset, total: file.size } });
        return bytes.length;
      } catch (error) {
        this.failure = error.message || error.name || String(error);
        return -1;
      }
    },
  };
}

// The converted file's pieces, each copied out of the core's memory into a
// small Blob (a Blob keeps a copy of the bytes it is made from) as the core
// hands it over.
function outputPieces() {
  const pieces = [];
  return {
    pieces,
    put(view) {
      pieces.push(new Blob([view]));
    },
  };
}

// ---- A folder chosen in the page, such as a GPS's mounted GPX folder ----

// Whether the folder has nothing of this name: a NotFoundError says so.
async function isFree(folder, name) {
  try {
    await folder.getFileHandle(name);
    return false;
  } catch (error) {
    if (error.name === 'NotFoundError') return true;
    if (error.name === 'TypeMismatchError') return false;  // a folder of that name
    throw error;
  }
}

// The record's name, or the next of the program's names that neither the
// page nor the folder has; one name for the download and the folder.
async function nameFreeIn(module, folder, record, taken) {
  let { name, names } = record;
  while (!(await isFree(folder, name))) {
    do ({ name, rest: names } = module.nextName(names)); while (taken.includes(name));
  }
  return name;
}

// Writes the output whole into the folder, or leaves nothing there: the
// browser puts the bytes in place only at close, and the empty file made
// before is removed after a failure. Never replaces a file.
async function saveIntoFolder(folder, name, output) {
  const handle = await folder.getFileHandle(name, { create: true });
  let writable = null;
  try {
    writable = await handle.createWritable();
    await writable.write(output);
    await writable.close();
  } catch (error) {
    if (writable !== null) await writable.abort().catch(() => {});
    await folder.removeEntry(name).catch(() => {});
    throw error;
  }
}

// What became of the folder: saved, or the browser's reason why not. A
// failure leaves the download as the way to the file.
async function intoFolder(module, folder, record, taken) {
  try {
    const name = await nameFreeIn(module, folder, record, taken);
    if (name !== record.name) {
      record.name = name;
      record.messages = module.wroteFileLines(name);
    }
    await saveIntoFolder(folder, name, record.output);
    return { saved: true };
  } catch (error) {
    return { saved: false, failure: error.message || error.name || String(error) };
  }
}

async function convert(file, id, taken, rows, folder) {
  const module = await core;
  postMessage({ id, progress: { done: 0, total: file.size } });
  const output = outputPieces();
  const started = performance.now();
  const record = module.convertFile(file.name, fileReader(file, id), output, taken, rows);
  const coreMilliseconds = performance.now() - started;
  // Made of the pieces' Blobs, so their bytes are not copied again.
  record.output = record.name === null ? null : new Blob(output.pieces, { type: 'application/gpx+xml' });
  // Memory a module has taken is never given back: its size now is its peak.
  const coreMemoryBytes = module.HEAPU8.buffer.byteLength;
  // An output with no waypoint and no track point has nothing to convert:
  // it goes nowhere by itself, and the page offers it on request.
  const nothingToConvert = record.summary?.waypointCount === 0 && record.summary.trackPoints === 0;
  const folderOutcome = folder && record.output !== null && !nothingToConvert
    ? await intoFolder(module, folder, record, taken) : null;
  return { record, coreMilliseconds, coreMemoryBytes, folder: folderOutcome, nothingToConvert };
}

onmessage = async ({ data: { id, file, taken, rows, folder } }) => {
  try {
    postMessage({ id, ...(await convert(file, id, taken, rows, folder)) });
  } catch (error) {
    // Only a converter that cannot run in this browser gets here.
    postMessage({ id, error: String(error && error.message || error) });
  }
};
