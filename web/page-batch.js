// The batches: the files chosen while the page was idle and any added
// before they are done, counted in the tally and announced.
const Batch = (() => {
  'use strict';

  const { number, counted } = Hints;
  let open = null;  // the batch that files chosen now join
  const batchOf = new WeakMap();  // each file's batch

  // Files that came in, however they came: chosen, dropped, shared or
  // opened with the app. shared tells the hints how the person can give a
  // file again.
  function take(files, { shared = false } = {}) {
    if (files.length === 0) return;
    const starting = open === null;
    if (starting) open = startBatch();
    const entries = [];
    for (const file of files) {
      open.total += 1;
      const entry = { file, shared, view: View.add(file, open.list) };
      batchOf.set(entry, open);
      open.entries.push(entry);
      entries.push(entry);
    }
    showTally(open);
    // Several files: the page scrolls to the section that holds their tally
    // (the tally sticks, so its own place would not do), and the tally then
    // stays in view; one file: to its card, which shows its progress and
    // then its result, below the screen on a phone.
    if (starting) {
      const shown = open.total > 1 ? document.getElementById('tally').parentElement : open.list.lastElementChild;
      shown.scrollIntoView({ block: 'start' });
    }
    Queue.add(entries);
  }

  // The newest batch comes first, under the tally: the line that closes it,
  // then its files.
  function startBatch() {
    const section = document.createElement('div');
    section.className = 'batch';
    const end = document.createElement('p');
    end.className = 'batch-end';
    end.hidden = true;
    const list = document.createElement('ol');
    list.className = 'results';
    section.append(end, list);
    document.getElementById('results').prepend(section);
    return { list, end, entries: [], total: 0, converted: 0, empty: 0, failed: [] };
  }

  // Counts the file's outcome: 'converted', 'empty' (nothing to convert) or
  // 'failed'.
  function finish(entry, outcome) {
    const { view } = entry;
    const its = batchOf.get(entry);
    const { name } = entry.file;
    if (outcome === 'failed') {
      // Failures first, in the order they came, where they are easy to reach.
      its.failed.push(view);
      its.list.insertBefore(view, its.list.querySelector(':scope > .result:not(.failed)'));
      announce(`${name}: could not be converted`);
    } else if (outcome === 'empty') {
      its.empty += 1;
      announce(`${name}: nothing to convert`);
    } else {
      its.converted += 1;
      announce(`${name}: converted`);
    }
    showTally(its);
    if (done(its)) {
      if (open === its) open = null;
      // Closed once its downloads are sent, with what a person can do if a
      // file is missing.
      if (its.total > 1) Saving.whenSent(() => close(its));
    }
  }

  function close(its) {
    its.end.textContent = closingLine(its.entries);
    its.end.hidden = false;
    announce(`${tallyText(its)}. ${its.end.textContent}`);
  }

  function closingLine(entries) {
    const { intoFolder, folderNames, downloads, folderFailed } = Saving.deliveries(entries);
    const parts = [];
    if (intoFolder > 0) {
      const where = folderNames.size === 1 ? `the folder ${[...folderNames][0]}` : 'the folders chosen';
      parts.push(`${counted(intoFolder, 'file')} saved into ${where}`);
    }
    if (downloads > 0) parts.push(`${counted(downloads, 'file')} sent to your downloads`);
    if (parts.length === 0) return 'No file was saved.';
    let line = `${parts.join(' and ')}.`;
    line = line[0].toUpperCase() + line.slice(1);
    if (folderFailed > 0) line += ` ${counted(folderFailed, 'file')} could not go into the folder: see ${folderFailed === 1 ? 'its card' : 'their cards'}.`;
    if (downloads > 0) line += ` If ${downloads === 1 ? 'it' : 'one'} is missing there, press Save again on its card.`;
    return line;
  }

  function done(its) {
    return its.converted + its.empty + its.failed.length === its.total;
  }

  // The tally's parts, each short enough that the tally stays one line on a
  // phone, and long as it is said aloud; the failures' count leads to the
  // first of them. While files are left, it counts what is done.
  function tallyParts({ total, converted, empty, failed }) {
    const done = converted + empty + failed.length;
    const parts = done < total
      ? [{ short: `${number(done)} of ${number(total)} done`, long: `${number(total - done)} to go` }]
      : [{ short: `${number(converted)} converted`, long: `${number(converted)} converted` }];
    if (done === total && empty > 0) parts.push({ short: `${number(empty)} empty`, long: `${number(empty)} with nothing to convert` });
    if (failed.length > 0) {
      parts.push({ short: `${number(failed.length)} failed`, long: `${number(failed.length)} could not be converted`, to: failed[0] });
    }
    return parts;
  }

  function tallyText(its) {
    return tallyParts(its).map(({ long }) => long).join(' · ');
  }

  // A batch of several files keeps its tally in view; the cards its links
  // lead to stop below it, however tall it is.
  const tally = document.getElementById('tally');
  new ResizeObserver(() => {
    document.documentElement.style.setProperty('--tally-height', `${tally.offsetHeight}px`);
  }).observe(tally);

  function showTally(its) {
    tally.hidden = its.total < 2;
    tally.replaceChildren();
    tallyParts(its).forEach(({ short, to }, index) => {
      if (index > 0) tally.append(' · ');
      if (to === undefined) {
        tally.append(short);
        return;
      }
      const link = document.createElement('a');
      link.href = `#${to.id}`;
      link.textContent = short;
      tally.append(link);
    });
  }

  // Whether entry's file is alone in its batch so far.
  function lone(entry) {
    return batchOf.get(entry).total === 1;
  }

  // Whether any file's card is on the page: a reload would clear it.
  function showing() {
    return document.querySelector('#results .result') !== null;
  }

  // Screen readers hear one short line for each file and one for the batch.
  function announce(text) {
    document.getElementById('announce').textContent = text;
  }

  return { take, finish, lone, announce, showing };
})();
