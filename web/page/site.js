// The installed app: offline use, shared files in, and a newer version
// offered, never forced.
import { t } from '../i18n/text.js';
import { showing } from './batch.js';
import { takeShares } from './intake.js';

/** @typedef {import('./intake.js').Take} Take */

// Only the site links a manifest; the single file opened from disk has
// neither manifest nor service worker, nor has the site's page opened from
// disk, where no service worker can run.
export function isSite() {
  return (
    document.querySelector('link[rel="manifest"]') !== null &&
    'serviceWorker' in navigator &&
    window.location.protocol !== 'file:'
  );
}

/**
 * @param {string} text
 * @param {boolean} offerUpdate
 */
function showAppStatus(text, offerUpdate) {
  /** @type {HTMLElement} */ (document.getElementById('app-status')).hidden = false;
  const status = /** @type {HTMLElement} */ (document.getElementById('app-status-text'));
  status.textContent = text;
  status.removeAttribute('lang'); // in the language spoken now
  /** @type {HTMLElement} */ (document.getElementById('update')).hidden = !offerUpdate;
}

/**
 * The offer of a newer version as it reads now: what using it clears, and
 * that it waits while files are converted or sent.
 * @param {boolean} running
 * @param {boolean} resultsShown
 */
function offerText(running, resultsShown) {
  if (running) return t('app.newerWaits');
  return resultsShown ? t('app.newerClears') : t('app.newer');
}

// Shared files wait in the site's storage until the page takes them: the
// installed app, which shares reach, asks that the browser never evict it.
// A page in a tab does not ask, where some browsers would ask the person.
function keepStorage() {
  if (window.matchMedia('(display-mode: standalone)').matches && navigator.storage?.persist) {
    navigator.storage.persist().catch(() => {});
  }
}

/**
 * @param {{ take: Take, busy: () => boolean, whenSettled: (then: () => void) => void,
 *   onChange: (listener: () => void) => void }} page
 */
export function startSite({ take, busy, whenSettled, onChange }) {
  // A newer version is offered, never forced: pressing the offer starts it
  // in this window, at once when nothing is lost by that, else once the
  // files being converted are done and sent, and the offer says what it
  // clears. startNewer starts it as things are then: it asks the worker
  // waiting to take over, or, where another window already made it take
  // over, reloads this one.
  /** @type {(() => void) | null} */
  let startNewer = null;
  let chosenHere = false; // this window's own choice, not another's
  let offerShownAgain = false; // whether the offer is shown again once settled

  /** @param {() => void} start */
  function offerUpdate(start) {
    startNewer = start;
    showOffer();
  }

  function showOffer() {
    if (startNewer === null || chosenHere) return;
    const running = busy();
    if (running && !offerShownAgain) {
      offerShownAgain = true;
      whenSettled(() => {
        offerShownAgain = false;
        showOffer();
      });
    }
    showAppStatus(offerText(running, showing()), true);
  }

  /** @type {HTMLElement} */ (document.getElementById('update')).addEventListener('click', () => {
    chosenHere = true;
    if (busy()) showAppStatus(t('app.startsWhenDone'), false);
    whenSettled(() => startNewer?.());
  });
  onChange(showOffer);

  async function register() {
    const hadController = navigator.serviceWorker.controller !== null;
    // A newer version took over: this window reloads into it only if it
    // chose it here, and only once the files it converts are done, as it
    // said; another window's choice is only offered.
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (chosenHere) whenSettled(() => window.location.reload());
      else if (hadController) offerUpdate(() => window.location.reload());
    });
    takeShares(take);
    const registration = await navigator.serviceWorker.register('sw.js');
    const askWaiting = () => registration.waiting?.postMessage({ type: 'update' });
    /** @param {ServiceWorker | null} installing */
    const watch = (installing) =>
      installing?.addEventListener('statechange', () => {
        if (installing.state === 'installed' && navigator.serviceWorker.controller !== null) offerUpdate(askWaiting);
      });
    if (registration.installing) watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
    const ready = await navigator.serviceWorker.ready;
    ready.active?.postMessage({ type: 'ready' });
    keepStorage();
    if (registration.waiting && navigator.serviceWorker.controller !== null) offerUpdate(askWaiting);
    else showAppStatus(t('app.ready'), false);
  }

  register().catch((error) => showAppStatus(t('app.notReady', { reason: error.message }), false));
}
