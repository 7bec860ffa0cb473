// The installable site as a phone or desktop meets it: served by a plain
// static server on this machine, opened in headless Chromium with a profile
// of its own, installed, used offline, updated, and given shared files.
//
//   node --test web/test/site.test.mjs     (after cmake --workflow --preset web)
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';

import { EXAMPLE, GOLDEN, PAGE, ROOT, SITE, TIMESTAMP, holdWorker, launchProfile } from './browser.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// A static server as any host has: files of the folder by GET, a folder's
// index.html, and 501 for anything posted. It notes every request.
async function serve(t, folder) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(`${request.method} ${request.url}`);
    if (request.method !== 'GET') {
      response.writeHead(501).end();
      return;
    }
    const path = new URL(request.url, 'http://host').pathname;
    const name = normalize(path.endsWith('/') ? `${path}index.html` : path).replace(/^\/+/, '');
    let body;
    try {
      body = readFileSync(join(folder, name));
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': TYPES[extname(name)] ?? 'application/octet-stream' }).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const stop = () => {
    server.close();
    server.closeAllConnections();
  };
  t.after(stop);
  return { url: `http://127.0.0.1:${server.address().port}/`, requests, stop };
}

// A profile of its own for each test, gone after it.
async function browserFor(t) {
  const profile = mkdtempSync(join(tmpdir(), 'q2g-profile-'));
  const context = await launchProfile(profile);
  t.after(async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  });
  return context;
}

// Opens the site and waits until its service worker controls the page and
// the page says it is ready offline.
async function visit(context, url) {
  const page = context.pages()[0] ?? await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();
  return page;
}

async function savedBytes(download) {
  return readFileSync(await download.path(), 'latin1').replace(TIMESTAMP, 'TIMESTAMP');
}

function policyOf(html) {
  return html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
}

