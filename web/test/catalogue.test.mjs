// The catalogue and its one lookup: every key the page's code and page.html
// ask for is there, with the values its placeholders name; plurals and
// numbers are the language's.
//
//   node --test web/test/catalogue.test.mjs

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import en from '../i18n/en.js';
import { filledPage } from '../i18n/page-texts.js';
import { number, sizeText, t } from '../i18n/text.js';

const WEB = join(dirname(fileURLToPath(import.meta.url)), '..');
const sources = ['page', 'worker'].flatMap((folder) =>
  readdirSync(join(WEB, folder))
    .filter((name) => name.endsWith('.js'))
    .map((name) => ({ name: `${folder}/${name}`, text: readFileSync(join(WEB, folder, name), 'utf8') })),
);

describe('the catalogue', () => {
  it('holds every key the code names, and every key of page.html', () => {
    const named = sources.flatMap(({ name, text }) =>
      [...text.matchAll(/\bt\(\s*'([\w.]+)'/g)].map((match) => ({ name, key: match[1] })),
    );
    const page = readFileSync(join(WEB, 'page.html'), 'utf8');
    named.push(...[...page.matchAll(/data-t(?:-[\w-]+)?="([\w.]+)"/g)].map((match) => ({ name: 'page.html', key: match[1] })));
    assert.ok(named.length > 50, 'the keys are found');
    assert.deepEqual(
      named.filter(({ key }) => !(key in en)),
      [],
    );
  });

  it('has an "other" form in every plural, and no placeholder in a form but the count and those of "other"', () => {
    const holders = (text) => new Set([...text.matchAll(/\{(\w+)\}/g)].map((match) => match[1]));
    for (const [key, entry] of Object.entries(en)) {
      if (typeof entry === 'string') continue;
      assert.equal(typeof entry.other, 'string', key);
      const allowed = holders(entry.other).add('count');
      for (const form of Object.values(entry))
        assert.ok(
          [...holders(form)].every((name) => allowed.has(name)),
          key,
        );
    }
  });

  it("fills the page's own texts, escaped but for markup keys", () => {
    const filled = filledPage(
      '<p data-t="page.lead"></p><p data-t="page.privateHtml"></p><ul data-t-aria-label="sketch.legend"></ul>',
    );
    assert.equal(
      filled,
      `<p data-t="page.lead">${en['page.lead']}</p><p data-t="page.privateHtml">${en['page.privateHtml']}</p>` +
        '<ul aria-label="Symbols in the sketch" data-t-aria-label="sketch.legend"></ul>',
    );
  });
});

describe('the lookup', () => {
  it('picks the plural form and writes numbers as English does', () => {
    const cases = [
      ['batch.toDownloads', { count: 1 }, '1 file sent to your downloads'],
      ['batch.toDownloads', { count: 1234 }, '1,234 files sent to your downloads'],
      ['batch.progress', { done: 2, total: 10 }, '2 of 10 done'],
      ['sketch.legendItem', { symbol: 'Flag, Blue', count: 3 }, 'Flag, Blue (3)'],
      ['hint.waypointNamed', { number: 7, name: '{count}' }, 'Waypoint 7 ("{count}")'],
    ];
    for (const [key, values, text] of cases) assert.equal(t(key, values), text, key);
    assert.equal(number(40000), '40,000');
  });

  it('writes sizes in bytes, kB and MB, with one decimal and no grouping', () => {
    assert.deepEqual([1, 999, 1000, 999_949, 1_234_567, 2_500_000_000].map(sizeText), [
      '1 byte',
      '999 bytes',
      '1.0 kB',
      '999.9 kB',
      '1.2 MB',
      '2500.0 MB',
    ]);
  });

  it('fails loudly on a key or a value that is missing', () => {
    assert.throws(() => t('no.such.key'), /no text "no.such.key"/);
    assert.throws(() => t('card.converting'), /needs a value for \{name\}/);
    assert.throws(() => t('batch.toDownloads', {}), /needs a number for \{count\}/);
  });
});
