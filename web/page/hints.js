// The plain words under "Not converted": pure functions of the core's record
// and the file's first bytes.
import { t } from '../i18n/text.js';

/**
 * @typedef {{ number: number, name: string, axis: 'lat' | 'lon', text: string }} FaultyWaypoint
 * @typedef {{ failure: string | null, fault: string | null, line: number | null,
 *   encoding: string | null, waypoint: FaultyWaypoint | null }} FailedRecord
 * @typedef {{ head: Uint8Array, line: Uint8Array | null }} Clues
 */

// Files that are plainly something else, known by their first bytes.
const OTHER_KINDS = [
  { magic: [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], kind: 'png' },
  { magic: [0xff, 0xd8, 0xff], kind: 'jpeg' },
  { magic: [0x25, 0x50, 0x44, 0x46, 0x2d], kind: 'pdf' },
  { magic: [0x50, 0x4b, 0x03, 0x04], kind: 'zip' },
  { magic: [0x50, 0x4b, 0x05, 0x06], kind: 'zip' },
];

/** @param {Uint8Array} head */
function otherKind(head) {
  const found = OTHER_KINDS.find(({ magic }) => magic.every((byte, i) => head[i] === byte));
  return found === undefined ? null : found.kind;
}

/**
 * A hint's sentences, each a whole text of the catalogue.
 * @param {...string} sentences
 */
function sentences(...sentences) {
  return sentences.join(' ');
}

/**
 * @param {string} kind
 * @param {boolean} shared
 */
function otherKindHint(kind, shared) {
  const next = kind === 'zip' ? t(shared ? 'hint.unpack.share' : 'hint.unpack.choose') : gpxFile(shared);
  return sentences(t(`hint.${kind}`), next);
}

/** @param {boolean} shared */
function gpxFile(shared) {
  return t(shared ? 'hint.gpxFile.share' : 'hint.gpxFile.choose');
}

// The line's text as far as it reads as UTF-8, the rest marked, cut short
// where it is long.
/** @param {Uint8Array} bytes */
function readablePart(bytes) {
  const text = new TextDecoder('utf-8').decode(bytes).trim().replace(/\s+/g, ' ');
  return text.length > 80 ? `${text.slice(0, 79)}…` : text;
}

/**
 * @param {number | null} line
 * @param {Uint8Array | null} lineBytes
 */
function notUtf8Hint(line, lineBytes) {
  let where = t('hint.notUtf8');
  if (line !== null) {
    where =
      lineBytes === null || lineBytes.length === 0
        ? t('hint.notUtf8Line', { line })
        : t('hint.notUtf8LineShown', { line, text: readablePart(lineBytes) });
  }
  return sentences(where, t('hint.notUtf8Fix'));
}

/**
 * @param {string} withLine
 * @param {string} without
 * @param {number | null} line
 */
function onLine(withLine, without, line) {
  return line === null ? t(without) : t(withLine, { line });
}

/**
 * @param {FailedRecord} record
 * @param {number} size
 * @param {Clues} clues
 * @param {boolean} shared
 */
function xmlHint({ fault, line, encoding }, size, clues, shared) {
  switch (fault) {
    case 'unsupported-encoding':
      return t('hint.unsupportedEncoding', { encoding: encoding ?? '' });
    case 'invalid-utf8':
      return notUtf8Hint(line, clues.line);
    case 'end-of-input':
      return sentences(t(size === 0 ? 'hint.empty' : 'hint.noXml'), gpxFile(shared));
    case 'unexpected-end':
    case 'unexpected-end-in-cdata':
      return sentences(onLine('hint.cutShortLine', 'hint.cutShort', line), t('hint.exportAgain'));
    case 'not-gpx':
      return sentences(t('hint.notGpx'), gpxFile(shared));
    default:
      return sentences(onLine('hint.brokenXmlLine', 'hint.brokenXml', line), t('hint.exportAgain'));
  }
}

// A number written with a decimal comma, as many languages write it.
const DECIMAL_COMMA = /^\s*([-+]?\d*),(\d+)\s*$/;

/** @param {FailedRecord} record */
function coordinateHint({ fault, waypoint }) {
  const wrong = fault === 'out-of-range' ? 'OutOfRange' : 'NotNumber';
  if (waypoint === null) {
    return sentences(t(`hint.position${wrong}`, { waypoint: t('hint.someWaypoint') }), t('hint.correctWaypoint'));
  }
  const { number, name, axis, text } = waypoint;
  const which = name === '' ? t('hint.waypoint', { number }) : t('hint.waypointNamed', { number, name });
  const said = [t(`hint.${axis === 'lat' ? 'latitude' : 'longitude'}${wrong}`, { waypoint: which })];
  const comma = text.match(DECIMAL_COMMA);
  if (comma !== null) said.push(t('hint.decimalComma', { text: text.trim(), fixed: `${comma[1]}.${comma[2]}` }));
  return sentences(...said, t('hint.correctWaypoint'));
}

/**
 * The sentence under "Not converted" for a file of this size, shared from
 * another app or not: the page's own reading of the file's first bytes
 * (clues.head) comes first, then what the core says the failure is about.
 * @param {FailedRecord} record
 * @param {number} size
 * @param {Clues} clues
 * @param {boolean} [shared]
 */
export function hintFor(record, size, clues, shared = false) {
  const kind = otherKind(clues.head);
  if (kind !== null && record.failure === 'xml') return otherKindHint(kind, shared);
  switch (record.failure) {
    case 'read':
      return t(shared ? 'hint.read.share' : 'hint.read.choose');
    case 'xml':
      return xmlHint(record, size, clues, shared);
    case 'coordinate':
      return coordinateHint(record);
    case 'memory':
      return t('hint.outOfMemory');
    default:
      return '';
  }
}
