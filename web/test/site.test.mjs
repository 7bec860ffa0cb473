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

import { EXAMPLE, GOLDEN, PAGE, ROOT, SITE, TIMESTAMP, launchProfile } from './browser.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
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

describe('the site', () => {
  it('holds its files and nothing else, and installs by Chromium\'s rules with a policy that lets nothing in', async (t) => {
    assert.deepEqual(readdirSync(SITE).sort(),
      ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'index.html', 'manifest.webmanifest', 'sw.js']);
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
    assert.deepEqual([...new Set(asked)], ['/', '/icon-192.png', '/icon-512.png', '/icon-maskable-512.png',
      '/index.html', '/manifest.webmanifest', '/sw.js']);
  });

  it('opens and converts with the server gone and the network off, after the first visit', async (t) => {
    const { url, stop } = await serve(t, SITE);
    const context = await browserFor(t);
    let page = await visit(context, url);
    stop();
    await context.setOffline(true);
    await page.reload();
    await page.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();
    const saving = page.waitForEvent('download');
    await page.setInputFiles('#files', EXAMPLE);
    assert.equal(await savedBytes(await saving), readFileSync(GOLDEN, 'latin1'));
    // A page opened afresh, as a phone opens the installed app.
    await page.close();
    page = await context.newPage();
    await page.goto(url);
    assert.equal(await page.locator('h1').textContent(), 'quill2garmin');
  });

  it('takes a new build in place of the old one when the person asks, once no file is being converted, with a cache of the new version only', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'q2g-site-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    cpSync(SITE, folder, { recursive: true });
    const { url } = await serve(t, folder);
    const context = await browserFor(t);
    const page = await visit(context, url);
    const caches = () => page.evaluate(async () => (await caches.keys()).filter((name) => name !== 'quill2garmin-shared'));
    const [old] = await caches();

    // The next build: one byte more in the page, made by the build's own step.
    const index = join(tmpdir(), `q2g-index-${process.pid}.html`);
    t.after(() => rmSync(index, { force: true }));
    writeFileSync(index, `${readFileSync(join(SITE, 'index.html'), 'utf8')}\n`);
    const build = spawnSync('cmake', [`-DSOURCE=${join(ROOT, 'web')}`, `-DINDEX=${index}`, `-DICONS=${SITE}`,
      `-DOUT=${folder}`, '-P', join(ROOT, 'web', 'site.cmake')], { encoding: 'utf8' });
    assert.equal(build.status, 0, build.stderr);
    assert.notEqual(readFileSync(join(folder, 'sw.js'), 'utf8'), readFileSync(join(SITE, 'sw.js'), 'utf8'));

    await page.reload();
    await page.locator('#app-status-text', { hasText: 'A newer version of this page is ready.' }).waitFor();
    assert.ok((await caches()).includes(old), 'the old version stays until asked');

    // Asked for while a file is being converted (held back from the
    // converter until the test lets it go), the new version comes only
    // after the file is saved.
    await page.evaluate(() => {
      window.held = [];
      const send = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function hold(...message) {
        window.held.push(() => send.apply(this, message));
      };
    });
    const events = [];
    page.on('download', () => events.push('saved'));
    const reloaded = page.waitForEvent('load').then(() => events.push('reloaded'));
    await page.setInputFiles('#files', EXAMPLE);
    await page.click('#update');
    await page.waitForTimeout(1000);
    assert.deepEqual(events, []);
    assert.equal(await page.locator('#app-status-text').textContent(),
      'The newer version starts when the files now being converted are done.');
    await page.evaluate(() => window.held.forEach((send) => send()));
    await reloaded;
    assert.deepEqual(events, ['saved', 'reloaded']);
    await page.waitForFunction((before) => caches.keys().then((names) =>
      names.length === 1 && names[0] !== before), old);
    const [now] = await caches();
    assert.match(now, /^quill2garmin-[0-9a-f]{16}$/);
    assert.ok(readFileSync(join(folder, 'sw.js'), 'utf8').includes(now.slice('quill2garmin-'.length)));
  });

  it('converts files shared in and files the installed app opens, as if they were dropped', async (t) => {
    const { url, requests } = await serve(t, SITE);
    const context = await browserFor(t);
    const page = await visit(context, url);
    const manifest = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8'));
    const { action, params: { files: [field] } } = manifest.share_target;

    // What a phone's share sheet sends: a form posted to the share action.
    const share = async (files) => {
      await page.evaluate(({ action, name }) => {
        const form = document.createElement('form');
        Object.assign(form, { method: 'post', enctype: 'multipart/form-data', action });
        form.innerHTML = `<input type="file" name="${name}" multiple>`;
        form.id = 'share-form';
        document.body.append(form);
      }, { action, name: field.name });
      if (files.length > 0) await page.setInputFiles('#share-form input', files);
      const answered = page.waitForResponse(new URL(action, url).href);
      const arrived = page.waitForURL(url);
      await page.evaluate(() => document.getElementById('share-form').submit());
      // Answered by the worker at once with a redirect, so a reload never posts again.
      const answer = await answered;
      assert.equal(answer.status(), 303);
      assert.equal(answer.fromServiceWorker(), true);
      await arrived;
    };
    const downloads = [];
    page.on('download', (download) => downloads.push(download));
    await share([
      { name: 'quillfen-export.gpx', mimeType: 'application/octet-stream', buffer: readFileSync(EXAMPLE) },
      { name: 'photo.gpx', mimeType: 'application/octet-stream', buffer: Buffer.from('\x89PNG\r\n\x1a\n\0\0\0\rIHDR', 'latin1') },
    ]);
    await page.waitForFunction(() => document.querySelectorAll('.result .lines .line').length === 2);
    assert.deepEqual(await page.locator('.file-name').allTextContents(), ['photo.gpx', 'quillfen-export.gpx']);
    assert.equal(await page.locator('.result.failed .hint').textContent(),
      'This is a PNG picture, not a GPX file. Choose the GPX file Quillfen exported.');
    await page.waitForFunction(() => document.querySelectorAll('.download a[href]').length === 1);
    while (downloads.length < 1) await page.waitForTimeout(50);
    assert.equal(await savedBytes(downloads[0]), readFileSync(GOLDEN, 'latin1'));
    assert.deepEqual(requests.filter((r) => !r.startsWith('GET ')), [], 'the worker answered the post itself');

    // A reload neither posts again nor converts the files again.
    await page.reload();
    await page.locator('#app-status-text', { hasText: 'Ready offline' }).waitFor();
    await page.waitForTimeout(500);
    assert.equal(await page.locator('.result').count(), 0);

    await share([]);
    await page.locator('#share-note:not([hidden])').waitFor();
    assert.equal(await page.locator('#share-note').textContent(),
      'The share held no file to convert. Share the GPX file Quillfen exported.');

    // A GPX file opened with the installed app comes through the launch queue.
    await context.addInitScript(() => {
      const queue = { setConsumer(consumer) { window.launched = consumer; } };
      Object.defineProperty(window, 'launchQueue', { value: queue, configurable: true });
    });
    await page.reload();
    await page.evaluate(async (text) => {
      const root = await navigator.storage.getDirectory();
      const handle = await root.getFileHandle('opened.gpx', { create: true });
      const writable = await handle.createWritable();
      await writable.write(text);
      await writable.close();
      window.launched({ files: [handle] });
    }, readFileSync(EXAMPLE, 'utf8'));
    await page.waitForFunction(() => document.querySelectorAll('.result .lines .line').length === 1);
    assert.match(await page.locator('.result .line').textContent(), /^Wrote file .*-garminified-opened\.gpx$/);
  });
});
