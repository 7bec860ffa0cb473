// A small document of an export's shape, converted once as the worker
// starts and then dropped (converter.js says why).

/** @typedef {import('./core.js').Core} Core */

const kWarmUpWaypoints = 200;
const kWarmUpTrackPoints = 2000;

function warmUpDocument() {
  const parts = [
    '<?xml version="1.0" encoding="UTF-8"?>\n',
    '<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="Quillfen">\n',
  ];
  for (let i = 0; i < kWarmUpWaypoints; i += 1) {
    parts.push(
      `  <wpt lat="47.${String((i * 7919) % 1e6).padStart(6, '0')}" lon="-94.${String((i * 104729) % 1e6).padStart(6, '0')}">\n`,
      '    <time>2023-10-15T14:26:32Z</time>\n',
      `    <name>Stand ${i}</name>\n`,
      '    <desc>Wind &amp; sun</desc>\n',
      '    <sym>Blind</sym>\n',
      '    <type>food_place</type>\n',
      '  </wpt>\n',
    );
  }
  parts.push('  <trk>\n    <name>Track</name>\n    <trkseg>\n');
  for (let i = 0; i < kWarmUpTrackPoints; i += 1) {
    parts.push(
      `      <trkpt lat="47.${String((i * 7919) % 1e7).padStart(7, '0')}" lon="-94.${String((i * 104729) % 1e7).padStart(7, '0')}">`,
      '<ele>412.5</ele><time>2023-10-15T14:26:32Z</time></trkpt>\n',
    );
  }
  parts.push('    </trkseg>\n  </trk>\n</gpx>\n');
  return new TextEncoder().encode(parts.join(''));
}

/** @param {Core} module */
export function warmUp(module) {
  const bytes = warmUpDocument();
  let at = 0;
  const reader = {
    failure: '',
    /** @param {Uint8Array} into */
    read(into) {
      const count = Math.min(into.length, bytes.length - at);
      into.set(bytes.subarray(at, at + count));
      at += count;
      return count;
    },
  };
  module.convertFile('warm-up.gpx', reader, { put() {}, wrote() {}, finish() {} }, 0);
}
