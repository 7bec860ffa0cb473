// What the build puts into the converter's worker: the code of its two
// helper workers, each bundled from its own module (bundle.mjs).
declare const READ_AHEAD_SOURCE: string;
declare const BLOB_MAKER_SOURCE: string;
