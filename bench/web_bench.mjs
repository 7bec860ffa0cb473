// Converts a large export in the web page (headless Chromium, file opened
// from disk) and with the native program, and prints the times side by side:
//   - the core's time in the worker (reading, conversion, handing out the output);
//   - the time from the file being chosen to the download starting;
//   - the native program's whole run, for comparison;
//   - the page's floor: a worker that reads the file in the page's slices and
//     makes Blobs of the output's size in the page's pieces, converting
//     nothing: the least the page's way through a file costs in this browser;
// then the page's peak memory: the core's memory at the end (WebAssembly
// memory never shrinks, so that is its peak) and the output held in Blobs,
// against the input's and the output's size.
//
//   python3 bench/generate.py --shape track --megabytes 150 --out build-web/track-150.gpx
//   node bench/web_bench.mjs [--input build-web/track-150.gpx] [--program build/quill2garmin] [--runs 5]
// The page's packages: npm ci --prefix web/test
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

import { ROOT, launch, openPage } from '../web/test/browser.mjs';

const { values: options } = parseArgs({
  options: {
    input: { type: 'string', default: join(ROOT, 'build-web', 'track-150.gpx') },
    program: { type: 'string', default: join(ROOT, 'build', 'quill2garmin') },
    runs: { type: 'string', default: '5' },
  },
});
const runs = Number(options.runs);
const input = resolve(options.input);
const program = resolve(options.program);
for (const path of [input, program]) {
  if (!existsSync(path)) throw new Error(`${path} is missing (see the usage at the top of this script)`);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function nativeRun() {
  const folder = mkdtempSync(join(tmpdir(), 'q2g-bench-'));
  try {
    const started = performance.now();
    const run = spawnSync(program, [input], { cwd: folder, encoding: 'utf8' });
    const elapsed = performance.now() - started;
    if (run.status !== 0) throw new Error(`the program failed: ${run.error ?? run.stdout + run.stderr}`);
    return elapsed;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// One conversion in a fresh page: the core's time as the worker measured
// it, the time from choosing the file to the download's start, the core's
// memory and the output's size.
async function pageRun(browser) {
  const { page, context } = await openPage(browser);
  try {
    const download = page.waitForEvent('download', { timeout: 600e3 });
    const started = performance.now();
    await page.setInputFiles('#files', input);
    const saved = await download;
    const toDownload = performance.now() - started;
    const result = page.locator('.result').first();
    const core = Number(await result.getAttribute('data-core-milliseconds'));
    if (!(core > 0)) throw new Error('the page converted nothing');
    const coreMemory = Number(await result.getAttribute('data-core-memory-bytes'));
    const output = statSync(await saved.path()).size;
    return { core, toDownload, coreMemory, output };
  } finally {
    await context.close();
  }
}

// The floor's worker: the page's reading, in slices of the worker's size,
// each copied into 1 MiB of room as into the core's window, and Blobs of the
// worker's size up to the output's size, then one Blob of them all, as the
// page makes for the download.
const workerSource = ['reading.js', 'output.js'].map((name) => readFileSync(join(ROOT, 'web', 'worker', name), 'utf8')).join('\n');
const mebibytes = (name) => Number(new RegExp(`const ${name} = (\\d+) << 20;`).exec(workerSource)[1]) << 20;
const sliceBytes = mebibytes('kSliceBytes');
const pieceBytes = mebibytes('kPieceBytes');
const FLOOR_WORKER = `
onmessage = ({ data: { file, sliceBytes, pieceBytes, outputBytes } }) => {
  const started = performance.now();
  const sync = new FileReaderSync();
  const room = new Uint8Array(1 << 20);
  for (let at = 0; at < file.size; at += sliceBytes) {
    const slice = new Uint8Array(sync.readAsArrayBuffer(file.slice(at, at + sliceBytes)));
    for (let i = 0; i < slice.length; i += room.length) room.set(slice.subarray(i, i + room.length));
  }
  const piece = new Uint8Array(pieceBytes);
  const pieces = [];
  for (let done = 0; done < outputBytes; done += piece.length) {
    pieces.push(new Blob([piece.subarray(0, Math.min(piece.length, outputBytes - done))]));
  }
  const output = new Blob(pieces);
  postMessage({ milliseconds: performance.now() - started, size: output.size });
};`;
const FLOOR_PAGE = `<!doctype html><input type="file" id="files"><script>
const worker = new Worker(URL.createObjectURL(new Blob([${JSON.stringify(FLOOR_WORKER)}])));
window.floor = (sizes) => new Promise((resolve) => {
  worker.onmessage = ({ data }) => resolve(data);
  worker.postMessage({ file: document.getElementById('files').files[0], ...sizes });
});
</script>`;

// The floor's time in a fresh page of its own, opened from disk as the page is.
async function floorRun(browser, folder, outputBytes) {
  const path = join(folder, 'floor.html');
  writeFileSync(path, FLOOR_PAGE);
  const context = await browser.newContext({ offline: true });
  try {
    const page = await context.newPage();
    await page.goto(pathToFileURL(path).href);
    await page.setInputFiles('#files', input);
    const sizes = { sliceBytes, pieceBytes, outputBytes };
    const { milliseconds, size } = await page.evaluate((given) => window.floor(given), sizes);
    if (size !== outputBytes) throw new Error('the floor made a Blob of the wrong size');
    return milliseconds;
  } finally {
    await context.close();
  }
}

const browser = await launch();
const scratch = mkdtempSync(join(tmpdir(), 'q2g-bench-'));
const native = [];
const core = [];
const toDownload = [];
const floor = [];
let memory;  // the same in every run: each has a fresh page
try {
  // Interleaved, so that a slow spell of the machine touches both alike.
  for (let i = 0; i < runs; ++i) {
    native.push(nativeRun());
    const page = await pageRun(browser);
    core.push(page.core);
    toDownload.push(page.toDownload);
    memory = { coreMemory: page.coreMemory, output: page.output };
    floor.push(await floorRun(browser, scratch, page.output));
  }
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}

const megabytes = statSync(input).size / 1e6;
const seconds = (milliseconds) => `${(milliseconds / 1000).toFixed(2)} s`;
const row = (label, values) =>
  `| ${label} | ${seconds(median(values))} | ${seconds(Math.min(...values))} | ` +
  `${(median(values) / median(native)).toFixed(2)} | ${(median(values) / median(floor)).toFixed(2)} |`;
console.log(`${megabytes.toFixed(0)} MB, ${runs} interleaved runs each, slices of ${sliceBytes >> 20} MiB, ` +
  `output Blobs of ${pieceBytes >> 20} MiB\n`);
console.log('| | median | best | ÷ native | ÷ page floor |');
console.log('|---|---|---|---|---|');
console.log(row('native program, whole run', native));
console.log(row('page floor: slices read, output Blobs made', floor));
console.log(row('page: the core in the worker', core));
console.log(row('page: file chosen to download', toDownload));

const inputBytes = statSync(input).size;
const mb = (bytes) => `${(bytes / 1e6).toFixed(1)} MB`;
const peak = memory.coreMemory + memory.output;
console.log(`\npage's peak memory: core ${mb(memory.coreMemory)} + output Blobs ${mb(memory.output)} = ${mb(peak)}, ` +
  `${(peak / (inputBytes + memory.output)).toFixed(3)} × (input ${mb(inputBytes)} + output ${mb(memory.output)})`);
