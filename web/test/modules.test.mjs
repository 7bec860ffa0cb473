// How the page's modules hang together, read from their text: they import
// downward only, and none holds state or does anything at its top level but
// the entries, which start the page and the workers.
//
//   node --test web/test/modules.test.mjs

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, normalize } from 'node:path';
import { describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

const WEB = join(dirname(fileURLToPath(import.meta.url)), '..');
const FOLDERS = ['page', 'worker', 'i18n'];
// The scripts a bundle starts from, or a worker is made of.
const ENTRIES = new Set(['page/main.js', 'worker/main.js', 'worker/read-ahead.js', 'worker/blob-maker.js']);

// Read at the line's start, where a module's own statements stand: a
// variable is state; an object made by new, but for the language's
// formatters, may be; a call, or an assignment, is work done on import.
const FAULTS = [
  /^(export )?(let|var) /,
  /^(export )?const \w+ = new (?!Intl\.)/,
  /^(export )?const \w+ = [\w.]*\(/,
  /^(export )?const \w+ = [[{'"`].*[\]}'"`]\.\w+\(/,
  /^[\]})]+\.\w+\(/,
  /^(new|await|void) /,
  /^\(/,
  /^export default (?!\{)[\w.]+\(/,
  /^[\w.]+\s*(\(|=[^=>]|\[)/,
];

const modules = new Map(
  FOLDERS.flatMap((folder) =>
    readdirSync(join(WEB, folder))
      .filter((name) => name.endsWith('.js'))
      .map((name) => [`${folder}/${name}`, readFileSync(join(WEB, folder, name), 'utf8')]),
  ),
);

// Every module a module loads: imported, imported for its work alone, or
// whose names it exports again.
function importsOf(name, text) {
  return [...text.matchAll(/^(?:import|export) (?:[^;]*? from )?'(\.[^']+)';/gms)].map((match) =>
    normalize(join(dirname(name), match[1])),
  );
}

describe('the modules', () => {
  it('import one another downward only: no cycle', () => {
    const graph = new Map([...modules].map(([name, text]) => [name, importsOf(name, text)]));
    assert.ok(graph.get('page/app.js').length > 5, 'the imports are found');
    for (const [name, imported] of graph) {
      for (const other of imported) assert.ok(graph.has(other), `${name} imports ${other}, which is not a module`);
    }
    const done = new Set();
    const visit = (name, path) => {
      assert.ok(!path.includes(name), `a cycle: ${[...path, name].join(' → ')}`);
      if (done.has(name)) return;
      for (const other of graph.get(name)) visit(other, [...path, name]);
      done.add(name);
    };
    for (const name of graph.keys()) visit(name, []);
  });

  it('hold no state and do nothing at their top level, but the entries', () => {
    for (const [name, text] of modules) {
      if (ENTRIES.has(name)) continue;
      const wrong = text.split('\n').filter((line) => FAULTS.some((fault) => fault.test(line)));
      assert.deepEqual(wrong, [], name);
    }
  });

  it('would find the state and the work of a script that holds them', () => {
    const script = [
      'let open = null;',
      'const Batch = (() => {',
      'const seen = new WeakMap();',
      'start();',
      'onmessage = () => {};',
      "const ACTIONS = ['./?share', 'share'].map((action) => new URL(action, location.href));",
      '].forEach((name) => names.add(name));',
      'new ResizeObserver(resized).observe(document.body);',
      'await ready;',
      '(() => start())();',
      'export default start();',
    ];
    assert.deepEqual(
      script.filter((line) => FAULTS.some((fault) => fault.test(line))),
      script,
    );
  });

  it('would find the modules a module loads however it names them', () => {
    const text = ["import { t } from '../i18n/text.js';", "import './start.js';", "export { add } from './store.js';"];
    assert.deepEqual(importsOf('page/app.js', text.join('\n')), ['i18n/text.js', 'page/start.js', 'page/store.js']);
  });
});
