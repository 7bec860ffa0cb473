// A folder chosen in the page, such as a GPS's mounted GPX folder: the
// output's name, free there and in the page, and the output saved into it.
import { reasonOf } from './progress.js';

/** @typedef {import('./core.js').Core} Core */

// Whether the folder has nothing of this name: a NotFoundError says so.
/**
 * @param {FileSystemDirectoryHandle} folder
 * @param {string} name
 */
async function isFree(folder, name) {
  try {
    await folder.getFileHandle(name);
    return false;
  } catch (/** @type {any} */ error) {
    if (error.name === 'NotFoundError') return true;
    if (error.name === 'TypeMismatchError') return false; // a folder of that name
    throw error;
  }
}

// The first of the program's names for the output (names, made of one time)
// that the page has not given to an earlier file yet and, when a folder is
// given, the folder does not hold: one name for the download and the folder.
/**
 * @param {Core} module
 * @param {unknown} names
 * @param {string[]} taken
 * @param {FileSystemDirectoryHandle | null} folder
 * @returns {Promise<string>}
 */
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
/**
 * @param {FileSystemDirectoryHandle} folder
 * @param {string} name
 * @param {Blob} output
 */
async function saveIntoFolder(folder, name, output) {
  const handle = await folder.getFileHandle(name, { create: true });
  /** @type {FileSystemWritableFileStream | null} */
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
/**
 * @param {FileSystemDirectoryHandle} folder
 * @param {string} name
 */
async function removeLeftover(folder, name) {
  for (let attempt = 1; ; attempt += 1) {
    try {
      await folder.removeEntry(name);
      return;
    } catch (/** @type {any} */ error) {
      if (error.name === 'NotFoundError' || attempt === 10) return;
      await new Promise((resume) => setTimeout(resume, 50));
    }
  }
}

// The output's name, and the output saved into the folder under it when a
// folder is given; or the browser's reason why not, and then a name for the
// download alone.
/**
 * @param {Core} module
 * @param {File} file
 * @param {{ name: string | null, output: Blob }} record
 * @param {string[]} taken
 * @param {FileSystemDirectoryHandle | null} folder
 * @returns {Promise<{ saved: boolean, failure?: string } | null>}
 */
export async function nameAndSave(module, file, record, taken, folder) {
  // The time is taken once for the file, as the program takes it.
  const names = module.outputNames(file.name);
  if (!folder) {
    record.name = await freeName(module, names, taken, null);
    return null;
  }
  /** @type {string | null} */
  let name = null;
  try {
    name = await freeName(module, names, taken, folder);
    await saveIntoFolder(folder, name, record.output);
    record.name = name;
    return { saved: true };
  } catch (error) {
    // The folder's name, if it got that far, serves the download too.
    record.name = name ?? (await freeName(module, names, taken, null));
    return { saved: false, failure: reasonOf(error) };
  }
}
