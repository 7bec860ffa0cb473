// The ways files come in: the file picker, a drop anywhere on the page,
// files shared from other apps, and files the installed app is opened with.
import { t } from '../i18n/text.js';
import { announce } from './batch.js';

/** @typedef {(files: ArrayLike<File>, how?: { shared?: boolean }) => void} Take */

/**
 * What became of files given to the page other than by the picker or a
 * drop, where the person looks, and aloud.
 * @param {string} text
 */
function showNote(text) {
  const note = /** @type {HTMLElement} */ (document.getElementById('share-note'));
  note.textContent = text;
  note.removeAttribute('lang'); // in the language spoken now
  note.hidden = false;
  note.scrollIntoView({ block: 'center' });
  announce(text);
}

/**
 * A share sheet may give a file's name without its extension ("Revier
 * Eichenhang", "Revier St.Georg"); a Garmin lists only .gpx files, so the
 * output needs one.
 * @param {File} file
 */
function withGpxName(file) {
  if (/\.gpx$/i.test(file.name)) return file;
  return new File([file], `${file.name}.gpx`, { type: file.type, lastModified: file.lastModified });
}

/** @param {DragEvent} event */
function dragsFiles(event) {
  return event.dataTransfer !== null && [...event.dataTransfer.types].includes('Files');
}

/** @param {boolean} dropping */
function showDropping(dropping) {
  document.body.classList.toggle('dropping', dropping);
  /** @type {HTMLElement} */ (document.getElementById('drop')).classList.toggle('over', dropping);
}

/**
 * The picker, drops anywhere on the page, and files the installed app is
 * opened with, on a desktop.
 * @param {Take} take
 */
export function startIntake(take) {
  const input = /** @type {HTMLInputElement} */ (document.getElementById('files'));
  input.addEventListener('change', () => {
    take(input.files ?? []);
    input.value = ''; // the same file may be chosen again
  });

  // Files dropped anywhere on the page are converted; while files are dragged
  // over it the whole page shows that it takes them. Entering a child element
  // leaves its parent first, so the drag is counted in and out.
  let dragDepth = 0;
  window.addEventListener('dragenter', (event) => {
    if (!dragsFiles(event)) return;
    dragDepth += 1;
    showDropping(true);
  });
  window.addEventListener('dragleave', (event) => {
    if (!dragsFiles(event)) return;
    dragDepth = Math.max(0, dragDepth - 1);
    if (dragDepth === 0) showDropping(false);
  });
  // Without this the browser would leave the page to open the file.
  window.addEventListener('dragover', (event) => {
    if (!dragsFiles(event) || event.dataTransfer === null) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  window.addEventListener('drop', (event) => {
    if (!dragsFiles(event) || event.dataTransfer === null) return;
    event.preventDefault();
    dragDepth = 0;
    showDropping(false);
    take(event.dataTransfer.files);
  });

  if ('launchQueue' in window) {
    /** @type {{ setConsumer: (consumer: (params: { files: FileSystemFileHandle[] }) => void) => void }} */
    (window.launchQueue).setConsumer(async ({ files }) => {
      const read = await Promise.allSettled(files.map((handle) => handle.getFile()));
      /** @type {PromiseRejectedResult[]} */
      const failed = [];
      /** @type {File[]} */
      const opened = [];
      for (const result of read) {
        if (result.status === 'rejected') failed.push(result);
        else opened.push(result.value);
      }
      if (failed.length > 0) {
        const [{ reason }] = failed;
        showNote(t('launch.unread', { count: failed.length, reason: reason?.message || String(reason) }));
      }
      take(opened);
    });
  }
}

/**
 * Shared files come from the service worker once the page asks for them, or
 * while it is open. A share with no usable file says so where the person
 * looks, and aloud.
 * @param {Take} take
 */
export function takeShares(take) {
  // Posted to the page itself, a share reaches it only when no worker took
  // it first: its files are lost, and the person is told.
  const address = new URL(window.location.href);
  if (address.searchParams.has('share')) {
    showNote(t('share.notReady'));
    window.history.replaceState(null, '', new URL('./', address).href);
  }
  navigator.serviceWorker.onmessage = ({ data }) => {
    if (data?.type !== 'shared') return;
    if (data.failure !== undefined) {
      showNote(t('share.notTaken', { reason: data.failure }));
      return;
    }
    // The worker answers every page that is ready, with nothing when no
    // share waited: that leaves the note as it is.
    if (data.files.length === 0 && data.empty === 0) return;
    /** @type {HTMLElement} */ (document.getElementById('share-note')).hidden = true;
    if (data.empty > 0) showNote(t('share.noFile'));
    take(data.files.map(withGpxName), { shared: true });
  };
}
