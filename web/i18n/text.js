// The one way a text reaches the screen: t(key, values) looks the key up in
// the catalogue, picks the plural form by values.count and fills each
// {name} with its value, numbers written as the language writes them.
import { PSEUDO, catalogueOf } from './languages.js';

/** @typedef {string | Partial<Record<Intl.LDMLPluralRule, string>>} Entry */
/** @typedef {Record<string, Entry>} Catalogue */
/** @typedef {Record<string, string | number>} Values */

/** @param {string} code */
function speaking(code) {
  // The pseudo-language writes numbers as English does.
  const locale = code === PSEUDO ? 'en' : code;
  return {
    code,
    catalogue: catalogueOf(code),
    plurals: new Intl.PluralRules(locale),
    numbers: new Intl.NumberFormat(locale),
    // A size's tenths, as the card has always shown them: no grouping.
    tenths: new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1, useGrouping: false }),
  };
}

// The page's one language at a time, chosen as it starts and by its switch;
// English until then, as the page is built.
let current = speaking('en');

/**
 * Speaks the language of this code from now on: its texts, its plurals and
 * its way of writing numbers.
 * @param {string} code
 */
export function useLanguage(code) {
  current = speaking(code);
}

/** The code of the language spoken now. */
export function language() {
  return current.code;
}

/**
 * @param {string} key
 * @param {Values} [values]
 * @returns {string}
 */
export function t(key, values = {}) {
  const entry = current.catalogue[key];
  if (entry === undefined) throw new Error(`the page has no text "${key}"`);
  const text = typeof entry === 'string' ? entry : pluralForm(key, entry, values.count);
  return text.replace(/\{(\w+)\}/g, (_, name) => {
    const value = values[name];
    if (value === undefined) throw new Error(`the text "${key}" needs a value for {${name}}`);
    return typeof value === 'number' ? current.numbers.format(value) : value;
  });
}

/**
 * @param {string} key
 * @param {Partial<Record<Intl.LDMLPluralRule, string>>} forms
 * @param {string | number | undefined} count
 */
function pluralForm(key, forms, count) {
  if (typeof count !== 'number') throw new Error(`the text "${key}" needs a number for {count}`);
  const form = forms[current.plurals.select(count)] ?? forms.other;
  if (form === undefined) throw new Error(`the text "${key}" has no form "other"`);
  return form;
}

/**
 * A number alone, such as a count in a table or on the sketch.
 * @param {number} n
 */
export function number(n) {
  return current.numbers.format(n);
}

/**
 * A file's size as the card shows it.
 * @param {number} bytes
 */
export function sizeText(bytes) {
  if (bytes < 1e3) return t('size.bytes', { count: bytes });
  if (bytes < 1e6) return t('size.kB', { value: current.tenths.format(bytes / 1e3) });
  return t('size.MB', { value: current.tenths.format(bytes / 1e6) });
}

/**
 * Every key of the catalogue spoken now.
 * @returns {Catalogue}
 */
export function entries() {
  return current.catalogue;
}
