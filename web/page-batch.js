// The batches: the files chosen while the page was idle and any added
// before they are done, counted in the tally and announced.
const Batch = (() => {
  'use strict';

  const { number } = Hints;
  let open = null;  // the batch that files chosen now join

  function choose(files) {
    if (files.length === 0) return;
    const starting = open === null;
    if (starting) open = startBatch();
    const entries = [];
    for (const file of files) {
      open.total += 1;
      entries.push({ file, batch: open, view: View.add(file, open.list) });
    }
    showTally(open);
    // Several files: the view moves to their tally (whose section is taken,
    // as the tally itself sticks), which then stays in view; one file: to its
    // progress and then its result, below the screen on a phone.
    if (starting) {
      const shown = open.total > 1 ? document.getElementById('tally').parentElement : open.list.lastElementChild;
      shown.scrollIntoView({ block: 'start' });
    }
    Queue.add(entries);
  }

  // The newest batch comes first, under the tally.
  function startBatch() {
    const list = document.createElement('ol');
    list.className = 'results';
    document.getElementById('results').prepend(list);
    return { list, total: 0, converted: 0, empty: 0, failed: [] };
  }

  // Counts the file's outcome: 'converted', 'empty' (nothing to convert) or
  // 'failed'.
  function finish(entry, outcome) {
    const { batch: its, view } = entry;
    const name = view.querySelector('.file-name').textContent;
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
      if (its.total > 1) announce(tallyText(its));
      if (open === its) open = null;
    }
  }

  function done(its) {
    return its.converted + its.empty + its.failed.length === its.total;
  }

  // The tally's parts; the failures' count leads to the first of them.
  function tallyParts({ total, converted, empty, failed }) {
    const parts = [{ text: `${number(converted)} converted` }];
    if (empty > 0) parts.push({ text: `${number(empty)} with nothing to convert` });
    if (failed.length > 0) parts.push({ text: `${number(failed.length)} could not be converted`, to: failed[0] });
    const left = total - converted - empty - failed.length;
    if (left > 0) parts.push({ text: `${number(left)} to go` });
    return parts;
  }

  function tallyText(its) {
    return tallyParts(its).map(({ text }) => text).join(' · ');
  }

  // A batch of several files keeps its tally in view.
  function showTally(its) {
    const tally = document.getElementById('tally');
    tally.hidden = its.total < 2;
    tally.replaceChildren();
    tallyParts(its).forEach(({ text, to }, index) => {
      if (index > 0) tally.append(' · ');
      if (to === undefined) {
        tally.append(text);
        return;
      }
      const link = document.createElement('a');
      link.href = `#${to.id}`;
      link.textContent = text;
      tally.append(link);
    });
  }

  // Screen readers hear one short line for each file and one for the batch.
  function announce(text) {
    document.getElementById('announce').textContent = text;
  }

  return { choose, finish };
})();
