// Where converted files go: the names given so far, the downloads, the
// folder chosen to save into, and sharing to another app.
import { sizeText, t } from '../i18n/text.js';
import { createPacer } from './pacer.js';
import { cardOf, part } from './view.js';

/**
 * @typedef {import('./store.js').FileState} FileState
 * @typedef {import('./view.js').Answer} Answer
 * @typedef {ReturnType<import('./store.js').createStore>} Store
 * @typedef {{ saved: boolean, failure?: string } | null} FolderOutcome
 * @typedef {'onRequest' | 'folderOnly' | 'send' | 'tooLarge'} Plan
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

/**
 * @param {HTMLAnchorElement} link
 * @param {string} text
 * @param {string} name
 */
function labelLink(link, text, name) {
  link.textContent = text;
  link.setAttribute('aria-label', t('save.linkLabel', { action: text, name }));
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

/**
 * Where the browser can share files, such as Safari on iPhone and iPad, the
 * file can go straight to another app: a Garmin app or a file manager.
 * @param {HTMLElement} view
 * @param {File} file
 */
function offerSharing(view, file) {
  if (typeof navigator.canShare !== 'function' || !navigator.canShare({ files: [file] })) return;
  const button = part(view, '.share');
  button.hidden = false;
  button.setAttribute('aria-label', t('share.label', { name: file.name }));
  // share() is called at once: after an await the press no longer counts
  // as the person's own.
  button.addEventListener('click', () => {
    navigator.share({ files: [file] }).catch((error) => {
      if (error.name === 'AbortError') return; // the person closed the share sheet
      part(view, '.saved-where').textContent = t('share.failed', { reason: error.message });
    });
  });
}

/** @param {Store} store */
export function createSaving(store) {
  /** @type {string[]} the output names given in this page so far: never twice the same */
  const taken = [];
  /** @type {FileSystemDirectoryHandle | null} kept until the page is reloaded */
  let folder = null;
  // A phone's downloads are out of sight: the page says where they are.
  const onAPhone = window.matchMedia('(pointer: coarse)').matches;

  // The file is on its way, by its turn or by the card's link.
  const pacer = createPacer({
    now: () => performance.now(),
    later: (then, wait) => setTimeout(then, wait),
    /** @param {{ state: FileState, url: string, name: string, sentKey: string }} item @param {boolean} byItself */
    sent(item, byItself) {
      if (byItself) saveAutomatically(item.url, item.name);
      store.sending(item.state, 'sent');
      const view = cardOf(item.state);
      labelLink(/** @type {HTMLAnchorElement} */ (part(view, '.download a')), t('save.again'), item.name);
      const sent = t(item.sentKey);
      part(view, '.saved-where').textContent = onAPhone ? `${sent} ${t('save.onPhone')}` : sent;
    },
  });

  function folderOnly() {
    const checked = /** @type {HTMLInputElement} */ (document.querySelector('input[name="folder-mode"]:checked'));
    return checked.value === 'folder';
  }

  /**
   * The folder's line, if a folder was chosen.
   * @param {HTMLElement} view
   * @param {FileSystemDirectoryHandle | null} itsFolder
   * @param {FolderOutcome} folderOutcome
   */
  function showFolderOutcome(view, itsFolder, folderOutcome) {
    if (folderOutcome === null || itsFolder === null) return;
    const line = part(view, '.folder-line');
    line.hidden = false;
    if (folderOutcome.saved) {
      line.textContent = t('save.intoFolder', { folder: itsFolder.name });
      return;
    }
    line.classList.add('problem');
    line.textContent = t('save.folderFailed', { folder: itsFolder.name, reason: folderOutcome.failure ?? '' });
  }

  /**
   * Until its turn the card's link sends the file now, in place of its turn.
   * @param {FileState} state
   * @param {string} url
   * @param {string} name
   * @param {string} key the text said once it is sent
   */
  function send(state, url, name, key) {
    const view = cardOf(state);
    part(view, '.saved-where').textContent = t('save.waiting');
    const link = /** @type {HTMLAnchorElement} */ (part(view, '.download a'));
    labelLink(link, t('save.now'), name);
    store.sending(state, 'waiting');
    const item = { state, url, name, sentKey: key };
    pacer.add(item);
    link.addEventListener('click', () => pacer.takeNow(item), { once: true });
  }

  async function chooseFolder() {
    const folderName = /** @type {HTMLElement} */ (document.getElementById('folder-name'));
    let opened;
    try {
      opened = await window.showDirectoryPicker({ id: 'gps', mode: 'readwrite' });
    } catch (error) {
      if (!(error instanceof Error) || error.name !== 'AbortError') {
        // not just closed
        folderName.textContent = t('folder.notOpened', { reason: error instanceof Error ? error.message : String(error) });
      }
      return;
    }
    folder = opened;
    folderName.textContent = t('folder.saving', { folder: folder.name });
    /** @type {HTMLElement} */ (document.getElementById('choose-folder')).textContent = t('folder.change');
    /** @type {HTMLElement} */ (document.getElementById('folder-mode')).hidden = false;
  }

  return {
    /** A folder to save into, where the browser can open one. */
    start() {
      if (!('showDirectoryPicker' in window)) return;
      /** @type {HTMLElement} */ (document.getElementById('folder')).hidden = false;
      /** @type {HTMLElement} */ (document.getElementById('choose-folder')).addEventListener('click', chooseFolder);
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
     * The converted file, as answer brings it: its link, where it went, the
     * download made by itself where it should be, and Share.
     * @param {FileState} state
     * @param {Answer} answer
     */
    offer(state, answer) {
      const view = cardOf(state);
      const { record, folderOutcome, nothingToConvert: empty } = answer;
      const output = /** @type {Blob} */ (record.output);
      const { folder: itsFolder, onlyThere } = state.turn ?? { folder: null, onlyThere: false };
      taken.push(record.name);
      const url = URL.createObjectURL(output);
      const link = /** @type {HTMLAnchorElement} */ (part(view, '.download a'));
      link.href = url;
      link.download = record.name;
      part(view, '.download').hidden = false;
      const plan = planFor({ size: output.size, empty, folderOutcome, onlyThere });
      const intoFolder = folderOutcome?.saved && itsFolder !== null ? itsFolder.name : null;
      store.delivered(state, {
        folderName: intoFolder,
        downloads: plan === 'send',
        folderFailed: folderOutcome?.saved === false,
      });
      if (!empty) showFolderOutcome(view, itsFolder, folderOutcome);
      const savedWhere = part(view, '.saved-where');
      if (plan === 'onRequest') {
        // Written as the program writes it, and saved only on request.
        view.classList.add('empty');
        savedWhere.textContent = '';
        link.textContent = t('save.anyway');
      } else if (plan === 'folderOnly') {
        savedWhere.textContent = '';
        link.textContent = t('save.downloadsToo');
      } else if (plan === 'tooLarge') {
        // The ways that save it whole: the folder, where the browser has one, and the program.
        const way = 'showDirectoryPicker' in window ? 'save.tooLargeFolder' : 'save.tooLargeProgram';
        const said = [t('save.tooLarge', { size: sizeText(output.size) })];
        if (intoFolder === null) said.push(t(way));
        savedWhere.textContent = said.join(' ');
        link.textContent = t('save.tryAnyway');
      } else {
        send(state, url, record.name, sentKey(folderOutcome));
      }
      offerSharing(view, new File([output], record.name, { type: 'application/gpx+xml' }));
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
