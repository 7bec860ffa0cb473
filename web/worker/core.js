// The core's module as the worker sees it: the script that precedes the
// worker's own defines createCore (the WebAssembly build's MODULARIZE).

/**
 * @typedef {{ put: (view: Uint8Array) => void, wrote: (records: number, total: number) => void, finish: () => unknown }} Output
 * @typedef {{
 *   canWait: boolean,
 *   HEAPU8: Uint8Array,
 *   convertFile: (name: string, reader: import('./reading.js').Reader, output: Output, rows: number) => any,
 *   convertFileWaiting: (name: string, reader: import('./reading.js').Reader, output: Output, rows: number) => Promise<any>,
 *   outputNames: (fileName: string) => unknown,
 *   nextName: (names: unknown) => { name: string, rest: unknown },
 *   wroteFileLines: (name: string) => { stream: string, line: string }[],
 * }} Core
 */

/** @returns {Promise<Core>} */
export function startCore() {
  return /** @type {any} */ (globalThis).createCore();
}
