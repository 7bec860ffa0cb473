// The hints are pure functions of the core's record, the file's size and
// its first bytes: tested here without a browser, on what the page's tests
// cannot easily make the core say.
//
//   node --test web/test/hints.test.mjs

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { hintFor } from '../page/hints.js';

describe('the hints', () => {
  const none = { failure: null, fault: null, line: null, encoding: null, waypoint: null };
  const clues = (head = [], line = null) => ({ head: new Uint8Array(head), line });
  const READ = 'Your browser could not read this file. Check that it is still where it was, then choose it again.';

  it('chooses the sentence by the failure and the first bytes', () => {
    const cases = [
      ['a read failure', { ...none, failure: 'read' }, 10, clues(), READ],
      [
        'a PNG that failed to read is still a read failure',
        { ...none, failure: 'read' },
        10,
        clues([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        READ,
      ],
      [
        'memory',
        { ...none, failure: 'memory' },
        10,
        clues(),
        'This file is larger than the memory your browser gives this page. The quill2garmin program can convert it.',
      ],
      [
        'a coordinate of no known waypoint',
        { ...none, failure: 'coordinate', fault: 'out-of-range' },
        10,
        clues(),
        'A waypoint has a position that is too large to be a position. Correct or delete that waypoint in Quillfen and export again.',
      ],
      [
        'a cut file with no line',
        { ...none, failure: 'xml', fault: 'unexpected-end-in-cdata' },
        10,
        clues(),
        'This file stops in the middle: it was cut short, perhaps by a copy or download that did not finish. ' +
          'Export it again from Quillfen and try once more.',
      ],
      [
        'bytes not UTF-8 at no known line',
        { ...none, failure: 'xml', fault: 'invalid-utf8' },
        10,
        clues(),
        'This file holds text that is not UTF-8 text. It was likely saved in an older encoding (Latin-1 or Windows-1252). ' +
          'Open it in a text editor and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).',
      ],
      [
        'a long line not UTF-8, cut short',
        { ...none, failure: 'xml', fault: 'invalid-utf8', line: 12345 },
        10,
        clues([], new TextEncoder().encode(`  ${'Hochsitz '.repeat(20)}`)),
        `Line 12,345 is not UTF-8 text: “${'Hochsitz '.repeat(8)}Hochsit…”. ` +
          'It was likely saved in an older encoding (Latin-1 or Windows-1252). ' +
          'Open it in a text editor and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).',
      ],
      ['no failure', none, 10, clues(), ''],
    ];
    for (const [what, record, size, seen, sentence] of cases) assert.equal(hintFor(record, size, seen), sentence, what);
  });

  it('asks for a shared file to be shared again, not chosen', () => {
    const png = clues([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    const zip = clues([0x50, 0x4b, 0x03, 0x04]);
    const cases = [
      [
        { ...none, failure: 'read' },
        10,
        clues(),
        'Your browser could not read this file. Check that it is still where it was, then share it again.',
      ],
      [
        { ...none, failure: 'xml', fault: 'end-of-input' },
        0,
        clues(),
        'This file is empty. Share the GPX file Quillfen exported.',
      ],
      [
        { ...none, failure: 'xml', fault: 'end-of-input' },
        10,
        clues(),
        'This file holds no XML at all, so it is not a GPX file. Share the GPX file Quillfen exported.',
      ],
      [
        { ...none, failure: 'xml', fault: 'not-gpx' },
        10,
        clues(),
        'This is an XML file, but not a GPX file. Share the GPX file Quillfen exported.',
      ],
      [
        { ...none, failure: 'xml', fault: 'x' },
        10,
        png,
        'This is a PNG picture, not a GPX file. Share the GPX file Quillfen exported.',
      ],
      [
        { ...none, failure: 'xml', fault: 'x' },
        10,
        zip,
        'This is a ZIP archive, not a GPX file. If it holds the export, unpack it and share the GPX file inside.',
      ],
    ];
    for (const [record, size, seen, sentence] of cases) {
      const hint = hintFor(record, size, seen, true);
      assert.equal(hint, sentence);
      assert.doesNotMatch(hint, /choose/i);
    }
  });
});

describe('the hints of a coordinate', () => {
  const record = (fault, waypoint) => ({ failure: 'coordinate', fault, line: null, encoding: null, waypoint });
  const head = { head: new Uint8Array(0), line: null };
  const END = 'Correct or delete that waypoint in Quillfen and export again.';

  it('names the waypoint, its axis and what is wrong, and the point a comma stands for', () => {
    const cases = [
      [
        record('out-of-range', { number: 1234, name: '', axis: 'lat', text: '91' }),
        `Waypoint 1,234 has a latitude that is too large to be a position. ${END}`,
      ],
      [
        record('not-a-number', { number: 3, name: 'Kanzel "Ost"', axis: 'lon', text: ' 11,5 ' }),
        `Waypoint 3 ("Kanzel "Ost"") has a longitude that is not a number. 11,5 uses a comma; GPX needs a point: 11.5. ${END}`,
      ],
      [record('not-a-number', null), `A waypoint has a position that is not a number. ${END}`],
    ];
    for (const [given, sentence] of cases) assert.equal(hintFor(given, 10, head), sentence);
  });
});
