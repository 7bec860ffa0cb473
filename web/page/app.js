// The page's life: its parts made and joined, from one function that
// nothing calls on import.

import { createBatches, showing } from './batch.js';
import { createConverter } from './converter.js';
import { startIntake } from './intake.js';
import { chooseLanguage, offerLanguages } from './language.js';
import { createQueue } from './queue.js';
import { createSaving } from './saving.js';
import { isSite, startSite } from './site.js';
import { createSketchLayout } from './sketch-layout.js';
import { createStore } from './store.js';
import { addCard, speakAgain } from './view.js';

export function start() {
  // The person's language first: everything after draws its texts in it.
  chooseLanguage();
  const store = createStore();
  const saving = createSaving(store);
  /** @type {ReturnType<typeof createQueue>} */
  let queue;
  /** @type {ReturnType<typeof createBatches>} */
  let batches;
  const converter = createConverter({
    store,
    saving,
    layout: createSketchLayout(),
    queue: () => queue,
    batches: () => batches,
  });
  queue = createQueue(store, converter.convert);
  batches = createBatches(store, { addCard, speakAgain, whenSent: saving.whenSent, queued: queue.added });
  const take = batches.take;

  // Leaving or reloading the page now would lose files still being
  // converted or sent: the browser asks first.
  const busy = () => !queue.idle() || saving.stillSending();
  window.addEventListener('beforeunload', (event) => {
    if (!busy()) return;
    event.preventDefault();
    event.returnValue = ''; // what older browsers need to ask
  });

  // Once no file is being converted or sent; files added meanwhile are
  // waited for too.
  /** @param {() => void} then */
  const whenSettled = (then) => {
    queue.whenIdle(() => saving.whenSent(() => (busy() ? whenSettled(then) : then())));
  };

  // Another language loads the page again in it, unless that would lose
  // results shown, files being converted or sent, or the folder chosen.
  const resultsShown = () => showing() || !(/** @type {HTMLElement} */ (document.getElementById('share-note')).hidden);
  offerLanguages(
    () => !busy() && !resultsShown() && !saving.hasFolder(),
    (before) => {
      batches.spoken(before);
      saving.spoken();
    },
  );
  saving.start();
  startIntake(take);
  if (isSite()) startSite({ take, busy, whenSettled, onChange: queue.onChange });
}
