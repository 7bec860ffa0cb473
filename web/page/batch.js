// The batches on the page: each one's section of cards, its tally kept in
// view while it runs, the line that closes it, and what is announced.
import { t } from '../i18n/text.js';
import { counts, deliveries, isDone } from './store.js';
import { closingLine, tallyParts, tallyText } from './tally.js';

/**
 * @typedef {import('./store.js').FileState} FileState
 * @typedef {import('./store.js').Batch} Batch
 * @typedef {import('./store.js').Outcome} Outcome
 * @typedef {ReturnType<import('./store.js').createStore>} Store
 * @typedef {{ section: HTMLElement, list: HTMLElement, tally: HTMLElement, end: HTMLElement }} Section
 */

/** @param {string} id */
function byId(id) {
  return /** @type {HTMLElement} */ (document.getElementById(id));
}

// Screen readers hear one short line for each file and one for the batch.
/** @param {string} text */
export function announce(text) {
  byId('announce').textContent = text;
}

// Whether any file's card is on the page: a reload would clear it.
export function showing() {
  return document.querySelector('#results .result') !== null;
}

/**
 * Draws a batch's tally into the element: its parts, the failures' count a
 * link to the first of them.
 * @param {HTMLElement} element
 * @param {Batch} batch
 */
function drawTally(element, batch) {
  element.replaceChildren();
  tallyParts(counts(batch)).forEach(({ short, to }, index) => {
    if (index > 0) element.append(' · ');
    if (to === undefined) {
      element.append(short);
      return;
    }
    const link = document.createElement('a');
    link.href = `#${to}`;
    link.textContent = short;
    element.append(link);
  });
}

/**
 * @param {Store} store
 * @param {{ addCard: (state: FileState, list: HTMLElement) => void, speakAgain: (state: FileState) => void,
 *   whenSent: (then: () => void) => void, queued: () => void }} uses
 */
export function createBatches(store, { addCard, speakAgain, whenSent, queued }) {
  /** @type {Map<Batch, Section>} */
  const sections = new Map();
  const tally = byId('tally');
  // A batch of several files keeps its tally in view; the cards its links
  // lead to stop below it, however tall it is.
  new ResizeObserver(() => {
    document.documentElement.style.setProperty('--tally-height', `${tally.offsetHeight}px`);
  }).observe(tally);

  /** @param {Batch} batch */
  function sectionOf(batch) {
    return /** @type {Section} */ (sections.get(batch));
  }

  // The newest batch comes first, under the tally: its tally once it is
  // closed, the line that closes it, then its files.
  /** @param {Batch} batch */
  function startSection(batch) {
    const section = document.createElement('div');
    section.className = 'batch';
    const kept = document.createElement('p');
    kept.className = 'tally batch-tally';
    kept.hidden = true;
    const end = document.createElement('p');
    end.className = 'batch-end';
    end.hidden = true;
    const list = document.createElement('ol');
    list.className = 'results';
    section.append(kept, end, list);
    byId('results').prepend(section);
    sections.set(batch, { section, list, tally: kept, end });
  }

  /** @param {Batch} batch */
  function showTally(batch) {
    tally.hidden = batch.files.length < 2;
    drawTally(tally, batch);
  }

  // Closed once it is done and its downloads are sent, with what a person
  // can do if a file is missing; a file that came meanwhile keeps it open.
  // Its tally then stays with its cards, when a newer batch takes the
  // tally in view.
  /** @param {Batch} batch */
  function close(batch) {
    if (batch.closed || !store.done(batch)) return;
    store.close(batch);
    if (batch.files.length < 2) return;
    const { end, tally: kept } = sectionOf(batch);
    end.textContent = closingLine(deliveries(batch));
    end.hidden = false;
    drawTally(kept, batch);
    announce(t('batch.spoken', { tally: tallyText(counts(batch)), closing: end.textContent }));
  }

  return {
    /**
     * Files that came in, however they came: chosen, dropped, shared or
     * opened with the app.
     * @param {ArrayLike<File>} files
     * @param {{ shared?: boolean }} [how]
     */
    take(files, { shared = false } = {}) {
      if (files.length === 0) return;
      const { added, started } = store.add(files, shared);
      // A file's turn may start before the cards are drawn: drawing them
      // would hold it back, and the worker's answers come after.
      queued();
      const [{ batch }] = added;
      if (started) {
        // The tally in view is the new batch's: each closed one of several
        // files shows its own above its cards.
        for (const [other, { tally: kept }] of sections) kept.hidden = other.files.length < 2;
        startSection(batch);
      }
      const { list } = sectionOf(batch);
      for (const state of added) addCard(state, list);
      showTally(batch);
      // Several files: the page scrolls to the section that holds their tally
      // (the tally sticks, so its own place would not do), and the tally then
      // stays in view; one file: to its card, which shows its progress and
      // then its result, below the screen on a phone.
      if (started) {
        const shown = batch.files.length > 1 ? /** @type {HTMLElement} */ (tally.parentElement) : list.lastElementChild;
        shown?.scrollIntoView({ block: 'start' });
      }
    },

    /** Counts the file's outcome. @param {FileState} state @param {Outcome} outcome */
    finish(state, outcome) {
      store.finish(state, outcome);
      const { name } = state.file;
      const { batch } = state;
      if (outcome === 'failed') {
        // Failures first, in the order they came, where they are easy to reach.
        const { list } = sectionOf(batch);
        list.insertBefore(byId(state.id), list.querySelector(':scope > .result:not(.failed)'));
      }
      announce(t(`announce.${outcome}`, { name }));
      showTally(batch);
      if (store.done(batch)) whenSent(() => close(batch));
    },

    /**
     * Another language is spoken from now on. What is drawn for good keeps
     * the language it was drawn in, said so for screen readers: a closed
     * batch, and each card done of the running one. The cards still to come
     * and the tally in view speak the new one.
     * @param {string} before the language spoken until now
     */
    spoken(before) {
      /** @param {HTMLElement} element */
      const keep = (element) => {
        if (!element.hasAttribute('lang')) element.lang = before;
      };
      for (const [batch, { section }] of sections) {
        if (batch.closed) {
          keep(section);
          continue;
        }
        for (const state of batch.files) {
          if (isDone(state)) keep(byId(state.id));
          else speakAgain(state);
        }
      }
      const newest = [...sections.keys()].at(-1);
      if (newest !== undefined) showTally(newest);
    },
  };
}
