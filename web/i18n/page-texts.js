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

/**
 * The same texts filled in on the page itself, in the language spoken now,
 * in those elements of root that still is true of (all, unless said).
 * @param {ParentNode} root
 * @param {(element: HTMLElement, key: string) => boolean} [still]
 */
export function fillTexts(root, still = () => true) {
  for (const element of /** @type {NodeListOf<HTMLElement>} */ (root.querySelectorAll('[data-t]'))) {
    const key = /** @type {string} */ (element.dataset.t);
    if (!still(element, key)) continue;
    if (key.endsWith('Html')) element.innerHTML = t(key);
    else element.textContent = t(key);
  }
  for (const element of /** @type {NodeListOf<HTMLElement>} */ (root.querySelectorAll('[data-t-aria-label]'))) {
    const key = /** @type {string} */ (element.dataset.tAriaLabel);
    if (still(element, key)) element.setAttribute('aria-label', t(key));
  }
}
