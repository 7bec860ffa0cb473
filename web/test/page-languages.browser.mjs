// The page in each of its languages, as a hunter's browser set to it meets
// it: opened from disk in headless Chromium with the network off, or the
// site served on this machine. The page speaks the browser's language, or
// the one chosen on the device; the program's lines, the files' names and
// bytes, and Garmin's symbols stay as they are; every language fits a
// phone and passes axe; and no text a person reads bypasses the catalogue.
//
//   node --test web/test/page-languages.browser.mjs   (after cmake --workflow --preset web and --preset test)
//   Q2G_SHOTS=docs/screenshots node --test ...      also takes the German and Finnish screenshots
//
// Named apart from the module tests (web/test/*.test.mjs), which run with no browser and no build.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { CATALOGUES, MARKS, PSEUDO } from '../i18n/languages.js';
import { t, useLanguage } from '../i18n/text.js';
import { tallyParts } from '../page/tally.js';
import {
  EXAMPLE,
  GOLDEN,
  holdWorker,
  launch,
  launchProfile,
  openPage,
  PAGE,
  PAGE_URL,
  ROOT,
  SITE,
  TIMESTAMP,
} from './browser.mjs';

// The page holds its language in its document's <html lang>: here a document
// of that alone stands for it.
globalThis.document = { documentElement: { lang: 'en' } };
const PROGRAM = process.env.Q2G_PROGRAM ?? join(ROOT, 'build-test', 'quill2garmin');
const CODES = Object.keys(CATALOGUES);
const LOCALES = {
  cs: 'cs-CZ',
  da: 'da-DK',
  de: 'de-DE',
  en: 'en-GB',
  es: 'es-ES',
  fi: 'fi-FI',
  fr: 'fr-FR',
  it: 'it-IT',
  nb: 'nb-NO',
  nl: 'nl-NL',
  pl: 'pl-PL',
  sv: 'sv-SE',
};
const HEAD =
  '<?xml version="1.0" encoding="UTF-8"?>\n<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="Quillfen">\n';
const CUT = `${HEAD}  <wpt lat="47.8" lon="11.4">\n    <name>Kanzel`;
const COMMA = `${HEAD}  <wpt lat="47.8" lon="11.4"><name>A</name></wpt>\n  <wpt lat="47,5" lon="11.4"><name>Kirrung</name></wpt>\n</gpx>\n`;

function file(name, content) {
  return { name, mimeType: 'application/gpx+xml', buffer: Buffer.from(content, 'latin1') };
}

// A track of this many points, so that its count needs grouping.
function trackOf(points) {
  const trkpts = Array.from(
    { length: points },
    (_, i) => `<trkpt lat="47.${String(800000 + i).padStart(6, '0')}" lon="11.4"></trkpt>`,
  );
  return `${HEAD}  <trk><name>Pirsch</name><trkseg>${trkpts.join('')}</trkseg></trk>\n</gpx>\n`;
}

