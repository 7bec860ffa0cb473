// The one way a text reaches the screen: t(key, values) looks the key up in
// the catalogue, picks the plural form by values.count and fills each
// {name} with its value, numbers written as the language writes them.
import { entryOf, PSEUDO, speaks } from './languages.js';

/** @typedef {string | Partial<Record<Intl.LDMLPluralRule, string>>} Entry */
/** @typedef {Record<string, Entry>} Catalogue */
/** @typedef {Record<string, string | number>} Values */

/**
 * The code of the language spoken now: the one the page's document is in,
 * its <html lang>, set as the page starts and by its switch. So the page
 * holds its language in one place, the place screen readers read it from.
 * English where there is no page, as when the page is built.
 */
export function language() {
  return globalThis.document?.documentElement.lang || 'en';
}

/**
 * Speaks the language of this code from now on: its texts, its plurals and
 * its way of writing numbers.
 * @param {string} code
 */
export function useLanguage(code) {
  if (!speaks(code)) throw new Error(`the page does not speak "${code}"`);
  document.documentElement.lang = code;
}

// The pseudo-language writes numbers as English does.
function locale() {
  const code = language();
  return code === PSEUDO ? 'en' : code;
}

/**
 * @param {string} key
 * @param {Values} [values]
 * @returns {string}
 */
export function t(key, values = {}) {
  const entry = entryOf(language(), key);
  if (entry === undefined) throw new Error(`the page has no text "${key}"`);
  const text = typeof entry === 'string' ? entry : pluralForm(key, entry, values.count);
  return text.replace(/\{(\w+)\}/g, (_, name) => {
    const value = values[name];
    if (value === undefined) throw new Error(`the text "${key}" needs a value for {${name}}`);
    return typeof value === 'number' ? number(value) : value;
  });
}

/**
 * @param {string} key
 * @param {Partial<Record<Intl.LDMLPluralRule, string>>} forms
 * @param {string | number | undefined} count
 */
function pluralForm(key, forms, count) {
  if (typeof count !== 'number') throw new Error(`the text "${key}" needs a number for {count}`);
  const form = forms[new Intl.PluralRules(locale()).select(count)] ?? forms.other;
  if (form === undefined) throw new Error(`the text "${key}" has no form "other"`);
  return form;
}

/**
 * A number alone, such as a count in a table or on the sketch.
 * @param {number} n
 */
export function number(n) {
  return n.toLocaleString(locale());
}

/**
 * A file's size as the card shows it.
 * @param {number} bytes
 */
export function sizeText(bytes) {
  if (bytes < 1e3) return t('size.bytes', { count: bytes });
  if (bytes < 1e6) return t('size.kB', { value: tenths(bytes / 1e3) });
  return t('size.MB', { value: tenths(bytes / 1e6) });
}

/**
 * A size's tenths, as the card has always shown them: no grouping.
 * @param {number} value
 */
function tenths(value) {
  return value.toLocaleString(locale(), { minimumFractionDigits: 1, maximumFractionDigits: 1, useGrouping: false });
}
