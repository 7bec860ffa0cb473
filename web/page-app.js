// The page's life: the worker that converts, each file's turn on it, and
// the installed app's offline use and updates.
(() => {
  'use strict';

  const ROWS = 300;  // waypoints listed and drawn for each file

  // The worker is made from the page's own text, which works from a file on disk.
  const workerUrl = URL.createObjectURL(
    new Blob([document.getElementById('worker-source').textContent], { type: 'text/javascript' }));
  let worker = startWorker();

  function startWorker() {
    const started = new Worker(workerUrl);
    started.onmessage = async ({ data }) => {
      const entry = Queue.converting();
      if (data.progress) {
        View.showProgress(entry.view, data.progress);
        return;
      }
      if (data.error) {
        View.showBroken(entry.view, data.error);
        Batch.finish(entry, 'failed');
      } else {
        const { record } = data;
        const clues = record.failure === null ? null : await View.cluesFor(entry.file, record);
        Batch.finish(entry, View.showRecord(entry, data, clues));
        // Running out of memory may leave some of it taken: start afresh.
        if (record.failure === 'memory') restartWorker();
      }
      Queue.finished();
    };
    started.onerror = (event) => {
      event.preventDefault();
      const entry = Queue.converting();
      if (entry !== null) {
        View.showBroken(entry.view, event.message);
        Batch.finish(entry, 'failed');
      }
      restartWorker();
      Queue.finished();
    };
    return started;
  }

  function restartWorker() {
    worker.terminate();
    worker = startWorker();
  }

  // A file's turn: the folder and the choice as they are now go with it.
  Queue.onTurn((entry) => {
    Object.assign(entry, Saving.folderNow());
    worker.postMessage({ id: entry.view.id, file: entry.file, taken: Saving.takenNames(), rows: ROWS, folder: entry.folder });
  });

  // ---- The installed app: offline, shared files in, GPX files opened ----

  // Only the site links a manifest; the single file opened from disk has
  // neither manifest nor service worker.
  function isSite() {
    return document.querySelector('link[rel="manifest"]') !== null && 'serviceWorker' in navigator;
  }

  function showAppStatus(text, offerUpdate) {
    document.getElementById('app-status').hidden = false;
    document.getElementById('app-status-text').textContent = text;
    document.getElementById('update').hidden = !offerUpdate;
  }

  // A newer version waits until the person asks for it, and then until no
  // file is being converted: the page never changes under a conversion.
  function offerUpdate(newer) {
    showAppStatus('A newer version of this page is ready.', true);
    document.getElementById('update').onclick = () => {
      showAppStatus('The newer version starts when the files now being converted are done.', false);
      Queue.whenIdle(() => newer.postMessage({ type: 'update' }));
    };
  }

  async function startSite() {
    const hadController = navigator.serviceWorker.controller !== null;
    // A newer version took over, here or in another window of the page: this
    // one reloads into it once its own files are done.
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (hadController) Queue.whenIdle(() => window.location.reload());
    });
    Intake.takeShares();
    const registration = await navigator.serviceWorker.register('sw.js');
    const watch = (installing) => installing.addEventListener('statechange', () => {
      if (installing.state === 'installed' && navigator.serviceWorker.controller !== null) offerUpdate(installing);
    });
    if (registration.installing) watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
    const ready = await navigator.serviceWorker.ready;
    ready.active.postMessage({ type: 'ready' });
    if (registration.waiting && navigator.serviceWorker.controller !== null) offerUpdate(registration.waiting);
    else showAppStatus('Ready offline: this page now opens and converts without a connection.', false);
  }

  if (isSite()) {
    startSite().catch((error) => showAppStatus(`This page could not be made ready offline (${error.message}).`, false));
  }
})();
