// The Blob maker: gathers the output's pieces as Blobs while the core goes
// on writing, and answers the whole output once the last has come.

/** @type {string | null} */
let making = null;
/** @type {Blob[]} */
let pieces = [];

self.onmessage = ({ data: { id, piece, done, drop } }) => {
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
};
