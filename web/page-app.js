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
      // A fault of the page itself in showing the answer is said on the
      // card, and the next file still gets its turn.
      let counted = false;
      try {
        if (data.error) {
          View.showBroken(entry, data.error);
          counted = true;
          Batch.finish(entry, 'failed');
        } else {
          const { record } = data;
          const clues = record.failure === null ? null : await View.cluesFor(entry.file, record);
          const outcome = View.showRecord(entry, data, clues);
          // The download first: drawing the summary would hold it back.
          if (record.output !== null) Saving.offer(entry, data);
          counted = true;
          Batch.finish(entry, outcome);
          // Running out of memory may leave some of it taken: start afresh.
          if (record.failure === 'memory') restartWorker();
          View.showSummary(entry, data);
        }
      } catch (error) {
        View.showFault(entry, error);
        if (!counted) Batch.finish(entry, 'failed');
      } finally {
        Queue.finished();
      }
    };
    started.onerror = (event) => {
      event.preventDefault();
      const entry = Queue.converting();
      if (entry !== null) {
        View.showBroken(entry, event.message);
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
    const folder = Saving.folderForTurn(entry);
    worker.postMessage({ id: entry.view.id, file: entry.file, taken: Saving.takenNames(), rows: ROWS, folder });
  });

  // Leaving or reloading the page now would lose files still being
  // converted or sent: the browser asks first.
  function busy() {
    return !Queue.idle() || Saving.stillSending();
  }

  window.addEventListener('beforeunload', (event) => {
    if (!busy()) return;
    event.preventDefault();
    event.returnValue = '';  // what older browsers need to ask
  });

  // Once no file is being converted or sent; files added meanwhile are
  // waited for too.
  function whenSettled(then) {
    Queue.whenIdle(() => Saving.whenSent(() => (busy() ? whenSettled(then) : then())));
  }

  // ---- The installed app: offline, shared files in, GPX files opened ----

  // Only the site links a manifest; the single file opened from disk has
  // neither manifest nor service worker, nor has the site's page opened
  // from disk, where no service worker can run.
  function isSite() {
    return document.querySelector('link[rel="manifest"]') !== null && 'serviceWorker' in navigator &&
      window.location.protocol !== 'file:';
  }

  function showAppStatus(text, offerUpdate) {
    document.getElementById('app-status').hidden = false;
    document.getElementById('app-status-text').textContent = text;
    document.getElementById('update').hidden = !offerUpdate;
  }

  // A newer version is offered, never forced: pressing the offer starts it
  // in this window, at once when nothing is lost by that, else once the
  // files being converted are done and sent, and the offer says what it
  // clears. startNewer starts it as things are then: it asks the worker
  // waiting to take over, or, where another window already made it take
  // over, reloads this one.
  let startNewer = null;
  let chosenHere = false;  // this window's own choice, not another's

  function offerUpdate(start) {
    startNewer = start;
    showOffer();
  }

  let offerShownAgain = false;  // whether the offer is shown again once settled

  function showOffer() {
    if (startNewer === null || chosenHere) return;
    const running = busy();
    if (running && !offerShownAgain) {
      offerShownAgain = true;
      whenSettled(() => {
        offerShownAgain = false;
        showOffer();
      });
    }
    const clears = running || Batch.showing()
      ? ' Using it clears the results on this page; save what you need first.' : '';
    const waits = running ? ' Pressed now, it waits until the files being converted are done and sent.' : '';
    showAppStatus(`A newer version of this page is ready.${clears}${waits}`, true);
  }

  document.getElementById('update').addEventListener('click', () => {
    chosenHere = true;
    if (busy()) showAppStatus('The newer version starts when the files now being converted are done and sent.', false);
    whenSettled(() => startNewer());
  });
  Queue.onChange(showOffer);

  async function startSite() {
    const hadController = navigator.serviceWorker.controller !== null;
    // A newer version took over: this window reloads into it only if it
    // chose it here, and only once the files it converts are done, as it
    // said; another window's choice is only offered.
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (chosenHere) whenSettled(() => window.location.reload());
      else if (hadController) offerUpdate(() => window.location.reload());
    });
    Intake.takeShares();
    const registration = await navigator.serviceWorker.register('sw.js');
    const askWaiting = () => registration.waiting?.postMessage({ type: 'update' });
    const watch = (installing) => installing.addEventListener('statechange', () => {
      if (installing.state === 'installed' && navigator.serviceWorker.controller !== null) offerUpdate(askWaiting);
    });
    if (registration.installing) watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
    const ready = await navigator.serviceWorker.ready;
    ready.active.postMessage({ type: 'ready' });
    keepStorage();
    if (registration.waiting && navigator.serviceWorker.controller !== null) offerUpdate(askWaiting);
    else showAppStatus('Ready offline: this page now opens and converts without a connection.', false);
  }

  // Shared files wait in the site's storage until the page takes them: the
  // installed app, which shares reach, asks that the browser never evict it.
  // A page in a tab does not ask, where some browsers would ask the person.
  function keepStorage() {
    if (window.matchMedia('(display-mode: standalone)').matches && navigator.storage?.persist) {
      navigator.storage.persist().catch(() => {});
    }
  }

  if (isSite()) {
    startSite().catch((error) => showAppStatus(`This page could not be made ready offline (${error.message}).`, false));
  }
})();
