// The one way a text reaches the screen: t(key, values) looks the key up in
// the catalogue, picks the plural form by values.count and fills each
// {name} with its value, numbers written as the language writes them.
import en from './en.js';

/** @typedef {string | Partial<Record<Intl.LDMLPluralRule, string>>} Entry */
/** @typedef {Record<string, string | number>} Values */

// The names, types and messages around the numbers are English too, so the
// numbers are written as English writes them, whatever the browser's language.
const LOCALE = 'en-US';
/** @type {Record<string, Entry>} */
const catalogue = en;
const plurals = new Intl.PluralRules(LOCALE);
const numbers = new Intl.NumberFormat(LOCALE);
// A size's tenths, as the card has always shown them: no grouping.
const tenths = new Intl.NumberFormat(LOCALE, { minimumFractionDigits: 1, maximumFractionDigits: 1, useGrouping: false });

/**
 * @param {string} key
 * @param {Values} [values]
 * @returns {string}
 */
export function t(key, values = {}) {
  const entry = catalogue[key];
  if (entry === undefined) throw new Error(`the page has no text "${key}"`);
  const text = typeof entry === 'string' ? entry : pluralForm(key, entry, values.count);
  return text.replace(/\{(\w+)\}/g, (_, name) => {
    const value = values[name];
    if (value === undefined) throw new Error(`the text "${key}" needs a value for {${name}}`);
    return typeof value === 'number' ? numbers.format(value) : value;
  });
}

/**
 * @param {string} key
 * @param {Partial<Record<Intl.LDMLPluralRule, string>>} forms
 * @param {string | number | undefined} count
 */
function pluralForm(key, forms, count) {
  if (typeof count !== 'number') throw new Error(`the text "${key}" needs a number for {count}`);
  const form = forms[plurals.select(count)] ?? forms.other;
  if (form === undefined) throw new Error(`the text "${key}" has no form "other"`);
  return form;
}

/**
 * A number alone, such as a count in a table or on the sketch.
 * @param {number} n
 */
export function number(n) {
  return numbers.format(n);
}

/**
 * A file's size as the card shows it.
 * @param {number} bytes
 */
export function sizeText(bytes) {
  if (bytes < 1e3) return t('size.bytes', { count: bytes });
  if (bytes < 1e6) return t('size.kB', { value: tenths.format(bytes / 1e3) });
  return t('size.MB', { value: tenths.format(bytes / 1e6) });
}

/**
 * Every key of the catalogue, for the page's texts filled in at build time.
 * @returns {Record<string, Entry>}
 */
export function entries() {
  return catalogue;
}
