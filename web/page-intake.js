// The ways files come in: the file picker, a drop anywhere on the page,
// files shared from other apps, and files the installed app is opened with.
const Intake = (() => {
  'use strict';

  const input = document.getElementById('files');
  input.addEventListener('change', () => {
    Batch.take(input.files);
    input.value = '';  // the same file may be chosen again
  });

  // Files dropped anywhere on the page are converted; while files are dragged
  // over it the whole page shows that it takes them. Entering a child element
  // leaves its parent first, so the drag is counted in and out.
  let dragDepth = 0;

  function dragsFiles(event) {
    return event.dataTransfer !== null && [...event.dataTransfer.types].includes('Files');
  }

  function showDropping(dropping) {
    document.body.classList.toggle('dropping', dropping);
    document.getElementById('drop').classList.toggle('over', dropping);
  }

  window.addEventListener('dragenter', (event) => {
    if (!dragsFiles(event)) return;
    dragDepth += 1;
    showDropping(true);
  });
  window.addEventListener('dragleave', (event) => {
    if (!dragsFiles(event)) return;
    dragDepth = Math.max(0, dragDepth - 1);
    if (dragDepth === 0) showDropping(false);
  });
  // Without this the browser would leave the page to open the file.
  window.addEventListener('dragover', (event) => {
    if (!dragsFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  window.addEventListener('drop', (event) => {
    if (!dragsFiles(event)) return;
    event.preventDefault();
    dragDepth = 0;
    showDropping(false);
    Batch.take(event.dataTransfer.files);
  });

  // Shared files come from the service worker once the page asks for them,
  // or while it is open. A share with no usable file says so where the
  // person looks, and aloud.
  function takeShares() {
    // Posted to the page itself, a share reaches it only when no worker took
    // it first: its files are lost, and the person is told.
    const address = new URL(window.location.href);
    if (address.searchParams.has('share')) {
      showNote('The shared files did not reach this page, which was not ready for them. Share them again.');
      window.history.replaceState(null, '', new URL('./', address).href);
    }
    navigator.serviceWorker.onmessage = ({ data }) => {
      if (data?.type !== 'shared') return;
      if (data.failure !== undefined) {
        showNote(`The shared files could not be taken from this app's storage (${data.failure}). ` +
          'They are kept there: open this page again to convert them.');
        return;
      }
      // The worker answers every page that is ready, with nothing when no
      // share waited: that leaves the note as it is.
      if (data.files.length === 0 && data.empty === 0) return;
      document.getElementById('share-note').hidden = true;
      if (data.empty > 0) showNote('The share held no file to convert. Share the GPX file Quillfen exported.');
      Batch.take(data.files.map(withGpxName), { shared: true });
    };
  }

  // What became of files given to the page other than by the picker or a
  // drop, where the person looks, and aloud.
  function showNote(text) {
    const note = document.getElementById('share-note');
    note.textContent = text;
    note.hidden = false;
    note.scrollIntoView({ block: 'center' });
    Batch.announce(text);
  }

  // A share sheet may give a file's name without its extension ("Revier
  // Eichenhang", "Revier St.Georg"); a Garmin lists only .gpx files, so the
  // output needs one.
  function withGpxName(file) {
    if (/\.gpx$/i.test(file.name)) return file;
    return new File([file], `${file.name}.gpx`, { type: file.type, lastModified: file.lastModified });
  }

  // GPX files opened with the installed app, on a desktop.
  if ('launchQueue' in window) {
    window.launchQueue.setConsumer(async ({ files }) => {
      const read = await Promise.allSettled(files.map((handle) => handle.getFile()));
      const failed = read.filter(({ status }) => status === 'rejected');
      if (failed.length > 0) {
        const [{ reason }] = failed;
        showNote(`${failed.length === 1 ? 'A file' : `${failed.length} files`} this app was opened with could not be read ` +
          `(${reason?.message || reason}). Open ${failed.length === 1 ? 'it' : 'them'} again.`);
      }
      Batch.take(read.filter(({ status }) => status === 'fulfilled').map(({ value }) => value));
    });
  }

  return { takeShares };
})();
