// One file's card: its name and size, its progress, and its outcome as the
// worker answers it, with the program's own lines.
import { fillTexts } from '../i18n/page-texts.js';
import { sizeText, t } from '../i18n/text.js';
import { hintFor } from './hints.js';
import { showSummary as drawSummary } from './summary.js';

/**
 * @typedef {import('./store.js').FileState} FileState
 * @typedef {import('./store.js').Outcome} Outcome
 * @typedef {import('./hints.js').Clues} Clues
 * @typedef {{ done: number, total: number, writing: boolean }} Progress
 * @typedef {{ stream: string, line: string }} Message
 * @typedef {import('./summary.js').Summary} Summary
 * @typedef {import('./hints.js').FailedRecord & { name: string, output: Blob | null,
 *   messages: Message[], summary: Summary | null }} CoreRecord
 * @typedef {{ record: CoreRecord, nothingToConvert: boolean, coreMilliseconds: number,
 *   coreMemoryBytes: number, folderOutcome: { saved: boolean, failure?: string } | null }} Answer
 */

/**
 * The element of the card (or any root) that the selector finds, which the
 * template always holds.
 * @template {Element} [E=HTMLElement]
 * @param {ParentNode} root
 * @param {string} selector
 * @returns {E}
 */
export function part(root, selector) {
  return /** @type {E} */ (root.querySelector(selector));
}

/** The card of a file. @param {FileState} state */
export function cardOf({ id }) {
  return /** @type {HTMLElement} */ (document.getElementById(id));
}

/**
 * @param {FileState} state
 * @param {HTMLElement} list
 */
export function addCard({ id, file }, list) {
  const template = /** @type {HTMLTemplateElement} */ (document.getElementById('result-template'));
  const view = /** @type {HTMLElement} */ (/** @type {Element} */ (template.content.firstElementChild).cloneNode(true));
  view.id = id;
  part(view, '.file-name').textContent = file.name;
  // Asking a file's size now also fixes the size the browser expects of
  // it: a file changed or removed before its turn then fails to read,
  // rather than giving other bytes than those chosen.
  part(view, '.file-size').textContent = sizeText(file.size);
  part(view, '.stage').textContent = t('card.waiting');
  const bar = part(view, 'progress');
  bar.removeAttribute('value');
  bar.setAttribute('aria-label', t('card.converting', { name: file.name }));
  list.append(view);
}

/**
 * A card still to be drawn, in the language spoken now: the texts it was
 * made with. A progress shown is said again at the next.
 * @param {FileState} state
 */
export function speakAgain(state) {
  const { file, phase } = state;
  const view = cardOf(state);
  fillTexts(view);
  part(view, '.file-size').textContent = sizeText(file.size);
  part(view, 'progress').setAttribute('aria-label', t('card.converting', { name: file.name }));
  if (phase === 'queued') part(view, '.stage').textContent = t('card.waiting');
  else if (!part(view, 'progress').hasAttribute('value')) part(view, '.stage').textContent = t('card.progressUnknown');
}

/**
 * How far the conversion has come, as the worker tells it: reading the file
 * (and converting it as it is read) fills the first half, writing the
 * output the second.
 * @param {FileState} state
 * @param {Progress} progress
 */
export function showProgress(state, { done, total, writing }) {
  const view = cardOf(state);
  const bar = /** @type {HTMLProgressElement} */ (part(view, 'progress'));
  const label = part(view, '.stage');
  if (total > 0) {
    bar.value = done / total;
    const percent = Math.floor((100 * done) / total);
    label.textContent = t(writing ? 'card.progressWriting' : 'card.progressReading', { percent });
  } else {
    bar.removeAttribute('value');
    label.textContent = t('card.progressUnknown');
  }
}

/**
 * The outcome of the file as the worker answers it: the core's record and
 * timings; clues are what the page read of a failed file itself. Answers
 * the outcome to count.
 * @param {FileState} state
 * @param {Answer} answer
 * @param {Clues | null} clues
 * @returns {Outcome}
 */
export function showOutcome(state, answer, clues) {
  const view = cardOf(state);
  const { record, nothingToConvert: empty } = answer;
  part(view, '.progress-line').hidden = true;
  showLines(view, record.messages);
  if (record.failure !== null) {
    const noClues = { head: new Uint8Array(0), line: null };
    showFailed(view, t('card.notConverted'), hintFor(record, state.file.size, clues ?? noClues, state.shared));
    return 'failed';
  }
  if (record.output !== null) {
    // For the benchmark: the core's time and its memory at the end, its peak.
    view.dataset.coreMilliseconds = answer.coreMilliseconds.toFixed(1);
    view.dataset.coreMemoryBytes = String(answer.coreMemoryBytes);
  }
  if (empty && record.summary) showNothingToConvert(view);
  return empty ? 'empty' : 'converted';
}

