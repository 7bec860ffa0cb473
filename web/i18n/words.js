// Garmin's symbol names and Quillfen's types stay as the file and the
// export write them, so that a person finds them there; the language's own
// words go beside them where it has other words.
import { t } from './text.js';

// The symbols the converter writes, and the types it knows, each with the
// key of its words in the catalogues.
/** @type {Record<string, string>} */
export const SYMBOL_WORDS = {
  'Toll Booth': 'symbol.tollBooth',
  Blind: 'symbol.blind',
  'Tree Stand': 'symbol.treeStand',
  'Parking Area': 'symbol.parkingArea',
  'Square, Blue': 'symbol.squareBlue',
  Pizza: 'symbol.pizza',
  Campground: 'symbol.campground',
  'Flag, Blue': 'symbol.flagBlue',
};
export const TYPES = ['bar', 'pass', 'tower', 'parking', 'salt_lick', 'food_place', 'gathering_place'];

/** @param {string} text */
function plain(text) {
  return text
    .toLowerCase()
    .replace(/[\s_]+/g, ' ')
    .trim();
}

/**
 * @param {string} name
 * @param {string | undefined} key
 */
function withWords(name, key) {
  if (key === undefined) return name;
  const words = t(key);
  return plain(words) === plain(name) ? name : t('words.beside', { name, words });
}

/** A Garmin symbol as the file names it, with the language's words: "Tree Stand · Hochsitz". @param {string} symbol */
export function symbolText(symbol) {
  return withWords(symbol, Object.hasOwn(SYMBOL_WORDS, symbol) ? SYMBOL_WORDS[symbol] : undefined);
}

/** A Quillfen type as the export names it, with a plain label: "salt_lick · Salzlecke". @param {string} type */
export function typeText(type) {
  return withWords(type, TYPES.includes(type) ? `type.${type}` : undefined);
}
