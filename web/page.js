// The page's side: hands each chosen file to the worker, one after the
// other, and shows the record the core answers with. Every name, message
// line and number shown comes from the core.
'use strict';

const ROWS = 300;     // waypoints listed and drawn for each file
const LABELLED = 60;  // up to this many markers carry their names in the picture

// Numbers as an English text writes them, whatever the browser's language:
// the names, types and messages around them are English too.
const NUMBER = new Intl.NumberFormat('en-US');

function number(n) {
  return NUMBER.format(n);
}

function counted(n, one, many = `${one}s`) {
  return `${number(n)} ${n === 1 ? one : many}`;
}

// ---- Hints: one plain sentence under the exact line, chosen by what the
// core says the failure is about, never by its text ----

const READ_HINT = 'Your browser could not read this file. Check that it is still where it was, then choose it again.';
const EXPORT_AGAIN = 'Export it again from Quillfen and try once more.';

function onLine(line) {
  return line === null ? '' : ` on line ${number(line)}`;
}

function xmlHint({ fault, line, encoding }, size) {
  switch (fault) {
    case 'source-failed':
      return READ_HINT;
    case 'unsupported-encoding':
      return `This file is saved in the ${encoding} encoding; the converter reads only UTF-8. ` +
        `Open it in a text editor, change encoding="${encoding}" in its first line to encoding="UTF-8", ` +
        'and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).';
    case 'invalid-utf8':
      return `This file holds bytes that are not UTF-8 text${onLine(line)}: it is a picture or another kind of file, ` +
        'or text saved in an older encoding. Choose the GPX file Quillfen exported, or save this one as UTF-8 in a text editor.';
    case 'end-of-input':
      return size === 0
        ? 'This file is empty. Choose the GPX file Quillfen exported.'
        : 'This file holds no XML at all, so it is not a GPX file. Choose the GPX file Quillfen exported.';
    case 'unexpected-end':
    case 'unexpected-end-in-cdata':
      return `This file stops in the middle${onLine(line)}: it was cut short, perhaps by a copy or download that did not finish. ${EXPORT_AGAIN}`;
    case 'not-gpx':
      return 'This is an XML file, but not a GPX file. Choose the GPX file Quillfen exported.';
    default:
      return `This file breaks the rules of XML${onLine(line)}, so it was changed or damaged after Quillfen wrote it. ${EXPORT_AGAIN}`;
  }
}

function coordinateHint({ fault, waypoint }) {
  const which = waypoint === null ? 'A waypoint'
    : `Waypoint ${number(waypoint.number)}${waypoint.name === '' ? '' : ` ("${waypoint.name}")`}`;
  const axis = waypoint === null ? 'position' : waypoint.axis === 'lat' ? 'latitude' : 'longitude';
  const wrong = fault === 'out-of-range' ? 'too large to be a position' : 'not a number';
  return `${which} has a ${axis} that is ${wrong}. Correct or delete that waypoint in Quillfen and export again.`;
}

function hintFor(record, size) {
  switch (record.failure) {
    case 'read': return READ_HINT;
    case 'xml': return xmlHint(record, size);
    case 'coordinate': return coordinateHint(record);
    case 'memory': return 'This file is larger than the memory your browser gives this page. The quill2garmin program can convert it.';
    default: return '';
  }
}

// The worker is made from the page's own text, which works from a file on disk.
const workerUrl = URL.createObjectURL(
  new Blob([document.getElementById('worker-source').textContent], { type: 'text/javascript' }));
const taken = [];  // the output names given in this page so far: never twice the same
const waiting = [];
let current = null;
let worker = startWorker();

function startWorker() {
  const started = new Worker(workerUrl);
  started.onmessage = ({ data }) => {
    if (data.progress) {
      showProgress(current.view, data.progress);
      return;
    }
    if (data.error) {
      showBroken(current.view, data.error);
      finishFile(current, true);
    } else {
      showRecord(current, data);
      finishFile(current, data.record.failure !== null);
      // Running out of memory may leave some of it taken: start afresh.
      if (data.record.failure === 'memory') restartWorker();
    }
    current = null;
    convertNext();
  };
  started.onerror = (event) => {
    event.preventDefault();
    if (current) {
      showBroken(current.view, event.message);
      finishFile(current, true);
    }
    current = null;
    restartWorker();
    convertNext();
  };
  return started;
}

function restartWorker() {
  worker.terminate();
  worker = startWorker();
}

