// Where converted files go: the names given so far, the downloads sent one
// at a time, and the folder chosen to save into. The card shows each file's
// offer as the store holds it (offer-view.js).
import { t } from '../i18n/text.js';
import { showOffer, showSending } from './offer-view.js';
import { createPacer } from './pacer.js';

/**
 * @typedef {import('./store.js').FileState} FileState
 * @typedef {import('./store.js').Plan} Plan
 * @typedef {import('./store.js').FolderOutcome} FolderOutcome
 * @typedef {import('./view.js').Answer} Answer
 * @typedef {ReturnType<import('./store.js').createStore>} Store
 */

// Chromium cancels a download of more than 2 GiB, unless the profile the
// browser runs in is a lasting one: 2.05 GB arrived, 2.25 GB did not. Such
// an output is never sent by itself, where it would be said to be sent.
export const DOWNLOAD_LIMIT = 2 ** 31;

/**
 * What becomes of a converted output of this size: offered on request (it
 * has nothing to convert), left in the folder alone, sent to the downloads,
 * or, larger than downloads are known to save whole, not sent.
 * @param {{ size: number, empty: boolean, folderOutcome: FolderOutcome, onlyThere: boolean }} output
 * @returns {Plan}
 */
export function planFor({ size, empty, folderOutcome, onlyThere }) {
  if (empty) return 'onRequest';
  if (folderOutcome?.saved && onlyThere) return 'folderOnly';
  return size > DOWNLOAD_LIMIT ? 'tooLarge' : 'send';
}

/** @param {FolderOutcome} folderOutcome */
function sentKey(folderOutcome) {
  if (folderOutcome === null) return 'save.sent';
  return folderOutcome.saved ? 'save.alsoSent' : 'save.sentInstead';
}

/** @param {string} url @param {string} name */
function saveAutomatically(url, name) {
  const anchor = document.createElement('a');
  anchor.href = url;
  anchor.download = name;
  document.body.append(anchor);
  anchor.click();
  anchor.remove();
}

function folderOnly() {
  const checked = /** @type {HTMLInputElement} */ (document.querySelector('input[name="folder-mode"]:checked'));
  return checked.value === 'folder';
}

/** @param {Store} store */
export function createSaving(store) {
  /** @type {string[]} the output names given in this page so far: never twice the same */
  const taken = [];
  /** @type {FileSystemDirectoryHandle | null} kept until the page is reloaded */
  let folder = null;

  // The file is on its way, by its turn or by the card's link, which then
  // downloads it itself.
  const pacer = createPacer({
    now: () => performance.now(),
    later: (then, wait) => setTimeout(then, wait),
    /** @param {FileState} state @param {boolean} byItself */
    sent(state, byItself) {
      const { url, name } = /** @type {import('./store.js').Offer} */ (state.offer);
      if (byItself) saveAutomatically(url, name);
      store.sending(state, 'sent');
      showSending(state);
    },
  });

  async function chooseFolder() {
    const folderName = /** @type {HTMLElement} */ (document.getElementById('folder-name'));
    let opened;
    try {
      opened = await window.showDirectoryPicker({ id: 'gps', mode: 'readwrite' });
    } catch (/** @type {any} */ error) {
      if (error.name !== 'AbortError') {
        // not just closed
        folderName.textContent = t('folder.notOpened', { reason: error.message });
        folderName.removeAttribute('lang'); // in the language spoken now
      }
      return;
    }
    folder = opened;
    showFolder(folder);
    /** @type {HTMLElement} */ (document.getElementById('folder-mode')).hidden = false;
  }

  /** @param {FileSystemDirectoryHandle} chosen */
  function showFolder(chosen) {
    const folderName = /** @type {HTMLElement} */ (document.getElementById('folder-name'));
    folderName.textContent = t('folder.saving', { folder: chosen.name });
    folderName.removeAttribute('lang'); // in the language spoken now
    /** @type {HTMLElement} */ (document.getElementById('choose-folder')).textContent = t('folder.change');
  }

  return {
    /** A folder to save into, where the browser can open one. */
    start() {
      if (!('showDirectoryPicker' in window)) return;
      /** @type {HTMLElement} */ (document.getElementById('folder')).hidden = false;
      /** @type {HTMLElement} */ (document.getElementById('choose-folder')).addEventListener('click', chooseFolder);
    },
    /** Whether a folder is chosen: loading the page again would forget it. */
    hasFolder() {
      return folder !== null;
    },
    /** The folder chosen, named in the language spoken now. */
    spoken() {
      if (folder !== null) showFolder(folder);
    },
    takenNames() {
      return taken.slice();
    },
    /**
     * Notes the folder and the choice as they are now, at the file's turn,
     * and answers the folder the worker saves it into, or null.
     * @param {FileState} state
     */
    folderForTurn(state) {
      store.startTurn(state, { folder, onlyThere: folder !== null && folderOnly() });
      return folder;
    },
    /**
     * The converted file, as answer brings it: offered on its card, and sent
     * to the downloads by itself where it should be.
     * @param {FileState} state
     * @param {Answer} answer
     */
    offer(state, answer) {
      const { record, folderOutcome, nothingToConvert: empty } = answer;
      const output = /** @type {Blob} */ (record.output);
      const { folder: itsFolder, onlyThere } = state.turn ?? { folder: null, onlyThere: false };
      taken.push(record.name);
      store.offered(state, {
        url: URL.createObjectURL(output),
        name: record.name,
        plan: planFor({ size: output.size, empty, folderOutcome, onlyThere }),
        sentKey: sentKey(folderOutcome),
        folder: itsFolder?.name ?? null,
        folderOutcome,
      });
      showOffer(state, output, () => pacer.takeNow(state));
      if (state.offer?.plan !== 'send') return;
      store.sending(state, 'waiting');
      showSending(state);
      pacer.add(state);
    },
    /** Whether downloads are still to be sent: leaving now would lose them. */
    stillSending() {
      return pacer.waiting();
    },
    /** @param {() => void} then */
    whenSent(then) {
      pacer.whenSent(then);
    },
  };
}
