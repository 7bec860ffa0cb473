// The texts of page.html, filled in from the catalogue as the page is built,
// so that the page shows them before any script runs.
import { t } from './text.js';

/** @param {string} text @param {boolean} attribute */
function escaped(text, attribute) {
  const html = text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
  return attribute ? html.replaceAll('"', '&quot;') : html;
}

/**
 * The page's own texts from the catalogue: an element marked data-t="key"
 * gets the text as its content (as markup where the key ends in Html), and
 * data-t-aria-label="key" gives the element its label.
 * @param {string} page
 */
export function filledPage(page) {
  return page
    .replace(
      /(<(\w+)\b[^>]*\sdata-t="([\w.]+)"[^>]*>)(<\/\2>)/g,
      (_, start, _tag, key, end) => `${start}${key.endsWith('Html') ? t(key) : escaped(t(key), false)}${end}`,
    )
    .replace(/\sdata-t-aria-label="([\w.]+)"/g, (marked, key) => ` aria-label="${escaped(t(key), true)}"${marked}`);
}
