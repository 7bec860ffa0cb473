// The converted file's pieces, gathered out of the core's memory into
// pieces of kPieceBytes, and how far the writing has come. A worker of its
// own makes a Blob of each piece (a Blob keeps a copy of the bytes it is
// made from), while the core goes on writing: each Blob is a round trip to
// the browser, so the core's 1 MiB pieces are gathered into a few large
// ones. The output is still held once, as the Blobs the download is made of.
import { reportProgress } from './progress.js';

const kPieceBytes = 8 << 20;

/**
 * @param {Worker} blobMaker
 * @param {File} file
 * @param {string} id
 */
export function outputPieces(blobMaker, file, id) {
  let gathered = new Uint8Array(kPieceBytes);
  let used = 0;
  /** @type {Promise<Blob> | null} */
  let finished = null;
  /** @param {Uint8Array} piece */
  const hand = (piece) => blobMaker.postMessage({ id, piece }, [piece.buffer]);
  const handGathered = () => {
    if (used === 0) return;
    hand(gathered.subarray(0, used));
    gathered = new Uint8Array(kPieceBytes);
    used = 0;
  };
  return {
    /** @param {Uint8Array} view */
    put(view) {
      if (used + view.length > gathered.length) handGathered();
      if (view.length > gathered.length) {
        hand(view.slice());
      } else {
        gathered.set(view, used);
        used += view.length;
      }
    },
    /**
     * The output, once the core has handed over its last bytes: the core
     * asks for it as soon as it has, and the worker waits for it after.
     * @returns {Promise<Blob>}
     */
    finish() {
      if (finished !== null) return finished;
      handGathered();
      finished = new Promise((resolve) => {
        blobMaker.onmessage = ({ data }) => {
          if (data.id === id) resolve(data.output);
        };
        blobMaker.postMessage({ id, done: true });
      });
      return finished;
    },
    /** A failed conversion's pieces are let go. */
    drop() {
      blobMaker.postMessage({ id, drop: true });
    },
    /** @param {number} records @param {number} total */
    wrote(records, total) {
      reportProgress(id, file, 1, total === 0 ? 1 : records / total);
    },
  };
}
