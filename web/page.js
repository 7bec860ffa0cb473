// The page's side: hands each chosen file to the worker, one after the
// other, and shows the record the core answers with. Every name, message
// line and number shown comes from the core.
'use strict';

const ROWS = 300;     // waypoints listed and drawn for each file
const LABELLED = 60;  // up to this many markers carry their names in the picture

// One plain sentence under the exact line, by the kind of failure.
const HINTS = {
  read: 'Your browser could not read this file. Check that it is still where it was, then choose it again.',
  xml: 'This is not a complete GPX file. Export it again from Quillfen and try once more.',
  coordinate: 'A waypoint in this file has a position that is not a number. Correct or delete that waypoint in Quillfen and export again.',
  memory: 'This file is larger than the memory your browser gives this page. The quill2garmin program can convert it.',
};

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
    } else {
      showRecord(current.view, data);
      // Running out of memory may leave some of it taken: start afresh.
      if (data.record.failure === 'memory') restartWorker();
    }
    current = null;
    convertNext();
  };
  started.onerror = (event) => {
    event.preventDefault();
    if (current) showBroken(current.view, event.message);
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

function choose(files) {
  for (const file of files) waiting.push({ file, view: addView(file) });
  convertNext();
}

function convertNext() {
  if (current || waiting.length === 0) return;
  current = waiting.shift();
  worker.postMessage({ id: current.view.id, file: current.file, taken: taken.slice(), rows: ROWS });
}

// ---- Showing one file ----

let views = 0;

function addView(file) {
  const view = document.getElementById('result-template').content.firstElementChild.cloneNode(true);
  view.id = `file-${++views}`;
  view.querySelector('.file-name').textContent = file.name;
  // Also fixes the size the browser expects, so a file changed or removed
  // before it is read fails to read instead of reading as something else.
  view.querySelector('.file-size').textContent = sizeText(file.size);
  view.querySelector('.stage').textContent = 'Waiting…';
  view.querySelector('progress').removeAttribute('value');
  document.getElementById('results').append(view);
  return view;
}

function sizeText(bytes) {
  if (bytes < 1e3) return `${bytes} bytes`;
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

function showRecord(view, { record, coreMilliseconds, coreMemoryBytes }) {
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
    hint.textContent = HINTS[record.failure];
    hint.hidden = false;
  }
  if (record.output !== null) {
    taken.push(record.name);
    const url = URL.createObjectURL(record.output);
    const link = view.querySelector('.download a');
    link.href = url;
    link.download = record.name;
    link.textContent = `Download ${record.name}`;
    view.querySelector('.download').hidden = false;
    // For the benchmark: the core's time and its memory at the end, its peak.
    view.dataset.coreMilliseconds = coreMilliseconds.toFixed(1);
    view.dataset.coreMemoryBytes = String(coreMemoryBytes);
    saveAutomatically(url, record.name);
  }
  if (record.summary) showSummary(view, record.summary);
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
  fact('Waypoints', String(summary.waypointCount));
  fact('Track', summary.trackName === '' ? '(no name)' : summary.trackName);
  fact('Track points', String(summary.trackPoints));
  if (summary.waypointCount > 0) {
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
    ? `All ${summary.waypointCount} waypoints`
    : `The first ${rows.length} of ${summary.waypointCount} waypoints`;
  const body = table.querySelector('tbody');
  rows.forEach((row, index) => {
    const tr = document.createElement('tr');
    for (const value of [String(index + 1), row.name, row.type, row.symbol]) {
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
      const label = svgElement('text', { class: 'label', x: (x + 8).toFixed(1), y: (y + 4).toFixed(1) });
      label.textContent = row.name;
      svg.append(label);
    }
  }
  const drawn = marks.length === summary.waypointCount ? `${marks.length} waypoints` : `the first ${marks.length} waypoints`;
  const line = summary.trackPoints > 0 ? `the track (${summary.trackPoints} points)` : 'no track';
  svg.setAttribute('aria-label', `Sketch of ${line} and ${drawn}`);
  figure.querySelector('figcaption').textContent =
    `A sketch of ${line} and ${drawn}, drawn to scale without a map.`;
}

// ---- Choosing and dropping files ----

const input = document.getElementById('files');
input.addEventListener('change', () => {
  choose(input.files);
  input.value = '';  // the same file may be chosen again
});

const drop = document.getElementById('drop');
drop.addEventListener('dragover', (event) => {
  event.preventDefault();
  drop.classList.add('over');
});
drop.addEventListener('dragleave', () => drop.classList.remove('over'));
drop.addEventListener('drop', (event) => {
  event.preventDefault();
  drop.classList.remove('over');
  choose(event.dataTransfer.files);
});
// A file dropped beside the zone would make the browser leave the page for it.
window.addEventListener('dragover', (event) => event.preventDefault());
window.addEventListener('drop', (event) => event.preventDefault());
