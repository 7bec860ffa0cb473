// One file's card: its name and size, its progress, and its outcome as the
// worker answers it, with the program's own lines.
const View = (() => {
  'use strict';

  const { counted, hintFor } = Hints;
  let views = 0;  // cards made so far, for their ids

  function add(file, list) {
    const view = document.getElementById('result-template').content.firstElementChild.cloneNode(true);
    view.id = `file-${++views}`;
    view.querySelector('.file-name').textContent = file.name;
    // Asking a file's size now also fixes the size the browser expects of
    // it: a file changed or removed before its turn then fails to read,
    // rather than giving other bytes than those chosen.
    view.querySelector('.file-size').textContent = sizeText(file.size);
    view.querySelector('.stage').textContent = 'Waiting…';
    const bar = view.querySelector('progress');
    bar.removeAttribute('value');
    bar.setAttribute('aria-label', `Converting ${file.name}`);
    list.append(view);
    return view;
  }

  function sizeText(bytes) {
    if (bytes < 1e3) return counted(bytes, 'byte');
    if (bytes < 1e6) return `${(bytes / 1e3).toFixed(1)} kB`;
    return `${(bytes / 1e6).toFixed(1)} MB`;
  }

  // How far the conversion has come, as the worker tells it: reading the file
  // (and converting it as it is read) fills the first half, writing the
  // output the second.
  function showProgress(view, { done, total, writing }) {
    const bar = view.querySelector('progress');
    const label = view.querySelector('.stage');
    if (total > 0) {
      bar.value = done / total;
      label.textContent = `${writing ? 'Writing' : 'Converting'}… ${Math.floor((100 * done) / total)} %`;
    } else {
      bar.removeAttribute('value');
      label.textContent = 'Converting…';
    }
  }

  // The outcome of the file in entry as the worker answers it: the core's
  // record and timings; clues are what the page read of a failed file
  // itself. Answers the outcome to count: 'converted', 'empty' or 'failed'.
  function showRecord(entry, answer, clues) {
    return showOutcome(entry, answer, clues);
  }

  // A lone file's result is what the person waits for: it is brought into
  // view when it comes, wherever the page was scrolled meanwhile.
  function keepInView(entry) {
    if (Batch.lone(entry)) entry.view.scrollIntoView({ block: 'start' });
  }

  function showOutcome(entry, answer, clues) {
    const { view, file } = entry;
    const { record, nothingToConvert: empty } = answer;
    view.querySelector('.progress-line').hidden = true;
    showLines(view, record.messages);
    if (record.failure !== null) {
      view.classList.add('failed');
      showVerdict(view, 'Not converted', hintFor(record, file.size, clues, entry.shared));
      return 'failed';
    }
    if (record.output !== null) {
      // For the benchmark: the core's time and its memory at the end, its peak.
      view.dataset.coreMilliseconds = answer.coreMilliseconds.toFixed(1);
      view.dataset.coreMemoryBytes = String(answer.coreMemoryBytes);
    }
    if (empty && record.summary) showNothingToConvert(view);
    return empty ? 'empty' : 'converted';
  }

  // What a converted file holds, drawn once its download is on its way;
  // then the card is brought into view, now that its height is known.
  function showSummary(entry, answer) {
    const { view, file } = entry;
    const { record, nothingToConvert: empty } = answer;
    if (record.failure === null && record.summary) {
      Summary.show(view, record.summary, file.name);
      // One file's summary is what the user came for; of many, each is one press away.
      view.querySelector('.summary').open = Batch.lone(entry) && !empty;
    }
    keepInView(entry);
  }

  function showLines(view, messages) {
    const lines = view.querySelector('.lines');
    for (const { stream, line } of messages) {
      const p = document.createElement('p');
      p.className = `line ${stream}`;
      p.textContent = line;
      lines.append(p);
    }
  }

  // A failure or an empty output opens with a heading and a plain sentence;
  // the program's own line stays, folded under them.
  function showVerdict(view, heading, sentence) {
    const verdict = view.querySelector('.verdict');
    verdict.textContent = heading;
    verdict.hidden = false;
    const hint = view.querySelector('.hint');
    hint.textContent = sentence;
    hint.hidden = false;
    const lines = view.querySelector('.lines');
    if (lines.childElementCount === 0) return;  // a converter that could not run says nothing
    if (lines.parentElement.matches('details.message')) return;  // folded already
    const folded = document.createElement('details');
    folded.className = 'message';
    const summary = document.createElement('summary');
    summary.textContent = 'The program\'s message';
    lines.replaceWith(folded);
    folded.append(summary, lines);
  }

  // The program writes such a file too; the page says why it saved nothing.
  // The core reads no routes, so whether the file had any is not known here.
  function showNothingToConvert(view) {
    showVerdict(view, 'Nothing to convert',
      'This file holds no waypoint and no track point, so nothing was saved: a Garmin device would show nothing of it. ' +
      'Routes are not converted, so any routes the file had would not be in it either.');
  }

  function showBroken(entry, reason) {
    const { view } = entry;
    view.querySelector('.progress-line').hidden = true;
    view.classList.add('failed');
    showVerdict(view, 'Not converted',
      `The converter could not run in this browser (${reason}). Try a current version of your browser.`);
    keepInView(entry);
  }

  // The page itself failed while it showed the file's outcome: whatever the
  // card shows of it may be incomplete.
  function showFault({ view }, error) {
    view.querySelector('.progress-line').hidden = true;
    view.classList.add('failed');
    showVerdict(view, 'Not shown in full',
      `This page failed while it showed this file's result (${error?.message || error}). Reload the page and convert the file again.`);
  }

  // What the page reads of a failed file itself: its first bytes, and the
  // line that is not UTF-8 text. Read again only after a failure, and only as
  // far as that line.
  async function cluesFor(file, record) {
    const clues = { head: new Uint8Array(0), line: null };
    try {
      clues.head = new Uint8Array(await file.slice(0, 8).arrayBuffer());
      if (record.fault === 'invalid-utf8' && record.line !== null) clues.line = await lineOf(file, record.line);
    } catch {
      // A file the browser can no longer read gives no clue.
    }
    return clues;
  }

  const LINE_SHOWN = 240;  // bytes of a line kept to show

  async function lineOf(file, wanted) {
    const piece = 1 << 16;
    let line = 1;
    const kept = [];
    for (let offset = 0; offset < file.size; offset += piece) {
      const bytes = new Uint8Array(await file.slice(offset, offset + piece).arrayBuffer());
      let at = 0;
      while (line < wanted) {
        const end = bytes.indexOf(10, at);
        if (end === -1) break;
        line += 1;
        at = end + 1;
      }
      if (line < wanted) continue;
      const end = bytes.indexOf(10, at);
      kept.push(...bytes.subarray(at, Math.min(end === -1 ? bytes.length : end, at + LINE_SHOWN - kept.length)));
      if (end !== -1 || kept.length >= LINE_SHOWN) break;
    }
    return new Uint8Array(kept);
  }

  return { add, showProgress, showRecord, showSummary, showBroken, showFault, cluesFor };
})();
