// Downloads, one at a time. Chromium drops, without a word, the downloads a
// page starts beyond ten within a second: 60 saves started 95 ms apart gave
// 55 files, 100 ms apart all 60, on an idle machine and on one loaded to
// twice its cores alike. One save every 125 ms keeps a margin. A browser may
// still refuse or lose a download, so a card says only that it was sent.
export const PACE_MS = 125;

/**
 * @template Item
 * @param {{ now: () => number, later: (then: () => void, wait: number) => unknown,
 *   sent: (item: Item, byItself: boolean) => void }} uses
 *   sent is told of each item as it goes: byItself when its turn came, else
 *   it was taken by the person.
 */
export function createPacer({ now, later, sent }) {
  /** @type {Item[]} */
  const sending = [];
  let lastSent = Number.NEGATIVE_INFINITY;
  let timerSet = false;
  /** @type {(() => void)[]} */
  let sentWaiters = [];

  /** @param {Item} item @param {boolean} byItself */
  function go(item, byItself) {
    lastSent = now();
    sent(item, byItself);
  }

  function sendNext() {
    if (timerSet) return;
    if (sending.length === 0) {
      const ready = sentWaiters;
      sentWaiters = [];
      for (const then of ready) then();
      return;
    }
    // A save that is due goes at once; the others wait for their turn.
    const wait = lastSent + PACE_MS - now();
    if (wait <= 0) {
      sendFirst();
      return;
    }
    timerSet = true;
    later(() => {
      timerSet = false;
      // The card's link may have taken the last one meanwhile.
      if (sending.length > 0) sendFirst();
      else sendNext();
    }, wait);
  }

  function sendFirst() {
    go(/** @type {Item} */ (sending.shift()), true);
    sendNext();
  }

  return {
    /** @param {Item} item */
    add(item) {
      sending.push(item);
      sendNext();
    },
    /** The person takes the item before its turn. @param {Item} item */
    takeNow(item) {
      const at = sending.indexOf(item);
      if (at === -1) return;
      sending.splice(at, 1);
      go(item, false);
      sendNext();
    },
    waiting() {
      return sending.length > 0;
    },
    /** @param {() => void} then */
    whenSent(then) {
      if (sending.length === 0) then();
      else sentWaiters.push(then);
    },
  };
}
