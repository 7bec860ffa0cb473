// The system's Chromium, headless and cut off from the network, opening the
// page from disk as a user does, or the site over this machine's own server.
// Shared by the page and site tests, the screenshot and the benchmark.
import { chromium } from 'playwright-core';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const PAGE = process.env.Q2G_PAGE ?? join(ROOT, 'build-web', 'quill2garmin.html');
export const PAGE_URL = pathToFileURL(PAGE).href;
// The bundled example, the program's output for it, and the times of a
// conversion in an output, which differ from run to run.
export const EXAMPLE = join(ROOT, 'examples', 'quillfen-export.gpx');
export const GOLDEN = join(ROOT, 'tests', 'golden', 'quillfen-export.out.gpx');
export const TIMESTAMP = /\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ/g;
export const SITE = process.env.Q2G_SITE ?? join(ROOT, 'build-web', 'site');
const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

// Without the background flags Chromium keeps calling out to the network
// it does not have. Playwright gives each launch a fresh profile.
const FLAGS = [
  '--no-sandbox',  // CI runs as root
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export async function launch() {
  if (!existsSync(PAGE)) throw new Error(`${PAGE} is missing: build it with cmake --workflow --preset web`);
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: FLAGS });
}

// A browser with a profile kept in a folder, as an installed app needs: a
// fresh context is private, and Chromium installs nothing from one.
export async function launchProfile(folder, options = {}) {
  if (!existsSync(join(SITE, 'index.html'))) throw new Error(`${SITE} is missing: build it with cmake --workflow --preset web`);
  return chromium.launchPersistentContext(folder, {
    executablePath: CHROMIUM, headless: true, args: FLAGS, acceptDownloads: true, locale: 'en-US', ...options,
  });
}

// A page of a fresh offline context, opened on the web page, recording
// every request it makes.
export async function openPage(browser, options = {}) {
  // English unless a test asks for another language: the machine's own
  // must not choose the page's.
  const context = await browser.newContext({ acceptDownloads: true, offline: true, locale: 'en-US', ...options });
  const page = await context.newPage();
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  await page.goto(PAGE_URL);
  return { context, page, requests };
}

// Holds every message the page sends its converter until the function
// answered is called: a file stays "being converted" for as long as a test
// needs. Called with { holding: true }, it keeps holding what comes after.
export async function holdWorker(page) {
  await page.evaluate(() => {
    const send = Worker.prototype.postMessage;
    const held = [];
    Worker.prototype.postMessage = function hold(...message) {
      held.push(() => send.apply(this, message));
    };
    window.releaseWorker = (holding) => {
      if (!holding) Worker.prototype.postMessage = send;
      held.splice(0).forEach((sendHeld) => sendHeld());
    };
  });
  return ({ holding = false } = {}) => page.evaluate((keep) => window.releaseWorker(keep), holding);
}
