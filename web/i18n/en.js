// Every text the page shows, in English. A text with a count is an object
// keyed by the plural categories of Intl.PluralRules; {name} stands for a
// value given with the key. Texts whose key ends in Html hold markup.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: Quillfen GPX files for Garmin, in your browser',
  'page.dropAnywhere': 'Drop the files to convert them',
  'page.lead':
    "Turns a GPX file exported from the Quillfen hunting app into a GPX file for Garmin devices and Garmin's software.",
  'page.privateHtml':
    '<strong>Your files never leave this device.</strong> The converter runs inside this page, which works without an internet connection and sends nothing anywhere.',
  'page.useNewVersion': 'Use the new version',
  'choose.heading': 'Choose files',
  'choose.title': 'Quillfen GPX files',
  'choose.dropHere': 'Drop them here or ',
  'choose.button': 'choose files',
  'choose.dropOnPage': 'Drop the files anywhere on this page. ',
  'choose.namesHtml':
    "Each converted file is saved with your downloads under a name made of today's date and time, <code>-garminified-</code> and the file's own name. Your browser may ask once whether this page may save several files.",
  'folder.choose': 'Save into a folder…',
  'folder.change': 'Change folder…',
  'folder.modeLegend': 'Each converted file goes',
  'folder.modeBoth': 'into the folder and my downloads',
  'folder.modeFolder': 'into the folder only',
  'folder.note':
    'Choose the GPX folder of a GPS that connects as a USB drive to put the files straight onto it; no file there is ever replaced. Devices that connect as media devices (MTP), as phones and some GPS do, cannot be opened by any browser: save with your downloads and copy the files over.',
  'folder.saving': 'Saving into the folder {folder}.',
  'folder.notOpened': 'The folder could not be opened ({reason}).',
  'results.heading': 'Results',
  'footer.licenceHtml':
    'quill2garmin is free software: see <a href="LICENSE.txt">its licence</a> and <a href="licenses/web-page.txt">the notices of the runtime in this page</a>.',

  // A file's card.
  'card.waiting': 'Waiting…',
  'card.converting': 'Converting {name}',
  'card.progressReading': 'Converting… {percent} %',
  'card.progressWriting': 'Writing… {percent} %',
  'card.progressUnknown': 'Converting…',
  'card.notConverted': 'Not converted',
  'card.nothingToConvert': 'Nothing to convert',
  'card.nothingToConvertHint':
    'This file holds no waypoint and no track point, so nothing was saved: a Garmin device would show nothing of it. Routes are not converted, so any routes the file had would not be in it either.',
  'card.programMessage': "The program's message",
  'card.broken': 'The converter could not run in this browser ({reason}). Try a current version of your browser.',
  'card.notShown': 'Not shown in full',
  'card.notShownHint':
    "This page failed while it showed this file's result ({reason}). Reload the page and convert the file again.",
  'size.bytes': { one: '{count} byte', other: '{count} bytes' },
  'size.kB': '{value} kB',
  'size.MB': '{value} MB',

  // Where a converted file went.
  'save.inDownloads': 'Your browser saves it with your downloads.',
  'save.anyway': 'Save it anyway',
  'save.downloadsToo': 'Save with my downloads too',
  'save.now': 'Save now',
  'save.again': 'Save again',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'Waiting to be sent to your downloads…',
  'save.sent': 'Sent to your downloads.',
  'save.alsoSent': 'Also sent to your downloads.',
  'save.sentInstead': 'Sent to your downloads instead.',
  'save.tooLarge':
    'At {size}, this file is larger than your browser is known to save whole with your downloads, so it was not sent there: it could arrive cut short, or not at all.',
  'save.tooLargeFolder':
    'Choose a folder above to save into and convert the file again, or convert it with the quill2garmin program.',
  'save.tooLargeProgram': 'The quill2garmin program converts it whole.',
  'save.tryAnyway': 'Try to save it with my downloads',
  'save.onPhone': 'On a phone or tablet, find it in the Files app, under Downloads.',
  'save.intoFolder': 'Saved into the folder {folder}.',
  'save.folderFailed': 'Could not save into the folder {folder} ({reason}).',
  'share.button': 'Share',
  'share.label': 'Share {name}',
  'share.failed': 'Could not share the file ({reason}).',

  // A batch of files.
  'batch.progress': '{done} of {total} done',
  'batch.toGo': '{count} to go',
  'batch.converted': '{count} converted',
  'batch.empty': '{count} empty',
  'batch.emptyLong': '{count} with nothing to convert',
  'batch.failed': '{count} failed',
  'batch.failedLong': '{count} could not be converted',
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': {
    one: '{count} file saved into the folder {folder}',
    other: '{count} files saved into the folder {folder}',
  },
  'batch.intoFolders': {
    one: '{count} file saved into the folders chosen',
    other: '{count} files saved into the folders chosen',
  },
  'batch.toDownloads': { one: '{count} file sent to your downloads', other: '{count} files sent to your downloads' },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} and {toDownloads}.',
  'batch.noneSaved': 'No file was saved.',
  'batch.folderRefused': {
    one: '{count} file could not go into the folder: see its card.',
    other: '{count} files could not go into the folder: see their cards.',
  },
  'batch.ifMissing': {
    one: 'If it is missing there, press Save again on its card.',
    other: 'If one is missing there, press Save again on its card.',
  },
  'announce.failed': '{name}: could not be converted',
  'announce.empty': '{name}: nothing to convert',
  'announce.converted': '{name}: converted',

  // What a converted file holds.
  'summary.heading': 'What the file holds',
  'summary.waypoints': 'Waypoints',
  'summary.track': 'Track',
  'summary.trackUnnamed': '(no name)',
  'summary.trackPoints': 'Track points',
  'summary.bounds': 'Bounds written into the file',
  'summary.boundsNone': 'none',
  'summary.fromWaypoints': 'From the waypoints: latitudes {minlat} to {maxlat}, longitudes {minlon} to {maxlon}',
  'summary.fromTrack': 'From the track: latitudes {minlat} to {maxlat}, longitudes {minlon} to {maxlon}',
  'summary.trackBeyond': 'The track reaches beyond them',
  'summary.trackReach': 'Latitudes {minlat} to {maxlat}, longitudes {minlon} to {maxlon}',
  'table.number': '#',
  'table.name': 'Name',
  'table.type': 'Quillfen type',
  'table.symbol': 'Garmin symbol',
  'table.one': '1 waypoint',
  'table.all': 'All {count} waypoints',
  'table.first': 'The first {shown} of {count} waypoints',
  'table.label': 'Waypoints of {name}',
  'sketch.legend': 'Symbols in the sketch',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Sketch of {drawn}',
  'sketch.caption': 'A sketch of {drawn}, drawn to scale without a map.',
  'sketch.track': { one: 'the track ({count} point)', other: 'the track ({count} points)' },
  'sketch.waypoints': { one: '{count} waypoint', other: '{count} waypoints' },
  'sketch.firstWaypoints': 'the first {count} waypoints',
  'sketch.both': '{track} and {waypoints}',
  'sketch.unnamed': '(no name)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': '{count} waypoints here: {names}',
  'sketch.pickedManyMore': '{count} waypoints here: {names} and {more} more',
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose': 'Your browser could not read this file. Check that it is still where it was, then choose it again.',
  'hint.read.share': 'Your browser could not read this file. Check that it is still where it was, then share it again.',
  'hint.gpxFile.choose': 'Choose the GPX file Quillfen exported.',
  'hint.gpxFile.share': 'Share the GPX file Quillfen exported.',
  'hint.png': 'This is a PNG picture, not a GPX file.',
  'hint.jpeg': 'This is a JPEG picture, not a GPX file.',
  'hint.pdf': 'This is a PDF document, not a GPX file.',
  'hint.zip': 'This is a ZIP archive, not a GPX file.',
  'hint.unpack.choose': 'If it holds the export, unpack it and choose the GPX file inside.',
  'hint.unpack.share': 'If it holds the export, unpack it and share the GPX file inside.',
  'hint.notUtf8': 'This file holds text that is not UTF-8 text.',
  'hint.notUtf8Line': 'Line {line} is not UTF-8 text.',
  'hint.notUtf8LineShown': 'Line {line} is not UTF-8 text: “{text}”.',
  'hint.notUtf8Fix':
    'It was likely saved in an older encoding (Latin-1 or Windows-1252). Open it in a text editor and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).',
  'hint.unsupportedEncoding':
    'This file is saved in the {encoding} encoding; the converter reads only UTF-8. Open it in a text editor, change encoding="{encoding}" in its first line to encoding="UTF-8", and save it with the encoding UTF-8 (in Notepad: Save As, Encoding: UTF-8).',
  'hint.empty': 'This file is empty.',
  'hint.noXml': 'This file holds no XML at all, so it is not a GPX file.',
  'hint.cutShort': 'This file stops in the middle: it was cut short, perhaps by a copy or download that did not finish.',
  'hint.cutShortLine':
    'This file stops in the middle on line {line}: it was cut short, perhaps by a copy or download that did not finish.',
  'hint.notGpx': 'This is an XML file, but not a GPX file.',
  'hint.brokenXml': 'This file breaks the rules of XML, so it was changed or damaged after Quillfen wrote it.',
  'hint.brokenXmlLine': 'This file breaks the rules of XML on line {line}, so it was changed or damaged after Quillfen wrote it.',
  'hint.exportAgain': 'Export it again from Quillfen and try once more.',
  'hint.someWaypoint': 'A waypoint',
  'hint.waypoint': 'Waypoint {number}',
  'hint.waypointNamed': 'Waypoint {number} ("{name}")',
  'hint.positionOutOfRange': '{waypoint} has a position that is too large to be a position.',
  'hint.positionNotNumber': '{waypoint} has a position that is not a number.',
  'hint.latitudeOutOfRange': '{waypoint} has a latitude that is too large to be a position.',
  'hint.latitudeNotNumber': '{waypoint} has a latitude that is not a number.',
  'hint.longitudeOutOfRange': '{waypoint} has a longitude that is too large to be a position.',
  'hint.longitudeNotNumber': '{waypoint} has a longitude that is not a number.',
  'hint.decimalComma': '{text} uses a comma; GPX needs a point: {fixed}.',
  'hint.correctWaypoint': 'Correct or delete that waypoint in Quillfen and export again.',
  'hint.outOfMemory':
    'This file is larger than the memory your browser gives this page. The quill2garmin program can convert it.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady': 'The shared files did not reach this page, which was not ready for them. Share them again.',
  'share.notTaken':
    "The shared files could not be taken from this app's storage ({reason}). They are kept there: open this page again to convert them.",
  'share.noFile': 'The share held no file to convert. Share the GPX file Quillfen exported.',
  'launch.unread': {
    one: 'A file this app was opened with could not be read ({reason}). Open it again.',
    other: '{count} files this app was opened with could not be read ({reason}). Open them again.',
  },

  // The installed app.
  'app.ready': 'Ready offline: this page now opens and converts without a connection.',
  'app.notReady': 'This page could not be made ready offline ({reason}).',
  'app.newer': 'A newer version of this page is ready.',
  'app.newerClears': 'A newer version of this page is ready. Using it clears the results on this page; save what you need first.',
  'app.newerWaits':
    'A newer version of this page is ready. Using it clears the results on this page; save what you need first. Pressed now, it waits until the files being converted are done and sent.',
  'app.startsWhenDone': 'The newer version starts when the files now being converted are done and sent.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'English',
  'language.label': 'Language',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'Toll Booth',
  'symbol.blind': 'Blind',
  'symbol.treeStand': 'Tree Stand',
  'symbol.parkingArea': 'Parking Area',
  'symbol.squareBlue': 'Square, Blue',
  'symbol.pizza': 'Pizza',
  'symbol.campground': 'Campground',
  'symbol.flagBlue': 'Flag, Blue',
  'type.bar': 'bar',
  'type.pass': 'pass',
  'type.tower': 'tower',
  'type.parking': 'parking',
  'type.salt_lick': 'salt lick',
  'type.food_place': 'food place',
  'type.gathering_place': 'gathering place',
};
