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

async function convert(file, id, taken, rows) {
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
  return { record, coreMilliseconds, coreMemoryBytes };
}

onmessage = async ({ data: { id, file, taken, rows } }) => {
  try {
    postMessage({ id, ...(await convert(file, id, taken, rows)) });
  } catch (error) {
    // Only a converter that cannot run in this browser gets here.
    postMessage({ id, error: String(error && error.message || error) });
  }
};
