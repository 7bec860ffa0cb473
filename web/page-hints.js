// The plain words under "Not converted", and the numbers of every text the
// page shows: pure functions of the core's record and the file's first bytes.
const Hints = (() => {
  'use strict';

  // Numbers as an English text writes them, whatever the browser's language:
  // the names, types and messages around them are English too.
  const NUMBER = new Intl.NumberFormat('en-US');

  function number(n) {
    return NUMBER.format(n);
  }

  function counted(n, one, many = `${one}s`) {
    return `${number(n)} ${n === 1 ? one : many}`;
  }

  // A hint is chosen by what the core says the failure is about and by the
  // file's first bytes, never by the line's text. Its next step is said with
  // the way the file came: chosen here, or shared from another app.
  const EXPORT_AGAIN = 'Export it again from Quillfen and try once more.';

  function onLine(line) {
    return line === null ? '' : ` on line ${number(line)}`;
  }

  // Files that are plainly something else, known by their first bytes.
  const OTHER_KINDS = [
    { magic: [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], kind: 'a PNG picture' },
    { magic: [0xff, 0xd8, 0xff], kind: 'a JPEG picture' },
    { magic: [0x25, 0x50, 0x44, 0x46, 0x2d], kind: 'a PDF document' },
    { magic: [0x50, 0x4b, 0x03, 0x04], kind: 'a ZIP archive' },
    { magic: [0x50, 0x4b, 0x05, 0x06], kind: 'a ZIP archive' },
  ];

  function otherKind(head) {
    const found = OTHER_KINDS.find(({ magic }) => magic.every((byte, i) => head[i] === byte));
    return found === undefined ? null : found.kind;
  }

  function readHint(verb) {
    return `Your browser could not read this file. Check that it is still where it was, then ${verb} it again.`;
  }

  function otherKindHint(kind, verb) {
    const next = kind === 'a ZIP archive'
      ? `If it holds the export, unpack it and ${verb} the GPX file inside.`
      : gpxFile(verb);
    return `This is ${kind}, not a GPX file. ${next}`;
  }

  function gpxFile(verb) {
    return `${verb[0].toUpperCase()}${verb.slice(1)} the GPX file Quillfen exported.`;
  }

  // The line's text as far as it reads as UTF-8, the rest marked, cut short
  // where it is long.
  function readablePart(bytes) {
    const text = new TextDecoder('utf-8').decode(bytes).trim().replace(/\s+/g, ' ');
    return text.length > 80 ? `${text.slice(0, 79)}…` : text;
  }

  function notUtf8Hint(line, lineBytes) {
    const where = line === null ? 'This file holds text that' : `Line ${number(line)}`;
    const shown = lineBytes === null || lineBytes.length === 0 ? '' : `: “${readablePart(lineBytes)}”`;
    return `${where} is not UTF-8 text${shown}. It was likely saved in an older encoding (Latin-1 or Windows-1252). ` +
      'Open it in a text editor and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).';
  }

  function xmlHint({ fault, line, encoding }, size, clues, verb) {
    switch (fault) {
      case 'unsupported-encoding':
        return `This file is saved in the ${encoding} encoding; the converter reads only UTF-8. ` +
          `Open it in a text editor, change encoding="${encoding}" in its first line to encoding="UTF-8", ` +
          'and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).';
      case 'invalid-utf8':
        return notUtf8Hint(line, clues.line);
      case 'end-of-input':
        return size === 0
          ? `This file is empty. ${gpxFile(verb)}`
          : `This file holds no XML at all, so it is not a GPX file. ${gpxFile(verb)}`;
      case 'unexpected-end':
      case 'unexpected-end-in-cdata':
        return `This file stops in the middle${onLine(line)}: it was cut short, perhaps by a copy or download that did not finish. ${EXPORT_AGAIN}`;
      case 'not-gpx':
        return `This is an XML file, but not a GPX file. ${gpxFile(verb)}`;
      default:
        return `This file breaks the rules of XML${onLine(line)}, so it was changed or damaged after Quillfen wrote it. ${EXPORT_AGAIN}`;
    }
  }

  // A number written with a decimal comma, as many languages write it.
  const DECIMAL_COMMA = /^\s*([-+]?\d*),(\d+)\s*$/;

  function coordinateHint({ fault, waypoint }) {
    const which = waypoint === null ? 'A waypoint'
      : `Waypoint ${number(waypoint.number)}${waypoint.name === '' ? '' : ` ("${waypoint.name}")`}`;
    const axis = waypoint === null ? 'position' : waypoint.axis === 'lat' ? 'latitude' : 'longitude';
    const wrong = fault === 'out-of-range' ? 'too large to be a position' : 'not a number';
    const comma = waypoint === null ? null : waypoint.text.match(DECIMAL_COMMA);
    const why = comma === null ? '' : ` ${waypoint.text.trim()} uses a comma; GPX needs a point: ${comma[1]}.${comma[2]}.`;
    return `${which} has a ${axis} that is ${wrong}.${why} Correct or delete that waypoint in Quillfen and export again.`;
  }

  // The sentence under "Not converted" for a file of this size, shared from
  // another app or not: the page's own reading of the file's first bytes
  // (clues.head) comes first, then what the core says the failure is about.
  function hintFor(record, size, clues, shared = false) {
    const verb = shared ? 'share' : 'choose';
    const kind = otherKind(clues.head);
    if (kind !== null && record.failure === 'xml') return otherKindHint(kind, verb);
    switch (record.failure) {
      case 'read': return readHint(verb);
      case 'xml': return xmlHint(record, size, clues, verb);
      case 'coordinate': return coordinateHint(record);
      case 'memory': return 'This file is larger than the memory your browser gives this page. The quill2garmin program can convert it.';
      default: return '';
    }
  }

  return { number, counted, hintFor };
})();
