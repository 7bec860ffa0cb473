// The chosen file as the core reads it, in slices: read in this worker as
// the core asks, or read ahead by a worker of its own where the core may
// wait for them.
import { reasonOf, reportProgress } from './progress.js';

/**
 * @typedef {{ next: () => Uint8Array | Promise<Uint8Array>, stop: () => void }} Slices
 * @typedef {{ failure: string, read: (into: Uint8Array) => number | Promise<number> }} Reader
 */

/**
 * The chosen file as the core reads it: each read fills the core's view
 * with the file's next bytes and reports how far the reading has come. The
 * bytes come in slices from slices.next(): a slice, or where the core may
 * wait, a promise of one, which read then answers as a promise of its
 * count. An empty slice ends the file. A failure's reason is kept in
 * failure.
 * @param {File} file
 * @param {string} id
 * @param {Slices} slices
 * @returns {Reader}
 */
export function fileReader(file, id, slices) {
  /** @type {Uint8Array} */
  let slice = new Uint8Array(0);
  let sliceStart = 0; // where the slice stands in the file
  let handedOut = 0; // of the slice, to the core
  /** @param {Uint8Array} into */
  const handOut = (into) => {
    const count = Math.min(into.length, slice.length - handedOut);
    into.set(slice.subarray(handedOut, handedOut + count));
    handedOut += count;
    reportProgress(id, file, 0, file.size === 0 ? 1 : (sliceStart + handedOut) / file.size);
    return count;
  };
  /** @type {Reader} */
  const reader = {
    failure: '',
    read(into) {
      if (handedOut < slice.length) return handOut(into);
      /** @param {unknown} error */
      const failed = (error) => {
        reader.failure = reasonOf(error);
        return -1;
      };
      /** @param {Uint8Array} next */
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

/**
 * Slices read as the core asks for them, the core stopping meanwhile. The
 * input is held one slice at a time.
 * @param {File} file
 * @returns {Slices}
 */
export function slicesRead(file) {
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
// file ahead while the core converts, kAheadSlices slices beyond the one the
// core takes at most, and hands each over as it comes. The first is the
// core's first window, each after it twice the one before, up to
// kAheadSliceBytes: smaller slices than the core's own let it start sooner.
const kFirstSliceBytes = 1 << 20;
const kAheadSliceBytes = 8 << 20;
const kAheadSlices = 4;

/**
 * @param {Worker} readAhead
 * @param {File} file
 * @param {string} id
 * @returns {Slices}
 */
export function slicesAhead(readAhead, file, id) {
  /** @type {{ slice?: Uint8Array, failure?: string }[]} */
  const arrived = [];
  /** @type {(() => void) | null} */
  let wake = null;
  let ended = false;
  readAhead.onmessage = ({ data }) => {
    if (data.id !== id) return;
    arrived.push(data);
    if (wake !== null) wake();
  };
  readAhead.postMessage({
    id,
    file,
    firstSliceBytes: kFirstSliceBytes,
    sliceBytes: kAheadSliceBytes,
    ahead: kAheadSlices,
  });
  const take = () => {
    const { slice, failure } = /** @type {{ slice?: Uint8Array, failure?: string }} */ (arrived.shift());
    if (failure !== undefined || slice === undefined) throw new Error(failure);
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
          resolve(undefined);
        };
      }).then(take);
    },
    stop() {
      readAhead.postMessage({ id, stop: true });
      readAhead.onmessage = null;
    },
  };
}
