// Takes docs/web.png and docs/web-phone.png: the page after converting the
// bundled example, in a laptop screen's window and on a phone.
//   node web/test/screenshot.mjs
import { join } from 'node:path';

import { ROOT, launch, openPage } from './browser.mjs';

const SHOTS = [
  { path: join(ROOT, 'docs', 'web.png'), viewport: { width: 900, height: 1000 } },
  { path: join(ROOT, 'docs', 'web-phone.png'), viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
];

const browser = await launch();
try {
  for (const { path, ...options } of SHOTS) {
    const { page, context } = await openPage(browser, options);
    const saved = page.waitForEvent('download');
    await page.setInputFiles('#files', join(ROOT, 'examples', 'quillfen-export.gpx'));
    await saved;
    await page.waitForSelector('.summary:not([hidden])');
    await page.waitForFunction(() => document.querySelector('.picture .labels').childElementCount > 0);
    await page.screenshot({ path, fullPage: true });
    await context.close();
  }
} finally {
  await browser.close();
}
