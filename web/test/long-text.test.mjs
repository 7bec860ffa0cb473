// A file's long texts as the page shows them: a waypoint's name and type,
// the track's name and the texts a failure quotes, each cut to a bound by
// the core, so that a file of any such text gets its verdict and the page
// goes on. The saved file keeps every text whole, as the program writes it.
//
//   node --test web/test/long-text.test.mjs   (after cmake --workflow --preset web and --preset test)

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createWriteStream, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { finished } from 'node:stream/promises';
import { after, before, describe, it } from 'node:test';

import { EXAMPLE, GOLDEN, launch, openPage, ROOT, TIMESTAMP } from './browser.mjs';

const PROGRAM = process.env.Q2G_PROGRAM ?? join(ROOT, 'build-test', 'quill2garmin');
const HEAD =
  '<?xml version="1.0" encoding="UTF-8"?>\n<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="Quillfen">\n';

// The core's bound on a text shown, in bytes, and the mark of a cut.
const SHOWN_BYTES = 500;
const CUT = '…';

// A text as the page must show it: whole when short, else its first bytes
// up to the bound that end a character, and the mark.
function shown(text) {
  const bytes = Buffer.from(text);
  if (bytes.length <= SHOWN_BYTES) return text;
  let cut = SHOWN_BYTES;
  while ((bytes[cut] & 0xc0) === 0x80) cut -= 1;
  return bytes.subarray(0, cut).toString() + CUT;
}

// A megabyte of a name, whose bound falls inside its two-byte letters.
function long(first) {
  return first + 'ü'.repeat(1 << 19);
}

