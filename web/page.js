// The page's side: hands each chosen file to the worker, one after the
// other, and shows the record the core answers with. Every name, message
// line and number shown comes from the core.
'use strict';

const ROWS = 300;  // waypoints listed and drawn for each file

// Numbers as an English text writes them, whatever the browser's language:
// the names, types and messages around them are English too.
const NUMBER = new Intl.NumberFormat('en-US');

function number(n) {
  return NUMBER.format(n);
}

function counted(n, one, many = `${one}s`) {
  return `${number(n)} ${n === 1 ? one : many}`;
}

// ---- Hints: the plain words under "Not converted", above the program's
// own line, chosen by what the core says the failure is about and by the
// file's first bytes, never by the line's text ----

const READ_HINT = 'Your browser could not read this file. Check that it is still where it was, then choose it again.';
const EXPORT_AGAIN = 'Export it again from Quillfen and try once more.';

function onLine(line) {
  return line === null ? '' : ` on line ${number(line)}`;
}

// Files that are plainly something else, known by their first bytes.
const OTHER_KINDS = [
  { magic: [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], kind: 'a PNG picture' },
  { magic: [0xff, 0xd8, 0xff], kind: 'a JPEG picture' },
  { magic: [0x25, 0x50, 0x44, 0x46, 0x2d], kind: 'a PDF document' },
  { magic: [0x50, 0x4b, 0x03, 0x04], kind: 'a ZIP archive' },
  { magic: [0x50, 0x4b, 0x05, 0x06], kind: 'a ZIP archive' },
];

function otherKind(head) {
  const found = OTHER_KINDS.find(({ magic }) => magic.every((byte, i) => head[i] === byte));
  return found === undefined ? null : found.kind;
}

function otherKindHint(kind) {
  const next = kind === 'a ZIP archive'
    ? 'If it holds the export, unpack it and choose the GPX file inside.'
    : 'Choose the GPX file Quillfen exported.';
  return `This is ${kind}, not a GPX file. ${next}`;
}

// The line's text as far as it reads as UTF-8, the rest marked, cut short
// where it is long.
function readablePart(bytes) {
  const text = new TextDecoder('utf-8').decode(bytes).trim().replace(/\s+/g, ' ');
  return text.length > 80 ? `${text.slice(0, 79)}…` : text;
}

function notUtf8Hint(line, lineBytes) {
  const where = line === null ? 'This file holds text that' : `Line ${number(line)}`;
  const shown = lineBytes === null || lineBytes.length === 0 ? '' : `: “${readablePart(lineBytes)}”`;
  return `${where} is not UTF-8 text${shown}. It was likely saved in an older encoding (Latin-1 or Windows-1252). ` +
    'Open it in a text editor and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).';
}

