// Converts a large export in the web page (headless Chromium, file opened
// from disk) and with the native program, and prints the times side by side:
//   - the core's time in the worker (reading, conversion, handing out the output);
//   - the time from the file being chosen to the download starting;
//   - the native program's whole run, for comparison;
// then the page's peak memory: the core's memory at the end (WebAssembly
// memory never shrinks, so that is its peak) and the output held in Blobs,
// against the input's and the output's size.
//
//   python3 bench/generate.py --shape track --megabytes 150 --out build-web/track-150.gpx
//   node bench/web_bench.mjs [--input build-web/track-150.gpx] [--program build/quill2garmin] [--runs 5]
// The page's packages: npm ci --prefix web/test
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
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

const browser = await launch();
const native = [];
const core = [];
const toDownload = [];
let memory;  // the same in every run: each has a fresh page
try {
  // Interleaved, so that a slow spell of the machine touches both alike.
  for (let i = 0; i < runs; ++i) {
    native.push(nativeRun());
    const page = await pageRun(browser);
    core.push(page.core);
    toDownload.push(page.toDownload);
    memory = { coreMemory: page.coreMemory, output: page.output };
  }
} finally {
  await browser.close();
}

const megabytes = statSync(input).size / 1e6;
const row = (label, values) =>
  `| ${label} | ${(median(values) / 1000).toFixed(2)} s | ${(Math.min(...values) / 1000).toFixed(2)} s | ${(median(values) / median(native)).toFixed(2)} |`;
console.log(`${megabytes.toFixed(0)} MB, ${runs} interleaved runs each\n`);
console.log('| | median | best | ÷ native |');
console.log('|---|---|---|---|');
console.log(row('native program, whole run', native));
console.log(row('page: the core in the worker', core));
console.log(row('page: file chosen to download', toDownload));

const inputBytes = statSync(input).size;
const mb = (bytes) => `${(bytes / 1e6).toFixed(1)} MB`;
const peak = memory.coreMemory + memory.output;
console.log(`\npage's peak memory: core ${mb(memory.coreMemory)} + output Blobs ${mb(memory.output)} = ${mb(peak)}, ` +
  `${(peak / (inputBytes + memory.output)).toFixed(3)} × (input ${mb(inputBytes)} + output ${mb(memory.output)})`);
