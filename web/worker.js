// The worker's side: has the core convert each file the page sends, reading
// it in slices as the core asks for bytes (read ahead by a worker of its own
// where the core may wait for them) and keeping the output's pieces as they
// come, and answers with the core's record. It follows the core's module
// (createCore) in one script. Files come one at a time.
'use strict';

const core = createCore();

// How far a file's conversion has come, as one bar: reading the file (and
// with it converting it) fills the first half, writing the output the second.
function reportProgress(id, file, part, fraction) {
  const done = Math.round(file.size * (part + fraction));
  postMessage({ id, progress: { done, total: 2 * file.size, writing: part === 1 } });
}

// The chosen file as the core reads it: each read fills the core's view with
// the file's next bytes and reports how far the reading has come. The bytes
// come in slices from slices.next(): a slice, or where the core may wait, a
// promise of one, which read then answers as a promise of its count. An
// empty slice ends the file. A failure's reason is kept in failure.
function fileReader(file, id, slices) {
  let slice = new Uint8Array(0);
  let sliceStart = 0;  // where the slice stands in the file
  let handedOut = 0;  // of the slice, to the core
  const handOut = (into) => {
    const count = Math.min(into.length, slice.length - handedOut);
    into.set(slice.subarray(handedOut, handedOut + count));
    handedOut += count;
    reportProgress(id, file, 0, file.size === 0 ? 1 : (sliceStart + handedOut) / file.size);
    return count;
  };
  const reader = {
    failure: '',
    read(into) {
      if (handedOut < slice.length) return handOut(into);
      const failed = (error) => {
        reader.failure = error.message || error.name || String(error);
        return -1;
      };
      const take = (next) => {
        sliceStart += slice.length;
        slice = next;
        handedOut = 0;
        return handOut(into);
      };
      try {
        const next = slices.next();
        return next instanceof Promise ? next.then(take, failed) : take(next);
      } catch (error) {
        return failed(error);
      }
    },
  };
  return reader;
}

// The file is read in slices of kSliceBytes: each reading of the file is a
// round trip to the browser, so a few large slices take half the time of
// slices of the core's 1 MiB window, and slices of 32 MiB a third less than
// slices of 4 MiB.
const kSliceBytes = 32 << 20;

// Slices read as the core asks for them, the core stopping meanwhile. The
// input is held one slice at a time.
function slicesRead(file) {
  const sync = new FileReaderSync();
  let at = 0;
  return {
    next() {
      const slice = new Uint8Array(sync.readAsArrayBuffer(file.slice(at, at + kSliceBytes)));
      at += slice.length;
      return slice;
    },
    stop() {},
  };
}

// Where the core may wait (core-waiting.js), a worker of its own reads the
// file ahead while the core converts, in slices of kAheadSliceBytes,
// kAheadSlices beyond the one the core takes at most, and hands each over as
// it comes. Smaller slices than the core's own let it start sooner.
const kAheadSliceBytes = 8 << 20;
const kAheadSlices = 4;

// It reads as the core would, so that a failure gives the same reason.
const READ_AHEAD = `'use strict';
const sync = new FileReaderSync();
let reading = null;
onmessage = ({ data }) => {
  if (data.file) {
    reading = { ...data, at: 0, done: false };
  } else if (reading === null || data.id !== reading.id) {
    return;
  } else if (data.stop) {
    reading = null;
    return;
  } else {
    reading.ahead += 1;
  }
  while (reading.ahead > 0 && !reading.done) {
    reading.ahead -= 1;
    try {
      const slice = new Uint8Array(sync.readAsArrayBuffer(reading.file.slice(reading.at, reading.at + reading.sliceBytes)));
      reading.at += slice.length;
      reading.done = slice.length === 0;
      postMessage({ id: reading.id, slice }, [slice.buffer]);
    } catch (error) {
      reading.done = true;
      postMessage({ id: reading.id, failure: error.message || error.name || String(error) });
    }
  }
};`;