// The pixels of a PNG file as the icons are drawn: 8-bit RGBA rows, each
// unfiltered.
function pixels(path) {
  const bytes = readFileSync(path);
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    chunks.push({ kind: bytes.toString('latin1', at + 4, at + 8), data: bytes.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  const header = chunks.find(({ kind }) => kind === 'IHDR').data;
  const [width, height] = [header.readUInt32BE(0), header.readUInt32BE(4)];
  assert.deepEqual([...header.subarray(8, 13)], [8, 6, 0, 0, 0], 'RGBA, 8 bits, not interlaced');
  const rows = inflateSync(Buffer.concat(chunks.filter(({ kind }) => kind === 'IDAT').map(({ data }) => data)));
  const at = (x, y) => {
    const row = y * (1 + 4 * width);
    assert.equal(rows[row], 0, 'an unfiltered row');
    return [...rows.subarray(row + 1 + 4 * x, row + 5 + 4 * x)];
  };
  return { width, height, at };
}

// What a phone's share sheet sends: a form posted to the share action of
// the site at url, from the page open, or from elsewhere when none is. The
// worker's answer's status.
async function shareInto(url, from, files, to = shareTarget().action) {
  await from.evaluate(({ target, name }) => {
    const form = document.createElement('form');
    Object.assign(form, { method: 'post', enctype: 'multipart/form-data', action: target });
    form.innerHTML = `<input type="file" name="${name}" multiple>`;
    form.id = 'share-form';
    document.body.append(form);
  }, { target: new URL(to, url).href, name: shareTarget().params.files[0].name });
  if (files.length > 0) await from.setInputFiles('#share-form input', files);
  const answered = from.waitForResponse(new URL(to, url).href);
  await from.evaluate(() => document.getElementById('share-form').submit());
  const answer = await answered;
  assert.equal(answer.fromServiceWorker(), true);
  return answer.status();
}

function shareTarget() {
  return JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8')).share_target;
}

describe('the site', () => {
  it('draws a maskable icon inside the circle every mask keeps, and an opaque one for iOS', () => {
    const { width, height, at } = pixels(join(SITE, 'icon-maskable-512.png'));
    const background = at(0, 0);
    let reach = 0;
    for (let y = 0; y < height; y += 1) {
      for (let x = 0; x < width; x += 1) {
        if (at(x, y).some((value, channel) => Math.abs(value - background[channel]) > 2)) {
          reach = Math.max(reach, Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2));
        }
      }
    }
    assert.ok(reach > 150, `the drawing reaches only ${reach.toFixed(1)} px`);
    assert.ok(reach <= 0.4 * width, `the drawing reaches ${reach.toFixed(1)} px from the middle, beyond ${0.4 * width} px`);
    const apple = pixels(join(SITE, 'apple-touch-icon.png'));
    assert.deepEqual([apple.width, apple.height], [180, 180]);
    for (let y = 0; y < 180; y += 1) for (let x = 0; x < 180; x += 1) assert.equal(apple.at(x, y)[3], 255);
    assert.match(readFileSync(join(SITE, 'index.html'), 'utf8'), /<link rel="apple-touch-icon" href="apple-touch-icon.png">/);
  });

  it('says nothing of offline use opened from disk, where it cannot be, as the single page', async (t) => {
    const context = await browserFor(t);
    const page = await context.newPage();
    await page.goto(pathToFileURL(join(SITE, 'index.html')).href);
    const saving = page.waitForEvent('download');
    await page.setInputFiles('#files', EXAMPLE);
    assert.equal(await savedBytes(await saving), readFileSync(GOLDEN, 'latin1'));
    assert.equal(await page.locator('#app-status').isVisible(), false);
  });

  it('holds its files and nothing else, and installs by Chromium\'s rules with a policy that lets nothing in', async (t) => {
    assert.deepEqual(readdirSync(SITE).sort(),
      ['LICENSE.txt', 'apple-touch-icon.png', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'index.html',
        'licenses', 'manifest.webmanifest', 'screenshot-narrow.png', 'screenshot-wide.png', 'sw.js']);
    assert.deepEqual(readdirSync(join(SITE, 'licenses')), ['web-page.txt']);
    // The site's policy is the single file's, with its own manifest and
    // service worker allowed; the single file links neither.
    const index = readFileSync(join(SITE, 'index.html'), 'utf8');
    const single = readFileSync(PAGE, 'utf8');
    assert.equal(policyOf(index), policyOf(single)
      .replace('img-src data:', "img-src data: 'self'").replace('worker-src blob:', "worker-src blob: 'self'; manifest-src 'self'"));
    assert.doesNotMatch(single, /<link rel="manifest"/);

    const { url, requests } = await serve(t, SITE);
    const context = await browserFor(t);
    const page = await visit(context, url);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    // Every file of the site was asked for once, by the worker's install,
    // and nothing else.
    const asked = requests.filter((r) => r.startsWith('GET ')).map((r) => r.slice(4)).sort();
    assert.deepEqual([...new Set(asked)].filter((path) => !path.startsWith('/screenshot-')), ['/', '/LICENSE.txt',
      '/apple-touch-icon.png', '/icon-192.png', '/icon-512.png', '/icon-maskable-512.png', '/index.html',
      '/licenses/web-page.txt', '/manifest.webmanifest', '/sw.js']);
  });

  it('asks that its storage be kept when it runs as the installed app, and not in a tab', async (t) => {
    const { url } = await serve(t, SITE);
    const context = await browserFor(t);
    // Whether the page asked, through to the browser's own persist(); the
    // display mode is the installed app's where the test says so.
    await context.addInitScript(() => {
      window.askedToPersist = 0;
      const persist = StorageManager.prototype.persist;
      StorageManager.prototype.persist = function counted() {
        window.askedToPersist += 1;
        return persist.call(this);
      };
      const matchMedia = window.matchMedia.bind(window);
      window.matchMedia = (query) => (query === '(display-mode: standalone)' && localStorage.getItem('installed') !== null
        ? { matches: true, media: query, addEventListener() {}, removeEventListener() {} } : matchMedia(query));
    });
    const page = await visit(context, url);
    assert.equal(await page.evaluate(() => window.askedToPersist), 0);
    await page.evaluate(() => localStorage.setItem('installed', 'yes'));
    await page.reload();
    await page.waitForFunction(() => window.askedToPersist === 1);
  });

  it('opens and converts with the server gone and the network off, after the first visit', async (t) => {
    const { url, stop } = await serve(t, SITE);
    const context = await browserFor(t);
    let page = await visit(context, url);
    // The footer's links open our licence and the runtime's notices, not
    // the page again.
    const follow = async (name) => {
      await page.click(`footer a[href="${name}"]`);
      await page.waitForURL(new URL(name, url).href);
      assert.equal(await page.locator('pre').textContent(), readFileSync(join(SITE, name), 'utf8'), name);
      await page.goBack();
      await page.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();
    };
    await follow('LICENSE.txt');
    stop();
    await context.setOffline(true);
    await page.reload();
    await page.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();
    for (const name of ['LICENSE.txt', 'licenses/web-page.txt']) await follow(name);
    const saving = page.waitForEvent('download');
    await page.setInputFiles('#files', EXAMPLE);
    assert.equal(await savedBytes(await saving), readFileSync(GOLDEN, 'latin1'));
    // A page opened afresh, as a phone opens the installed app.
    await page.close();
    page = await context.newPage();
    await page.goto(url);
    assert.equal(await page.locator('h1').textContent(), 'quill2garmin');
  });

  it('offers a new build, never forced: results kept until the person clears them, no other window reloaded', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'q2g-site-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    cpSync(SITE, folder, { recursive: true });
    const { url } = await serve(t, folder);
    const context = await browserFor(t);
    const page = await visit(context, url);
    const caches = () => page.evaluate(async () => (await caches.keys()).filter((name) => name !== 'quill2garmin-shared'));
    const [old] = await caches();
    // A second window of the page, with a result of its own.
    const other = await context.newPage();
    await other.goto(url);
    await other.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();
    const otherSaved = other.waitForEvent('download');
    await other.setInputFiles('#files', EXAMPLE);
    await otherSaved;
    await other.evaluate(() => { window.notReloaded = true; });

    // The next build: one byte more in the page, made by the build's own step.
    const index = join(tmpdir(), `q2g-index-${process.pid}.html`);
    t.after(() => rmSync(index, { force: true }));
    writeFileSync(index, `${readFileSync(join(SITE, 'index.html'), 'utf8')}\n`);
    const build = spawnSync('cmake', [`-DSOURCE=${join(ROOT, 'web')}`, `-DINDEX=${index}`, `-DICONS=${SITE}`,
      `-DOUT=${folder}`, '-P', join(ROOT, 'web', 'site.cmake')], { encoding: 'utf8' });
    assert.equal(build.status, 0, build.stderr);
    assert.notEqual(readFileSync(join(folder, 'sw.js'), 'utf8'), readFileSync(join(SITE, 'sw.js'), 'utf8'));

    const status = page.locator('#app-status-text');
    await page.reload();
    // Files held back from the converter until the test lets them go.
    const release = await holdWorker(page);
    await status.filter({ hasText: 'A newer version of this page is ready.' }).waitFor();
    assert.equal(await status.textContent(), 'A newer version of this page is ready.');
    assert.ok((await caches()).includes(old), 'the old version stays until asked');

    // Found during a conversion, the new version waits, and says what it clears.
    const events = [];
    page.on('download', () => events.push('saved'));
    page.on('load', () => events.push('reloaded'));
    await page.setInputFiles('#files', EXAMPLE);
    assert.equal(await status.textContent(), 'A newer version of this page is ready. ' +
      'Using it clears the results on this page; save what you need first. Pressed now, it waits until the files being converted are done and sent.');
    await release({ holding: true });
    await page.locator('.result .download:not([hidden])').waitFor();
    await status.filter({ hasText: /first\.$/ }).waitFor();
    await page.waitForTimeout(1000);
    assert.deepEqual(events, ['saved'], 'the result stays');
    assert.equal(await page.locator('.result').count(), 1);

    // Pressed during the next conversion, it starts once that one is saved.
    await page.setInputFiles('#files', EXAMPLE);
    await page.click('#update');
    assert.equal(await status.textContent(), 'The newer version starts when the files now being converted are done and sent.');
    await page.waitForTimeout(1000);
    assert.deepEqual(events, ['saved']);
    // A third window, idle, applies it first: this one still waits for its file.
    await page.evaluate(() => navigator.serviceWorker.addEventListener('controllerchange', () => { window.tookOver = true; }));
    const eager = await context.newPage();
    await eager.goto(url);
    await eager.locator('#app-status-text', { hasText: 'A newer version of this page is ready.' }).waitFor();
    const eagerReloaded = eager.waitForEvent('load');
    await eager.click('#update');
    await eagerReloaded;
    await page.waitForFunction(() => window.tookOver === true);
    await page.waitForTimeout(500);
    assert.deepEqual(events, ['saved'], 'not reloaded while its file is converted');
    const reloaded = page.waitForEvent('load');
    await release();
    await reloaded;
    assert.deepEqual(events, ['saved', 'saved', 'reloaded']);
    await page.waitForFunction((before) => caches.keys().then((names) =>
      names.length === 1 && names[0] !== before), old);
    const [now] = await caches();
    assert.match(now, /^quill2garmin-[0-9a-f]{16}$/);
    assert.ok(readFileSync(join(folder, 'sw.js'), 'utf8').includes(now.slice('quill2garmin-'.length)));

    // The other window keeps its result and is offered the new version.
    await other.locator('#app-status-text', { hasText: 'A newer version of this page is ready. Using it clears' }).waitFor();
    assert.equal(await other.evaluate(() => window.notReloaded), true);
    assert.equal(await other.locator('.result .download:not([hidden])').count(), 1);
    const otherReloaded = other.waitForEvent('load');
    await other.click('#update');
    await otherReloaded;
    assert.equal(await other.locator('.result').count(), 0);
  });

  it('converts files shared in and files the installed app opens, joining what the open page converts', async (t) => {
    const { url, requests } = await serve(t, SITE);
    const context = await browserFor(t);
    const first = await visit(context, url);
    const manifest = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8'));
    // A launch finds the open window and leaves its page as it is.
    assert.deepEqual(manifest.launch_handler, { client_mode: ['focus-existing', 'auto'] });
    const share = (from, files, to) => shareInto(url, from, files, to);
    const shares = [
      { name: 'quillfen-export.gpx', mimeType: 'application/octet-stream', buffer: readFileSync(EXAMPLE) },
      { name: 'photo.gpx', mimeType: 'application/octet-stream', buffer: Buffer.from('\x89PNG\r\n\x1a\n\0\0\0\rIHDR', 'latin1') },
    ];

    // A share from another window, the site's page behind it: the share
    // opens the page in that window, with a redirect, so a reload never
    // posts again; the page behind keeps what it shows.
    // Playwright makes every page seem focused; the page behind is not.
    await (await context.newCDPSession(first)).send('Emulation.setFocusEmulationEnabled', { enabled: false });
    const sheet = await context.newPage();
    await sheet.goto('data:text/html,<title>Share</title>');
    await sheet.bringToFront();
    assert.equal(await first.evaluate(() => document.hasFocus()), false);
    const arrived = sheet.waitForURL(url);
    assert.equal(await share(sheet, shares), 303);
    await arrived;
    const page = sheet;
    const downloads = [];
    page.on('download', (download) => downloads.push(download));
    await page.waitForFunction(() => document.querySelectorAll('.result .lines .line').length === 2);
    assert.deepEqual(await page.locator('.file-name').allTextContents(), ['photo.gpx', 'quillfen-export.gpx']);
    assert.equal(await page.locator('.result.failed .hint').textContent(),
      'This is a PNG picture, not a GPX file. Share the GPX file Quillfen exported.');
    while (downloads.length < 1) await page.waitForTimeout(50);
    assert.equal(await savedBytes(downloads[0]), readFileSync(GOLDEN, 'latin1'));
    assert.deepEqual(requests.filter((r) => !r.startsWith('GET ')), [], 'the worker answered the post itself');
    assert.equal(await first.locator('.result').count(), 0, 'the page behind got nothing');
    await first.close();

    // A reload neither posts again nor converts the files again.
    await page.reload();
    await page.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();
    await page.waitForTimeout(500);
    assert.equal(await page.locator('.result').count(), 0);

    // An app installed before shares to the action it was given then.
    assert.equal(await share(page, [{ name: 'old.gpx', mimeType: 'application/octet-stream', buffer: readFileSync(EXAMPLE) }], 'share'), 204);
    await page.waitForFunction(() => document.querySelectorAll('.result .lines .line').length === 1);
    assert.match(await page.locator('.result .line').textContent(), /-garminified-old\.gpx$/);
    while (downloads.length < 2) await page.waitForTimeout(50);
    await page.reload();
    await page.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();

    // Into the page while it converts: the page stays, and the shared files,
    // whose names end in no .gpx, join its queue, named for a Garmin.
    let release = await holdWorker(page);
    await page.evaluate(() => { window.stayed = true; });
    await page.setInputFiles('#files', EXAMPLE);
    const named = [['Revier Eichenhang', 'Revier Eichenhang.gpx'], ['Revier St.Georg', 'Revier St.Georg.gpx'],
      ['Kanzel.GPX', 'Kanzel.GPX'], ['stand.xml', 'stand.xml.gpx']];
    assert.equal(await share(page, named.map(([name]) => ({ name, mimeType: 'application/octet-stream', buffer: readFileSync(EXAMPLE) }))), 204);
    await page.waitForFunction((n) => document.querySelectorAll('.result').length === n, 1 + named.length);
    assert.equal(await page.evaluate(() => window.stayed), true, 'the page was left');
    await release();
    await page.waitForFunction((n) => document.querySelectorAll('.result .lines .line').length === n, 1 + named.length);
    while (downloads.length < 3 + named.length) await page.waitForTimeout(50);
    assert.deepEqual(downloads.slice(2).map((d) => d.suggestedFilename().replace(/^[\d_-]+-garminified-/, '')),
      ['quillfen-export.gpx', ...named.map(([, saved]) => saved)]);
    for (const download of downloads.slice(2)) assert.equal(await savedBytes(download), readFileSync(GOLDEN, 'latin1'));

    // A share with no file says so, in view on a phone, and aloud.
    await page.setViewportSize({ width: 320, height: 568 });
    await page.reload();
    await page.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();
    assert.equal(await share(page, []), 204);
    const note = page.locator('#share-note');
    await note.waitFor();
    const text = 'The share held no file to convert. Share the GPX file Quillfen exported.';
    assert.equal(await note.textContent(), text);
    await page.waitForFunction(() => {
      const box = document.getElementById('share-note').getBoundingClientRect();
      return box.top >= 0 && box.bottom <= window.innerHeight;
    });
    assert.equal(await page.locator('#announce').textContent(), text);

    // A GPX file opened with the installed app comes through the launch
    // queue, into the files being converted.
    await context.addInitScript(() => {
      const queue = { setConsumer(consumer) { window.launched = consumer; } };
      Object.defineProperty(window, 'launchQueue', { value: queue, configurable: true });
    });
    await page.reload();
    release = await holdWorker(page);
    await page.setInputFiles('#files', EXAMPLE);
    await page.evaluate(async (text) => {
      const root = await navigator.storage.getDirectory();
      const handle = await root.getFileHandle('opened.gpx', { create: true });
      const writable = await handle.createWritable();
      await writable.write(text);
      await writable.close();
      window.launched({ files: [handle] });
    }, readFileSync(EXAMPLE, 'utf8'));
    await page.waitForFunction(() => document.querySelectorAll('.result').length === 2);
    await release();
    await page.waitForFunction(() => document.querySelectorAll('.result .lines .line').length === 2);
    assert.deepEqual((await page.locator('.result .line').allTextContents()).map((line) => line.replace(/^Wrote file [\d_-]+-garminified-/, '')),
      ['quillfen-export.gpx', 'opened.gpx']);
    // A file opened that can no longer be read is named as lost.
    await page.evaluate(() => window.launched({
      files: [{ getFile: () => Promise.reject(new DOMException('The file is gone.', 'NotFoundError')) }],
    }));
    assert.equal(await note.textContent(), 'A file this app was opened with could not be read (The file is gone.). Open it again.');
    assert.equal(await note.isVisible(), true);

    // Shared files the worker cannot take from storage stay there, and the
    // page says so; the next page opened gets them.
    const [worker] = context.serviceWorkers();
    await worker.evaluate(() => {
      const match = Cache.prototype.match;
      self.restoreMatch = () => { Cache.prototype.match = match; };
      Cache.prototype.match = function failing(key, options) {
        if (String(key?.url ?? key).includes('/shared/')) return Promise.reject(new Error('The storage failed.'));
        return match.call(this, key, options);
      };
    });
    assert.equal(await share(page, [{ name: 'kept.gpx', mimeType: 'application/octet-stream', buffer: readFileSync(EXAMPLE) }]), 204);
    await note.filter({ hasText: 'The shared files could not be taken' }).waitFor();
    assert.equal(await note.textContent(), 'The shared files could not be taken from this app\'s storage (The storage failed.). ' +
      'They are kept there: open this page again to convert them.');
    await worker.evaluate(() => self.restoreMatch());
    await page.reload();
    await page.waitForFunction(() => document.querySelectorAll('.result .lines .line').length === 1);
    assert.match(await page.locator('.result .line').textContent(), /-garminified-kept\.gpx$/);
  });

  it('keeps a share that comes while the app shows another file of the site for the page, which shows it', async (t) => {
    const { url } = await serve(t, SITE);
    const context = await browserFor(t);
    const app = await visit(context, url);
    const licence = new URL('LICENSE.txt', url).href;
    const shared = [{ name: 'shared.gpx', mimeType: 'application/octet-stream', buffer: readFileSync(EXAMPLE) }];
    // The installed app shows its licence, which the footer links; the share
    // comes from that window itself, or from another app's window.
    const cases = [['from the window showing the licence', () => app], ['from another app', async () => {
      const sheet = await context.newPage();
      await sheet.goto('data:text/html,<title>Share</title>');
      return sheet;
    }]];
    for (const [from, windowOf] of cases) {
      await app.goto(url);
      await app.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();
      await app.click('footer a[href="LICENSE.txt"]');
      await app.waitForURL(licence);
      const sharing = await windowOf();
      const saving = sharing.waitForEvent('download');
      assert.equal(await shareInto(url, sharing, shared), 303, from);
      await sharing.waitForURL(url);
      await sharing.waitForFunction(() => document.querySelectorAll('.result .lines .line').length === 1);
      assert.deepEqual(await sharing.locator('.file-name').allTextContents(), ['shared.gpx'], from);
      assert.equal(await savedBytes(await saving), readFileSync(GOLDEN, 'latin1'), from);
      if (sharing !== app) assert.equal(app.url(), licence, 'the licence stays where it was');
    }
  });

  it('shows the page, saying the share was lost, where a share finds no service worker', async (t) => {
    // A host that answers a post for one of its files with the file, as many do.
    const server = createServer((request, response) => {
      const name = new URL(request.url, 'http://host').pathname === '/' ? 'index.html' : request.url.slice(1);
      try {
        response.writeHead(200, { 'content-type': TYPES[extname(name)] ?? 'text/html; charset=utf-8' }).end(readFileSync(join(SITE, name)));
      } catch {
        response.writeHead(404).end();
      }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    t.after(() => { server.close(); server.closeAllConnections(); });
    const url = `http://127.0.0.1:${server.address().port}/`;
    const context = await browserFor(t);
    // Every hand-over of shares the worker gives the page, even an empty one.
    await context.addInitScript(() => {
      window.handOvers = 0;
      navigator.serviceWorker.addEventListener('message', ({ data }) => {
        if (data?.type === 'shared') window.handOvers += 1;
      });
    });
    const page = await visit(context, url);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).unregister());
    await page.goto('data:text/html,<title>Share</title>');
    const { action, params: { files: [field] } } = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8')).share_target;
    await page.evaluate(({ target, name }) => {
      const form = document.createElement('form');
      Object.assign(form, { method: 'post', enctype: 'multipart/form-data', action: target });
      form.innerHTML = `<input type="file" name="${name}">`;
      document.body.append(form);
      form.submit();
    }, { target: new URL(action, url).href, name: field.name });
    await page.locator('#share-note:not([hidden])').waitFor();
    assert.equal(await page.locator('h1').textContent(), 'quill2garmin');
    assert.equal(await page.locator('#share-note').textContent(),
      'The shared files did not reach this page, which was not ready for them. Share them again.');
    assert.equal(page.url(), url, 'a reload posts nothing');
    // The worker, registered again, hands over its empty store: the note stays.
    await page.waitForFunction(() => window.handOvers > 0);
    assert.equal(await page.locator('#share-note').isVisible(), true);
    assert.equal(await page.locator('#share-note').textContent(),
      'The shared files did not reach this page, which was not ready for them. Share them again.');
  });
});
