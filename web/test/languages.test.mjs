// Every language the page speaks is complete: each catalogue has every key
// of the English one and no other, the same placeholders and markup, and
// every plural form its language has; and the page picks the language a
// browser asks for, writing numbers and plurals as that language does.
//
//   node --test web/test/languages.test.mjs

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { bestLanguage, CATALOGUES, catalogueOf, PSEUDO } from '../i18n/languages.js';
import { number, sizeText, t, useLanguage } from '../i18n/text.js';
import { SYMBOL_WORDS, symbolText, TYPES, typeText } from '../i18n/words.js';

// The page holds its language in its document's <html lang>: here a document
// of that alone stands for it.
globalThis.document = { documentElement: { lang: 'en' } };
const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const en = CATALOGUES.en;
const translated = Object.entries(CATALOGUES).filter(([code]) => code !== 'en');

const holders = (text) => new Set([...text.matchAll(/\{(\w+)\}/g)].map((match) => match[1]));
const formsOf = (entry) => (typeof entry === 'string' ? [entry] : Object.values(entry));
const union = (entry) => new Set(formsOf(entry).flatMap((form) => [...holders(form)]));
const tags = (text) => [...text.matchAll(/<[^>]+>/g)].map((match) => match[0]);

// The texts a language writes as English does, by its key: units, and
// words it shares. Any other text the same as English is not translated.
const SHARED = {
  cs: ['size.kB', 'size.MB', 'type.bar'],
  da: ['size.bytes', 'size.kB', 'size.MB', 'summary.waypoints', 'table.one', 'sketch.waypoints', 'hint.waypoint', 'type.bar'],
  de: ['size.kB', 'size.MB', 'summary.track', 'table.name', 'symbol.pizza'],
  es: ['size.kB', 'size.MB', 'summary.waypoints', 'summary.track', 'table.one', 'type.bar'],
  fi: [],
  fr: ['summary.waypoints', 'table.one', 'type.parking'],
  it: ['size.kB', 'size.MB', 'table.one', 'type.bar'],
  nb: ['size.kB', 'size.MB', 'type.bar'],
  nl: [
    'size.bytes',
    'size.kB',
    'size.MB',
    'summary.waypoints',
    'summary.track',
    'table.one',
    'sketch.waypoints',
    'hint.waypoint',
    'type.bar',
  ],
  pl: ['size.kB', 'size.MB', 'type.bar', 'type.parking'],
  sv: ['size.kB', 'size.MB', 'type.bar', 'type.pass'],
};

// What each language's catalogue lacks or has wrong, as a person adding a
// language would want it listed.
function faults(code, catalogue) {
  const found = [];
  const words = (entry) => JSON.stringify(entry).replace(/\{\w+\}/g, '');
  for (const [key, english] of Object.entries(en)) {
    const same = JSON.stringify(catalogue[key]) === JSON.stringify(english) && /\p{L}/u.test(words(english));
    if (same && !(SHARED[code] ?? []).includes(key)) found.push(`${key}: still English`);
  }
  const categories = new Intl.PluralRules(code).resolvedOptions().pluralCategories.slice().sort();
  for (const key of Object.keys(en)) if (!(key in catalogue)) found.push(`${key}: missing`);
  for (const key of Object.keys(catalogue)) if (!(key in en)) found.push(`${key}: not a key of en.js`);
  for (const [key, english] of Object.entries(en)) {
    const entry = catalogue[key];
    if (entry === undefined) continue;
    const wanted = union(english);
    // A text with a count may take plural forms where English needs none.
    const plural = typeof entry !== 'string';
    if (typeof english !== 'string' && !plural) found.push(`${key}: needs the plural forms ${categories.join(', ')}`);
    if (plural && typeof english === 'string' && !wanted.has('count'))
      found.push(`${key}: has plural forms but no count to choose them by`);
    if (plural && Object.keys(entry).sort().join() !== categories.join()) {
      found.push(`${key}: has the forms ${Object.keys(entry).sort().join(', ')}, not ${categories.join(', ')}`);
    }
    for (const [form, text] of plural ? Object.entries(entry) : [['', entry]]) {
      const has = holders(text);
      for (const name of has)
        if (!wanted.has(name)) found.push(`${key}${form && ` (${form})`}: {${name}} is no placeholder of en.js`);
      // The count may go unsaid where one is meant, as English says "A file".
      for (const name of wanted) {
        if (!has.has(name) && !(name === 'count' && form === 'one')) found.push(`${key}${form && ` (${form})`}: lacks {${name}}`);
      }
      const markup = key.endsWith('Html') ? tags(formsOf(english)[0]).join('') : '';
      if (tags(text).join('') !== markup) found.push(`${key}${form && ` (${form})`}: markup differs from en.js`);
      if (text.trim() === '') found.push(`${key}${form && ` (${form})`}: empty`);
    }
  }
  return found;
}