function xmlHint({ fault, line, encoding }, size, clues) {
  switch (fault) {
    case 'unsupported-encoding':
      return `This file is saved in the ${encoding} encoding; the converter reads only UTF-8. ` +
        `Open it in a text editor, change encoding="${encoding}" in its first line to encoding="UTF-8", ` +
        'and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).';
    case 'invalid-utf8':
      return notUtf8Hint(line, clues.line);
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

// A number written with a decimal comma, as many languages write it.
const DECIMAL_COMMA = /^\s*([-+]?\d*),(\d+)\s*$/;

function coordinateHint({ fault, waypoint }) {
  const which = waypoint === null ? 'A waypoint'
    : `Waypoint ${number(waypoint.number)}${waypoint.name === '' ? '' : ` ("${waypoint.name}")`}`;
  const axis = waypoint === null ? 'position' : waypoint.axis === 'lat' ? 'latitude' : 'longitude';
  const wrong = fault === 'out-of-range' ? 'too large to be a position' : 'not a number';
  const comma = waypoint === null ? null : waypoint.text.match(DECIMAL_COMMA);
  const why = comma === null ? '' : ` ${waypoint.text.trim()} uses a comma; GPX needs a point: ${comma[1]}.${comma[2]}.`;
  return `${which} has a ${axis} that is ${wrong}.${why} Correct or delete that waypoint in Quillfen and export again.`;
}

// The sentence under "Not converted": the page's own reading of the file's
// first bytes comes first, then what the core says the failure is about.
function hintFor(record, size, clues) {
  const kind = otherKind(clues.head);
  if (kind !== null && record.failure === 'xml') return otherKindHint(kind);
  switch (record.failure) {
    case 'read': return READ_HINT;
    case 'xml': return xmlHint(record, size, clues);
    case 'coordinate': return coordinateHint(record);
    case 'memory': return 'This file is larger than the memory your browser gives this page. The quill2garmin program can convert it.';
    default: return '';
  }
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

// The worker is made from the page's own text, which works from a file on disk.
const workerUrl = URL.createObjectURL(
  new Blob([document.getElementById('worker-source').textContent], { type: 'text/javascript' }));
const taken = [];  // the output names given in this page so far: never twice the same
const waiting = [];
let current = null;
let worker = startWorker();

function startWorker() {
  const started = new Worker(workerUrl);
  started.onmessage = async ({ data }) => {
    if (data.progress) {
      showProgress(current.view, data.progress);
      return;
    }
    if (data.error) {
      showBroken(current.view, data.error);
      finishFile(current, 'failed');
    } else {
      const { record } = data;
      const clues = record.failure === null ? null : await cluesFor(current.file, record);
      finishFile(current, showRecord(current, data, clues));
      // Running out of memory may leave some of it taken: start afresh.
      if (record.failure === 'memory') restartWorker();
    }
    current = null;
    convertNext();
  };
  started.onerror = (event) => {
    event.preventDefault();
    if (current) {
      showBroken(current.view, event.message);
      finishFile(current, 'failed');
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
  // Several files: the view moves to their tally (whose section is taken,
  // as the tally itself sticks), which then stays in view; one file: to its
  // progress and then its result, below the screen on a phone.
  if (starting) {
    const shown = batch.total > 1 ? document.getElementById('tally').parentElement : batch.list.lastElementChild;
    shown.scrollIntoView({ block: 'start' });
  }
  convertNext();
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
function finishFile(entry, outcome) {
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
  if (batchDone(its)) {
    if (its.total > 1) announce(tallyText(its));
    if (batch === its) batch = null;
  }
}

function batchDone(its) {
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

function convertNext() {
  if (current) return;
  if (waiting.length === 0) {
    wakeIdleWaiters();
    return;
  }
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

// The outcome of the file in entry (its view, batch and folder choice) as
// the worker answers it: the core's record, timings and what the folder took;
// clues are what the page read of a failed file itself. Answers the outcome
// to count: 'converted', 'empty' or 'failed'.
function showRecord(entry, answer, clues) {
  const { view, batch: its, folder: chosen, folderOnly: onlyThere } = entry;
  const { record, coreMilliseconds, coreMemoryBytes, folder: intoFolder, nothingToConvert: empty } = answer;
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
    showVerdict(view, 'Not converted', hintFor(record, Number(view.dataset.size), clues));
    return 'failed';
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
    if (empty) {
      // Written as the program writes it, and saved only on request.
      view.classList.add('empty');
      view.querySelector('.saved-where').textContent = '';
      link.textContent = 'Save it anyway';
    } else if (showFolderOutcome(view, chosen, intoFolder, onlyThere)) {
      link.textContent = 'Save again';
      link.setAttribute('aria-label', `Save again: ${record.name}`);
      saveAutomatically(url, record.name);
    } else {
      link.textContent = 'Save with my downloads too';
    }
    offerSharing(view, new File([record.output], record.name, { type: 'application/gpx+xml' }));
  }
  if (record.summary) {
    if (empty) showNothingToConvert(view);
    showSummary(view, record.summary, view.querySelector('.file-name').textContent);
    // One file's summary is what the user came for; of many, each is one press away.
    view.querySelector('.summary').open = its.total === 1 && !empty;
  }
  // A lone file's result, now longer than its progress was, is brought
  // into view again.
  if (its.total === 1) view.scrollIntoView({ block: 'start' });
  return empty ? 'empty' : 'converted';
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

// A phone's downloads are out of sight: the page says where they are.
const ON_A_PHONE = window.matchMedia('(pointer: coarse)').matches
  ? ' On a phone or tablet, find it in the Files app, under Downloads.' : '';

// The folder's line, if a folder was chosen; whether the file also goes
// with the downloads: always, unless it went into the folder only.
function showFolderOutcome(view, chosen, intoFolder, onlyThere) {
  const where = view.querySelector('.saved-where');
  if (intoFolder === null) {
    where.textContent = `Your browser saves it with your downloads.${ON_A_PHONE}`;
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
  showVerdict(view, 'Not converted',
    `The converter could not run in this browser (${reason}). Try a current version of your browser.`);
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

function showSummary(view, summary, fileName) {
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
  fillTable(view.querySelector('table'), summary, fileName);
  view.querySelector('.summary').hidden = false;
}

// On a phone each row is a card: the last two cells name themselves.
const COLUMNS = [null, null, 'Quillfen type', 'Garmin symbol'];

function fillTable(table, summary, fileName) {
  const rows = summary.waypoints;
  table.querySelector('caption').textContent = rows.length === summary.waypointCount
    ? (rows.length === 1 ? '1 waypoint' : `All ${number(rows.length)} waypoints`)
    : `The first ${number(rows.length)} of ${number(summary.waypointCount)} waypoints`;
  const body = table.querySelector('tbody');
  rows.forEach((row, index) => {
    const tr = document.createElement('tr');
    [number(index + 1), row.name, row.type, row.symbol].forEach((value, column) => {
      const td = document.createElement('td');
      td.textContent = value;
      if (COLUMNS[column] !== null) td.dataset.label = COLUMNS[column];
      tr.append(td);
    });
    body.append(tr);
  });
  const frame = table.closest('.table-frame');
  frame.setAttribute('aria-label', `Waypoints of ${fileName}`);
  frame.hidden = rows.length === 0;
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

// A mark for each symbol present, told apart by shape and colour together:
// eight shapes and eight colours, taken in step, then shifted, so that no two
// symbols share both. Drawn about 0,0 in screen pixels.
function star(points, outer, inner) {
  const corners = [];
  for (let i = 0; i < 2 * points; i += 1) {
    const r = i % 2 === 0 ? outer : inner;
    const a = (Math.PI * i) / points - Math.PI / 2;
    corners.push(`${(r * Math.cos(a)).toFixed(2)} ${(r * Math.sin(a)).toFixed(2)}`);
  }
  return `M${corners.join('L')}Z`;
}

const SHAPES = [
  'M-5.5 0a5.5 5.5 0 1 0 11 0a5.5 5.5 0 1 0-11 0Z',  // circle
  'M-5 -5H5V5H-5Z',  // square
  'M0 -6.5L6 4.5H-6Z',  // triangle
  'M0 -7L7 0L0 7L-7 0Z',  // diamond
  star(5, 7.5, 3.2),
  'M0 6.5L6 -4.5H-6Z',  // triangle pointing down
  'M-2 -6.5H2V-2H6.5V2H2V6.5H-2V2H-6.5V-2H-2Z',  // cross
  'M-3.5 -6.2H3.5L7 0L3.5 6.2H-3.5L-7 0Z',  // hexagon
];
const COLOURS = ['#1d5c3a', '#0b57d0', '#9a4d00', '#7b1fa2', '#00737a', '#c2185b', '#4e342e', '#37474f'];

function markFor(index) {
  return {
    shape: SHAPES[index % SHAPES.length],
    colour: COLOURS[(index + Math.floor(index / SHAPES.length)) % COLOURS.length],
  };
}

// The symbols of the drawn waypoints in their first order, each with its mark.
function marksBySymbol(rows) {
  const marks = new Map();
  for (const { symbol } of rows) {
    if (!marks.has(symbol)) marks.set(symbol, { ...markFor(marks.size), count: 0 });
    marks.get(symbol).count += 1;
  }
  return marks;
}

function markElement({ shape, colour }, attributes = {}) {
  return svgElement('path', { d: shape, fill: colour, ...attributes });
}

function drawPicture(figure, summary) {
  const track = summary.track;
  const rows = summary.waypoints.filter((row) => row.lat !== null);
  const lats = rows.map((row) => row.lat);
  const lons = rows.map((row) => row.lon);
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
  const bySymbol = marksBySymbol(rows);
  const placed = rows.map((row) => {
    const [x, y] = point(row.lat, row.lon);
    const marker = markElement(bySymbol.get(row.symbol), { class: 'marker', style: `translate: ${x.toFixed(1)}px ${y.toFixed(1)}px` });
    svg.append(marker);
    return { x, y, name: row.name, symbol: row.symbol, marker };
  });
  svg.append(svgElement('g', { class: 'labels' }));
  sketched.set(svg, { placed, height });
  fillLegend(figure.querySelector('.legend'), bySymbol);
  if (placed.length > 0) nameOnTap(figure, svg, placed);

  const parts = [];
  if (summary.trackPoints > 0) parts.push(`the track (${counted(summary.trackPoints, 'point')})`);
  if (rows.length > 0) {
    parts.push(rows.length === summary.waypointCount
      ? counted(rows.length, 'waypoint')
      : `the first ${number(rows.length)} waypoints`);
  }
  const drawn = parts.join(' and ');
  svg.setAttribute('aria-label', `Sketch of ${drawn}`);
  figure.querySelector('figcaption').textContent = `A sketch of ${drawn}, drawn to scale without a map.`;
  keepLegible(svg);
}

function fillLegend(legend, bySymbol) {
  legend.hidden = bySymbol.size === 0;
  for (const [symbol, mark] of bySymbol) {
    const item = document.createElement('li');
    const icon = svgElement('svg', { viewBox: '-8 -8 16 16', 'aria-hidden': 'true', class: 'legend-mark' });
    icon.append(markElement(mark));
    item.append(icon, `${symbol} (${number(mark.count)})`);
    legend.append(item);
  }
}

// A tap or click on the sketch names the nearest waypoint within a finger's
// reach, as touch screens show no tooltip.
const REACH = 22;  // screen pixels

function nameOnTap(figure, svg, placed) {
  const picked = figure.querySelector('.picked');
  let chosen = null;
  svg.addEventListener('click', (event) => {
    const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(svg.getScreenCTM().inverse());
    const unit = WIDTH / svg.getBoundingClientRect().width;
    let nearest = null;
    let best = REACH * unit;
    for (const mark of placed) {
      const distance = Math.hypot(mark.x - at.x, mark.y - at.y);
      if (distance <= best) {
        best = distance;
        nearest = mark;
      }
    }
    chosen?.marker.classList.remove('chosen');
    chosen = nearest;
    picked.hidden = nearest === null;
    if (nearest === null) return;
    nearest.marker.classList.add('chosen');
    picked.textContent = `${nearest.name === '' ? '(no name)' : nearest.name}: ${nearest.symbol}`;
  });
}

// The sketch is drawn WIDTH units wide, whatever its width on screen; its
// markers, labels and lines are sized in screen pixels through --unit (the
// units in a pixel), so that a phone's narrow sketch stays legible. The
// labels are placed anew for each width.
const sketched = new WeakMap();

const sketches = new ResizeObserver((entries) => {
  for (const { target, contentRect } of entries) {
    if (contentRect.width === 0) continue;
    const unit = WIDTH / contentRect.width;
    target.style.setProperty('--unit', unit.toFixed(3));
    placeLabels(target, unit);
  }
});

function keepLegible(svg) {
  sketches.observe(svg);
}

// Each waypoint's name goes beside its mark where it overlaps no other name
// or mark and stays inside the sketch: right, left, above or below, in that
// order of preference; a name with no room is left out. So with many
// waypoints, the names that fit are shown.
const LABEL_PIXELS = 12;
const MARK_REACH = 7.5;  // a mark's half width, in screen pixels
const GAP = 3;

let measure = null;

function textWidth(text, font) {
  measure ??= document.createElement('canvas').getContext('2d');
  measure.font = font;
  return measure.measureText(text).width;
}

function overlaps(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

function placeLabels(svg, unit) {
  const { placed, height } = sketched.get(svg) ?? { placed: [] };
  const group = svg.querySelector('.labels');
  if (group === null) return;
  group.replaceChildren();
  const font = `${LABEL_PIXELS}px ${getComputedStyle(svg).fontFamily}`;
  const reach = MARK_REACH * unit;
  const taken = placed.map(({ x, y }) => ({ left: x - reach, right: x + reach, top: y - reach, bottom: y + reach }));
  const ascent = LABEL_PIXELS * 0.8 * unit;
  const descent = LABEL_PIXELS * 0.25 * unit;
  const gap = (GAP / 2) * unit;
  for (const [index, { x, y, name }] of placed.entries()) {
    if (name === '') continue;
    const width = textWidth(name, font) * unit;
    const beside = reach + GAP * unit;
    const choices = [
      { anchor: 'start', tx: x + beside, ty: y + ascent / 2 - descent / 2, left: x + beside },
      { anchor: 'end', tx: x - beside, ty: y + ascent / 2 - descent / 2, left: x - beside - width },
      { anchor: 'middle', tx: x, ty: y - beside - descent, left: x - width / 2 },
      { anchor: 'middle', tx: x, ty: y + beside + ascent, left: x - width / 2 },
    ];
    for (const choice of choices) {
      // Kept a gap apart from the next name on the same line.
      const box = { left: choice.left - gap, right: choice.left + width + gap, top: choice.ty - ascent, bottom: choice.ty + descent };
      if (box.left < 0 || box.right > WIDTH || box.top < 0 || box.bottom > height) continue;
      if (taken.some((other, at) => at !== index && overlaps(box, other))) continue;
      taken.push(box);
      const label = svgElement('text', { class: 'label', x: choice.tx.toFixed(1), y: choice.ty.toFixed(1), 'text-anchor': choice.anchor });
      label.textContent = name;
      group.append(label);
      break;
    }
  }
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
    whenIdle(() => newer.postMessage({ type: 'update' }));
  };
}

let idleWaiters = [];

function whenIdle(then) {
  if (current === null && waiting.length === 0) then();
  else idleWaiters.push(then);
}

function wakeIdleWaiters() {
  if (current !== null || waiting.length > 0) return;
  const ready = idleWaiters;
  idleWaiters = [];
  for (const then of ready) then();
}

async function startSite() {
  const hadController = navigator.serviceWorker.controller !== null;
  // A newer version took over, here or in another window of the page: this
  // one reloads into it once its own files are done.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (hadController) whenIdle(() => window.location.reload());
  });
  // Shared files come from the service worker once the page asks for them.
  navigator.serviceWorker.onmessage = ({ data }) => {
    if (data?.type !== 'shared') return;
    if (data.empty > 0) showShareNote('The share held no file to convert. Share the GPX file Quillfen exported.');
    choose(data.files);
  };
  const registration = await navigator.serviceWorker.register('sw.js');
  const watch = (worker) => worker.addEventListener('statechange', () => {
    if (worker.state === 'installed' && navigator.serviceWorker.controller !== null) offerUpdate(worker);
  });
  if (registration.installing) watch(registration.installing);
  registration.addEventListener('updatefound', () => watch(registration.installing));
  const ready = await navigator.serviceWorker.ready;
  ready.active.postMessage({ type: 'ready' });
  if (registration.waiting && navigator.serviceWorker.controller !== null) offerUpdate(registration.waiting);
  else showAppStatus('Ready offline: this page now opens and converts without a connection.', false);
}

function showShareNote(text) {
  const note = document.getElementById('share-note');
  note.textContent = text;
  note.hidden = false;
}

// GPX files opened with the installed app, on a desktop.
function openLaunchedFiles() {
  window.launchQueue.setConsumer(async ({ files }) => {
    if (files.length > 0) choose(await Promise.all(files.map((handle) => handle.getFile())));
  });
}

if ('launchQueue' in window) openLaunchedFiles();
if (isSite()) {
  startSite().catch((error) => showAppStatus(`This page could not be made ready offline (${error.message}).`, false));
}
