// Where converted files go: the names given so far, the downloads, the
// folder chosen to save into, and sharing to another app.
const Saving = (() => {
  'use strict';

  const taken = [];  // the output names given in this page so far: never twice the same
  let folder = null;  // kept until the page is reloaded

  function takenNames() {
    return taken.slice();
  }

  // For each file, the folder and the choice as they were at its turn, and
  // where it went, as far as the page can know.
  const turns = new WeakMap();
  const delivered = new WeakMap();

  // Notes the folder and the choice as they are now, at entry's turn, and
  // answers the folder the worker saves it into, or null.
  function folderForTurn(entry) {
    turns.set(entry, { folder, onlyThere: folder !== null && folderOnly() });
    return folder;
  }

  function folderOnly() {
    return document.querySelector('input[name="folder-mode"]:checked').value === 'folder';
  }

  // The converted file of entry, as answer brings it: its link, where it
  // went, the download made by itself where it should be, and Share.
  function offer(entry, answer) {
    const { view } = entry;
    const { record, folderOutcome, nothingToConvert: empty } = answer;
    const { folder: itsFolder, onlyThere } = turns.get(entry);
    taken.push(record.name);
    const url = URL.createObjectURL(record.output);
    const link = view.querySelector('.download a');
    link.href = url;
    link.download = record.name;
    view.querySelector('.download').hidden = false;
    const where = {
      folderName: folderOutcome?.saved ? itsFolder.name : null, downloads: false, folderFailed: folderOutcome?.saved === false,
    };
    delivered.set(entry, where);
    if (empty) {
      // Written as the program writes it, and saved only on request.
      view.classList.add('empty');
      view.querySelector('.saved-where').textContent = '';
      link.textContent = 'Save it anyway';
    } else if (showFolderOutcome(view, itsFolder, folderOutcome, onlyThere)) {
      where.downloads = true;
      send(url, record.name, view, folderOutcome === null ? 'Sent to your downloads.'
        : folderOutcome.saved ? 'Also sent to your downloads.' : 'Sent to your downloads instead.');
    } else {
      link.textContent = 'Save with my downloads too';
    }
    offerSharing(view, new File([record.output], record.name, { type: 'application/gpx+xml' }));
  }

  // A phone's downloads are out of sight: the page says where they are.
  const ON_A_PHONE = window.matchMedia('(pointer: coarse)').matches
    ? ' On a phone or tablet, find it in the Files app, under Downloads.' : '';

  // Where the files of entries went: how many into a folder and the
  // folders' names, how many to the downloads, how many the folder refused.
  function deliveries(entries) {
    const known = entries.map((entry) => delivered.get(entry)).filter((where) => where !== undefined);
    const intoFolder = known.filter(({ folderName }) => folderName !== null);
    return {
      intoFolder: intoFolder.length,
      folderNames: new Set(intoFolder.map(({ folderName }) => folderName)),
      downloads: known.filter((where) => where.downloads).length,
      folderFailed: known.filter((where) => where.folderFailed).length,
    };
  }

  // The folder's line, if a folder was chosen; whether the file also goes
  // with the downloads: always, unless it went into the folder only.
  function showFolderOutcome(view, itsFolder, folderOutcome, onlyThere) {
    if (folderOutcome === null) return true;
    const line = view.querySelector('.folder-line');
    line.hidden = false;
    if (folderOutcome.saved) {
      line.textContent = `Saved into the folder ${itsFolder.name}.`;
      if (onlyThere) view.querySelector('.saved-where').textContent = '';
      return !onlyThere;
    }
    line.classList.add('problem');
    line.textContent = `Could not save into the folder ${itsFolder.name} (${folderOutcome.failure}).`;
    return true;
  }

  // ---- Downloads, one at a time ----

  // Chromium drops, without a word, the downloads a page starts beyond ten
  // within a second: 60 saves started 95 ms apart gave 55 files, 100 ms
  // apart all 60, on an idle machine and on one loaded to twice its cores
  // alike. One save every 125 ms keeps a margin. A browser may still refuse
  // or lose a download, so a card says only that it was sent.
  const PACE_MS = 125;
  const sending = [];
  let lastSent = -Infinity;
  let timer = null;
  let sentWaiters = [];

  // Until its turn the card's link sends the file now, in place of its turn.
  function send(url, name, view, sentText) {
    view.querySelector('.saved-where').textContent = 'Waiting to be sent to your downloads…';
    const link = view.querySelector('.download a');
    labelLink(link, 'Save now', name);
    const item = { url, name, view, sentText };
    sending.push(item);
    link.addEventListener('click', () => {
      const at = sending.indexOf(item);
      if (at === -1) return;
      sending.splice(at, 1);
      sent(item);
      sendNext();
    }, { once: true });
    sendNext();
  }

  function labelLink(link, text, name) {
    link.textContent = text;
    link.setAttribute('aria-label', `${text}: ${name}`);
  }

  // The file is on its way, by its turn or by the card's link.
  function sent({ name, view, sentText }) {
    lastSent = performance.now();
    labelLink(view.querySelector('.download a'), 'Save again', name);
    view.querySelector('.saved-where').textContent = `${sentText}${ON_A_PHONE}`;
  }

  function sendNext() {
    if (timer !== null) return;
    if (sending.length === 0) {
      const ready = sentWaiters;
      sentWaiters = [];
      for (const then of ready) then();
      return;
    }
    // A save that is due goes at once; the others wait for their turn.
    const wait = lastSent + PACE_MS - performance.now();
    if (wait <= 0) {
      sendFirst();
      return;
    }
    timer = setTimeout(() => {
      timer = null;
      // The card's link may have taken the last one meanwhile.
      if (sending.length > 0) sendFirst();
      else sendNext();
    }, wait);
  }

  function sendFirst() {
    const item = sending.shift();
    saveAutomatically(item.url, item.name);
    sent(item);
    sendNext();
  }

  // Whether downloads are still to be sent: leaving now would lose them.
  function stillSending() {
    return sending.length > 0;
  }

  function whenSent(then) {
    if (sending.length === 0) then();
    else sentWaiters.push(then);
  }

  function saveAutomatically(url, name) {
    const anchor = document.createElement('a');
    anchor.href = url;
    anchor.download = name;
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
  }

  // Where the browser can share files, such as Safari on iPhone and iPad, the
  // file can go straight to another app: a Garmin app or a file manager.
  function offerSharing(view, file) {
    if (typeof navigator.canShare !== 'function' || !navigator.canShare({ files: [file] })) return;
    const button = view.querySelector('.share');
    button.hidden = false;
    button.setAttribute('aria-label', `Share ${file.name}`);
    // share() is called at once: after an await the press no longer counts
    // as the person's own.
    button.addEventListener('click', () => {
      navigator.share({ files: [file] }).catch((error) => {
        if (error.name === 'AbortError') return;  // the person closed the share sheet
        view.querySelector('.saved-where').textContent = `Could not share the file (${error.message}).`;
      });
    });
  }

  // ---- A folder to save into, where the browser can open one ----

  async function chooseFolder() {
    let opened;
    try {
      opened = await window.showDirectoryPicker({ id: 'gps', mode: 'readwrite' });
    } catch (error) {
      if (error.name !== 'AbortError') {  // not just closed
        document.getElementById('folder-name').textContent = `The folder could not be opened (${error.message}).`;
      }
      return;
    }
    folder = opened;
    document.getElementById('folder-name').textContent = `Saving into the folder ${folder.name}.`;
    document.getElementById('choose-folder').textContent = 'Change folder…';
    document.getElementById('folder-mode').hidden = false;
  }

  if ('showDirectoryPicker' in window) {
    document.getElementById('folder').hidden = false;
    document.getElementById('choose-folder').addEventListener('click', chooseFolder);
  }

  return { takenNames, folderForTurn, offer, deliveries, stillSending, whenSent };
})();
