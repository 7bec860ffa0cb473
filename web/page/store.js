// The one owner of every file's state on the page: how far it has come,
// where it went and its batch. Other modules change it only through these
// functions; the cards and the tally are drawn from it.

/**
 * @typedef {'queued' | 'converting' | 'converted' | 'empty' | 'failed'} Phase
 * @typedef {'converted' | 'empty' | 'failed'} Outcome
 * @typedef {{ folder: FileSystemDirectoryHandle | null, onlyThere: boolean }} Turn
 * @typedef {'onRequest' | 'folderOnly' | 'send' | 'tooLarge'} Plan
 * @typedef {{ saved: boolean, failure?: string } | null} FolderOutcome
 * What the card offers of a converted file: its link's address and name,
 * what becomes of it, the text said once it is sent, the folder chosen at
 * its turn and what the folder did.
 * @typedef {{ url: string, name: string, plan: Plan, sentKey: string, folder: string | null,
 *   folderOutcome: FolderOutcome }} Offer
 * @typedef {{
 *   id: string, file: File, shared: boolean, batch: Batch, phase: Phase,
 *   turn: Turn | null, offer: Offer | null, sending: 'waiting' | 'sent' | null,
 * }} FileState
 * @typedef {{ id: number, files: FileState[], closed: boolean }} Batch
 */

/** Whether the file's card is drawn for good. @param {FileState} state */
export function isDone({ phase }) {
  return phase === 'converted' || phase === 'empty' || phase === 'failed';
}

/**
 * A batch's counts: its files, those done, and of these each outcome; the
 * failed files in the order they came.
 * @param {Batch} batch
 */
export function counts({ files }) {
  const done = files.filter(isDone);
  return {
    total: files.length,
    done: done.length,
    converted: done.filter(({ phase }) => phase === 'converted').length,
    empty: done.filter(({ phase }) => phase === 'empty').length,
    failed: done.filter(({ phase }) => phase === 'failed'),
  };
}

/**
 * Where the files of a batch went: how many into a folder and the folders'
 * names, how many to the downloads, how many the folder refused.
 * @param {Batch} batch
 */
export function deliveries({ files }) {
  const offers = files.flatMap(({ offer }) => (offer === null ? [] : [offer]));
  const intoFolder = offers.flatMap(({ folder, folderOutcome }) => (folderOutcome?.saved && folder !== null ? [folder] : []));
  return {
    intoFolder: intoFolder.length,
    folderNames: new Set(intoFolder),
    downloads: offers.filter(({ plan }) => plan === 'send').length,
    folderFailed: offers.filter(({ folderOutcome }) => folderOutcome?.saved === false).length,
  };
}

export function createStore() {
  /** @type {FileState[]} every file, in the order they came */
  const arrived = [];
  let queuedFrom = 0; // no file before this one is still queued
  /** @type {FileState | null} files take their turns one at a time */
  let converting = null;
  let made = 0;
  let batchesMade = 0;
  /** @type {Batch | null} the batch that files coming now join */
  let open = null;

  /**
   * Files that came in, however they came. They join the batch whose cards
   * are still being converted or sent, which the person sees still at work;
   * once it is closed, they start a new one. shared tells the hints how the
   * person can give a file again.
   * @param {ArrayLike<File>} files
   * @param {boolean} shared
   * @returns {{ added: FileState[], started: boolean }}
   */
  function add(files, shared) {
    const started = open === null;
    const batch = open ?? { id: ++batchesMade, files: [], closed: false };
    open = batch;
    const added = Array.from(files, (file) => {
      /** @type {FileState} */
      const state = {
        id: `file-${++made}`,
        file,
        shared,
        batch,
        phase: 'queued',
        turn: null,
        offer: null,
        sending: null,
      };
      batch.files.push(state);
      arrived.push(state);
      return state;
    });
    return { added, started };
  }

  return {
    add,
    /**
     * The first file still waiting for its turn, or null.
     * @returns {FileState | null}
     */
    nextQueued() {
      while (queuedFrom < arrived.length && arrived[queuedFrom].phase !== 'queued') queuedFrom += 1;
      return arrived[queuedFrom] ?? null;
    },
    /**
     * The file being converted, or null.
     * @returns {FileState | null}
     */
    converting() {
      return converting;
    },
    /** @param {FileState} state @param {Turn} turn */
    startTurn(state, turn) {
      state.phase = 'converting';
      state.turn = turn;
      converting = state;
    },
    /** @param {FileState} state @param {Outcome} outcome */
    finish(state, outcome) {
      state.phase = outcome;
      if (converting === state) converting = null;
    },
    /**
     * The converted file as its card offers it, which says where it went.
     * @param {FileState} state
     * @param {Offer} offer
     */
    offered(state, offer) {
      state.offer = offer;
    },
    /** @param {FileState} state @param {'waiting' | 'sent'} sending */
    sending(state, sending) {
      state.sending = sending;
    },
    /** Whether every file of the batch is done. @param {Batch} batch */
    done(batch) {
      return batch.files.every(isDone);
    },
    /**
     * The batch is done and its downloads sent: files coming now start a new
     * one. @param {Batch} batch
     */
    close(batch) {
      batch.closed = true;
      if (open === batch) open = null;
    },
    /** Whether the file is alone in its batch so far. @param {FileState} state */
    lone(state) {
      return state.batch.files.length === 1;
    },
  };
}
