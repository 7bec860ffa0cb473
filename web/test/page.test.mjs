// The web page as a user meets it: opened from disk in headless Chromium
// with the network off, files chosen in its file input, downloads caught.
// The page must say and save exactly what the program does.
//
//   node --test web/test/     (after cmake --workflow --preset web and --preset test)
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { EXAMPLE, GOLDEN, PAGE, PAGE_URL, ROOT, TIMESTAMP, holdWorker, launch, openPage } from './browser.mjs';

const PROGRAM = process.env.Q2G_PROGRAM ?? join(ROOT, 'build-test', 'quill2garmin');
const STAMP = /^(\d{4})-(\d\d)-(\d\d)_(\d\d)-(\d\d)-(\d\d)-garminified-/;

const HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="Quillfen">\n';
const BROKEN = HEAD + '  <wpt lat="47.8" lon="11.4">\n    <name>Kanzel';
const BAD_COORDINATE = HEAD + '  <wpt lat="47.8" lon="11.4"><name>A</name></wpt>\n  <wpt lat="47,5" lon="11.4"><name>B</name></wpt>\n</gpx>\n';

// What the program prints for an input of this name and content, each line
// with its stream, as the page shows them.
function programLines(name, content) {
  const folder = mkdtempSync(join(tmpdir(), 'q2g-page-'));
  try {
    writeFileSync(join(folder, name), content);
    const run = spawnSync(PROGRAM, [name], { cwd: folder, encoding: 'utf8' });
    assert.equal(run.error, undefined, `cannot run ${PROGRAM}: build it with cmake --workflow --preset test`);
    const lines = (text, stream) => text.split('\n').filter((l) => l !== '').map((line) => ({ stream, line }));
    return [...lines(run.stdout, 'stdout'), ...lines(run.stderr, 'stderr')];
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The file the program writes for an input of this content.
function programOutput(content) {
  const folder = mkdtempSync(join(tmpdir(), 'q2g-page-'));
  try {
    writeFileSync(join(folder, 'input.gpx'), content);
    const run = spawnSync(PROGRAM, ['input.gpx'], { cwd: folder, encoding: 'utf8' });
    assert.equal(run.status, 0, `cannot run ${PROGRAM}: build it with cmake --workflow --preset test`);
    const [written] = readdirSync(folder).filter((name) => name !== 'input.gpx');
    return readFileSync(join(folder, written), 'latin1');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

async function pageLines(view) {
  return view.locator('.line').evaluateAll((lines) =>
    lines.map((p) => ({ stream: p.classList.contains('stderr') ? 'stderr' : 'stdout', line: p.textContent })));
}

function file(name, content) {
  return { name, mimeType: 'application/gpx+xml', buffer: Buffer.from(content) };
}

// Waits until every chosen file has its outcome shown.
async function outcomes(page, count) {
  await page.waitForFunction((n) => document.querySelectorAll('.result .lines .line').length >= n, count);
  return page.locator('.result');
}

// Downloads arrive a moment after the page shows its outcome.
async function saved(page, downloads, count) {
  for (let waited = 0; downloads.length < count && waited < 10000; waited += 50) await page.waitForTimeout(50);
  return downloads;
}

// The record the core gives the page for a file of these bytes, taken in
// the page's own worker: what a failure is about, apart from its text.
async function coreRecord(page, name, bytes) {
  const worker = page.workers()[0] ?? await page.waitForEvent('worker');
  return worker.evaluate(async ({ name, bytes }) => {
    // A core of the test's own, made as the worker makes its own.
    self.testCore ??= createCore();
    const module = await self.testCore;
    let offset = 0;
    const reader = {
      failure: '',
      read(into) {
        const piece = bytes.slice(offset, offset + into.length);
        into.set(piece);
        offset += piece.length;
        return piece.length;
      },
    };
    const { failure, fault, line, encoding, waypoint, messages, summary } =
      module.convertFile(name, reader, { put() {}, wrote() {}, finish() {} }, 0);
    const track = summary ? { plot: [...summary.track], reach: summary.trackReach } : null;
    return { failure, fault, line, encoding, waypoint, text: messages[0]?.line ?? '', track };
  }, { name, bytes: [...Buffer.from(bytes, 'latin1')] });
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Opens the page for one test and checks, when the test is done, that it
// asked for nothing but itself and the worker it makes from its own text.
async function freshPage(t, options) {
  const opened = await openPage(browser, options);
  const downloads = [];
  opened.page.on('download', (download) => downloads.push(download));
  t.after(async () => {
    const outside = opened.requests.filter((url) => url !== PAGE_URL && !url.startsWith('blob:'));
    assert.deepEqual(outside, [], 'requests beyond the page itself');
    await opened.context.close();
  });
  return { ...opened, downloads };
}

describe('the page', () => {
  it('converts the example into the bytes the program writes, named by local time', async (t) => {
    // Far from UTC, so that the name's local stamp and the file's UTC times differ.
    const { page, downloads } = await freshPage(t, { timezoneId: 'Pacific/Kiritimati' });
    const before = Date.now();
    await page.setInputFiles('#files', EXAMPLE);
    const [view] = await (await outcomes(page, 1)).all();
    assert.equal((await saved(page, downloads, 1)).length, 1);

    const name = downloads[0].suggestedFilename();
    assert.match(name, /^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d-garminified-quillfen-export\.gpx$/);
    const [, y, mo, d, h, mi, s] = name.match(STAMP).map(Number);
    const localAsUtc = Date.UTC(y, mo - 1, d, h, mi, s);
    const kiritimati = 14 * 3600e3;
    assert.ok(Math.abs(localAsUtc - kiritimati - before) < 60e3, `${name} is not local time in UTC+14`);

    const bytes = readFileSync(await downloads[0].path(), 'latin1');
    for (const stamp of bytes.match(TIMESTAMP)) {
      assert.ok(Math.abs(Date.parse(stamp) - before) < 60e3, `${stamp} is not the time in UTC`);
    }
    assert.equal(bytes.replace(TIMESTAMP, 'TIMESTAMP'), readFileSync(GOLDEN, 'latin1'));

    assert.deepEqual(await pageLines(view), [{ stream: 'stdout', line: `Wrote file ${name}` }]);
    const link = view.locator('.download a');
    assert.equal(await link.getAttribute('download'), name);
    assert.equal(await view.locator('.hint').isVisible(), false);
    // Opened from disk, the page is one file: no manifest, no service worker,
    // and no Share button where the browser cannot share files.
    assert.equal(await page.locator('link[rel="manifest"]').count(), 0);
    assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
    assert.equal(await view.locator('.share').isVisible(), false);
  });

  it('reads a file of several slices into the program\'s bytes, whether or not the browser lets the core wait for them', async (t) => {
    const { page } = await freshPage(t);
    const folder = mkdtempSync(join(tmpdir(), 'q2g-page-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    // Each point its own, so that a slice lost or handed out twice shows.
    const points = Array.from({ length: 1_600_000 }, (_, i) =>
      `      <trkpt lat="47.${String(i).padStart(7, '0')}" lon="11.4"></trkpt>\n`);
    const content = `${HEAD}  <trk><trkseg>\n${points.join('')}  </trkseg></trk>\n</gpx>\n`;
    assert.ok(content.length > 2 * (32 << 20), 'the input spans several of the worker\'s slices');
    const path = join(folder, 'long.gpx');
    writeFileSync(path, content);
    const digest = (text) => createHash('sha256').update(text.replace(TIMESTAMP, 'TIMESTAMP'), 'latin1').digest('hex');
    const expected = digest(programOutput(content));

    await page.evaluate(() => {
      const input = document.createElement('input');
      input.type = 'file';
      input.id = 'long';
      document.body.append(input);
    });
    await page.setInputFiles('#long', path);
    // The page's own worker, and one that finds no way to wait, as in a
    // browser without it.
    const outputs = await page.evaluate(async () => {
      const source = document.getElementById('worker-source').textContent;
      const convert = async (prelude) => {
        const worker = new Worker(URL.createObjectURL(new Blob([prelude + source], { type: 'text/javascript' })));
        const answer = await new Promise((resolve) => {
          worker.onmessage = ({ data }) => {
            if (!data.progress) resolve(data);
          };
          worker.postMessage({ id: 'long', file: document.getElementById('long').files[0], taken: [], rows: 0, folder: null });
        });
        worker.terminate();
        return new TextDecoder('latin1').decode(await answer.record.output.arrayBuffer());
      };
      if (typeof WebAssembly.Suspending !== 'function') throw new Error('this browser cannot let the core wait');
      return [await convert(''), await convert('delete WebAssembly.Suspending;\n')];
    });
    assert.deepEqual(outputs.map(digest), [expected, expected]);
  });

  it('reads a file of several windows and saves an output of several pieces with the program\'s bytes', async (t) => {
    const { page, downloads } = await freshPage(t, { locale: 'de-DE' });
    const types = ['tower', 'bar', 'salt_lick', 'camera', ''];
    // More waypoints than the core writes between two reports of its progress.
    const waypoints = Array.from({ length: 40_000 }, (_, i) =>
      `  <wpt lat="47.${String(i * 7919 % 1e6).padStart(6, '0')}" lon="11.${String(i * 104729 % 1e6).padStart(6, '0')}">` +
      `<name>Kanzel &amp; Stand ${i}</name><type>${types[i % types.length]}</type></wpt>\n`);
    const content = `${HEAD}${waypoints.join('')}</gpx>\n`;
    assert.ok(content.length > 2 << 20, 'the input spans several windows');
    // Every value the progress bar takes, and every stage it names, as the page sets them.
    await page.evaluate(() => {
      window.progressShown = [];
      window.stagesShown = [];
      const results = document.getElementById('results');
      new MutationObserver((changes) => {
        for (const { target } of changes) {
          if (target.hasAttribute?.('value')) window.progressShown.push(target.value);
          const stage = target.closest?.('.stage') ?? target.parentElement?.closest('.stage');
          if (stage) window.stagesShown.push(stage.textContent);
        }
      }).observe(results, { subtree: true, attributeFilter: ['value'], childList: true, characterData: true });
    });
    await page.setInputFiles('#files', file('many.gpx', content));
    await outcomes(page, 1);
    const shown = await page.evaluate(() => window.progressShown);
    assert.ok(shown.some((value) => value > 0 && value < 0.5), `the bar moved while reading: ${shown}`);
    // Writing has its share: the bar is not full while the output is still written.
    const stages = await page.evaluate(() => window.stagesShown);
    assert.ok(stages.some((stage) => /^Wird geschrieben… (5\d|[6-9]\d) %$/.test(stage)), `writing was shown under way: ${stages}`);
    assert.deepEqual(shown, [...shown].sort((a, b) => a - b), 'the bar never went back');
    assert.equal((await saved(page, downloads, 1)).length, 1);
    const bytes = readFileSync(await downloads[0].path(), 'latin1');
    assert.ok(bytes.length > 4 << 20, 'the output spans several pieces');
    assert.equal(bytes.replace(TIMESTAMP, 'TIMESTAMP'), programOutput(content).replace(TIMESTAMP, 'TIMESTAMP'));
    // A browser set to German reads German, its numbers as German writes them.
    const view = page.locator('.result');
    assert.equal(await view.locator('.facts dd').first().textContent(), '40.000');
    assert.equal(await view.locator('caption').textContent(), 'Die ersten 300 von 40.000 Wegpunkten');
  });

  it('shows each waypoint with its Quillfen type as read and the symbol chosen, and draws them', async (t) => {
    const { page } = await freshPage(t);
    await page.setInputFiles('#files', EXAMPLE);
    const view = (await outcomes(page, 1)).first();
    const rows = await view.locator('tbody tr').evaluateAll((trs) =>
      trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
    assert.equal(rows.length, 15);
    assert.deepEqual(rows[0], ['1', 'Hochsitz Eichenhang', 'tower', 'Tree Stand']);
    assert.deepEqual(rows[8], ['9', 'Gasthof "Zur Linde" & Jägerstube', 'food_place', 'Pizza']);
    assert.deepEqual(rows[14], ['15', 'Wildkamera 2', 'camera', 'Flag, Blue']);
    const facts = await view.locator('.facts dd').allTextContents();
    assert.deepEqual(facts, ['15', 'Pirschgang 12.10.', '6',
      'From the waypoints: latitudes 47.798250 to 47.820474, longitudes 11.385512 to 11.420310']);
    assert.equal(await view.locator('svg .marker').count(), 15);
    await view.locator('svg .labels text').first().waitFor();
    assert.equal(await view.locator('svg .labels text').first().textContent(), 'Hochsitz Eichenhang');
    const points = (await view.locator('svg polyline').getAttribute('points')).split(' ');
    assert.equal(points.length, 6);
  });

  it('draws waypoints that would overlap as one count, so the track stays in sight', async (t) => {
    const { page } = await freshPage(t, { viewport: { width: 390, height: 844 } });
    // 250 stands around one clearing and 50 along the track.
    const waypoints = Array.from({ length: 300 }, (_, i) => (i < 250
      ? `  <wpt lat="47.80${String(i % 50).padStart(2, '0')}" lon="11.40${String(Math.floor(i / 50)).padStart(2, '0')}"><name>Stand ${i}</name></wpt>\n`
      : `  <wpt lat="${(47.7 + (i - 250) * 0.004).toFixed(4)}" lon="${(11.3 + (i - 250) * 0.004).toFixed(4)}"><name>Weg ${i}</name></wpt>\n`));
    const track = '  <trk><trkseg><trkpt lat="47.7" lon="11.3"></trkpt><trkpt lat="47.9" lon="11.5"></trkpt></trkseg></trk>\n';
    await page.setInputFiles('#files', file('clearing.gpx', `${HEAD}${waypoints.join('')}${track}</gpx>\n`));
    await outcomes(page, 1);
    await page.waitForFunction(() => document.querySelector('.picture .count') !== null);
    const shown = await page.evaluate(() => {
      const centre = (element) => {
        const box = element.getBoundingClientRect();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      };
      return {
        singles: [...document.querySelectorAll('.picture .marker:not(.grouped)')].map(centre),
        counts: [...document.querySelectorAll('.picture .count')].map((count) => ({ ...centre(count), n: Number(count.textContent) })),
      };
    });
    assert.equal(shown.singles.length + shown.counts.reduce((sum, { n }) => sum + n, 0), 300, 'every waypoint is drawn or counted');
    assert.ok(shown.counts.length < 20, `${shown.counts.length} counts for one clearing`);
    const marks = [...shown.singles, ...shown.counts];
    for (const [i, a] of marks.entries()) {
      for (const b of marks.slice(i + 1)) {
        assert.ok(Math.hypot(a.x - b.x, a.y - b.y) >= 14.9, `marks at ${a.x},${a.y} and ${b.x},${b.y} overlap`);
      }
    }
  });

  it('shows the program\'s exact line for a broken file and a bad coordinate, with a hint, and saves nothing for them', async (t) => {
    const { page, downloads } = await freshPage(t);
    // A good file after them: its download being the only one shows that
    // the failed ones, converted first, saved nothing.
    await page.setInputFiles('#files', [
      file('broken.gpx', BROKEN),
      file('coordinate.gpx', BAD_COORDINATE),
      file('good.gpx', readFileSync(EXAMPLE)),
    ]);
    const views = await (await outcomes(page, 3)).all();
    for (const [index, [name, content]] of [['broken.gpx', BROKEN], ['coordinate.gpx', BAD_COORDINATE]].entries()) {
      const expected = programLines(name, content);
      assert.equal(expected.length, 1, 'the program prints one line');
      assert.deepEqual(await pageLines(views[index]), expected);
      assert.ok(await views[index].locator('.hint').isVisible());
      assert.equal(await views[index].locator('.download').isVisible(), false);
    }
    assert.match((await pageLines(views[0]))[0].line, /^could not unmarshal xml: /);
    assert.match((await pageLines(views[1]))[0].line, /^could not convert string to float: .*"47,5"/);
    await page.waitForFunction(() => document.querySelectorAll('.download a[href]').length === 1);
    assert.equal((await saved(page, downloads, 1)).length, 1);
    assert.match(downloads[0].suggestedFilename(), /-garminified-good\.gpx$/);
  });

  it('tells the page what each failure is about, apart from its text', async (t) => {
    const { page } = await freshPage(t);
    const none = { failure: null, fault: null, line: null, encoding: null, waypoint: null };
    const cases = [
      ['another encoding declared', '<?xml version="1.0" encoding="ISO-8859-1"?>\n<gpx/>',
        { ...none, failure: 'xml', fault: 'unsupported-encoding', line: 1, encoding: 'ISO-8859-1' }],
      ['bytes that are not UTF-8', HEAD + '  <wpt lat="1" lon="2"><name>J\xe4ger</name></wpt>\n</gpx>\n',
        { ...none, failure: 'xml', fault: 'invalid-utf8', line: 3 }],
      ['empty', '', { ...none, failure: 'xml', fault: 'end-of-input', line: 1 }],
      ['no XML at all', '{"waypoints": []}\n', { ...none, failure: 'xml', fault: 'end-of-input', line: 2 }],
      ['cut short', BROKEN, { ...none, failure: 'xml', fault: 'unexpected-end', line: 4 }],
      ['an XML error at a line', '<gpx>\n<wpt></trk>', { ...none, failure: 'xml', fault: 'element-closed-by-another', line: 2 }],
      ['another root', '<GPX/>', { ...none, failure: 'xml', fault: 'not-gpx' }],
      ['a bad coordinate', BAD_COORDINATE, {
        ...none, failure: 'coordinate', fault: 'invalid-syntax',
        waypoint: { number: 2, name: 'B', axis: 'lat', text: '47,5' },
      }],
      ['converted', readFileSync(EXAMPLE, 'latin1'), none],
    ];
    for (const [what, content, expected] of cases) {
      const { text, track, ...record } = await coreRecord(page, `${what}.gpx`, content);
      assert.deepEqual(record, expected, `${what}: ${text}`);
      // A syntax error's text shows the record's line.
      const shown = text.match(/ on line (\d+): /);
      if (shown) assert.equal(record.line, Number(shown[1]), what);
    }
  });

  it('draws every step-th track point and reaches as far as every point of two numbers, however written', async (t) => {
    const { page } = await freshPage(t);
    // 9,000 points wandering with 6 to 8 decimals, so that the sketch takes
    // every third; among them points of other texts, which count only when
    // both coordinates are finite numbers.
    const points = Array.from({ length: 9000 }, (_, i) => {
      const decimals = 6 + (i % 3);
      return [(47.5 + 0.05 * Math.sin(i / 300)).toFixed(decimals), (-94.3 + 0.04 * Math.cos(i / 200)).toFixed(decimals)];
    });
    const others = {
      1500: ['48.5', 'east'], 2001: ['NaN', '-95'], 3000: ['47.59e0', '-0.943e2'], 4500: ['inf', '-94.31'],
      6000: ['47.0000001', '-94.1'], 7500: ['46.9', ''], 8998: ['+47.61', '-9.43E1'], 8999: ['47.55', '-94.2999999999'],
    };
    for (const [at, texts] of Object.entries(others)) points[Number(at)] = texts;
    const content = `${HEAD}  <trk><trkseg>\n${points.map(([lat, lon]) => `    <trkpt lat="${lat}" lon="${lon}"></trkpt>\n`).join('')}  </trkseg></trk>\n</gpx>\n`;
    // Number reads each of these texts as the core does.
    const pairs = points.map(([lat, lon]) => [lat, lon].map((text) => (text === '' ? Number.NaN : Number(text))));
    const counted = pairs.filter((pair) => pair.every(Number.isFinite));
    const reach = {
      minlat: Math.min(...counted.map(([lat]) => lat)), maxlat: Math.max(...counted.map(([lat]) => lat)),
      minlon: Math.min(...counted.map(([, lon]) => lon)), maxlon: Math.max(...counted.map(([, lon]) => lon)),
    };
    const plot = pairs.filter((pair, i) => (i % 3 === 0 || i === pairs.length - 1) && pair.every(Number.isFinite)).flat();
    const { track } = await coreRecord(page, 'wandering.gpx', content);
    assert.deepEqual(track.reach, reach);
    assert.deepEqual(track.plot, plot);
  });

  it('gives files chosen at once distinct downloads, even under one name, as each one\'s line says', async (t) => {
    const { page, downloads } = await freshPage(t);
    const example = readFileSync(EXAMPLE);
    // The trailing dot goes from the name, as Windows drops it: a third export.gpx.
    await page.setInputFiles('#files',
      [file('export.gpx', example), file('export.gpx', example), file('export.gpx.', example)]);
    const views = await (await outcomes(page, 3)).all();
    await saved(page, downloads, 3);
    const names = downloads.map((d) => d.suggestedFilename());
    assert.equal(names.length, 3);
    assert.equal(new Set(names).size, 3);
    for (const name of names) assert.match(name, /-garminified-export( \([23]\))?\.gpx$/);
    const lines = await Promise.all(views.map(async (view) => (await pageLines(view))[0].line));
    assert.deepEqual(lines.sort(), names.map((name) => `Wrote file ${name}`).sort());
    const contents = await Promise.all(downloads.map(async (d) => readFileSync(await d.path(), 'latin1')));
    for (const content of contents) assert.equal(content.replace(TIMESTAMP, ''), contents[0].replace(TIMESTAMP, ''));
  });

  it('fits phones: no sideways scrolling, names wrap, table cells break only between words, labels legible', async (t) => {
    const name = `${'Pirschgang-am-Eichenhang-mit-Hochsitz-und-Wildkamera-'.repeat(3)}`.slice(0, 116) + '.gpx';
    assert.equal(name.length, 120);
    for (const [width, height] of [[320, 640], [390, 844], [1280, 800]]) {
      const { page } = await freshPage(t, { viewport: { width, height } });
      await page.setInputFiles('#files', file(name, readFileSync(EXAMPLE)));
      await page.waitForSelector('.download a[href]');
      await page.waitForFunction(() => document.querySelector('.picture svg').style.getPropertyValue('--unit') !== '');
      const layout = await page.evaluate(() => {
        const svg = document.querySelector('.picture svg');
        const onScreen = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        // The lines a cell's text takes, against the words it has.
        const cells = [...document.querySelectorAll('tbody td')].map((td) => {
          const range = document.createRange();
          range.selectNodeContents(td);
          const tops = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
          return { text: td.textContent, lines: tops.size, words: td.textContent.split(/\s+/).length };
        });
        return {
          documentWidth: document.documentElement.scrollWidth,
          windowWidth: window.innerWidth,
          labelPixels: Math.min(...[...svg.querySelectorAll('.labels text')].map((text) =>
            parseFloat(getComputedStyle(text).fontSize) * onScreen)),
          cells,
        };
      });
      assert.ok(layout.documentWidth <= layout.windowWidth, `${width} px: the document is ${layout.documentWidth} px wide`);
      assert.ok(layout.labelPixels >= 11, `${width} px: labels ${layout.labelPixels.toFixed(1)} px tall`);
      for (const cell of layout.cells) {
        assert.ok(cell.lines <= cell.words, `${width} px: "${cell.text}" takes ${cell.lines} lines`);
      }
    }
  });

  it('names the bounds for what they are, and says where the track reaches beyond them', async (t) => {
    const { page } = await freshPage(t);
    const track = '  <trk><name>Pirsch</name><trkseg>\n' +
      '    <trkpt lat="47.81" lon="11.40"></trkpt>\n    <trkpt lat="47.83" lon="11.39"></trkpt>\n  </trkseg></trk>\n';
    await page.setInputFiles('#files', file('beyond.gpx',
      `${HEAD}  <wpt lat="47.8" lon="11.4"><name>Kanzel</name></wpt>\n${track}</gpx>\n`));
    const view = (await outcomes(page, 1)).first();
    const facts = Object.fromEntries(await view.locator('.facts').evaluate((dl) =>
      [...dl.querySelectorAll('dt')].map((dt) => [dt.textContent, dt.nextElementSibling.textContent])));
    assert.equal(facts['Bounds written into the file'],
      'From the waypoints: latitudes 47.800000 to 47.800000, longitudes 11.400000 to 11.400000');
    assert.equal(facts['The track reaches beyond them'], 'Latitudes 47.810000 to 47.830000, longitudes 11.390000 to 11.400000');
  });

  it('converts a batch, failures first, with a tally, hints that fit each cause, plain counts and notes', async (t) => {
    const { page, downloads } = await freshPage(t);
    const track = '  <trk><name>Pirsch</name><trkseg>\n' +
      '    <trkpt lat="47.81" lon="11.40"></trkpt>\n    <trkpt lat="47.82" lon="11.41"></trkpt>\n' +
      '    <trkpt lat="47.83" lon="11.39"></trkpt>\n  </trkseg></trk>\n';
    const route = '  <rte><name>Zum Stand</name><rtept lat="47.8" lon="11.4"></rtept><rtept lat="47.9" lon="11.5"></rtept></rte>\n';
    const files = [
      file('good.gpx', readFileSync(EXAMPLE)),
      file('latin1.gpx', Buffer.from('<?xml version="1.0" encoding="ISO-8859-1"?>\n<gpx><wpt lat="1" lon="2"><name>J\xe4ger</name></wpt></gpx>\n', 'latin1')),
      file('picture.png', Buffer.from('\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\b\x06\0\0\0', 'latin1')),
      file('empty.gpx', ''),
      file('track.gpx', `${HEAD}${track}</gpx>\n`),
      file('routes.gpx', `${HEAD}${route}</gpx>\n`),
      file('nothing.gpx', `${HEAD}</gpx>\n`),
      file('one.gpx', `${HEAD}  <wpt lat="47.8" lon="11.4"><name>Kanzel</name><type>tower</type></wpt>\n</gpx>\n`),
    ];
    await page.setInputFiles('#files', files);
    await outcomes(page, files.length);
    await page.locator('.batch-end:not([hidden])').waitFor();

    const closing = '3 files sent to your downloads. If one is missing there, press Save again on its card.';
    assert.equal(await page.locator('#tally').textContent(), '3 converted · 2 empty · 3 failed');
    assert.equal(await page.locator('.batch-end').textContent(), closing);
    assert.equal(await page.locator('#announce').textContent(),
      `3 converted · 2 with nothing to convert · 3 could not be converted. ${closing}`);
    assert.equal(await page.locator('#tally a').getAttribute('href'), `#${await page.locator('.result.failed').first().getAttribute('id')}`);
    // Only the files with something in them are saved by themselves.
    await saved(page, downloads, 3);
    await page.waitForTimeout(300);
    assert.deepEqual(downloads.map((d) => d.suggestedFilename().replace(STAMP, '')).sort(), ['good.gpx', 'one.gpx', 'track.gpx']);

    const views = {};
    const order = [];
    for (const view of await page.locator('.result').all()) {
      const name = await view.locator('.file-name').textContent();
      order.push(name);
      views[name] = view;
    }
    assert.deepEqual(order, ['latin1.gpx', 'picture.png', 'empty.gpx', 'good.gpx', 'track.gpx', 'routes.gpx', 'nothing.gpx', 'one.gpx']);
    // Of several files, every summary starts closed.
    assert.deepEqual(await page.locator('details.summary:not([hidden])').evaluateAll((all) => all.map((d) => d.open)), Array(5).fill(false));

    const hint = (name) => views[name].locator('.hint').textContent();
    assert.match(await hint('latin1.gpx'), /saved in the ISO-8859-1 encoding.*encoding="UTF-8".*save it with the encoding UTF-8/);
    assert.match(await hint('picture.png'), /^This is a PNG picture, not a GPX file\./);
    assert.match(await hint('empty.gpx'), /^This file is empty\./);
    for (const name of ['latin1.gpx', 'picture.png', 'empty.gpx']) {
      assert.deepEqual(await pageLines(views[name]), programLines(name, files.find((f) => f.name === name).buffer));
    }

    const facts = async (name) => Object.fromEntries(await views[name].locator('.facts').evaluate((dl) =>
      [...dl.querySelectorAll('dt')].map((dt) => [dt.textContent, dt.nextElementSibling.textContent])));
    // A track alone gives the output its bounds.
    assert.deepEqual(await facts('track.gpx'), {
      Waypoints: '0', Track: 'Pirsch', 'Track points': '3',
      'Bounds written into the file': 'From the track: latitudes 47.810000 to 47.830000, longitudes 11.390000 to 11.410000',
    });
    assert.equal(await views['track.gpx'].locator('figcaption').textContent(),
      'A sketch of the track (3 points), drawn to scale without a map.');
    assert.equal(await views['one.gpx'].locator('caption').textContent(), '1 waypoint');
    assert.equal(await views['one.gpx'].locator('figcaption').textContent(),
      'A sketch of 1 waypoint, drawn to scale without a map.');
    assert.equal(await views['good.gpx'].locator('figcaption').textContent(),
      'A sketch of the track (6 points) and 15 waypoints, drawn to scale without a map.');

    // Nothing to convert: not saved by itself, but there as the program writes it.
    for (const name of ['routes.gpx', 'nothing.gpx']) {
      assert.equal((await facts(name))['Bounds written into the file'], 'none', name);
      assert.equal(await views[name].locator('.verdict').textContent(), 'Nothing to convert');
      assert.match(await views[name].locator('.hint').textContent(),
        /holds no waypoint and no track point, so nothing was saved.*Routes are not converted/);
      const link = views[name].locator('.download a[href]');
      assert.equal(await link.textContent(), 'Save it anyway');
      const saving = page.waitForEvent('download');
      await link.click();
      const bytes = readFileSync(await (await saving).path(), 'latin1');
      assert.equal(bytes.replace(TIMESTAMP, 'TIMESTAMP'),
        programOutput(files.find((f) => f.name === name).buffer).replace(TIMESTAMP, 'TIMESTAMP'), name);
    }
    for (const name of ['good.gpx', 'track.gpx', 'one.gpx']) {
      assert.equal(await views[name].locator('.verdict').isVisible(), false, name);
    }
    // Where the file went, and a second copy as a plain choice.
    assert.equal(await views['good.gpx'].locator('.download').innerText(), 'Sent to your downloads.\nSave again');
  });

  it('tells the failure\'s waypoint by number and name, and an XML fault by line', async (t) => {
    const { page } = await freshPage(t);
    await page.setInputFiles('#files', [
      file('coordinate.gpx', BAD_COORDINATE),
      file('nameless.gpx', HEAD + '  <wpt lat="47.8" lon="1e999"></wpt>\n</gpx>\n'),
      file('cut.gpx', BROKEN),
      file('closed.gpx', '<gpx>\n<wpt></trk>'),
      file('notes.txt', 'Hochsitz am Eichenhang\n'),
    ]);
    await outcomes(page, 5);
    const hints = await page.locator('.hint').allTextContents();
    assert.match(hints[0], /^Waypoint 2 \("B"\) has a latitude that is not a number\./);
    assert.match(hints[1], /^Waypoint 1 has a longitude that is too large to be a position\./);
    assert.match(hints[2], /stops in the middle on line 4: it was cut short/);
    assert.match(hints[3], /breaks the rules of XML on line 2/);
    assert.match(hints[4], /holds no XML at all/);
  });

  it('takes files dropped anywhere on the page, showing that it takes them', async (t) => {
    const { page } = await freshPage(t);
    const content = readFileSync(EXAMPLE, 'latin1');
    const dataTransfer = await page.evaluateHandle((text) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], 'dropped.gpx'));
      return transfer;
    }, content);
    await page.dispatchEvent('header', 'dragenter', { dataTransfer });
    assert.ok(await page.locator('.drop-anywhere').isVisible());
    await page.dispatchEvent('header', 'dragover', { dataTransfer });
    await page.dispatchEvent('header', 'drop', { dataTransfer });
    assert.equal(await page.locator('.drop-anywhere').isVisible(), false);
    const [view] = await (await outcomes(page, 1)).all();
    assert.match((await pageLines(view))[0].line, /^Wrote file .*-garminified-dropped\.gpx$/);
  });

  it('opens each failure with "Not converted" and a plain sentence, the program\'s line folded under it', async (t) => {
    const { page } = await freshPage(t);
    const notUtf8 = HEAD + '  <wpt lat="1" lon="2"><name>J\xe4ger</name></wpt>\n</gpx>\n';
    const cases = [
      ['picture.gpx', '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10',
        'This is a PNG picture, not a GPX file. Choose the GPX file Quillfen exported.'],
      ['photo.gpx', '\xff\xd8\xff\xe0\0\x10JFIF\0',
        'This is a JPEG picture, not a GPX file. Choose the GPX file Quillfen exported.'],
      ['map.gpx', '%PDF-1.7\n%\xe2\xe3\xcf\xd3\n',
        'This is a PDF document, not a GPX file. Choose the GPX file Quillfen exported.'],
      ['export.gpx', 'PK\x03\x04\x14\0\0\0\b\0',
        'This is a ZIP archive, not a GPX file. If it holds the export, unpack it and choose the GPX file inside.'],
      ['comma.gpx', BAD_COORDINATE,
        'Waypoint 2 ("B") has a latitude that is not a number. 47,5 uses a comma; GPX needs a point: 47.5. ' +
        'Correct or delete that waypoint in Quillfen and export again.'],
      ['nan.gpx', HEAD + '  <wpt lat="47.8" lon="elf"><name>C</name></wpt>\n</gpx>\n',
        'Waypoint 1 ("C") has a longitude that is not a number. Correct or delete that waypoint in Quillfen and export again.'],
      ['latin.gpx', notUtf8,
        'Line 3 is not UTF-8 text: “<wpt lat="1" lon="2"><name>J\ufffdger</name></wpt>”. ' +
        'It was likely saved in an older encoding (Latin-1 or Windows-1252). ' +
        'Open it in a text editor and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).'],
    ];
    await page.setInputFiles('#files', cases.map(([name, content]) => file(name, Buffer.from(content, 'latin1'))));
    await outcomes(page, cases.length);
    for (const [name, content, sentence] of cases) {
      const view = page.locator('.result', { has: page.locator('.file-name', { hasText: name }) });
      const card = await view.evaluate((li) => ({
        order: [...li.children].filter((e) => !e.hidden).map((e) => e.className.split(' ')[0] || e.localName),
        folded: li.querySelector('details.message').open,
      }));
      assert.deepEqual(card.order, ['h3', 'verdict', 'hint', 'message'], name);
      assert.equal(card.folded, false, name);
      assert.equal(await view.locator('.verdict').textContent(), 'Not converted', name);
      assert.equal(await view.locator('.hint').textContent(), sentence, name);
      assert.deepEqual(await pageLines(view), programLines(name, Buffer.from(content, 'latin1')), name);
    }
  });

  it('hands a converted file to another app where the browser shares files, at the press itself', async (t) => {
    const { page, context, downloads } = await freshPage(t);
    await context.addInitScript(() => {
      window.shared = [];
      const share = async ({ files }) => {
        // In the press's own task: a file read or a timer awaited first
        // would leave it.
        const active = window.event?.type === 'click' && navigator.userActivation.isActive;
        if (window.cancel) throw new DOMException('Share canceled', 'AbortError');
        if (window.refuse) throw new DOMException('An earlier share has not yet completed.', 'InvalidStateError');
        window.shared.push({ active, files: await Promise.all(files.map(async (f) => ({ name: f.name, type: f.type, text: await f.text() }))) });
      };
      Object.defineProperty(navigator, 'canShare', { value: ({ files }) => files.every((f) => f.name.endsWith('.gpx')) });
      Object.defineProperty(navigator, 'share', { value: share });
    });
    await page.reload();
    await page.setInputFiles('#files', EXAMPLE);
    const button = page.locator('.result .share');
    await button.waitFor();
    await button.click();
    await page.waitForFunction(() => window.shared.length === 1);
    const [{ active, files: [shared] }] = await page.evaluate(() => window.shared);
    assert.equal(active, true, 'shared while the press still counts');
    assert.equal(shared.name, (await saved(page, downloads, 1))[0].suggestedFilename());
    assert.equal(shared.type, 'application/gpx+xml');
    assert.equal(shared.text.replace(TIMESTAMP, 'TIMESTAMP'), readFileSync(GOLDEN, 'utf8'));
    // Closing the share sheet is no error.
    await page.evaluate(() => { window.cancel = true; });
    const before = await page.locator('.result .download').innerText();
    await button.click();
    await page.waitForTimeout(200);
    assert.equal(await page.locator('.result .download').innerText(), before);
    // A share refused says so beside where the file went, which still stands.
    await page.evaluate(() => {
      window.cancel = false;
      window.refuse = true;
    });
    const where = await page.locator('.result .saved-where').textContent();
    await button.click();
    const refused = page.locator('.result .share-failed:not([hidden])');
    await refused.waitFor();
    assert.equal(await refused.textContent(), 'Could not share the file (An earlier share has not yet completed.).');
    assert.equal(await page.locator('.result .saved-where').textContent(), where);
  });

  it('has no accessibility fault by any of axe\'s rules, empty, after one file and after a batch, announces briefly and names its progress bars', async (t) => {
    // Every rule axe has, the experimental ones and those off by default included.
    const audit = async (page, when) => {
      await page.locator('details.summary:not([hidden]), details.message').evaluateAll((all) => all.forEach((d) => { d.open = true; }));
      if (await page.evaluate(() => window.axe === undefined)) {
        await page.addScriptTag({ path: join(ROOT, 'web', 'test', 'node_modules', 'axe-core', 'axe.min.js') });
      }
      const violations = await page.evaluate(async () => {
        const rules = Object.fromEntries(window.axe.getRules().map(({ ruleId }) => [ruleId, { enabled: true }]));
        return (await window.axe.run({ rules })).violations
          .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      });
      assert.deepEqual(violations, [], when);
    };
    for (const width of [320, 390, 1280]) {
      const { page } = await freshPage(t, { viewport: { width, height: 844 } });
      assert.equal(await page.locator('[aria-live]').count(), 1);
      await audit(page, `${width} px, empty`);
      await page.setInputFiles('#files', EXAMPLE);
      await outcomes(page, 1);
      await audit(page, `${width} px, one file`);
      await page.setInputFiles('#files', [file('good.gpx', readFileSync(EXAMPLE)), file('cut.gpx', BROKEN), file('empty.gpx', `${HEAD}</gpx>\n`)]);
      assert.equal(await page.locator('progress[aria-label="Converting good.gpx"]').count(), 1);
      await outcomes(page, 4);
      await audit(page, `${width} px, a batch`);
    }
  });

  it('works on a phone: the result comes into view, cards fit, marks differ by symbol with a legend, names placed apart, targets of a finger\'s size', async (t) => {
    const shots = process.env.Q2G_SHOTS;
    for (const [width, height] of [[320, 640], [390, 844]]) {
      const { page } = await freshPage(t, { viewport: { width, height }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
      await page.setInputFiles('#files', EXAMPLE);
      await outcomes(page, 1);
      await page.waitForFunction(() => document.querySelector('.picture .labels').childElementCount > 0);
      const view = page.locator('.result');
      const top = await view.evaluate((li) => li.getBoundingClientRect().top);
      assert.ok(top >= 0 && top < height / 2, `${width} px: the result starts at ${top} px`);
      if (shots) await page.screenshot({ path: join(shots, `${width}-one-file.png`) });

      const table = await page.evaluate(() => {
        const frame = document.querySelector('.table-frame');
        const box = frame.getBoundingClientRect();
        const symbols = [...document.querySelectorAll('tbody tr')].map((tr) => {
          const cell = tr.cells[3].getBoundingClientRect();
          return { text: tr.cells[3].textContent, inside: cell.width > 0 && cell.left >= box.left - 0.5 && cell.right <= box.right + 0.5 };
        });
        return { scrolls: frame.scrollWidth > frame.clientWidth, symbols };
      });
      assert.equal(table.scrolls, false, `${width} px: the table scrolls sideways`);
      for (const { text, inside } of table.symbols) assert.ok(inside, `${width} px: "${text}" is cut`);

      const sketch = await page.evaluate(() => {
        const svg = document.querySelector('.picture svg');
        const { width: w, height: h } = svg.viewBox.baseVal;
        const boxes = [...svg.querySelectorAll('.labels text')].map((text) => {
          const b = text.getBBox();
          return { name: text.textContent, left: b.x, top: b.y, right: b.x + b.width, bottom: b.y + b.height };
        });
        const rows = [...document.querySelectorAll('tbody tr')].map((tr) => tr.cells[3].textContent);
        const marks = [...svg.querySelectorAll('.marker')].map((m, i) => ({ symbol: rows[i], look: `${m.getAttribute('d')} ${m.getAttribute('fill')}` }));
        const legend = [...document.querySelectorAll('.legend li')].map((li) => li.textContent);
        return { w, h, boxes, marks, legend };
      });
      const looks = new Map();
      for (const { symbol, look } of sketch.marks) {
        assert.equal(looks.get(symbol) ?? look, look, `${symbol} is drawn one way`);
        looks.set(symbol, look);
      }
      const shapes = new Set([...looks.values()].map((look) => look.split(' #')[0]));
      assert.equal(shapes.size, looks.size, 'each symbol has a shape of its own');
      assert.deepEqual(sketch.legend.map((item) => item.replace(/ \(\d+\)$/, '')).sort(), [...looks.keys()].sort());
      assert.ok(sketch.boxes.length >= 5, `${width} px: only ${sketch.boxes.length} names shown`);
      for (const [i, a] of sketch.boxes.entries()) {
        assert.ok(a.left >= 0 && a.top >= 0 && a.right <= sketch.w && a.bottom <= sketch.h, `${width} px: "${a.name}" runs off the sketch`);
        for (const b of sketch.boxes.slice(i + 1)) {
          const apart = a.right <= b.left + 1 || b.right <= a.left + 1 || a.bottom <= b.top + 1 || b.bottom <= a.top + 1;
          assert.ok(apart, `${width} px: "${a.name}" overlaps "${b.name}"`);
        }
      }
      // A tap names the waypoint under the finger, or those a count stands for.
      await page.locator('.picture > svg').scrollIntoViewIfNeeded();
      const tap = async (element) => {
        const box = await element.boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        return page.locator('.picked').textContent();
      };
      const single = await page.locator('.picture .marker').evaluateAll((marks) => marks.findIndex((m) => !m.classList.contains('grouped')));
      const row = await page.locator('tbody tr').nth(single).evaluate((tr) => [...tr.cells].map((td) => td.textContent));
      assert.equal(await tap(page.locator('.picture .marker').nth(single)), `${row[1]}: ${row[3]}`);
      for (const count of await page.locator('.picture .count').all()) {
        assert.match(await tap(count), new RegExp(`^${await count.textContent()} waypoints here: `));
      }
      if (shots) await page.locator('.picture').screenshot({ path: join(shots, `${width}-sketch.png`) });

      await page.setInputFiles('#files', [file('good.gpx', readFileSync(EXAMPLE)), file('cut.gpx', BROKEN),
        file('coordinate.gpx', BAD_COORDINATE), file('nothing.gpx', `${HEAD}</gpx>\n`)]);
      await outcomes(page, 5);
      await page.locator('.batch-end:not([hidden])').waitFor();
      assert.equal(await page.locator('#tally').textContent(), '1 converted · 1 empty · 2 failed');
      assert.equal(await page.locator('#tally').evaluate(lines), 1, `${width} px: the tally on one line`);
      if (shots) await page.screenshot({ path: join(shots, `${width}-batch.png`) });
      // Every control a finger presses, the folder's choices included.
      await page.evaluate(() => { document.getElementById('folder-mode').hidden = false; });
      const small = await page.evaluate(() => [...document.querySelectorAll('button, summary, a[href], #folder-mode label, label[for="files"]')]
        .filter((e) => e.getClientRects().length > 0)
        .map((e) => ({ what: e.textContent.trim().slice(0, 30), box: e.getBoundingClientRect() }))
        .filter(({ box }) => box.width < 44 || box.height < 44)
        .map(({ what, box }) => `${what}: ${box.width.toFixed(0)}×${box.height.toFixed(0)}`));
      assert.deepEqual(small, [], `${width} px`);
    }
  });

  it('offers no folder where the browser cannot open one', async (t) => {
    const { page, context } = await freshPage(t);
    await context.addInitScript(() => { delete Window.prototype.showDirectoryPicker; delete window.showDirectoryPicker; });
    await page.reload();
    assert.equal(await page.evaluate(() => 'showDirectoryPicker' in window), false);
    assert.equal(await page.locator('#folder').isVisible(), false);
  });

  it('saves into a chosen folder whole, never over a file there, and falls back to the download', async (t) => {
    // The folder needs a secure page: served from this machine only, with
    // the browser's private folder standing in for the picker's.
    const server = createServer((request, response) => {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.end(readFileSync(PAGE));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    t.after(() => server.close());
    const url = `http://127.0.0.1:${server.address().port}/quill2garmin.html`;
    const context = await browser.newContext({ acceptDownloads: true, timezoneId: 'UTC' });
    t.after(() => context.close());
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    await context.addInitScript(() => {
      window.showDirectoryPicker = () => navigator.storage.getDirectory();
    });
    const page = await context.newPage();
    const downloads = [];
    page.on('download', (download) => downloads.push(download));
    await page.goto(url);

    // The folder already holds the plain name for every second the
    // conversion may take: the output must take " (2)".
    const stamp = (ms) => new Date(ms).toISOString().slice(0, 19).replace('T', '_').replaceAll(':', '-');
    const now = Date.now();
    const present = Array.from({ length: 30 }, (_, i) => `${stamp(now + (i - 2) * 1000)}-garminified-export.gpx`);
    await page.evaluate(async (names) => {
      const root = await navigator.storage.getDirectory();
      for await (const name of root.keys()) await root.removeEntry(name, { recursive: true });
      for (const name of names) {
        const writable = await (await root.getFileHandle(name, { create: true })).createWritable();
        await writable.write('already here');
        await writable.close();
      }
    }, present);

    await page.click('#choose-folder');
    await page.waitForSelector('#folder-mode:not([hidden])');
    await page.check('input[name="folder-mode"][value="folder"]');
    await page.setInputFiles('#files', file('export.gpx', readFileSync(EXAMPLE)));
    const view = page.locator('.result').first();
    await view.locator('.folder-line:not([hidden])').waitFor();
    const [{ line }] = await pageLines(view);
    const name = line.replace(/^Wrote file /, '');
    assert.match(name, /^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d-garminified-export \(2\)\.gpx$/);
    assert.ok(present.includes(name.replace(' (2)', '')), `${name} is of the seconds prepared`);
    assert.match(await view.locator('.folder-line').textContent(), /^Saved into the folder /);
    assert.equal(await view.locator('.download a').getAttribute('download'), name);

    const folder = () => page.evaluate(async () => {
      const root = await navigator.storage.getDirectory();
      const files = {};
      for await (const [name, handle] of root.entries()) files[name] = await (await handle.getFile()).text();
      return files;
    });
    const held = await folder();
    for (const plain of present) assert.equal(held[plain], 'already here', `${plain} is untouched`);
    assert.equal(held[name].replace(TIMESTAMP, 'TIMESTAMP'), readFileSync(GOLDEN, 'utf8'));
    await page.waitForTimeout(500);
    assert.equal(downloads.length, 0, 'into the folder only');

    // A write that fails leaves nothing in the folder, and the download, under
    // the name the folder was given: the file's time is taken once, even
    // with a clock that moves on ten seconds at every look.
    const worker = page.workers()[0];
    await worker.evaluate(() => {
      FileSystemWritableFileStream.prototype.write = () => Promise.reject(new DOMException('The disk is full.', 'QuotaExceededError'));
      const now = Date.now;
      let ahead = 0;
      Date.now = () => now() + (ahead += 10_000);
      self.askedOfFolder = [];
      const ask = FileSystemDirectoryHandle.prototype.getFileHandle;
      FileSystemDirectoryHandle.prototype.getFileHandle = function asked(name, options) {
        self.askedOfFolder.push(name);
        return ask.call(this, name, options);
      };
    });
    await page.setInputFiles('#files', file('full.gpx', readFileSync(EXAMPLE)));
    const failed = page.locator('.result').nth(0);
    await failed.locator('.folder-line.problem').waitFor();
    assert.match(await failed.locator('.folder-line').textContent(), /^Could not save into the folder .*\(The disk is full\.\)/);
    assert.equal((await saved(page, downloads, 1)).length, 1);
    assert.match(downloads[0].suggestedFilename(), /-garminified-full\.gpx$/);
    assert.ok((await worker.evaluate(() => self.askedOfFolder)).includes(downloads[0].suggestedFilename()),
      'the download has the name tried in the folder');
    assert.deepEqual(Object.keys(await folder()).sort(), [...present, name].sort());

    // Nothing to convert: the folder is not tried, and nothing is saved.
    await page.setInputFiles('#files', file('nothing.gpx', `${HEAD}</gpx>\n`));
    const empty = page.locator('.result').nth(0);
    await empty.locator('.verdict').waitFor();
    assert.equal(await empty.locator('.folder-line').isVisible(), false);
    assert.equal(await empty.locator('.download a').textContent(), 'Save it anyway');
    assert.equal(downloads.length, 1);
    assert.deepEqual(requests.filter((r) => r !== url && !r.startsWith('blob:')), []);
  });
});

// The lines a block of text takes, run in the page.
const lines = (block) => Math.round(block.clientHeight / parseFloat(getComputedStyle(block).lineHeight));

// What the program writes for each of these inputs, by input name.
function programOutputs(files) {
  const folder = mkdtempSync(join(tmpdir(), 'q2g-page-'));
  try {
    for (const { name, buffer } of files) writeFileSync(join(folder, name), buffer);
    for (const { name } of files) {
      const run = spawnSync(PROGRAM, [name], { cwd: folder, encoding: 'utf8' });
      assert.equal(run.status, 0, `cannot run ${PROGRAM}: build it with cmake --workflow --preset test`);
    }
    const outputs = new Map();
    for (const written of readdirSync(folder).filter((name) => STAMP.test(name))) {
      outputs.set(written.replace(STAMP, ''), readFileSync(join(folder, written), 'latin1'));
    }
    return outputs;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

describe('what the page never loses', () => {
  it('sends every file of a batch of 300 to the downloads, each with the program\'s bytes', async (t) => {
    const { page, downloads } = await freshPage(t);
    const files = Array.from({ length: 300 }, (_, i) => file(`stand-${i}.gpx`,
      `${HEAD}  <wpt lat="47.${String(i).padStart(4, '0')}" lon="11.4"><name>Stand ${i}</name><type>tower</type></wpt>\n</gpx>\n`));
    await page.setInputFiles('#files', files);
    // The last file, still waiting for its turn, is saved by its card's
    // link: then once only.
    const last = page.locator('.result', { has: page.locator('.file-name', { hasText: /^stand-299\.gpx$/ }) });
    const now = last.locator('.download a', { hasText: /^Save now$/ });
    await now.waitFor({ timeout: 600_000 });
    await now.click();
    assert.equal(await last.locator('.download a').textContent(), 'Save again');
    const end = page.locator('.batch-end:not([hidden])');
    await end.waitFor({ timeout: 600_000 });
    assert.equal(await end.textContent(), '300 files sent to your downloads. If one is missing there, press Save again on its card.');
    assert.equal(await page.locator('.saved-where', { hasText: /^Sent to your downloads\.$/ }).count(), 300);
    // Counted by what arrives on disk, however long the browser takes; a
    // moment more shows any that came twice.
    for (let waited = 0; downloads.length < 300 && waited < 60_000; waited += 100) await page.waitForTimeout(100);
    await page.waitForTimeout(1000);
    assert.equal(downloads.length, 300);
    const arrived = new Map();
    for (const download of downloads) {
      arrived.set(download.suggestedFilename().replace(STAMP, ''), readFileSync(await download.path(), 'latin1'));
    }
    assert.deepEqual([...arrived.keys()].sort(), files.map(({ name }) => name).sort());
    const expected = programOutputs(files);
    for (const [name, bytes] of arrived) {
      assert.equal(bytes.replace(TIMESTAMP, 'TIMESTAMP'), expected.get(name).replace(TIMESTAMP, 'TIMESTAMP'), name);
    }
  });

  it('adds a file that comes while a batch\'s downloads are still sent to that batch, and keeps a closed batch\'s tally with its cards', async (t) => {
    const { page, downloads } = await freshPage(t);
    const files = [file('cut.gpx', BROKEN)];
    for (let i = 0; i < 30; i += 1) files.push(file(`more-${i}.gpx`, readFileSync(EXAMPLE)));
    await page.setInputFiles('#files', files);
    // Every file converted, a second or more of downloads still to go.
    await page.waitForFunction(() => document.getElementById('tally').textContent === '30 converted · 1 failed');
    assert.equal(await page.locator('.batch-end').isHidden(), true, 'the batch is still being sent');
    await page.setInputFiles('#files', file('late.gpx', readFileSync(EXAMPLE)));
    await page.locator('.batch-end:not([hidden])').waitFor();
    assert.equal(await page.locator('.batch').count(), 1);
    assert.equal(await page.locator('#tally').textContent(), '31 converted · 1 failed');
    assert.match(await page.locator('.batch-end').textContent(), /^31 files sent to your downloads\./);
    await saved(page, downloads, 31);
    assert.equal(downloads.length, 31);

    // Closed: the next file starts a batch of its own, above; the closed
    // one keeps its tally, its link to the failure, and its cards in order.
    await page.setInputFiles('#files', file('next.gpx', readFileSync(EXAMPLE)));
    await outcomes(page, 33);
    assert.equal(await page.locator('.batch').count(), 2);
    const closed = page.locator('.batch').nth(1);
    assert.equal(await closed.locator('.batch-tally').isVisible(), true);
    assert.equal(await closed.locator('.batch-tally').textContent(), '31 converted · 1 failed');
    const link = closed.locator('.batch-tally a');
    assert.equal(await link.textContent(), '1 failed');
    assert.equal(await page.locator(await link.getAttribute('href')).locator('.file-name').textContent(), 'cut.gpx');
    assert.equal(await closed.locator('.result').first().locator('.file-name').textContent(), 'cut.gpx');
    assert.equal(await page.locator('.batch').first().locator('.file-name').textContent(), 'next.gpx');
  });

  it('never says an output is sent that is larger than downloads are known to save whole, and offers what saves it', async (t) => {
    const { page, downloads } = await freshPage(t);
    // The output as a Blob of 3 GB, as the page sees it; the file chosen keeps its size.
    await page.evaluate(() => {
      const size = Object.getOwnPropertyDescriptor(Blob.prototype, 'size').get;
      Object.defineProperty(Blob.prototype, 'size', { get() { return this instanceof File ? size.call(this) : 3e9; } });
    });
    await page.setInputFiles('#files', EXAMPLE);
    const view = (await outcomes(page, 1)).first();
    await view.locator('.download:not([hidden])').waitFor();
    assert.equal(await view.locator('.saved-where').textContent(),
      'At 3000.0 MB, this file is larger than your browser is known to save whole with your downloads, so it was not sent there: ' +
      'it could arrive cut short, or not at all. Choose a folder above to save into and convert the file again, ' +
      'or convert it with the quill2garmin program.');
    assert.equal(await view.locator('.download a').textContent(), 'Try to save it with my downloads');
    await page.waitForTimeout(500);
    assert.equal(downloads.length, 0, 'nothing sent by itself');
    assert.doesNotMatch(await view.textContent(), /Sent to your downloads/);
  });

  it('says so on the card when the page fails in showing a result, still sends the file, and goes on with the next', async (t) => {
    const { page, downloads } = await freshPage(t);
    // The first summary drawn fails, as a fault of the page's own would.
    await page.evaluate(() => {
      // Only the sketch makes SVG elements.
      const make = document.createElementNS;
      let failed = false;
      document.createElementNS = function made(...asked) {
        if (failed) return make.apply(this, asked);
        failed = true;
        throw new Error('a fault in drawing');
      };
    });
    await page.setInputFiles('#files', [file('first.gpx', readFileSync(EXAMPLE)), file('second.gpx', readFileSync(EXAMPLE))]);
    await page.locator('.batch-end:not([hidden])').waitFor();
    const first = page.locator('.result.failed');
    assert.equal(await first.locator('.file-name').textContent(), 'first.gpx');
    assert.equal(await first.locator('.verdict').textContent(), 'Not shown in full');
    assert.equal(await first.locator('.hint').textContent(),
      'This page failed while it showed this file\'s result (a fault in drawing). Reload the page and convert the file again.');
    // The summary is drawn after the file is sent: the first file was
    // converted and sent all the same, and so is the next.
    assert.equal(await page.locator('#tally').textContent(), '2 converted');
    const names = (await saved(page, downloads, 2)).map((download) => download.suggestedFilename());
    assert.equal(names.length, 2);
    assert.match(names[0], /-garminified-first\.gpx$/);
    assert.match(names[1], /-garminified-second\.gpx$/);
    assert.equal(await first.locator('.download').isVisible(), true);
  });

  it('asks before the page is left while a file is being converted, and not after', async (t) => {
    const { page, downloads } = await freshPage(t);
    await page.click('h1');  // browsers ask only on a page the person has used
    const release = await holdWorker(page);
    await page.setInputFiles('#files', EXAMPLE);
    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.type());
      dialog.dismiss();
    });
    await page.close({ runBeforeUnload: true });
    for (let waited = 0; asked.length === 0 && waited < 10_000; waited += 50) await page.waitForTimeout(50);
    assert.deepEqual(asked, ['beforeunload']);
    assert.equal(page.isClosed(), false);
    await release();
    assert.equal((await saved(page, downloads, 1)).length, 1);
    await page.waitForFunction(() => document.querySelector('.saved-where').textContent.startsWith('Sent'));
    await page.close({ runBeforeUnload: true });
    for (let waited = 0; !page.isClosed() && waited < 10_000; waited += 50) await new Promise((r) => setTimeout(r, 50));
    assert.equal(page.isClosed(), true);
    assert.deepEqual(asked, ['beforeunload']);
  });

  it('shows the browser\'s reason and the read hint for a file whose reading fails, removed or changed', async (t) => {
    const { page, downloads } = await freshPage(t);
    const folder = mkdtempSync(join(tmpdir(), 'q2g-page-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    // What happens to each file on disk after it was chosen, before it is read.
    const cases = [
      ['gone.gpx', (path) => rmSync(path)],
      ['changed.gpx', (path) => writeFileSync(path, `${readFileSync(EXAMPLE, 'latin1')}<!-- more -->\n`)],
    ];
    const paths = cases.map(([name]) => join(folder, name));
    for (const path of paths) writeFileSync(path, readFileSync(EXAMPLE));
    const release = await holdWorker(page);
    await page.setInputFiles('#files', paths);
    cases.forEach(([, change], index) => change(paths[index]));
    await release();
    await outcomes(page, cases.length);
    for (const [name] of cases) {
      const failed = page.locator('.result.failed', { has: page.locator('.file-name', { hasText: name }) });
      const [line] = await pageLines(failed);
      assert.equal(line.stream, 'stdout', name);
      assert.match(line.line, new RegExp(`^Failed to parse input file: read ${name.replace('.', '\\.')}: \\S`), name);
      assert.equal(await failed.locator('.hint').textContent(),
        'Your browser could not read this file. Check that it is still where it was, then choose it again.', name);
      assert.equal(await failed.locator('.download').isVisible(), false, name);
    }
    await page.waitForTimeout(300);
    assert.equal(downloads.length, 0);
  });

  it('stays responsive after a 150 MB file\'s result: no task over 200 ms', async (t) => {
    // On a phone, where the sketch's names are placed for a narrow width.
    const { page, downloads } = await freshPage(t, { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    const folder = mkdtempSync(join(tmpdir(), 'q2g-page-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const large = join(folder, 'season.gpx');
    const waypoints = Array.from({ length: 600_000 }, (_, i) =>
      `  <wpt lat="47.${String(i * 7919 % 1e6).padStart(6, '0')}" lon="11.${String(i * 104729 % 1e6).padStart(6, '0')}"><name>Stand ${i}</name><type>tower</type></wpt>\n`).join('');
    const points = Array.from({ length: 10_000 }, (_, i) =>
      `      <trkpt lat="47.${String(i * 31 % 1e6).padStart(6, '0')}" lon="11.${String(i * 17 % 1e6).padStart(6, '0')}"><ele>512.0</ele></trkpt>\n`).join('');
    const body = [`${HEAD}${waypoints}  <trk><name>Saison</name><trkseg>\n`];
    let size = body[0].length;
    while (size < 150e6) {
      body.push(points);
      size += points.length;
    }
    body.push('  </trkseg></trk>\n</gpx>\n');
    writeFileSync(large, body.join(''));
    await page.evaluate(() => {
      window.longTasks = [];
      // Tasks, and frames with their rendering, that kept the page from
      // answering for over 50 ms.
      for (const type of ['longtask', 'long-animation-frame']) {
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) window.longTasks.push({ type, start: entry.startTime, duration: entry.duration });
        }).observe({ type, buffered: true });
      }
      // The moment the result is shown: the card's line appears.
      new MutationObserver(() => {
        if (window.shownAt === undefined && document.querySelector('.result .line') !== null) window.shownAt = performance.now();
      }).observe(document.getElementById('results'), { subtree: true, childList: true });
    });
    // The observers see a long task where there is one.
    await page.evaluate(() => new Promise((resolve) => setTimeout(() => {
      const end = performance.now() + 250;
      while (performance.now() < end);
      resolve();
    })));
    await page.waitForFunction(() => window.longTasks.some(({ type, duration }) => type === 'longtask' && duration >= 250));
    await page.setInputFiles('#files', large);
    await outcomes(page, 1);
    assert.equal((await saved(page, downloads, 1)).length, 1);
    await page.waitForFunction(() => document.querySelector('.picture .labels')?.childElementCount > 0);
    await page.waitForTimeout(2000);  // time for anything the result set off
    const { shownAt, longTasks } = await page.evaluate(() => ({ shownAt: window.shownAt, longTasks: window.longTasks }));
    // A task that ran into the moment of the result counts too.
    const after = longTasks.filter(({ start, duration }) => start + duration >= shownAt);
    const worst = Math.max(0, ...after.map(({ duration }) => duration));
    assert.ok(worst <= 200, `a task of ${worst.toFixed(0)} ms after the result: ${JSON.stringify(after)}`);
  });

  it('keeps a lone failure in view on a phone, and a batch\'s tally on one line whose links show their card whole', async (t) => {
    const viewport = { width: 320, height: 568 };
    const { page } = await freshPage(t, { viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
    const inView = (selector) => page.evaluate((s) => {
      const box = document.querySelector(s).getBoundingClientRect();
      return box.top >= 0 && box.bottom <= window.innerHeight;
    }, selector);
    const release = await holdWorker(page);
    await page.setInputFiles('#files', file('cut.gpx', BROKEN));
    // Scrolled back to the top while it converts, as a person may: the
    // result still comes into view.
    await page.evaluate(() => window.scrollTo(0, 0));
    assert.equal(await inView('.result'), false, 'the card is out of view meanwhile');
    await release();
    await outcomes(page, 1);
    assert.ok(await inView('.result.failed .verdict'), 'the verdict is in view');
    assert.ok(await inView('.result.failed .hint'), 'the hint is in view');

    const files = [file('good.gpx', readFileSync(EXAMPLE)), file('cut.gpx', BROKEN), file('coordinate.gpx', BAD_COORDINATE)];
    for (let i = 0; i < 9; i += 1) files.push(file(`more-${i}.gpx`, readFileSync(EXAMPLE)));
    files.push(file('empty.gpx', `${HEAD}</gpx>\n`));
    await page.setInputFiles('#files', files);
    await page.locator('.batch-end:not([hidden])').waitFor();
    const tally = page.locator('#tally');
    assert.equal(await tally.textContent(), '10 converted · 1 empty · 2 failed');
    const height = await tally.evaluate((p) => p.getBoundingClientRect().height);
    assert.ok(height <= 0.1 * viewport.height, `the tally is ${height} px tall`);
    assert.equal(await tally.evaluate(lines), 1, 'the tally on one line');
    // Far down the batch, the link brings the first failure's heading fully
    // into view below the tally.
    await page.locator('.results li').last().scrollIntoViewIfNeeded();
    await tally.locator('a').click();
    await page.waitForFunction(() => {
      const heading = document.querySelector(window.location.hash).querySelector('h3').getBoundingClientRect();
      const below = document.getElementById('tally').getBoundingClientRect().bottom;
      return heading.top >= below && heading.bottom <= window.innerHeight;
    });
    assert.equal(await page.evaluate(() => document.querySelector(window.location.hash).querySelector('.file-name').textContent), 'cut.gpx');
  });
});
