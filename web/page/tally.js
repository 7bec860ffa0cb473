// The words of a batch: its tally while it runs and once done, and the line
// that closes it. Pure functions of its counts.
import { t } from '../i18n/text.js';

/**
 * @typedef {{ total: number, done: number, converted: number, empty: number, failed: { id: string }[] }} Counts
 * @typedef {{ intoFolder: number, folderNames: Set<string>, downloads: number, folderFailed: number }} Deliveries
 * @typedef {{ short: string, long: string, to?: string }} TallyPart
 */

/**
 * The tally's parts, each short enough that the tally stays one line on a
 * phone, and long as it is said aloud; the failures' count leads to the
 * first of them (to: its card's id). While files are left, it counts what
 * is done.
 * @param {Counts} counts
 * @returns {TallyPart[]}
 */
export function tallyParts({ total, done, converted, empty, failed }) {
  /** @type {TallyPart[]} */
  const parts =
    done < total
      ? [{ short: t('batch.progress', { done, total }), long: t('batch.toGo', { count: total - done }) }]
      : [{ short: t('batch.converted', { count: converted }), long: t('batch.converted', { count: converted }) }];
  if (done === total && empty > 0) {
    parts.push({ short: t('batch.empty', { count: empty }), long: t('batch.emptyLong', { count: empty }) });
  }
  if (failed.length > 0) {
    const count = failed.length;
    parts.push({ short: t('batch.failed', { count }), long: t('batch.failedLong', { count }), to: failed[0].id });
  }
  return parts;
}

/** @param {Counts} counts */
export function tallyText(counts) {
  return tallyParts(counts)
    .map(({ long }) => long)
    .join(' · ');
}

/**
 * Where the batch's files went, and what a person can do if one is missing.
 * @param {Deliveries} deliveries
 */
export function closingLine({ intoFolder, folderNames, downloads, folderFailed }) {
  const saved = [];
  if (intoFolder > 0) {
    saved.push(
      folderNames.size === 1
        ? t('batch.intoFolder', { count: intoFolder, folder: [...folderNames][0] })
        : t('batch.intoFolders', { count: intoFolder }),
    );
  }
  if (downloads > 0) saved.push(t('batch.toDownloads', { count: downloads }));
  if (saved.length === 0) return t('batch.noneSaved');
  const said = [
    saved.length === 2
      ? t('batch.savedBoth', { intoFolder: saved[0], toDownloads: saved[1] })
      : t('batch.savedOne', { saved: saved[0] }),
  ];
  if (folderFailed > 0) said.push(t('batch.folderRefused', { count: folderFailed }));
  if (downloads > 0) said.push(t('batch.ifMissing', { count: downloads }));
  return said.join(' ');
}