/**
 * What a converted file holds, drawn once its download is on its way; then
 * the card is brought into view, now that its height is known. A lone
 * file's result is what the person waits for: it is brought into view when
 * it comes, wherever the page was scrolled meanwhile.
 * @param {FileState} state
 * @param {Answer} answer
 * @param {boolean} lone
 * @param {import('./sketch-layout.js').Layout} layout
 */
export function showSummary(state, answer, lone, layout) {
  const view = cardOf(state);
  const { record, nothingToConvert: empty } = answer;
  if (record.failure === null && record.summary) {
    drawSummary(view, record.summary, state.file.name, layout);
    // One file's summary is what the user came for; of many, each is one press away.
    /** @type {HTMLDetailsElement} */ (part(view, '.summary')).open = lone && !empty;
  }
  if (lone) view.scrollIntoView({ block: 'start' });
}

/**
 * @param {HTMLElement} view
 * @param {Message[]} messages
 */
function showLines(view, messages) {
  const lines = part(view, '.lines');
  for (const { stream, line } of messages) {
    const p = document.createElement('p');
    p.className = `line ${stream}`;
    p.textContent = line;
    lines.append(p);
  }
}

/**
 * A failure or an empty output opens with a heading and a plain sentence;
 * the program's own line stays, folded under them.
 * @param {HTMLElement} view
 * @param {string} heading
 * @param {string} sentence
 */
function showVerdict(view, heading, sentence) {
  const verdict = part(view, '.verdict');
  verdict.textContent = heading;
  verdict.hidden = false;
  const hint = part(view, '.hint');
  hint.textContent = sentence;
  hint.hidden = false;
  const lines = part(view, '.lines');
  if (lines.childElementCount === 0) return; // a converter that could not run says nothing
  if (lines.parentElement?.matches('details.message')) return; // folded already
  const folded = document.createElement('details');
  folded.className = 'message';
  const summary = document.createElement('summary');
  summary.textContent = t('card.programMessage');
  lines.replaceWith(folded);
  folded.append(summary, lines);
}

// The program writes such a file too; the page says why it saved nothing.
// The core reads no routes, so whether the file had any is not known here.
/**
 * A card whose file was not converted, or not shown: its progress gone, its
 * verdict and why.
 * @param {HTMLElement} view
 * @param {string} heading
 * @param {string} sentence
 */
function showFailed(view, heading, sentence) {
  part(view, '.progress-line').hidden = true;
  view.classList.add('failed');
  showVerdict(view, heading, sentence);
}

/** @param {HTMLElement} view */
function showNothingToConvert(view) {
  showVerdict(view, t('card.nothingToConvert'), t('card.nothingToConvertHint'));
}

/**
 * @param {FileState} state
 * @param {string} reason
 * @param {boolean} lone
 */
export function showBroken(state, reason, lone) {
  const view = cardOf(state);
  showFailed(view, t('card.notConverted'), t('card.broken', { reason }));
  if (lone) view.scrollIntoView({ block: 'start' });
}

/**
 * The page itself failed while it showed the file's outcome: whatever the
 * card shows of it may be incomplete.
 * @param {FileState} state
 * @param {unknown} error
 */
export function showFault(state, error) {
  const reason = error instanceof Error && error.message ? error.message : String(error);
  showFailed(cardOf(state), t('card.notShown'), t('card.notShownHint', { reason }));
}

/**
 * What the page reads of a failed file itself: its first bytes, and the
 * line that is not UTF-8 text. Read again only after a failure, and only as
 * far as that line.
 * @param {File} file
 * @param {CoreRecord} record
 * @returns {Promise<Clues>}
 */
export async function cluesFor(file, record) {
  /** @type {Clues} */
  const clues = { head: new Uint8Array(0), line: null };
  try {
    clues.head = new Uint8Array(await file.slice(0, 8).arrayBuffer());
    if (record.fault === 'invalid-utf8' && record.line !== null) clues.line = await lineOf(file, record.line);
  } catch {
    // A file the browser can no longer read gives no clue.
  }
  return clues;
}

const LINE_SHOWN = 240; // bytes of a line kept to show

/**
 * @param {File} file
 * @param {number} wanted
 */
async function lineOf(file, wanted) {
  const piece = 1 << 16;
  let line = 1;
  /** @type {number[]} */
  const kept = [];
  for (let offset = 0; offset < file.size; offset += piece) {
    const bytes = new Uint8Array(await file.slice(offset, offset + piece).arrayBuffer());
    let at = 0;
    while (line < wanted) {
      const end = bytes.indexOf(10, at);
      if (end === -1) break;
      line += 1;
      at = end + 1;
    }
    if (line < wanted) continue;
    const end = bytes.indexOf(10, at);
    kept.push(...bytes.subarray(at, Math.min(end === -1 ? bytes.length : end, at + LINE_SHOWN - kept.length)));
    if (end !== -1 || kept.length >= LINE_SHOWN) break;
  }
  return new Uint8Array(kept);
}
