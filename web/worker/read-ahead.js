// The read-ahead worker: reads the file being converted ahead of the core,
// as the converter's worker asks, and hands each slice over in order. The
// slices asked for are read at once, each a read of its own: the browser
// reads them in half the time it takes to read them one after the other.
// This worker's thread stays free meanwhile, as the browser's reads need it
// to take in their bytes.

import { reasonOf } from './progress.js';

/**
 * @typedef {{ id: string, file: File, firstSliceBytes: number, sliceBytes: number, ahead: number, at: number,
 *   done: boolean, handed: Promise<void> }} Reading
 */

/** @type {Reading | null} */
let reading = null;

/** @param {Reading} read */
function readOn(read) {
  while (read.ahead > 0 && !read.done) {
    read.ahead -= 1;
    // The read from the file's end gives the empty slice that ends it.
    read.done = read.at >= read.file.size;
    // Each slice twice the one before, from the first up to sliceBytes.
    const size = Math.min(read.sliceBytes, Math.max(read.firstSliceBytes, read.at));
    const slice = read.file
      .slice(read.at, read.at + size)
      .arrayBuffer()
      .then(
        (bytes) => ({ bytes, failure: '' }),
        (error) => ({ bytes: undefined, failure: reasonOf(error) }),
      );
    read.at += size;
    read.handed = read.handed
      .then(() => slice)
      .then(({ bytes, failure }) => {
        // Nothing is handed over after a failure, or once the core stopped.
        if (reading !== read) return;
        if (bytes === undefined) {
          postMessage({ id: read.id, failure });
          reading = null;
        } else {
          postMessage({ id: read.id, slice: new Uint8Array(bytes) }, [bytes]);
        }
      });
  }
}

self.onmessage = ({ data }) => {
  if (data.file) {
    reading = { ...data, at: 0, done: false, handed: Promise.resolve() };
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
