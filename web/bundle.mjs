// Bundles the page's modules into the scripts that assemble.cmake puts
// into the one HTML file, and fills the page's texts in from the catalogue:
//   node bundle.mjs OUT
// writes OUT/page.html, OUT/page.js (the page's script) and OUT/worker.js
// (the converter's worker, which follows the core's module).
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { filledPage } from './i18n/page-texts.js';

const source = dirname(fileURLToPath(import.meta.url));
const [out] = process.argv.slice(2);

/**
 * One script of its modules: classic, as the page opened from disk loads no
 * module, and the workers are made from the page's own text.
 * @param {string} entry
 * @param {Record<string, string>} [define]
 */
async function bundled(entry, define = {}) {
  const { outputFiles } = await build({
    entryPoints: [join(source, entry)],
    bundle: true,
    write: false,
    format: 'iife',
    minify: true,
    legalComments: 'none',
    charset: 'utf8',
    define,
  });
  return outputFiles[0].text;
}

const marked = readFileSync(join(source, 'page.html'), 'utf8');
// A text written in page.html itself would be replaced unseen.
if (/\sdata-t="[\w.]+"[^>]*>[^<]/.test(marked)) throw new Error('page.html has a text marked data-t that is not empty');
const page = filledPage(marked);
const define = {
  READ_AHEAD_SOURCE: JSON.stringify(await bundled('worker/read-ahead.js')),
  BLOB_MAKER_SOURCE: JSON.stringify(await bundled('worker/blob-maker.js')),
};
mkdirSync(out, { recursive: true });
writeFileSync(join(out, 'page.html'), page);
writeFileSync(join(out, 'page.js'), await bundled('page/main.js'));
writeFileSync(join(out, 'worker.js'), await bundled('worker/main.js', define));
