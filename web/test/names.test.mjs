// The names the page reads from the core's records (a failure's kind, a
// fault, an axis, a stream), checked against the list the core itself gives:
// page-names.json, which the build writes from the same code that names
// them (tests/page_names.cpp). A name the page's scripts compare with, or
// branch on, that the core does not give fails here; the core's own test
// fails when the core's list changes.
//
//   node --test web/test/names.test.mjs   (after the test preset's build)
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const LIST = process.env.Q2G_PAGE_NAMES ?? join(ROOT, 'build-test', 'page-names.json');
const names = JSON.parse(readFileSync(LIST, 'utf8'));

// The page's modules and the worker's, which the build bundles into the page.
const WEB = join(ROOT, 'web');
const scripts = ['page', 'worker'].flatMap((folder) => readdirSync(join(WEB, folder))
  .filter((name) => name.endsWith('.js'))
  .map((name) => ({ name: `${folder}/${name}`, text: readFileSync(join(WEB, folder, name), 'utf8') })));

// Which of the core's lists a field of its record holds names from.
const LISTS_OF_FIELD = {
  failure: ['failure'],
  fault: ['xml-fault', 'number-fault'],
  axis: ['axis'],
  stream: ['stream'],
};

// The text of the block that opens at text[open] ('{'), braces matched.
function block(text, open) {
  let depth = 0;
  for (let at = open; at < text.length; at++) {
    if (text[at] === '{') depth++;
    if (text[at] === '}' && --depth === 0) return text.slice(open, at + 1);
  }
  return text.slice(open);
}

// Every name a script compares one of the record's fields with
// (record.failure === 'xml', waypoint.axis === 'lat') or branches on
// (switch (record.failure) { case 'read': ... }).
function namesUsed({ name: script, text }) {
  const used = [];
  const fieldOf = (expression) => Object.keys(LISTS_OF_FIELD).find((field) => new RegExp(`\\b${field}$`).test(expression));
  for (const match of text.matchAll(/([\w.]+)\s*[!=]==\s*'([^']*)'/g)) {
    const field = fieldOf(match[1]);
    if (field !== undefined) used.push({ script, field, name: match[2] });
  }
  for (const match of text.matchAll(/switch \(([\w.]+)\) \{/g)) {
    const field = fieldOf(match[1]);
    if (field === undefined) continue;
    const body = block(text, match.index + match[0].length - 1);
    for (const label of body.matchAll(/case '([^']*)':/g)) used.push({ script, field, name: label[1] });
  }
  return used;
}

const used = scripts.flatMap(namesUsed);

describe("the names the page reads are the core's", () => {
  it('lists every kind of name', () => {
    for (const list of Object.values(LISTS_OF_FIELD).flat()) {
      assert.ok(Array.isArray(names[list]) && names[list].length > 0, `${list} in ${LIST}`);
    }
  });

  it('finds the page reading each field', () => {
    // Were nothing found, the check below would hold by default.
    for (const field of ['failure', 'fault', 'axis']) {
      assert.ok(used.some((use) => use.field === field), `the page's scripts read ${field}`);
    }
  });

  it('gives every name the page compares with or branches on', () => {
    const unknown = used.filter(({ field, name }) => !LISTS_OF_FIELD[field].some((list) => names[list].includes(name)));
    assert.deepEqual(unknown, [], 'names the core never gives');
  });

  it('gives the failure kinds the page chooses its hints by', () => {
    // The hints name each kind; a kind the page would show no hint for
    // (beside create, whose message says it all) is one it does not know of.
    const hinted = new Set(used.filter((use) => use.field === 'failure').map((use) => use.name));
    assert.deepEqual(names.failure.filter((kind) => !hinted.has(kind) && kind !== 'create'), []);
  });
});
