// Takes docs/web.png: the page after converting the bundled example, at the
// size of a laptop screen's window.
//   node web/test/screenshot.mjs
import { join } from 'node:path';

import { ROOT, launch, openPage } from './browser.mjs';

const browser = await launch();
try {
  const { page } = await openPage(browser, { viewport: { width: 900, height: 1000 } });
  const saved = page.waitForEvent('download');
  await page.setInputFiles('#files', join(ROOT, 'examples', 'quillfen-export.gpx'));
  await saved;
  await page.waitForSelector('.summary:not([hidden])');
  await page.screenshot({ path: join(ROOT, 'docs', 'web.png'), fullPage: true });
} finally {
  await browser.close();
}
