// The page's language: the one chosen on this device, else the best match
// of the browser's languages, else English; and the switch that names each
// language in itself.
import { bestLanguage, CATALOGUES, speaks } from '../i18n/languages.js';
import { fillTexts } from '../i18n/page-texts.js';
import { language, t, useLanguage } from '../i18n/text.js';

// Where the choice is kept: this browser's storage for the page, which a
// page opened from disk has too. A browser that keeps nothing asks again.
const CHOSEN = 'quill2garmin.language';

// The notes the page draws outside the cards, with texts of the catalogue
// but none of their own in page.html: each keeps the language it was drawn
// in until it is drawn again.
const NOTES = '#app-status-text, #share-note, #folder-name';

function chosenHere() {
  try {
    return localStorage.getItem(CHOSEN);
  } catch {
    return null;
  }
}

/**
 * Whether the choice is kept: a page loaded again speaks it.
 * @param {string} code
 */
function keepChoice(code) {
  try {
    localStorage.setItem(CHOSEN, code);
    return true;
  } catch {
    // Storage refused: the choice holds until the page is closed.
    return false;
  }
}

/**
 * The page's own texts, and those of the card each file gets, in the
 * language now spoken: those elements of the page that still is true of.
 * @param {(element: HTMLElement, key: string) => boolean} [still]
 */
function speak(still) {
  fillTexts(document, still);
  for (const template of document.querySelectorAll('template')) fillTexts(template.content);
}

/**
 * Whether an element shows its text from the catalogue as the page was
 * built, and is no file's: the page may have put another there since (a
 * folder chosen, a card's outcome).
 * @param {HTMLElement} element
 * @param {string} key
 */
function showsItsOwnText(element, key) {
  return element.closest('#results') === null && (key.endsWith('Html') || element.textContent === t(key));
}

/** Speaks the chosen language, or the browser's; to call before any text is drawn. */
export function chooseLanguage() {
  const chosen = chosenHere();
  useLanguage(chosen !== null && speaks(chosen) ? chosen : bestLanguage(navigator.languages));
  speak();
}

/**
 * The switch. Another language is spoken at once: the page is loaded again
 * in it where the choice is kept and nothing would be lost (canReload),
 * else the page's own texts and what is drawn from then on change, and
 * spoken is told of the language before, which what is drawn for good keeps.
 * @param {() => boolean} canReload
 * @param {(before: string) => void} spoken
 */
export function offerLanguages(canReload, spoken) {
  const select = /** @type {HTMLSelectElement} */ (document.getElementById('language'));
  const names = Object.entries(CATALOGUES).map(([code, catalogue]) => ({
    code,
    name: /** @type {string} */ (catalogue['language.name']),
  }));
  const collator = new Intl.Collator('en');
  names.sort((a, b) => collator.compare(a.name, b.name));
  // A language the switch does not offer (the pseudo-language) is shown as spoken.
  if (!Object.hasOwn(CATALOGUES, language())) names.unshift({ code: language(), name: t('language.name') });
  select.replaceChildren(
    ...names.map(({ code, name }) => {
      const option = new Option(name, code, false, code === language());
      option.lang = code;
      return option;
    }),
  );
  select.addEventListener('change', () => {
    const before = language();
    // Loaded again, a page whose choice was not kept would speak the browser's language.
    if (keepChoice(select.value) && canReload()) {
      window.location.reload();
      return;
    }
    const own = new Set(
      /** @type {HTMLElement[]} */ ([...document.querySelectorAll('[data-t], [data-t-aria-label]')]).filter((element) =>
        showsItsOwnText(element, element.dataset.t ?? element.dataset.tAriaLabel ?? ''),
      ),
    );
    for (const note of /** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll(NOTES))) {
      if (note.textContent !== '' && !note.hasAttribute('lang')) note.lang = before;
    }
    useLanguage(select.value);
    speak((element) => own.has(element));
    spoken(before);
  });
}