// What the program prints for an input of this name and content, as the page shows its lines.
function programLines(name, content) {
  const folder = mkdtempSync(join(tmpdir(), 'q2g-lang-'));
  try {
    writeFileSync(join(folder, name), content, 'latin1');
    const run = spawnSync(PROGRAM, [name], { cwd: folder, encoding: 'utf8' });
    assert.equal(run.error, undefined, `cannot run ${PROGRAM}: build it with cmake --workflow --preset test`);
    return `${run.stdout}${run.stderr}`.split('\n').filter((line) => line !== '');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The texts of a language, as the page's own catalogue gives them.
function said(code, key, values) {
  useLanguage(code);
  try {
    return t(key, values);
  } finally {
    useLanguage('en');
  }
}

async function outcomes(page, count) {
  await page.waitForFunction((n) => document.querySelectorAll('.result .lines .line').length >= n, count);
}

// Every rule axe has, the experimental ones and those off by default included.
async function axeFaults(page) {
  await page.locator('details.summary:not([hidden]), details.message').evaluateAll((all) =>
    all.forEach((d) => {
      d.open = true;
    }),
  );
  if (await page.evaluate(() => window.axe === undefined)) {
    await page.addScriptTag({ path: join(ROOT, 'web', 'test', 'node_modules', 'axe-core', 'axe.min.js') });
  }
  return page.evaluate(async () => {
    const rules = Object.fromEntries(window.axe.getRules().map(({ ruleId }) => [ruleId, { enabled: true }]));
    return (await window.axe.run({ rules })).violations.map(
      (v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
    );
  });
}

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// A page for one test, in a browser set to this locale, that asks for
// nothing but itself and the worker it makes from its own text.
async function pageIn(t, locale, options = {}) {
  const opened = await openPage(browser, { locale, ...options });
  const downloads = [];
  opened.page.on('download', (download) => downloads.push(download));
  t.after(async () => {
    assert.deepEqual(
      opened.requests.filter((url) => url !== PAGE_URL && !url.startsWith('blob:')),
      [],
      'requests beyond the page itself',
    );
    await opened.context.close();
  });
  return { ...opened, downloads };
}

describe("the page in the browser's language", () => {
  it("speaks German to a German browser, with German numbers, and keeps the program's lines, names and bytes", async (t) => {
    const { page, downloads } = await pageIn(t, 'de-DE');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await page.title(), 'quill2garmin: GPX-Dateien aus Quillfen für Garmin, direkt im Browser');
    assert.equal(await page.locator('.drop-title').textContent(), 'GPX-Dateien aus Quillfen');

    await page.setInputFiles('#files', EXAMPLE);
    await outcomes(page, 1);
    for (let waited = 0; downloads.length < 1 && waited < 10_000; waited += 50) await page.waitForTimeout(50);
    const name = downloads[0].suggestedFilename();
    assert.match(name, /^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d-garminified-quillfen-export\.gpx$/);
    assert.equal(
      readFileSync(await downloads[0].path(), 'latin1').replace(TIMESTAMP, 'TIMESTAMP'),
      readFileSync(GOLDEN, 'latin1'),
    );
    const view = page.locator('.result');
    assert.deepEqual(await view.locator('.line').allTextContents(), [`Wrote file ${name}`]);
    assert.equal(
      await view.locator('.file-size').textContent(),
      `${(readFileSync(EXAMPLE).length / 1e3).toFixed(1).replace('.', ',')} kB`,
    );
    assert.equal(await view.locator('.saved-where').textContent(), 'An deine Downloads geschickt.');
    const rows = await view
      .locator('tbody tr')
      .evaluateAll((trs) => trs.map((tr) => [...tr.cells].slice(1).map((td) => td.textContent)));
    assert.deepEqual(rows[0], ['Hochsitz Eichenhang', 'tower · Hochsitz', 'Tree Stand · Hochsitz']);
    assert.deepEqual(rows[6], ['Salzlecke am Bach', 'salt_lick · Salzlecke', 'Square, Blue · Quadrat, blau']);
    assert.deepEqual(rows[8], ['Gasthof "Zur Linde" & Jägerstube', 'food_place · Einkehr', 'Pizza']);
    assert.deepEqual(rows[14], ['Wildkamera 2', 'camera', 'Flag, Blue · Flagge, blau']);
    assert.equal(await view.locator('caption').textContent(), 'Alle 15 Wegpunkte');

    // A batch: failures first, each hint German, each line the program's own.
    await page.setInputFiles('#files', [
      file('pirsch.gpx', trackOf(1234)),
      file('cut.gpx', CUT),
      file('komma.gpx', COMMA),
      file('leer.gpx', `${HEAD}</gpx>\n`),
    ]);
    await outcomes(page, 5);
    await page.locator('.batch-end:not([hidden])').waitFor();
    assert.equal(await page.locator('#tally').textContent(), '1 fertig · 1 leer · 2 Fehler');
    assert.equal(
      await page.locator('.batch-end:not([hidden])').textContent(),
      '1 Datei an deine Downloads geschickt. Fehlt sie dort, tippe auf ihrer Karte auf „Erneut speichern“.',
    );
    const card = (fileName) => page.locator('.result', { has: page.locator('.file-name', { hasText: fileName }) });
    for (const [fileName, content] of [
      ['cut.gpx', CUT],
      ['komma.gpx', COMMA],
    ]) {
      assert.equal(await card(fileName).locator('.verdict').textContent(), 'Nicht umgewandelt');
      assert.deepEqual(await card(fileName).locator('.line').allTextContents(), programLines(fileName, content));
    }
    assert.equal(
      await card('cut.gpx').locator('.hint').textContent(),
      `${said('de', 'hint.cutShortLine', { line: 4 })} ${said('de', 'hint.exportAgain')}`,
    );
    assert.equal(
      await card('komma.gpx').locator('.hint').textContent(),
      'Bei Wegpunkt 2 („Kirrung“) ist die Breite keine Zahl. ' +
        '47,5 ist mit Komma geschrieben; GPX braucht einen Punkt: 47.5. Berichtige oder lösche diesen Wegpunkt in Quillfen und exportiere neu.',
    );
    const facts = await card('pirsch.gpx').locator('.facts dd').allTextContents();
    assert.equal(facts[2], '1.234');
    assert.equal(
      await card('pirsch.gpx').locator('figcaption').textContent(),
      'Maßstabsgetreue Skizze ohne Karte: der Track (1.234 Punkte).',
    );
    assert.equal(await card('leer.gpx').locator('.verdict').textContent(), 'Nichts zum Umwandeln');
  });

  it('names each language in itself, speaks the one chosen and keeps the choice on this device', async (t) => {
    const { page, context } = await pageIn(t, 'de-DE');
    const options = await page.locator('#language option').evaluateAll((all) => all.map((o) => `${o.lang} ${o.textContent}`));
    assert.deepEqual(options, [
      'cs Čeština',
      'da Dansk',
      'de Deutsch',
      'en English',
      'es Español',
      'fr Français',
      'it Italiano',
      'nl Nederlands',
      'nb Norsk bokmål',
      'pl Polski',
      'fi Suomi',
      'sv Svenska',
    ]);
    assert.equal(await page.locator('#language').inputValue(), 'de');
    assert.equal(await page.getByLabel('Sprache').count(), 1);

    // With nothing on the page to lose, it opens again in the language chosen.
    await Promise.all([page.waitForEvent('load'), page.selectOption('#language', 'fi')]);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fi');
    assert.equal(await page.locator('.drop-title').textContent(), 'Quillfenin GPX-tiedostot');
    const again = await context.newPage();
    await again.goto(PAGE_URL);
    assert.equal(await again.evaluate(() => document.documentElement.lang), 'fi', 'the choice is kept');
    assert.equal(await again.locator('#language').inputValue(), 'fi');
    await again.close();

    // With a result on the page, nothing is reloaded: the card keeps its
    // language, said so for screen readers, and what comes next is Swedish.
    await page.setInputFiles('#files', EXAMPLE);
    await outcomes(page, 1);
    await page.evaluate(() => {
      window.stayed = true;
    });
    await page.selectOption('#language', 'sv');
    assert.equal(await page.evaluate(() => window.stayed), true, 'the page was reloaded');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'sv');
    assert.equal(await page.locator('.drop-title').textContent(), 'GPX-filer från Quillfen');
    assert.equal(await page.locator('.batch').first().getAttribute('lang'), 'fi');
    assert.equal(await page.locator('.result .saved-where').first().textContent(), 'Lähetetty latauksiisi.');
    await page.setInputFiles('#files', file('second.gpx', readFileSync(EXAMPLE, 'latin1')));
    await outcomes(page, 2);
    const newest = page.locator('.batch').first();
    assert.equal(await newest.getAttribute('lang'), null);
    await newest.locator('.saved-where', { hasText: 'Skickad till dina nedladdningar.' }).waitFor();
  });

  it('switched while files are converted, keeps each text in the language it was drawn in, said so', async (t) => {
    const { page } = await pageIn(t, 'de-DE');
    const release = await holdWorker(page);
    const example = readFileSync(EXAMPLE, 'latin1');
    await page.setInputFiles('#files', [file('eins.gpx', example), file('zwei.gpx', example), file('drei.gpx', example)]);
    await release({ holding: true });
    await outcomes(page, 1);
    // One file done, one being converted, one waiting: the page cannot be
    // loaded again, and what is drawn from now on is Swedish.
    await page.selectOption('#language', 'sv');
    await release();
    await outcomes(page, 3);
    await page.locator('.batch-end:not([hidden])').waitFor();
    const card = (fileName) => page.locator('.result', { has: page.locator('.file-name', { hasText: fileName }) });
    const spoken = (locator) => locator.evaluate((element) => element.closest('[lang]').lang);
    assert.equal(await spoken(card('eins.gpx')), 'de');
    assert.equal(await card('eins.gpx').locator('.saved-where').textContent(), 'An deine Downloads geschickt.');
    assert.equal(await card('eins.gpx').locator('.summary > summary').textContent(), 'Was in der Datei steckt');
    for (const fileName of ['zwei.gpx', 'drei.gpx']) {
      assert.equal(await spoken(card(fileName)), 'sv', fileName);
      assert.equal(await card(fileName).locator('.saved-where').textContent(), 'Skickad till dina nedladdningar.');
      assert.equal(await card(fileName).locator('.summary > summary').textContent(), 'Vad filen innehåller');
    }
    const end = page.locator('.batch-end:not([hidden])');
    assert.equal(await spoken(end), 'sv');
    assert.match(await end.textContent(), /^3 filer skickade till dina nedladdningar\./);
    assert.equal(await spoken(page.locator('#tally')), 'sv');
    assert.equal(await page.locator('#tally').textContent(), '3 klara');
  });

  it('switched where the browser keeps nothing on the device, speaks the language chosen all the same', async (t) => {
    const { page, context } = await pageIn(t, 'de-DE');
    // As a browser that blocks a page's storage answers it.
    await context.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', {
        get() {
          throw new DOMException('The operation is insecure.', 'SecurityError');
        },
      });
    });
    await page.reload();
    await page.selectOption('#language', 'fi');
    await page.waitForFunction(() => document.documentElement.lang !== 'de', null, { timeout: 5000 }).catch(() => {});
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fi');
    assert.equal(await page.locator('.drop-title').textContent(), 'Quillfenin GPX-tiedostot');
  });

  it('switched while busy, keeps the language of the notes it drew until it draws them again', async (t) => {
    const { page, context } = await pageIn(t, 'de-DE');
    await context.addInitScript(() => {
      window.showDirectoryPicker = async () => {
        throw new DOMException('in use', 'NotReadableError');
      };
    });
    await page.reload();
    await holdWorker(page);
    await page.setInputFiles('#files', EXAMPLE);
    await page.click('#choose-folder');
    const note = page.locator('#folder-name');
    const spoken = () => note.evaluate((element) => element.closest('[lang]').lang);
    assert.equal(await note.textContent(), said('de', 'folder.notOpened', { reason: 'in use' }));
    await page.selectOption('#language', 'sv');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'sv');
    assert.equal(await spoken(), 'de');
    await page.click('#choose-folder');
    await page.waitForFunction(() => document.getElementById('folder-name').closest('[lang]').lang === 'sv');
    assert.equal(await note.textContent(), said('sv', 'folder.notOpened', { reason: 'in use' }));
  });

  it('switched with a folder chosen, keeps the folder and its choice, and names them in the new language', async (t) => {
    // A folder can be opened on a secure origin only: the page served here.
    const server = createServer((request, response) => {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }).end(readFileSync(PAGE));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    t.after(() => server.close());
    const context = await browser.newContext({ locale: 'de-DE' });
    t.after(() => context.close());
    await context.addInitScript(() => {
      window.showDirectoryPicker = () => navigator.storage.getDirectory();
    });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/quill2garmin.html`);
    await page.click('#choose-folder');
    await page.waitForSelector('#folder-mode:not([hidden])');
    await page.check('input[name="folder-mode"][value="folder"]');
    await page.evaluate(() => {
      window.stayed = true;
    });
    await page.selectOption('#language', 'sv');
    assert.equal(await page.evaluate(() => window.stayed), true, 'the page was loaded again, which forgets the folder');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'sv');
    assert.equal(await page.locator('input[name="folder-mode"]:checked').getAttribute('value'), 'folder');
    const folder = await page.evaluate(async () => (await navigator.storage.getDirectory()).name);
    assert.equal(await page.locator('#folder-name').textContent(), said('sv', 'folder.saving', { folder }));
    assert.equal(await page.locator('#choose-folder').textContent(), said('sv', 'folder.change'));
  });
});

describe('every language', () => {
  it("fits phones of 320 and 390 px: no sideways scrolling, the tally of a large batch on one line, every control a finger's size", async (t) => {
    const shots = process.env.Q2G_SHOTS;
    const faults = [];
    for (const code of CODES) {
      const { page } = await pageIn(t, LOCALES[code], {
        viewport: { width: 390, height: 844 },
        hasTouch: true,
        isMobile: true,
        deviceScaleFactor: 2,
      });
      await page.setInputFiles('#files', EXAMPLE);
      await outcomes(page, 1);
      await page.waitForFunction(() => document.querySelector('.picture .labels').childElementCount > 0);
      for (const width of [390, 320]) {
        await page.setViewportSize({ width, height: 844 });
        if (shots && ['de', 'fi'].includes(code)) await page.screenshot({ path: join(shots, `${width}-one-file-${code}.png`) });
      }
      await page.setInputFiles('#files', [
        file('good.gpx', readFileSync(EXAMPLE, 'latin1')),
        file('cut.gpx', CUT),
        file('comma.gpx', COMMA),
        file('nothing.gpx', `${HEAD}</gpx>\n`),
      ]);
      await outcomes(page, 5);
      await page.locator('.batch-end:not([hidden])').waitFor();
      // The tally as a batch of 150 converted, 1 empty and 6 failed has it,
      // in place of this batch's counts, each part where the page put it.
      const failed = Array.from({ length: 6 }, (_, i) => ({ id: `failed-${i}` }));
      useLanguage(code);
      const large = tallyParts({ total: 157, done: 157, converted: 150, empty: 1, failed }).map(({ short }) => short);
      useLanguage('en');
      for (const width of [390, 320]) {
        await page.setViewportSize({ width, height: 640 });
        if (shots && ['de', 'fi'].includes(code)) await page.screenshot({ path: join(shots, `${width}-batch-${code}.png`) });
        const fit = await page.evaluate((parts) => {
          const tally = document.getElementById('tally');
          const shown = [...tally.childNodes].filter((node) => node.textContent !== ' · ');
          const before = shown.map((node) => node.textContent);
          shown.forEach((node, i) => {
            node.textContent = parts[i];
          });
          const wide = document.documentElement.scrollWidth > document.documentElement.clientWidth;
          const tallyLines = Math.round(tally.clientHeight / parseFloat(getComputedStyle(tally).lineHeight));
          shown.forEach((node, i) => {
            node.textContent = before[i];
          });
          const small = [...document.querySelectorAll('button, summary, a[href], select, #folder-mode label, label[for="files"]')]
            .filter((e) => e.getClientRects().length > 0)
            .map((e) => ({ what: e.textContent.trim().slice(0, 30), box: e.getBoundingClientRect() }))
            .filter(({ box }) => box.width < 44 || box.height < 44)
            .map(({ what, box }) => `${what}: ${box.width.toFixed(0)}×${box.height.toFixed(0)}`);
          return { tally: tally.textContent, wide, tallyLines, small };
        }, large);
        assert.equal(fit.tally.split(' · ').length, 3, `${code}: the tally has three parts`);
        if (fit.wide) faults.push(`${code}, ${width} px: the page scrolls sideways`);
        if (fit.tallyLines !== 1) faults.push(`${code}, ${width} px: "${large.join(' · ')}" takes ${fit.tallyLines} lines`);
        for (const small of fit.small) faults.push(`${code}, ${width} px: ${small} is smaller than a finger`);
      }
    }
    assert.deepEqual(faults, []);
  });

  it("has no accessibility fault by any of axe's rules, empty and after a batch", async (t) => {
    for (const code of CODES) {
      const { page } = await pageIn(t, LOCALES[code], { viewport: { width: 390, height: 844 } });
      assert.equal(await page.evaluate(() => document.documentElement.lang), code);
      assert.deepEqual(await axeFaults(page), [], `${code}, empty`);
      await page.setInputFiles('#files', [
        file('good.gpx', readFileSync(EXAMPLE, 'latin1')),
        file('cut.gpx', CUT),
        file('nothing.gpx', `${HEAD}</gpx>\n`),
      ]);
      await outcomes(page, 3);
      await page.locator('.batch-end:not([hidden])').waitFor();
      assert.deepEqual(await axeFaults(page), [], `${code}, a batch`);
    }
  });
});

// Every text of the page that a person reads or hears, outside the marks
// the pseudo-language puts around each of its texts: the text nodes in the
// order the page has them (a text of the catalogue may hold markup, and a
// text may be made of others), the page's title, the labels read aloud and
// those shown by the style sheet. Left out: the program's lines, the files'
// names, what the files themselves hold (their waypoints' names, types and
// symbols, and the data texts named) and each language's name in itself.
function unmarkedTexts({ marks: [open, close], data }) {
  const own = '.line, .file-name, h1, #language option, tbody td:nth-child(n+2), .picture .labels, .picture .count';
  const plain = /^[\s\d.,:;·()%+\-–…]*$/u;
  const found = [];
  let depth = 0;
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
    if (node.parentElement.closest('script, style')) continue;
    let outside = '';
    for (const character of node.textContent) {
      if (character === open) depth += 1;
      else if (character === close) depth -= 1;
      else if (depth === 0) outside += character;
    }
    if (!plain.test(outside) && !node.parentElement.closest(own) && !data.includes(outside.trim())) found.push(outside.trim());
  }
  const whole = (text) => text.startsWith(open) && text.endsWith(close);
  if (!whole(document.title)) found.push(`title: ${document.title}`);
  for (const element of document.body.querySelectorAll('[aria-label], [title], [data-label]')) {
    for (const name of ['aria-label', 'title', 'data-label']) {
      const text = element.getAttribute(name);
      if (text !== null && !whole(text)) found.push(`${name}: ${text}`);
    }
  }
  return found;
}

describe('the catalogue as the one source of texts', () => {
  it('shows no text outside the catalogue on the page from disk: every state of a card, a batch and its tally', async (t) => {
    const { page } = await pageIn(t, PSEUDO, { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
    // The tracks' names, as the example and the track below have them.
    const data = ['Pirschgang 12.10.', 'Pirsch'];
    const check = async (when) => assert.deepEqual(await page.evaluate(unmarkedTexts, { marks: MARKS, data }), [], when);
    assert.equal(await page.evaluate(() => document.documentElement.lang), PSEUDO);
    await check('as it opens');

    const folder = mkdtempSync(join(tmpdir(), 'q2g-lang-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const gone = join(folder, 'gone.gpx');
    writeFileSync(gone, readFileSync(EXAMPLE));
    const release = await holdWorker(page);
    const inputs = [
      file('good.gpx', readFileSync(EXAMPLE, 'latin1')),
      file('nothing.gpx', `${HEAD}</gpx>\n`),
      file('empty.gpx', ''),
      file('blank.gpx', '   \n'),
      file('picture.png', '\x89PNG\r\n\x1a\n\0\0\0\rIHDR'),
      file('photo.jpg', '\xff\xd8\xff\xe0\0\x10JFIF'),
      file('map.pdf', '%PDF-1.7\n'),
      file('export.zip', 'PK\x03\x04\x14\0\0\0'),
      file('cut.gpx', CUT),
      file('kml.gpx', '<?xml version="1.0"?>\n<kml></kml>\n'),
      file('broken.gpx', `${HEAD}  <wpt lat="47.8" lon="11.4"></trk>\n</gpx>\n`),
      file(
        'latin1.gpx',
        '<?xml version="1.0" encoding="ISO-8859-1"?>\n<gpx><wpt lat="1" lon="2"><name>J\xe4ger</name></wpt></gpx>\n',
      ),
      file('bytes.gpx', `${HEAD}  <wpt lat="47.8" lon="11.4"><name>J\xe4ger</name></wpt>\n</gpx>\n`),
      file('comma.gpx', COMMA),
      file('far.gpx', `${HEAD}  <wpt lat="1e999" lon="11.4"></wpt>\n</gpx>\n`),
      file('track.gpx', trackOf(3)),
      // Five stands in one place: one count on the sketch, naming three and "2 more".
      file(
        'stands.gpx',
        `${HEAD}${[1, 2, 3, 4, 5].map((i) => `  <wpt lat="47.8" lon="11.4"><name>Stand ${i}</name><type>pass</type></wpt>\n`).join('')}` +
          '  <wpt lat="47.9" lon="11.5"><name>Kanzel</name><type>tower</type></wpt>\n</gpx>\n',
      ),
    ];
    await page.setInputFiles('#files', inputs);
    await page.setInputFiles('#files', gone);
    rmSync(gone);
    await check('waiting');
    await release();
    await outcomes(page, inputs.length + 1);
    await page.locator('.batch-end:not([hidden])').waitFor();
    await page.locator('details.summary:not([hidden]), details.message').evaluateAll((all) =>
      all.forEach((d) => {
        d.open = true;
      }),
    );
    // Each failure has a hint of its own: none is missed by the fixtures.
    const hints = await page.locator('.result.failed .hint').allTextContents();
    assert.equal(new Set(hints).size, inputs.length + 1 - 4, hints.join('\n'));
    // A tap on the sketch names a waypoint, and the waypoints a count stands for.
    const stands = page.locator('.result', { has: page.locator('.file-name', { hasText: 'stands.gpx' }) });
    await stands.locator('.picture > svg').scrollIntoViewIfNeeded();
    for (const mark of [stands.locator('.picture .marker:not(.grouped)'), stands.locator('.picture .count')]) {
      const box = await mark.boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await check(`a tap on the sketch: ${await stands.locator('.picked').textContent()}`);
    }
    await check('a batch of every outcome');
  });

  it('shows no text outside the catalogue on the site: ready offline, the offer of a newer version, and the notes on shares', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'q2g-lang-site-'));
    const profile = mkdtempSync(join(tmpdir(), 'q2g-lang-profile-'));
    cpSync(SITE, folder, { recursive: true });
    const server = createServer((request, response) => {
      const path = new URL(request.url, 'http://host').pathname;
      const name = normalize(path.endsWith('/') ? `${path}index.html` : path).replace(/^\/+/, '');
      if (request.method !== 'GET') return response.writeHead(501).end();
      try {
        const type = {
          '.html': 'text/html; charset=utf-8',
          '.js': 'text/javascript',
          '.webmanifest': 'application/manifest+json',
        }[extname(name)];
        return response
          .writeHead(200, { 'content-type': type ?? 'application/octet-stream' })
          .end(readFileSync(join(folder, name)));
      } catch {
        return response.writeHead(404).end();
      }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const url = `http://127.0.0.1:${server.address().port}/`;
    const context = await launchProfile(profile, { locale: PSEUDO });
    t.after(async () => {
      await context.close();
      server.close();
      server.closeAllConnections();
      rmSync(folder, { recursive: true, force: true });
      rmSync(profile, { recursive: true, force: true });
    });
    const page = context.pages()[0] ?? (await context.newPage());
    const check = async (when) => assert.deepEqual(await page.evaluate(unmarkedTexts, { marks: MARKS, data: [] }), [], when);
    const status = page.locator('#app-status-text');
    await page.goto(url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await status.filter({ hasText: said(PSEUDO, 'app.ready') }).waitFor();
    await check('ready offline');

    // A share that reached no service worker, and a share of nothing.
    await page.goto(`${url}?share`);
    await page.locator('#share-note', { hasText: said(PSEUDO, 'share.notReady') }).waitFor();
    await check('a share that was lost');
    const {
      action,
      params: {
        files: [field],
      },
    } = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8')).share_target;
    await page.evaluate(
      ({ target, name }) => {
        const form = Object.assign(document.createElement('form'), {
          method: 'post',
          enctype: 'multipart/form-data',
          action: target,
        });
        form.innerHTML = `<input type="file" name="${name}" multiple>`;
        document.body.append(form);
        form.submit();
      },
      { target: new URL(action, url).href, name: field.name },
    );
    await page.locator('#share-note', { hasText: said(PSEUDO, 'share.noFile') }).waitFor();
    await check('a share of no file');

    // The next build, found while a file is being converted, offered, and chosen.
    const index = join(profile, 'next-index.html');
    writeFileSync(index, `${readFileSync(join(SITE, 'index.html'), 'utf8')}\n`);
    const build = spawnSync(
      'cmake',
      [
        `-DSOURCE=${join(ROOT, 'web')}`,
        `-DINDEX=${index}`,
        `-DICONS=${SITE}`,
        `-DOUT=${folder}`,
        '-P',
        join(ROOT, 'web', 'site.cmake'),
      ],
      { encoding: 'utf8' },
    );
    assert.equal(build.status, 0, build.stderr);
    await page.reload();
    const release = await holdWorker(page);
    await status.filter({ hasText: said(PSEUDO, 'app.newer') }).waitFor();
    await check('a newer version offered');
    await page.setInputFiles('#files', EXAMPLE);
    await status.filter({ hasText: said(PSEUDO, 'app.newerWaits') }).waitFor();
    await check('a newer version offered while a file is converted');
    await page.click('#update');
    await status.filter({ hasText: said(PSEUDO, 'app.startsWhenDone') }).waitFor();
    await check('a newer version chosen while a file is converted');
    await release();
  });
});
