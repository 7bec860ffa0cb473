// The languages the page speaks, and which of them a browser asks for.
// Each catalogue is complete and names its own language in itself.
import cs from './cs.js';
import da from './da.js';
import de from './de.js';
import en from './en.js';
import es from './es.js';
import fi from './fi.js';
import fr from './fr.js';
import it from './it.js';
import nb from './nb.js';
import nl from './nl.js';
import pl from './pl.js';
import sv from './sv.js';

/** @typedef {import('./text.js').Catalogue} Catalogue */

/** @type {Record<string, Catalogue>} */
export const CATALOGUES = { cs, da, de, en, es, fi, fr, it, nb, nl, pl, sv };

// The pseudo-language that a browser set to it (as Chromium's own is) gets:
// every text English, marked where it starts and ends, so that a text the
// page shows without the catalogue stands out. It is offered nowhere.
export const PSEUDO = 'en-XA';
export const MARKS = ['⟦', '⟧'];

/** @param {import('./text.js').Entry} entry */
function marked(entry) {
  const mark = (/** @type {string} */ text) => `${MARKS[0]}${text}${MARKS[1]}`;
  return typeof entry === 'string'
    ? mark(entry)
    : Object.fromEntries(Object.entries(entry).map(([form, text]) => [form, mark(text)]));
}

/** Whether the page speaks the language of this code. @param {string} code */
export function speaks(code) {
  return code === PSEUDO || Object.hasOwn(CATALOGUES, code);
}

/**
 * The catalogue of a language this page speaks.
 * @param {string} code
 * @returns {Catalogue}
 */
export function catalogueOf(code) {
  if (code === PSEUDO) return Object.fromEntries(Object.entries(CATALOGUES.en).map(([key, entry]) => [key, marked(entry)]));
  if (!speaks(code)) throw new Error(`the page does not speak "${code}"`);
  return CATALOGUES[code];
}

/**
 * The text of this key in a language this page speaks, or undefined.
 * @param {string} code
 * @param {string} key
 * @returns {import('./text.js').Entry | undefined}
 */
export function entryOf(code, key) {
  const catalogue = code === PSEUDO ? CATALOGUES.en : catalogueOf(code);
  if (!Object.hasOwn(catalogue, key)) return undefined;
  return code === PSEUDO ? marked(catalogue[key]) : catalogue[key];
}

// Tags that ask for a language of the page under another name: Norwegian
// without its written standard, and Nynorsk, whose readers read Bokmål.
/** @type {Record<string, string>} */
const SAME_AS = { no: 'nb', nn: 'nb' };

/**
 * The first of the browser's languages (navigator.languages, most wanted
 * first) that the page speaks, by its language alone: de-AT gets German.
 * English where none is.
 * @param {readonly string[]} wanted
 */
export function bestLanguage(wanted) {
  for (const tag of wanted) {
    if (tag.toLowerCase() === PSEUDO.toLowerCase()) return PSEUDO;
    const language = tag.toLowerCase().split('-')[0];
    const code = SAME_AS[language] ?? language;
    if (Object.hasOwn(CATALOGUES, code)) return code;
  }
  return 'en';
}
