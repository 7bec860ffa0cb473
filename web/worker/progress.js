// How far a file's conversion has come, as one bar: reading the file (and
// with it converting it) fills the first half, writing the output the second.

/**
 * @param {string} id
 * @param {File} file
 * @param {0 | 1} part
 * @param {number} fraction
 */
export function reportProgress(id, file, part, fraction) {
  const done = Math.round(file.size * (part + fraction));
  postMessage({ id, progress: { done, total: 2 * file.size, writing: part === 1 } });
}

/**
 * A failure's reason, as the browser gives it.
 * @param {any} error
 */
export function reasonOf(error) {
  return error?.message || error?.name || String(error);
}