// ---- A batch: the files chosen or dropped while the page was idle, and
// any added before they are done ----

let batch = null;

function choose(files) {
  if (files.length === 0) return;
  const starting = batch === null;
  if (starting) batch = startBatch();
  for (const file of files) {
    batch.total += 1;
    waiting.push({ file, batch, view: addView(file, batch.list) });
  }
  showTally(batch);
  // Several files: the view moves to their tally, which then stays in view.
  if (starting && batch.total > 1) document.getElementById('tally').scrollIntoView({ block: 'start' });
  convertNext();
}

// The newest batch comes first, under the tally.
function startBatch() {
  const list = document.createElement('ol');
  list.className = 'results';
  document.getElementById('results').prepend(list);
  return { list, total: 0, converted: 0, failed: [] };
}

function finishFile(entry, failed) {
  const { batch: its, view } = entry;
  const name = view.querySelector('.file-name').textContent;
  if (failed) {
    // Failures first, in the order they came, where they are easy to reach.
    its.failed.push(view);
    its.list.insertBefore(view, its.list.querySelector(':scope > .result:not(.failed)'));
    announce(`${name}: could not be converted`);
  } else {
    its.converted += 1;
    announce(`${name}: converted`);
  }
  showTally(its);
  if (its.converted + its.failed.length === its.total) {
    if (its.total > 1) announce(tallyText(its));
    if (batch === its) batch = null;
  }
}

