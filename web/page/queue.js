// The files' turns: each file the store holds as queued gets its turn in
// the order they came, one at a time, and what waits for the page to be
// idle is told when none is left.

/**
 * @typedef {import('./store.js').FileState} FileState
 * @typedef {ReturnType<import('./store.js').createStore>} Store
 */

/**
 * @param {Store} store
 * @param {(state: FileState) => void} startFile how each file's turn starts;
 *   it marks the file as converting in the store
 */
export function createQueue(store, startFile) {
  /** @type {(() => void)[]} */
  let idleWaiters = [];
  /** @type {(() => void)[]} */
  const changeListeners = [];

  function changed() {
    for (const listener of changeListeners) listener();
  }

  function next() {
    if (store.converting() !== null) return;
    const state = store.nextQueued();
    if (state === null) {
      const ready = idleWaiters;
      idleWaiters = [];
      for (const then of ready) then();
      return;
    }
    startFile(state);
  }

  function idle() {
    return store.converting() === null && store.nextQueued() === null;
  }

  return {
    /** What is told whenever files are added or one is done. @param {() => void} listener */
    onChange(listener) {
      changeListeners.push(listener);
    },
    /** Files the store has just taken in. */
    added() {
      next();
      changed();
    },
    /** The file being converted is done: the next one's turn. */
    finished() {
      next();
      changed();
    },
    idle,
    /** @param {() => void} then */
    whenIdle(then) {
      if (idle()) then();
      else idleWaiters.push(then);
    },
  };
}