let readAhead = null;
core.then((module) => {
  if (module.canWait) readAhead = new Worker(URL.createObjectURL(new Blob([READ_AHEAD], { type: 'text/javascript' })));
  setTimeout(() => {
    if (!filesCame) warmUp(module);
  }, kWarmUpDelayMs);
});

// The browser compiles the core quickly at first and optimises each of its
// functions once it has run a while, but only for the function's next call,
// never in the middle of one: a person's first file, however large, would
// be converted by the quick code throughout. A small document of an
// export's shape, converted once as the worker starts and then dropped, has
// the functions a conversion spends its time in optimised before then. It
// waits until the page has opened, which it would slow on a phone, and is
// left out once a file has come, such as one shared as the page opens.
const kWarmUpDelayMs = 500;
const kWarmUpWaypoints = 200;
const kWarmUpTrackPoints = 2000;

function warmUpDocument() {
  const parts = ['<?xml version="1.0" encoding="UTF-8"?>\n',
    '<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="Quillfen">\n'];
  for (let i = 0; i < kWarmUpWaypoints; i += 1) {
    parts.push(`  <wpt lat="47.${String(i * 7919 % 1e6).padStart(6, '0')}" lon="-94.${String(i * 104729 % 1e6).padStart(6, '0')}">\n`,
      '    <time>2023-10-15T14:26:32Z</time>\n', `    <name>Stand ${i}</name>\n`, '    <desc>Wind &amp; sun</desc>\n',
      '    <sym>Blind</sym>\n', '    <type>food_place</type>\n', '  </wpt>\n');
  }
  parts.push('  <trk>\n    <name>Track</name>\n    <trkseg>\n');
  for (let i = 0; i < kWarmUpTrackPoints; i += 1) {
    parts.push(`      <trkpt lat="47.${String(i * 7919 % 1e7).padStart(7, '0')}" lon="-94.${String(i * 104729 % 1e7).padStart(7, '0')}">`,
      '<ele>412.5</ele><time>2023-10-15T14:26:32Z</time></trkpt>\n');
  }
  parts.push('    </trkseg>\n  </trk>\n</gpx>\n');
  return new TextEncoder().encode(parts.join(''));
}

function warmUp(module) {
  const bytes = warmUpDocument();
  let at = 0;
  const reader = {
    failure: '',
    read(into) {
      const count = Math.min(into.length, bytes.length - at);
      into.set(bytes.subarray(at, at + count));
      at += count;
      return count;
    },
  };
  module.convertFile('warm-up.gpx', reader, { put() {}, wrote() {} }, 0);
}

function slicesAhead(file, id) {
  const arrived = [];
  let wake = null;
  let ended = false;
  readAhead.onmessage = ({ data }) => {
    if (data.id !== id) return;
    arrived.push(data);
    if (wake !== null) wake();
  };
  readAhead.postMessage({ id, file, sliceBytes: kAheadSliceBytes, ahead: kAheadSlices });
  const take = () => {
    const { slice, failure } = arrived.shift();
    if (failure !== undefined) throw new Error(failure);
    ended = slice.length === 0;
    if (!ended) readAhead.postMessage({ id, took: true });
    return slice;
  };
  return {
    next() {
      if (ended) return new Uint8Array(0);
      if (arrived.length > 0) return take();
      return new Promise((resolve) => {
        wake = () => {
          wake = null;
          resolve();
        };
      }).then(take);
    },
    stop() {
      readAhead.postMessage({ id, stop: true });
      readAhead.onmessage = null;
    },
  };
}

// The converted file's pieces, gathered out of the core's memory into
// pieces of kPieceBytes, and how far the writing has come. A worker of its
// own makes a Blob of each piece (a Blob keeps a copy of the bytes it is
// made from), while the core goes on writing: each Blob is a round trip to
// the browser, so the core's 1 MiB pieces are gathered into a few large
// ones. The output is still held once, as the Blobs the download is made of.
const kPieceBytes = 8 << 20;