// What the program prints for an input of this name and content, each line
// as the page shows it, and the file it writes.
function program(name, content) {
  const folder = mkdtempSync(join(tmpdir(), 'q2g-long-'));
  try {
    writeFileSync(join(folder, name), content);
    const run = spawnSync(PROGRAM, [name], { cwd: folder, encoding: 'utf8', maxBuffer: 1 << 28 });
    assert.equal(run.error, undefined, `cannot run ${PROGRAM}: build it with cmake --workflow --preset test`);
    const [written] = readdirSync(folder).filter((entry) => entry !== name);
    const lines = `${run.stdout}${run.stderr}`.split('\n').filter((line) => line !== '');
    return { lines, output: written === undefined ? null : readFileSync(join(folder, written), 'latin1') };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function gpx(name, content) {
  return { name, mimeType: 'application/gpx+xml', buffer: Buffer.from(content) };
}

// The page from disk with a file chosen (as setInputFiles takes it): its
// card once the outcome is shown, and the download the page sends.
async function chosen(t, file) {
  const { context, page } = await openPage(browser);
  t.after(() => context.close());
  const saving = page.waitForEvent('download', { timeout: 60000 });
  saving.catch(() => {}); // a failure sends none
  await page.setInputFiles('#files', file);
  await page.waitForFunction(() => document.querySelector('.result .lines .line') !== null, null, { timeout: 60000 });
  return { page, view: page.locator('.result'), saving };
}

// Nothing on the card is long: no text and no attribute holds a whole text
// of the file.
async function assertCardSmall(view, what) {
  const size = await view.evaluate((card) => card.outerHTML.length);
  assert.ok(size < 20000, `${what}: the card holds ${size} characters`);
}

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

describe('long texts in a file', () => {
  it('are shown cut in the summary and saved whole', async (t) => {
    const [name, type, track] = [long('a'), long('Hochsitz '), long('Pirschweg ')];
    const content =
      `${HEAD}  <wpt lat="47.8" lon="11.4"><name>${name}</name><type>${type}</type></wpt>\n` +
      `  <wpt lat="47.81" lon="11.41"><name>Kanzel Süd</name><type>tower</type></wpt>\n` +
      `  <trk><name>${track}</name><trkseg><trkpt lat="47.82" lon="11.42"></trkpt></trkseg></trk>\n</gpx>\n`;
    const { view, saving } = await chosen(t, gpx('long.gpx', content));
    assert.match(await view.locator('.line').textContent(), /^Wrote file .*-garminified-long\.gpx$/);
    const stamped = (bytes) => bytes.replace(TIMESTAMP, 'TIMESTAMP');
    assert.equal(stamped(readFileSync(await (await saving).path(), 'latin1')), stamped(program('long.gpx', content).output));

    await view.locator('.summary tbody tr').nth(1).waitFor();
    const cells = (row) => view.locator('.summary tbody tr').nth(row).locator('td').allTextContents();
    assert.deepEqual((await cells(0)).slice(1, 3), [shown(name), shown(type)]);
    assert.deepEqual((await cells(1)).slice(1, 3), ['Kanzel Süd', 'tower'], 'a real name is shown whole');
    assert.equal(await view.locator('.facts dt:text-is("Track") + dd').textContent(), shown(track));
    await assertCardSmall(view, 'a converted file');
  });

  it("are cut in a failure's line and its hint, which still come", async (t) => {
    const [name, root, open, close] = [long('a'), long('r'), long('o'), long('c')];
    const [coordinate, encoding] = [`47,5${'9'.repeat(1 << 20)}`, 'x'.repeat(1 << 20)];
    const cases = [
      [
        'a bad coordinate',
        `${HEAD}  <wpt lat="${coordinate}" lon="11.4"><name>${name}</name></wpt>\n</gpx>\n`,
        [coordinate],
        `Waypoint 1 ("${shown(name)}")`,
      ],
      ['another root', `<?xml version="1.0" encoding="UTF-8"?>\n<${root}></${root}>\n`, [root], null],
      [
        'an encoding not read',
        `<?xml version="1.0" encoding="${encoding}"?>\n<gpx></gpx>\n`,
        [encoding],
        `encoding="${shown(encoding)}"`,
      ],
      ['an element closed by another', `${HEAD}  <${open}></${close}>\n</gpx>\n`, [open, close], null],
    ];
    for (const [what, content, quoted, inHint] of cases) {
      const { view } = await chosen(t, gpx('long.gpx', content));
      const [line] = program('long.gpx', content).lines;
      assert.ok(
        quoted.every((text) => line.includes(text)),
        `${what}: the program's line quotes the text whole`,
      );
      assert.equal(await view.locator('.verdict').textContent(), 'Not converted', what);
      assert.equal(
        await view.locator('.line').textContent(),
        quoted.reduce((cut, text) => cut.replaceAll(text, shown(text)), line),
        what,
      );
      if (inHint !== null) assert.ok((await view.locator('.hint').textContent()).includes(inHint), what);
      await assertCardSmall(view, what);
    }
  });

  it('of a hundred megabytes leave the page working, with its verdict', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'q2g-long-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const path = join(folder, 'huge.gpx');
    const file = createWriteStream(path);
    file.write(`${HEAD}  <wpt lat="47.8" lon="11.4"><name>`);
    const piece = 'Hochsitz am Waldrand '.repeat(50000);
    for (let written = 0; written < 125e6; written += piece.length) file.write(piece);
    file.end('</name></wpt>\n</gpx>\n');
    await finished(file);

    const { page, view, saving } = await chosen(t, path);
    assert.match(await view.locator('.line').textContent(), /^Wrote file .*-garminified-huge\.gpx$/);
    assert.equal(await (await saving).failure(), null, 'the output was saved');
    await view.locator('.summary tbody tr').waitFor();
    assert.equal(await view.locator('.summary tbody td').nth(1).textContent(), shown(piece));
    // The page takes the next file as ever.
    const next = page.waitForEvent('download');
    await page.setInputFiles('#files', EXAMPLE);
    assert.equal(
      readFileSync(await (await next).path(), 'latin1').replace(TIMESTAMP, 'TIMESTAMP'),
      readFileSync(GOLDEN, 'latin1'),
    );
  });
});
