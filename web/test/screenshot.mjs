// Takes the page's pictures after converting the bundled example:
// docs/web.png and docs/web-phone.png, in a laptop's window and on a phone,
// and docs/screenshots/app-narrow.png and app-wide.png, the installed app as
// its manifest shows it in the install prompt. (The page tests take the
// screenshots of a batch, and the languages' tests those in German and
// Finnish: Q2G_SHOTS=docs/screenshots node --test ...)
//   node web/test/screenshot.mjs
import { join } from 'node:path';

import { EXAMPLE, ROOT, launch, openPage } from './browser.mjs';

const SHOTS = join(ROOT, 'docs', 'screenshots');
const PHONE = { hasTouch: true, isMobile: true };
const ONE_FILE = [
  { path: join(ROOT, 'docs', 'web.png'), viewport: { width: 900, height: 1000 }, fullPage: true },
  { path: join(ROOT, 'docs', 'web-phone.png'), viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, ...PHONE, fullPage: true },
  { path: join(SHOTS, 'app-narrow.png'), viewport: { width: 390, height: 844 }, ...PHONE },
  { path: join(SHOTS, 'app-wide.png'), viewport: { width: 1280, height: 800 } },
];
const browser = await launch();
try {
  for (const { path, fullPage = false, ...options } of ONE_FILE) {
    const { page, context } = await openPage(browser, options);
    const saved = page.waitForEvent('download');
    await page.setInputFiles('#files', EXAMPLE);
    await saved;
    await page.waitForSelector('.summary:not([hidden])');
    await page.waitForFunction(() => document.querySelector('.picture .labels').childElementCount > 0);
    await page.screenshot({ path, fullPage });
    await context.close();
  }
} finally {
  await browser.close();
}
