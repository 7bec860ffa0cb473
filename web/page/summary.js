// What a converted file holds, under its card: the facts, the sketch and
// the waypoint table.
import { number, t } from '../i18n/text.js';
import { symbolText, typeText } from '../i18n/words.js';
import { drawSketch } from './sketch.js';

/**
 * @typedef {{ minlat: string, maxlat: string, minlon: string, maxlon: string }} Bounds
 * @typedef {{ minlat: number, maxlat: number, minlon: number, maxlon: number }} Reach
 * @typedef {{ name: string, type: string, symbol: string, lat: number | null, lon: number | null }} Row
 * @typedef {{ waypoints: Row[], waypointCount: number, trackName: string, trackPoints: number,
 *   bounds: Bounds | null, trackReach: Reach | null, track: Float64Array | number[] }} Summary
 */

/**
 * Where the track's points reach beyond the bounds the file carries, which
 * come from the waypoints whenever it has any; else null.
 * @param {Summary} summary
 * @returns {Reach | null}
 */
function trackBeyondBounds({ bounds, trackReach }) {
  if (bounds === null || trackReach === null) return null;
  const [minlat, maxlat, minlon, maxlon] = [bounds.minlat, bounds.maxlat, bounds.minlon, bounds.maxlon].map(Number);
  const beyond =
    trackReach.minlat < minlat || trackReach.maxlat > maxlat || trackReach.minlon < minlon || trackReach.maxlon > maxlon;
  return beyond ? trackReach : null;
}

/** @param {Reach} reach */
function reachTexts({ minlat, maxlat, minlon, maxlon }) {
  return { minlat: minlat.toFixed(6), maxlat: maxlat.toFixed(6), minlon: minlon.toFixed(6), maxlon: maxlon.toFixed(6) };
}

/**
 * @param {HTMLElement} view
 * @param {Summary} summary
 * @param {string} fileName
 * @param {import('./sketch-layout.js').Layout} layout
 */
export function showSummary(view, summary, fileName, layout) {
  const facts = /** @type {HTMLElement} */ (view.querySelector('.facts'));
  const { bounds } = summary;
  /** @param {string} term @param {string} description */
  const fact = (term, description) => {
    const dt = document.createElement('dt');
    const dd = document.createElement('dd');
    dt.textContent = term;
    dd.textContent = description;
    facts.append(dt, dd);
  };
  fact(t('summary.waypoints'), number(summary.waypointCount));
  fact(t('summary.track'), summary.trackName === '' ? t('summary.trackUnnamed') : summary.trackName);
  fact(t('summary.trackPoints'), number(summary.trackPoints));
  // The bounds the output carries: from the waypoints, or else the track.
  if (bounds === null) {
    fact(t('summary.bounds'), t('summary.boundsNone'));
  } else {
    fact(t('summary.bounds'), t(summary.waypointCount > 0 ? 'summary.fromWaypoints' : 'summary.fromTrack', { ...bounds }));
    const beyond = trackBeyondBounds(summary);
    if (beyond !== null) fact(t('summary.trackBeyond'), t('summary.trackReach', reachTexts(beyond)));
  }
  drawSketch(/** @type {HTMLElement} */ (view.querySelector('.picture')), summary, layout);
  fillTable(/** @type {HTMLTableElement} */ (view.querySelector('table')), summary, fileName);
  /** @type {HTMLElement} */ (view.querySelector('.summary')).hidden = false;
}

// On a phone each row is a card: the last two cells name themselves.
const COLUMNS = [null, null, 'table.type', 'table.symbol'];

/** @param {Row[]} rows @param {number} count */
function caption(rows, count) {
  if (rows.length !== count) return t('table.first', { shown: rows.length, count });
  return rows.length === 1 ? t('table.one') : t('table.all', { count: rows.length });
}

/**
 * @param {HTMLTableElement} table
 * @param {Summary} summary
 * @param {string} fileName
 */
function fillTable(table, summary, fileName) {
  const rows = summary.waypoints;
  /** @type {HTMLElement} */ (table.querySelector('caption')).textContent = caption(rows, summary.waypointCount);
  const body = /** @type {HTMLElement} */ (table.querySelector('tbody'));
  rows.forEach((row, index) => {
    const tr = document.createElement('tr');
    [number(index + 1), row.name, typeText(row.type), symbolText(row.symbol)].forEach((value, column) => {
      const td = document.createElement('td');
      td.textContent = value;
      const label = COLUMNS[column];
      if (label !== null) td.dataset.label = t(label);
      tr.append(td);
    });
    body.append(tr);
  });
  const frame = /** @type {HTMLElement} */ (table.closest('.table-frame'));
  frame.setAttribute('aria-label', t('table.label', { name: fileName }));
  frame.hidden = rows.length === 0;
}
