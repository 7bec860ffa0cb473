// The files to convert: the one being converted and those waiting, in the
// order they came, and what waits for the page to be idle.
const Queue = (() => {
  'use strict';

  const waiting = [];
  let current = null;
  let idleWaiters = [];
  // A file started before the app gives the way would stay current for good.
  let startFile = () => {
    throw new Error('a file\'s turn came before the page could convert it');
  };
  const changeListeners = [];

  // How each file's turn starts: given once, by the app's life.
  function onTurn(start) {
    startFile = start;
  }

  // What is told whenever files are added or one is done.
  function onChange(listener) {
    changeListeners.push(listener);
  }

  function changed() {
    for (const listener of changeListeners) listener();
  }

  function add(entries) {
    waiting.push(...entries);
    next();
    changed();
  }

  function next() {
    if (current !== null) return;
    if (waiting.length === 0) {
      wakeIdleWaiters();
      return;
    }
    current = waiting.shift();
    startFile(current);
  }

  function converting() {
    return current;
  }

  // The file being converted is done: the next one's turn.
  function finished() {
    current = null;
    next();
    changed();
  }

  function idle() {
    return current === null && waiting.length === 0;
  }

  function whenIdle(then) {
    if (idle()) then();
    else idleWaiters.push(then);
  }

  function wakeIdleWaiters() {
    const ready = idleWaiters;
    idleWaiters = [];
    for (const then of ready) then();
  }

  return { onTurn, onChange, add, converting, finished, idle, whenIdle };
})();
