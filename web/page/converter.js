// The converter's worker as the page drives it: each file's turn on it, and
// its answers shown on the file's card, counted and offered.
import { cluesFor, showBroken, showFault, showOutcome, showProgress, showSummary } from './view.js';

/**
 * @typedef {import('./store.js').FileState} FileState
 * @typedef {ReturnType<import('./store.js').createStore>} Store
 * @typedef {ReturnType<import('./queue.js').createQueue>} Queue
 * @typedef {ReturnType<import('./saving.js').createSaving>} Saving
 * @typedef {ReturnType<import('./batch.js').createBatches>} Batches
 * @typedef {ReturnType<import('./sketch-layout.js').createSketchLayout>} Layout
 */

const ROWS = 300; // waypoints listed and drawn for each file

/**
 * @param {{ store: Store, queue: () => Queue, saving: Saving, batches: () => Batches, layout: Layout }} parts
 */
export function createConverter({ store, queue, saving, batches, layout }) {
  // The worker is made from the page's own text, which works from a file on disk.
  const source = /** @type {HTMLElement} */ (document.getElementById('worker-source')).textContent ?? '';
  const workerUrl = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  let worker = startWorker();

  function current() {
    return /** @type {FileState} */ (store.converting());
  }

  /**
   * @param {FileState} state
   * @param {any} data the worker's answer
   */
  async function answered(state, data) {
    // A fault of the page itself in showing the answer is said on the
    // card, and the next file still gets its turn.
    let counted = false;
    try {
      if (data.error) {
        showBroken(state, data.error, store.lone(state));
        counted = true;
        batches().finish(state, 'failed');
      } else {
        const { record } = data;
        const clues = record.failure === null ? null : await cluesFor(state.file, record);
        const outcome = showOutcome(state, data, clues);
        // The download first: drawing the summary would hold it back.
        if (record.output !== null) saving.offer(state, data);
        counted = true;
        batches().finish(state, outcome);
        // Running out of memory may leave some of it taken: start afresh.
        if (record.failure === 'memory') restartWorker();
        showSummary(state, data, store.lone(state), layout);
      }
    } catch (error) {
      showFault(state, error);
      if (!counted) batches().finish(state, 'failed');
    } finally {
      queue().finished();
    }
  }

  function startWorker() {
    const started = new Worker(workerUrl);
    started.onmessage = ({ data }) => {
      const state = current();
      if (data.progress) showProgress(state, data.progress);
      else answered(state, data);
    };
    started.onerror = (event) => {
      event.preventDefault();
      const state = store.converting();
      if (state !== null) {
        showBroken(state, event.message, store.lone(state));
        batches().finish(state, 'failed');
      }
      restartWorker();
      queue().finished();
    };
    return started;
  }

  function restartWorker() {
    worker.terminate();
    worker = startWorker();
  }

  return {
    /**
     * A file's turn: the folder and the choice as they are now go with it.
     * @param {FileState} state
     */
    convert(state) {
      const folder = saving.folderForTurn(state);
      worker.postMessage({ id: state.id, file: state.file, taken: saving.takenNames(), rows: ROWS, folder });
    },
  };
}