// The tally's parts; the failures' count leads to the first of them.
function tallyParts({ total, converted, failed }) {
  const parts = [{ text: `${number(converted)} converted` }];
  if (failed.length > 0) parts.push({ text: `${number(failed.length)} could not be converted`, to: failed[0] });
  const left = total - converted - failed.length;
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

function convertNext() {
  if (current || waiting.length === 0) return;
  current = waiting.shift();
  // The folder and the choice as they are when the file's turn comes.
  current.folder = folder;
  current.folderOnly = folder !== null && folderOnly();
  worker.postMessage({ id: current.view.id, file: current.file, taken: taken.slice(), rows: ROWS, folder });
}

// ---- Showing one file ----

let views = 0;

function addView(file, list) {
  const view = document.getElementById('result-template').content.firstElementChild.cloneNode(true);
  view.id = `file-${++views}`;
  view.querySelector('.file-name').textContent = file.name;
  // Also fixes the size the browser expects, so a file changed or removed
  // before it is read fails to read instead of reading as something else.
  view.querySelector('.file-size').textContent = sizeText(file.size);
  view.dataset.size = String(file.size);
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

// The file is converted as it is read: the bytes read so far measure both.
function showProgress(view, { done, total }) {
  const bar = view.querySelector('progress');
  const label = view.querySelector('.stage');
  if (total > 0) {
    bar.value = done / total;
    label.textContent = `Converting… ${Math.floor((100 * done) / total)} %`;
  } else {
    bar.removeAttribute('value');
    label.textContent = 'Converting…';
  }
}

// The outcome of the file in entry (its view, batch and folder choice) as
// the worker answers it: the core's record, timings and what the folder took.
function showRecord(entry, answer) {
  const { view, batch: its, folder: chosen, folderOnly: onlyThere } = entry;
  const { record, coreMilliseconds, coreMemoryBytes, folder: intoFolder } = answer;
  view.querySelector('.progress-line').hidden = true;
  const lines = view.querySelector('.lines');
  for (const { stream, line } of record.messages) {
    const p = document.createElement('p');
    p.className = `line ${stream}`;
    p.textContent = line;
    lines.append(p);
  }
  if (record.failure !== null) {
    view.classList.add('failed');
    const hint = view.querySelector('.hint');
    hint.textContent = hintFor(record, Number(view.dataset.size));
    hint.hidden = false;
  }
  if (record.output !== null) {
    taken.push(record.name);
    const url = URL.createObjectURL(record.output);
    const link = view.querySelector('.download a');
    link.href = url;
    link.download = record.name;
    view.querySelector('.download').hidden = false;
    // For the benchmark: the core's time and its memory at the end, its peak.
    view.dataset.coreMilliseconds = coreMilliseconds.toFixed(1);
    view.dataset.coreMemoryBytes = String(coreMemoryBytes);
    const downloaded = showFolderOutcome(view, chosen, intoFolder, onlyThere);
    if (downloaded) {
      link.textContent = 'Save again';
      link.setAttribute('aria-label', `Save ${record.name} again`);
      saveAutomatically(url, record.name);
    } else {
      link.textContent = 'Save with my downloads too';
    }
  }
  if (record.summary) {
    showNothingToConvert(view, record.summary);
    showSummary(view, record.summary);
    // One file's summary is what the user came for; of many, each is one press away.
    view.querySelector('.summary').open = its.total === 1;
  }
}

// The program writes such a file too; the page says why it shows nothing.
// The core reads no routes, so whether the file had any is not known here.
function showNothingToConvert(view, summary) {
  if (summary.waypointCount > 0 || summary.trackPoints > 0) return;
  const note = view.querySelector('.empty-note');
  note.textContent = 'This file held no waypoint and no track point: the file written holds nothing a Garmin device will show. ' +
    'Routes are not converted, so any routes the file had are not in it either.';
  note.hidden = false;
}

// The folder's line, if a folder was chosen; whether the file also goes
// with the downloads: always, unless it went into the folder only.
function showFolderOutcome(view, chosen, intoFolder, onlyThere) {
  const where = view.querySelector('.saved-where');
  if (intoFolder === null) {
    where.textContent = 'Your browser saves it with your downloads.';
    return true;
  }
  const line = view.querySelector('.folder-line');
  line.hidden = false;
  if (intoFolder.saved) {
    line.textContent = `Saved into the folder ${chosen.name}.`;
    where.textContent = onlyThere ? '' : 'Your browser also saves it with your downloads.';
    return !onlyThere;
  }
  line.classList.add('problem');
  line.textContent = `Could not save into the folder ${chosen.name} (${intoFolder.failure}).`;
  where.textContent = 'Your browser saves it with your downloads instead.';
  return true;
}

function showBroken(view, reason) {
  view.querySelector('.progress-line').hidden = true;
  view.classList.add('failed');
  const hint = view.querySelector('.hint');
  hint.textContent = `The converter could not run in this browser (${reason}). Try a current version of your browser.`;
  hint.hidden = false;
}

function saveAutomatically(url, name) {
  const anchor = document.createElement('a');
  anchor.href = url;
  anchor.download = name;
  document.body.append(anchor);
  anchor.click();
  anchor.remove();
}

// ---- The summary: facts, picture and waypoint table ----

function showSummary(view, summary) {
  const facts = view.querySelector('.facts');
  const bounds = summary.bounds;
  const fact = (term, description) => {
    const dt = document.createElement('dt');
    const dd = document.createElement('dd');
    dt.textContent = term;
    dd.textContent = description;
    facts.append(dt, dd);
  };
  fact('Waypoints', number(summary.waypointCount));
  fact('Track', summary.trackName === '' ? '(no name)' : summary.trackName);
  fact('Track points', number(summary.trackPoints));
  // The bounds the output carries, from the waypoints or else the track.
  if (bounds === null) {
    fact('Bounds', 'none');
  } else {
    fact('Latitudes', `${bounds.minlat} to ${bounds.maxlat}`);
    fact('Longitudes', `${bounds.minlon} to ${bounds.maxlon}`);
  }
  drawPicture(view.querySelector('.picture'), summary);
  fillTable(view.querySelector('table'), summary);
  view.querySelector('.summary').hidden = false;
}

function fillTable(table, summary) {
  const rows = summary.waypoints;
  table.querySelector('caption').textContent = rows.length === summary.waypointCount
    ? (rows.length === 1 ? '1 waypoint' : `All ${number(rows.length)} waypoints`)
    : `The first ${number(rows.length)} of ${number(summary.waypointCount)} waypoints`;
  const body = table.querySelector('tbody');
  rows.forEach((row, index) => {
    const tr = document.createElement('tr');
    for (const value of [number(index + 1), row.name, row.type, row.symbol]) {
      const td = document.createElement('td');
      td.textContent = value;
      tr.append(td);
    }
    body.append(tr);
  });
  table.closest('.table-frame').hidden = rows.length === 0;
}

const SVG = 'http://www.w3.org/2000/svg';
const WIDTH = 800;
const MAX_HEIGHT = 560;
const PAD = 24;

function svgElement(name, attributes) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

// Latitude and longitude drawn as a flat grid, longitudes shortened by the
// cosine of the middle latitude: true to shape over a hunting ground.
function projection(lats, lons) {
  const minLat = Math.min(...lats), maxLat = Math.max(...lats);
  const minLon = Math.min(...lons), maxLon = Math.max(...lons);
  const shrink = Math.cos((((minLat + maxLat) / 2) * Math.PI) / 180);
  const spanX = (maxLon - minLon) * shrink;
  const spanY = maxLat - minLat;
  const scale = Math.min(
    spanX > 0 ? (WIDTH - 2 * PAD) / spanX : Infinity,
    spanY > 0 ? (MAX_HEIGHT - 2 * PAD) / spanY : Infinity);
  const s = Number.isFinite(scale) ? scale : 1;
  const height = Math.max(spanY * s + 2 * PAD, 2 * PAD + 40);
  const left = (WIDTH - spanX * s) / 2;
  const top = (height - spanY * s) / 2;
  return {
    height,
    point: (lat, lon) => [left + (lon - minLon) * shrink * s, top + (maxLat - lat) * s],
  };
}

function drawPicture(figure, summary) {
  const track = summary.track;
  const marks = summary.waypoints.filter((row) => row.lat !== null);
  const lats = marks.map((row) => row.lat);
  const lons = marks.map((row) => row.lon);
  for (let i = 0; i < track.length; i += 2) {
    lats.push(track[i]);
    lons.push(track[i + 1]);
  }
  if (lats.length === 0) {
    figure.hidden = true;
    return;
  }
  const { height, point } = projection(lats, lons);
  const svg = figure.querySelector('svg');
  svg.setAttribute('viewBox', `0 0 ${WIDTH} ${height.toFixed(0)}`);
  if (track.length >= 4) {
    const points = [];
    for (let i = 0; i < track.length; i += 2) points.push(point(track[i], track[i + 1]).map((v) => v.toFixed(1)).join(','));
    svg.append(svgElement('polyline', { class: 'track', points: points.join(' ') }));
  }
  for (const row of marks) {
    const [x, y] = point(row.lat, row.lon);
    const marker = svgElement('circle', { class: 'marker', cx: x.toFixed(1), cy: y.toFixed(1), r: 5 });
    const title = svgElement('title', {});
    title.textContent = `${row.name} (${row.symbol})`;
    marker.append(title);
    svg.append(marker);
    if (marks.length <= LABELLED) {
      const label = svgElement('text', { class: 'label', x: x.toFixed(1), y: y.toFixed(1) });
      label.textContent = row.name;
      svg.append(label);
    }
  }
  const parts = [];
  if (summary.trackPoints > 0) parts.push(`the track (${counted(summary.trackPoints, 'point')})`);
  if (marks.length > 0) {
    parts.push(marks.length === summary.waypointCount
      ? counted(marks.length, 'waypoint')
      : `the first ${number(marks.length)} waypoints`);
  }
  const drawn = parts.join(' and ');
  svg.setAttribute('aria-label', `Sketch of ${drawn}`);
  figure.querySelector('figcaption').textContent = `A sketch of ${drawn}, drawn to scale without a map.`;
  keepLegible(svg);
}

// The sketch is drawn WIDTH units wide, whatever its width on screen; its
// markers, labels and lines are sized in screen pixels through --unit (the
// units in a pixel), so that a phone's narrow sketch stays legible.
const sketches = new ResizeObserver((entries) => {
  for (const { target, contentRect } of entries) {
    if (contentRect.width > 0) target.style.setProperty('--unit', (WIDTH / contentRect.width).toFixed(3));
  }
});

function keepLegible(svg) {
  sketches.observe(svg);
}

// ---- A folder to save into, where the browser can open one ----

let folder = null;  // kept until the page is reloaded

function folderOnly() {
  return document.querySelector('input[name="folder-mode"]:checked').value === 'folder';
}

async function chooseFolder() {
  let chosen;
  try {
    chosen = await window.showDirectoryPicker({ id: 'gps', mode: 'readwrite' });
  } catch (error) {
    if (error.name !== 'AbortError') {  // not just closed
      document.getElementById('folder-name').textContent = `The folder could not be opened (${error.message}).`;
    }
    return;
  }
  folder = chosen;
  document.getElementById('folder-name').textContent = `Saving into the folder ${folder.name}.`;
  document.getElementById('choose-folder').textContent = 'Change folder…';
  document.getElementById('folder-mode').hidden = false;
}

if ('showDirectoryPicker' in window) {
  document.getElementById('folder').hidden = false;
  document.getElementById('choose-folder').addEventListener('click', chooseFolder);
}

// ---- Choosing and dropping files ----

const input = document.getElementById('files');
input.addEventListener('change', () => {
  choose(input.files);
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
  choose(event.dataTransfer.files);
});