const BLOB_MAKER = `'use strict';
let making = null;
let pieces = [];
onmessage = ({ data: { id, piece, done, drop } }) => {
  if (id !== making || drop) {
    making = id;
    pieces = [];
  }
  if (piece) pieces.push(new Blob([piece]));
  if (done) {
    postMessage({ id, output: new Blob(pieces, { type: 'application/gpx+xml' }) });
    making = null;
    pieces = [];
  }
};`;
const blobMaker = new Worker(URL.createObjectURL(new Blob([BLOB_MAKER], { type: 'text/javascript' })));

function outputPieces(file, id) {
  let gathered = new Uint8Array(kPieceBytes);
  let used = 0;
  const hand = (piece) => blobMaker.postMessage({ id, piece }, [piece.buffer]);
  const handGathered = () => {
    if (used === 0) return;
    hand(gathered.subarray(0, used));
    gathered = new Uint8Array(kPieceBytes);
    used = 0;
  };
  return {
    put(view) {
      if (used + view.length > gathered.length) handGathered();
      if (view.length > gathered.length) {
        hand(view.slice());
      } else {
        gathered.set(view, used);
        used += view.length;
      }
    },
    // The output, once the core has handed over its last bytes.
    finish() {
      handGathered();
      return new Promise((resolve) => {
        blobMaker.onmessage = ({ data }) => {
          if (data.id === id) resolve(data.output);
        };
        blobMaker.postMessage({ id, done: true });
      });
    },
    // A failed conversion's pieces are let go.
    drop() {
      blobMaker.postMessage({ id, drop: true });
    },
    wrote(records, total) {
      reportProgress(id, file, 1, total === 0 ? 1 : records / total);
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

// The first of the program's names for the output (names, made of one time)
// that the page has not given to an earlier file yet and, when a folder is
// given, the folder does not hold: one name for the download and the folder.
async function freeName(module, names, taken, folder) {
  for (;;) {
    const { name, rest } = module.nextName(names);
    if (!taken.includes(name) && (folder === null || (await isFree(folder, name)))) return name;
    names = rest;
  }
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
    await removeLeftover(folder, name);
    throw error;
  }
}

// Removes the empty file a failed save made. The browser may still hold it
// for a moment after the writing was given up, so a refusal is tried again.
async function removeLeftover(folder, name) {
  for (let attempt = 1; ; attempt += 1) {
    try {
      await folder.removeEntry(name);
      return;
    } catch (error) {
      if (error.name === 'NotFoundError' || attempt === 10) return;
      await new Promise((resume) => setTimeout(resume, 50));
    }
  }
}

// The output's name, and the output saved into the folder under it when a
// folder is given; or the browser's reason why not, and then a name for the
// download alone.
async function nameAndSave(module, file, record, taken, folder) {
  // The time is taken once for the file, as the program takes it.
  const names = module.outputNames(file.name);
  if (!folder) {
    record.name = await freeName(module, names, taken, null);
    return null;
  }
  let name = null;
  try {
    name = await freeName(module, names, taken, folder);
    await saveIntoFolder(folder, name, record.output);
    record.name = name;
    return { saved: true };
  } catch (error) {
    // The folder's name, if it got that far, serves the download too.
    record.name = name ?? await freeName(module, names, taken, null);
    return { saved: false, failure: error.message || error.name || String(error) };
  }
}

async function convert(file, id, taken, rows, folder) {
  const module = await core;
  reportProgress(id, file, 0, 0);
  const output = outputPieces(file, id);
  const started = performance.now();
  const slices = readAhead === null ? slicesRead(file) : slicesAhead(file, id);
  const reader = fileReader(file, id, slices);
  const record = readAhead === null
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

let filesCame = false;

onmessage = async ({ data: { id, file, taken, rows, folder } }) => {
  filesCame = true;
  try {
    postMessage({ id, ...(await convert(file, id, taken, rows, folder)) });
  } catch (error) {
    // Only a converter that cannot run in this browser gets here.
    postMessage({ id, error: String(error && error.message || error) });
  }
};
