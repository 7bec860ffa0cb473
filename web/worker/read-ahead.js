// The read-ahead worker: reads the file being converted ahead of the core,
// slice by slice, as the converter's worker asks, and hands each over. It
// reads as the core would, so that a failure gives the same reason.

import { reasonOf } from './progress.js';

/** @typedef {{ id: string, file: File, sliceBytes: number, ahead: number, at: number, done: boolean }} Reading */

const sync = new FileReaderSync();
/** @type {Reading | null} */
let reading = null;

/** @param {Reading} read */
function readOn(read) {
  while (read.ahead > 0 && !read.done) {
    read.ahead -= 1;
    try {
      const slice = new Uint8Array(sync.readAsArrayBuffer(read.file.slice(read.at, read.at + read.sliceBytes)));
      read.at += slice.length;
      read.done = slice.length === 0;
      postMessage({ id: read.id, slice }, [slice.buffer]);
    } catch (error) {
      read.done = true;
      postMessage({ id: read.id, failure: reasonOf(error) });
    }
  }
}

self.onmessage = ({ data }) => {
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
  if (reading !== null) readOn(reading);
};
