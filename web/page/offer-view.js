// The card's lines about a converted file's output, drawn from its state in
// the store: its link, the folder's line, where it went or waits to go, and
// Share.
import { sizeText, t } from '../i18n/text.js';
import { cardOf, part } from './view.js';

/**
 * @typedef {import('./store.js').FileState} FileState
 * @typedef {import('./store.js').Offer} Offer
 */

/** @param {FileState} state */
function offerOf(state) {
  return /** @type {Offer} */ (state.offer);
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

/**
 * The folder's line, if a folder was chosen.
 * @param {HTMLElement} view
 * @param {Offer} offer
 */
function showFolderLine(view, { folder, folderOutcome }) {
  if (folderOutcome === null || folder === null) return;
  const line = part(view, '.folder-line');
  line.hidden = false;
  if (folderOutcome.saved) {
    line.textContent = t('save.intoFolder', { folder });
    return;
  }
  line.classList.add('problem');
  line.textContent = t('save.folderFailed', { folder, reason: folderOutcome.failure ?? '' });
}

/**
 * What the card says of an output the browser may not save whole, and the
 * ways that save it: the folder, where the browser has one, and the program.
 * @param {Offer} offer
 * @param {Blob} output
 */
function tooLargeText({ folderOutcome }, output) {
  const said = [t('save.tooLarge', { size: sizeText(output.size) })];
  const way = 'showDirectoryPicker' in window ? 'save.tooLargeFolder' : 'save.tooLargeProgram';
  if (!folderOutcome?.saved) said.push(t(way));
  return said.join(' ');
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
    part(view, '.share-failed').hidden = true;
    navigator.share({ files: [file] }).catch((error) => {
      if (error.name === 'AbortError') return; // the person closed the share sheet
      // Beside where the file went, which still stands.
      const failed = part(view, '.share-failed');
      failed.textContent = t('share.failed', { reason: error.message });
      failed.hidden = false;
    });
  });
}

/**
 * The output offered on its card, as the store holds it; saveNow is called
 * when the person presses the link of a file waiting to be sent.
 * @param {FileState} state
 * @param {Blob} output
 * @param {() => void} saveNow
 */
export function showOffer(state, output, saveNow) {
  const view = cardOf(state);
  const offer = offerOf(state);
  const link = /** @type {HTMLAnchorElement} */ (part(view, '.download a'));
  link.href = offer.url;
  link.download = offer.name;
  part(view, '.download').hidden = false;
  if (offer.plan !== 'onRequest') showFolderLine(view, offer);
  const savedWhere = part(view, '.saved-where');
  if (offer.plan === 'onRequest') {
    // Written as the program writes it, and saved only on request.
    view.classList.add('empty');
    savedWhere.textContent = '';
    link.textContent = t('save.anyway');
  } else if (offer.plan === 'folderOnly') {
    savedWhere.textContent = '';
    link.textContent = t('save.downloadsToo');
  } else if (offer.plan === 'tooLarge') {
    savedWhere.textContent = tooLargeText(offer, output);
    link.textContent = t('save.tryAnyway');
  } else {
    // Until its turn the card's link sends the file now, in place of its turn.
    link.addEventListener('click', saveNow, { once: true });
  }
  offerSharing(view, new File([output], offer.name, { type: 'application/gpx+xml' }));
}

/**
 * Whether the file waits to be sent to the downloads or was sent, as the
 * store holds it. A phone's downloads are out of sight: the card says where
 * they are.
 * @param {FileState} state
 */
export function showSending(state) {
  const view = cardOf(state);
  const { name, sentKey } = offerOf(state);
  const link = /** @type {HTMLAnchorElement} */ (part(view, '.download a'));
  const savedWhere = part(view, '.saved-where');
  if (state.sending === 'waiting') {
    savedWhere.textContent = t('save.waiting');
    labelLink(link, t('save.now'), name);
    return;
  }
  labelLink(link, t('save.again'), name);
  const sent = t(sentKey);
  savedWhere.textContent = window.matchMedia('(pointer: coarse)').matches ? `${sent} ${t('save.onPhone')}` : sent;
}
