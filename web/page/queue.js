// The files to convert: the one being converted and those waiting, in the
// order they came, and what waits for the page to be idle.

/**
 * @template Entry
 * @param {(entry: Entry) => void} startFile how each file's turn starts
 */
export function createQueue(startFile) {
  /** @type {Entry[]} */
  const waiting = [];
  /** @type {Entry | null} */
  let current = null;
  /** @type {(() => void)[]} */
  let idleWaiters = [];
  /** @type {(() => void)[]} */
  const changeListeners = [];

  function changed() {
    for (const listener of changeListeners) listener();
  }

  function next() {
    if (current !== null) return;
    if (waiting.length === 0) {
      wakeIdleWaiters();
      return;
    }
    const entry = /** @type {Entry} */ (waiting.shift());
    current = entry;
    startFile(entry);
  }

  function idle() {
    return current === null && waiting.length === 0;
  }

  function wakeIdleWaiters() {
    const ready = idleWaiters;
    idleWaiters = [];
    for (const then of ready) then();
  }

  return {
    /** What is told whenever files are added or one is done. @param {() => void} listener */
    onChange(listener) {
      changeListeners.push(listener);
    },
    /** @param {Entry[]} entries */
    add(entries) {
      waiting.push(...entries);
      next();
      changed();
    },
    converting() {
      return current;
    },
    /** The file being converted is done: the next one's turn. */
    finished() {
      current = null;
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