describe('every catalogue', () => {
  after(() => useLanguage('en'));

  it('has every key of English, its placeholders and markup, and each plural form of its language', () => {
    for (const [code, catalogue] of translated) assert.deepEqual(faults(code, catalogue), [], code);
  });

  it('finds what a catalogue lacks or has wrong', () => {
    const broken = { ...CATALOGUES.de, 'no.such.key': 'x', 'card.converting': 'Umwandlung' };
    delete broken['card.waiting'];
    Object.assign(broken, {
      'page.privateHtml': 'Deine Dateien bleiben hier.',
      'card.programMessage': CATALOGUES.en['card.programMessage'],
      'size.bytes': '{count} Byte',
      'batch.progress': { one: '{done} von {total}', other: '{done} von {total}' },
      'batch.toDownloads': { one: '{count} Datei', other: '{count} Dateien in {folder}' },
      'batch.folderRefused': { other: '{count} Dateien nicht im Ordner' },
    });
    assert.deepEqual(faults('de', broken).sort(), [
      'batch.folderRefused: has the forms other, not one, other',
      'batch.progress: has plural forms but no count to choose them by',
      'batch.toDownloads (other): {folder} is no placeholder of en.js',
      'card.converting: lacks {name}',
      'card.programMessage: still English',
      'card.waiting: missing',
      'no.such.key: not a key of en.js',
      'page.privateHtml: markup differs from en.js',
      'size.bytes: needs the plural forms one, other',
    ]);
  });

  it('names its language in itself, each differently', () => {
    const names = Object.values(CATALOGUES).map((catalogue) => catalogue['language.name']);
    assert.deepEqual(names, [
      'Čeština',
      'Dansk',
      'Deutsch',
      'English',
      'Español',
      'Suomi',
      'Français',
      'Italiano',
      'Norsk bokmål',
      'Nederlands',
      'Polski',
      'Svenska',
    ]);
  });

  it('has words for each symbol the converter writes and each type it knows', () => {
    const table = readFileSync(join(ROOT, 'src', 'garmin.cpp'), 'utf8');
    const rows = [...table.matchAll(/\{"(\w*)", "([^"]+)"\}/g)].map(([, type, symbol]) => ({ type, symbol }));
    const fallback = table.match(/kDefaultSymbol = "([^"]+)"/)[1];
    assert.ok(rows.length >= 7, 'the symbol table is found');
    assert.deepEqual(Object.keys(SYMBOL_WORDS).sort(), [...rows.map(({ symbol }) => symbol), fallback].sort());
    assert.deepEqual(TYPES.slice().sort(), rows.map(({ type }) => type).sort());
  });
});

describe('choosing the language', () => {
  it("takes the first of the browser's languages the page speaks, by its language alone, else English", () => {
    const cases = [
      [['de-DE', 'en'], 'de'],
      [['de-AT'], 'de'],
      [['pt-BR', 'fr-CH', 'de'], 'fr'],
      [['nb-NO'], 'nb'],
      [['no'], 'nb'],
      [['nn-NO', 'en'], 'nb'],
      [['FI'], 'fi'],
      [['en-GB', 'de'], 'en'],
      [['pt', 'ja'], 'en'],
      [[], 'en'],
      [['constructor'], 'en'],
      [['en-XA', 'de'], PSEUDO],
    ];
    for (const [wanted, code] of cases) assert.equal(bestLanguage(wanted), code, wanted.join());
  });

  it('marks every text of the pseudo-language at its start and end, and nothing else', () => {
    const pseudo = catalogueOf(PSEUDO);
    assert.deepEqual(Object.keys(pseudo), Object.keys(en));
    assert.equal(pseudo['card.waiting'], '⟦Waiting…⟧');
    assert.deepEqual(pseudo['size.bytes'], { one: '⟦{count} byte⟧', other: '⟦{count} bytes⟧' });
    assert.throws(() => catalogueOf('xx'), /does not speak "xx"/);
  });
});

describe("a language's words", () => {
  after(() => useLanguage('en'));

  it('writes numbers, sizes and plurals as the language does', () => {
    const cases = [
      ['de', () => number(582497), '582.497'],
      ['de', () => sizeText(1_234_567), '1,2 MB'],
      ['de', () => t('batch.toDownloads', { count: 1 }), '1 Datei an deine Downloads geschickt'],
      ['fr', () => number(582497), '582\u202f497'],
      [
        'fr',
        () => t('batch.toDownloads', { count: 1_000_000 }),
        '1\u202f000\u202f000 de fichiers envoyés vers vos téléchargements',
      ],
      [
        'pl',
        () => [1, 2, 5, 22].map((count) => t('batch.toDownloads', { count })).join(' | '),
        'Wysłano do pobranych: 1 plik | Wysłano do pobranych: 2 pliki | Wysłano do pobranych: 5 plików | Wysłano do pobranych: 22 pliki',
      ],
      [
        'cs',
        () => [1, 3, 5].map((count) => t('sketch.waypoints', { count })).join(' | '),
        '1 trasový bod | 3 trasové body | 5 trasových bodů',
      ],
      ['fi', () => sizeText(999_949), '999,9 kt'],
      ['en', () => number(582497), '582,497'],
    ];
    for (const [code, said, text] of cases) {
      useLanguage(code);
      assert.equal(said(), text, code);
    }
  });

  it("keeps Garmin's symbols and Quillfen's types as written, with the language's words beside them where they differ", () => {
    const cases = [
      ['de', 'Tree Stand', 'salt_lick', 'Tree Stand · Hochsitz', 'salt_lick · Salzlecke'],
      ['de', 'Pizza', 'camera', 'Pizza', 'camera'],
      ['fr', 'Blind', 'gathering_place', 'Blind · affût', 'gathering_place · rendez-vous de chasse'],
      ['sv', 'Flag, Blue', 'pass', 'Flag, Blue · blå flagga', 'pass'],
      ['en', 'Square, Blue', 'food_place', 'Square, Blue', 'food_place'],
    ];
    for (const [code, symbol, type, symbolShown, typeShown] of cases) {
      useLanguage(code);
      assert.deepEqual([symbolText(symbol), typeText(type)], [symbolShown, typeShown], code);
    }
  });
});
