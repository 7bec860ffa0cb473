// Converts a large export in the web page (headless Chromium, file opened
// from disk) and with the native program, and prints the times side by side:
//   - the core's time in the worker (decode, conversion, writing into memory);
//   - the time from the file being chosen to the download starting;
//   - the native program's whole run, for comparison.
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
// it, and the time from choosing the file to the download's start.
async function pageRun(browser) {
  const { page, context } = await openPage(browser);
  try {
    const download = page.waitForEvent('download', { timeout: 600e3 });
    const started = performance.now();
    await page.setInputFiles('#files', input);
    await download;
    const toDownload = performance.now() - started;
    const core = Number(await page.locator('.result').first().getAttribute('data-core-milliseconds'));
    if (!(core > 0)) throw new Error('the page converted nothing');
    return { core, toDownload };
  } finally {
    await context.close();
  }
}

const browser = await launch();
const native = [];
const core = [];
const toDownload = [];
try {
  // Interleaved, so that a slow spell of the machine touches both alike.
  for (let i = 0; i < runs; ++i) {
    native.push(nativeRun());
    const page = await pageRun(browser);
    core.push(page.core);
    toDownload.push(page.toDownload);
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
