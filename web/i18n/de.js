// Every text the page shows, in German (Deutsch). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: GPX-Dateien aus Quillfen für Garmin, direkt im Browser',
  'page.dropAnywhere': 'Zum Umwandeln loslassen',
  'page.lead':
    'Macht aus einer GPX-Datei, die du aus der Jagd-App Quillfen exportiert hast, eine GPX-Datei für Garmin-Geräte und die Software von Garmin.',
  'page.privateHtml':
    '<strong>Deine Dateien bleiben auf diesem Gerät.</strong> Umgewandelt wird in dieser Seite selbst: Sie läuft ohne Internetverbindung und schickt nichts irgendwohin.',
  'page.useNewVersion': 'Neue Version nutzen',
  'choose.heading': 'Dateien auswählen',
  'choose.title': 'GPX-Dateien aus Quillfen',
  'choose.dropHere': 'Hierher ziehen oder ',
  'choose.button': 'Dateien auswählen',
  'choose.dropOnPage': 'Du kannst die Dateien auch irgendwo auf diese Seite ziehen. ',
  'choose.namesHtml':
    'Jede umgewandelte Datei landet in deinen Downloads. Ihr Name besteht aus dem heutigen Datum mit Uhrzeit, <code>-garminified-</code> und dem bisherigen Dateinamen. Dein Browser fragt womöglich einmal nach, ob diese Seite mehrere Dateien speichern darf.',
  'folder.choose': 'In einen Ordner speichern…',
  'folder.change': 'Anderen Ordner wählen…',
  'folder.modeLegend': 'Jede umgewandelte Datei kommt',
  'folder.modeBoth': 'in den Ordner und in meine Downloads',
  'folder.modeFolder': 'nur in den Ordner',
  'folder.note':
    'Wähle den GPX-Ordner eines GPS-Geräts, das sich als USB-Laufwerk anmeldet, dann kommen die Dateien direkt darauf; eine Datei, die dort schon liegt, wird nie ersetzt. Geräte, die sich als Mediengerät (MTP) verbinden, wie Handys und manche GPS-Geräte, kann kein Browser öffnen: Speichere dann in deine Downloads und kopiere die Dateien hinüber.',
  'folder.saving': 'Gespeichert wird in den Ordner {folder}.',
  'folder.notOpened': 'Der Ordner ließ sich nicht öffnen ({reason}).',
  'results.heading': 'Ergebnisse',
  'footer.licenceHtml':
    'quill2garmin ist freie Software: siehe <a href="LICENSE.txt">die Lizenz</a> und <a href="licenses/web-page.txt">die Hinweise zur Laufzeitumgebung in dieser Seite</a>.',

  // A file's card.
  'card.waiting': 'Wartet…',
  'card.converting': '{name} wird umgewandelt',
  'card.progressReading': 'Wird umgewandelt… {percent} %',
  'card.progressWriting': 'Wird geschrieben… {percent} %',
  'card.progressUnknown': 'Wird umgewandelt…',
  'card.notConverted': 'Nicht umgewandelt',
  'card.nothingToConvert': 'Nichts zum Umwandeln',
  'card.nothingToConvertHint':
    'In dieser Datei ist weder ein Wegpunkt noch ein Trackpunkt, deshalb wurde nichts gespeichert: Ein Garmin-Gerät würde davon nichts anzeigen. Routen werden nicht umgewandelt; hatte die Datei welche, wären sie also auch nicht dabei.',
  'card.programMessage': 'Meldung des Programms',
  'card.broken':
    'Die Umwandlung läuft in diesem Browser nicht ({reason}). Versuch es mit einer aktuellen Version deines Browsers.',
  'card.notShown': 'Nicht vollständig angezeigt',
  'card.notShownHint':
    'Beim Anzeigen des Ergebnisses dieser Datei ist in der Seite ein Fehler aufgetreten ({reason}). Lade die Seite neu und wandle die Datei noch einmal um.',
  'size.bytes': { one: '{count} Byte', other: '{count} Byte' },
  'size.kB': '{value} kB',
  'size.MB': '{value} MB',

  // Where a converted file went.
  'save.inDownloads': 'Dein Browser legt sie in deinen Downloads ab.',
  'save.anyway': 'Trotzdem speichern',
  'save.downloadsToo': 'Auch in meine Downloads speichern',
  'save.now': 'Jetzt speichern',
  'save.again': 'Erneut speichern',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'Wartet darauf, an deine Downloads zu gehen…',
  'save.sent': 'An deine Downloads geschickt.',
  'save.alsoSent': 'Auch an deine Downloads geschickt.',
  'save.sentInstead': 'Stattdessen an deine Downloads geschickt.',
  'save.tooLarge':
    'Mit {size} ist diese Datei größer, als dein Browser erfahrungsgemäß vollständig in die Downloads speichert, deshalb wurde sie nicht dorthin geschickt: Sie käme womöglich abgeschnitten oder gar nicht an.',
  'save.tooLargeFolder':
    'Wähle oben einen Ordner zum Speichern und wandle die Datei noch einmal um, oder wandle sie mit dem Programm quill2garmin um.',
  'save.tooLargeProgram': 'Das Programm quill2garmin wandelt sie vollständig um.',
  'save.tryAnyway': 'Trotzdem in meine Downloads speichern',
  'save.onPhone': 'Auf dem Handy oder Tablet findest du sie in der App „Dateien“ im Ordner „Download“.',
  'save.intoFolder': 'Im Ordner {folder} gespeichert.',
  'save.folderFailed': 'Konnte nicht im Ordner {folder} gespeichert werden ({reason}).',
  'share.button': 'Teilen',
  'share.label': '{name} teilen',
  'share.failed': 'Die Datei ließ sich nicht teilen ({reason}).',

  // A batch of files.
  'batch.progress': '{done} von {total} fertig',
  'batch.toGo': { one: 'noch {count} offen', other: 'noch {count} offen' },
  'batch.converted': { one: '{count} fertig', other: '{count} fertig' },
  'batch.empty': { one: '{count} leer', other: '{count} leer' },
  'batch.emptyLong': { one: '{count} ohne etwas zum Umwandeln', other: '{count} ohne etwas zum Umwandeln' },
  'batch.failed': { one: '{count} Fehler', other: '{count} Fehler' },
  'batch.failedLong': { one: '{count} nicht umgewandelt', other: '{count} nicht umgewandelt' },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': {
    one: '{count} Datei im Ordner {folder} gespeichert',
    other: '{count} Dateien im Ordner {folder} gespeichert',
  },
  'batch.intoFolders': {
    one: '{count} Datei in den gewählten Ordnern gespeichert',
    other: '{count} Dateien in den gewählten Ordnern gespeichert',
  },
  'batch.toDownloads': {
    one: '{count} Datei an deine Downloads geschickt',
    other: '{count} Dateien an deine Downloads geschickt',
  },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} und {toDownloads}.',
  'batch.noneSaved': 'Es wurde keine Datei gespeichert.',
  'batch.folderRefused': {
    one: '{count} Datei ließ sich nicht im Ordner speichern: siehe ihre Karte.',
    other: '{count} Dateien ließen sich nicht im Ordner speichern: siehe ihre Karten.',
  },
  'batch.ifMissing': {
    one: 'Fehlt sie dort, tippe auf ihrer Karte auf „Erneut speichern“.',
    other: 'Fehlt dort eine, tippe auf ihrer Karte auf „Erneut speichern“.',
  },
  'announce.failed': '{name}: konnte nicht umgewandelt werden',
  'announce.empty': '{name}: nichts zum Umwandeln',
  'announce.converted': '{name}: umgewandelt',

  // What a converted file holds.
  'summary.heading': 'Was in der Datei steckt',
  'summary.waypoints': 'Wegpunkte',
  'summary.track': 'Track',
  'summary.trackUnnamed': '(ohne Namen)',
  'summary.trackPoints': 'Trackpunkte',
  'summary.bounds': 'In die Datei geschriebene Grenzen',
  'summary.boundsNone': 'keine',
  'summary.fromWaypoints': 'Aus den Wegpunkten: Breite {minlat} bis {maxlat}, Länge {minlon} bis {maxlon}',
  'summary.fromTrack': 'Aus dem Track: Breite {minlat} bis {maxlat}, Länge {minlon} bis {maxlon}',
  'summary.trackBeyond': 'Der Track reicht darüber hinaus',
  'summary.trackReach': 'Breite {minlat} bis {maxlat}, Länge {minlon} bis {maxlon}',
  'table.number': 'Nr.',
  'table.name': 'Name',
  'table.type': 'Typ in Quillfen',
  'table.symbol': 'Garmin-Symbol',
  'table.one': '1 Wegpunkt',
  'table.all': { one: '{count} Wegpunkt', other: 'Alle {count} Wegpunkte' },
  'table.first': { one: 'Die ersten {shown} von {count} Wegpunkt', other: 'Die ersten {shown} von {count} Wegpunkten' },
  'table.label': 'Wegpunkte aus {name}',
  'sketch.legend': 'Symbole in der Skizze',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Skizze: {drawn}',
  'sketch.caption': 'Maßstabsgetreue Skizze ohne Karte: {drawn}.',
  'sketch.track': { one: 'der Track ({count} Punkt)', other: 'der Track ({count} Punkte)' },
  'sketch.waypoints': { one: '{count} Wegpunkt', other: '{count} Wegpunkte' },
  'sketch.firstWaypoints': { one: 'der erste Wegpunkt', other: 'die ersten {count} Wegpunkte' },
  'sketch.both': '{track} und {waypoints}',
  'sketch.unnamed': '(ohne Namen)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': { one: '{count} Wegpunkt hier: {names}', other: '{count} Wegpunkte hier: {names}' },
  'sketch.pickedManyMore': {
    one: '{count} Wegpunkt hier: {names} und noch {more}',
    other: '{count} Wegpunkte hier: {names} und noch {more}',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose':
    'Dein Browser konnte diese Datei nicht lesen. Sieh nach, ob sie noch dort liegt, wo sie war, und wähle sie dann noch einmal aus.',
  'hint.read.share':
    'Dein Browser konnte diese Datei nicht lesen. Sieh nach, ob sie noch dort liegt, wo sie war, und teile sie dann noch einmal.',
  'hint.gpxFile.choose': 'Wähle die GPX-Datei aus, die Quillfen exportiert hat.',
  'hint.gpxFile.share': 'Teile die GPX-Datei, die Quillfen exportiert hat.',
  'hint.png': 'Das ist ein PNG-Bild, keine GPX-Datei.',
  'hint.jpeg': 'Das ist ein JPEG-Bild, keine GPX-Datei.',
  'hint.pdf': 'Das ist ein PDF-Dokument, keine GPX-Datei.',
  'hint.zip': 'Das ist ein ZIP-Archiv, keine GPX-Datei.',
  'hint.unpack.choose': 'Steckt der Export darin, entpacke es und wähle die GPX-Datei daraus aus.',
  'hint.unpack.share': 'Steckt der Export darin, entpacke es und teile die GPX-Datei daraus.',
  'hint.notUtf8': 'In dieser Datei steht Text, der kein UTF-8 ist.',
  'hint.notUtf8Line': 'Zeile {line} ist kein UTF-8-Text.',
  'hint.notUtf8LineShown': 'Zeile {line} ist kein UTF-8-Text: „{text}“.',
  'hint.notUtf8Fix':
    'Sie wurde wohl in einer älteren Codierung gespeichert (Latin-1 oder Windows-1252). Öffne sie in einem Texteditor und speichere sie mit der Codierung UTF-8 (im Windows-Editor: Speichern unter, Codierung: UTF-8).',
  'hint.unsupportedEncoding':
    'Diese Datei ist in der Codierung {encoding} gespeichert; umgewandelt wird aber nur UTF-8. Öffne sie in einem Texteditor, ändere in ihrer ersten Zeile encoding="{encoding}" in encoding="UTF-8" und speichere sie mit der Codierung UTF-8 (im Windows-Editor: Speichern unter, Codierung: UTF-8).',
  'hint.empty': 'Diese Datei ist leer.',
  'hint.noXml': 'In dieser Datei steht überhaupt kein XML, sie ist also keine GPX-Datei.',
  'hint.cutShort':
    'Diese Datei bricht mittendrin ab: Sie ist unvollständig, vielleicht weil ein Kopieren oder Herunterladen nicht fertig wurde.',
  'hint.cutShortLine':
    'Diese Datei bricht in Zeile {line} mittendrin ab: Sie ist unvollständig, vielleicht weil ein Kopieren oder Herunterladen nicht fertig wurde.',
  'hint.notGpx': 'Das ist eine XML-Datei, aber keine GPX-Datei.',
  'hint.brokenXml':
    'Diese Datei verstößt gegen die Regeln von XML: Sie wurde also verändert oder beschädigt, nachdem Quillfen sie geschrieben hat.',
  'hint.brokenXmlLine':
    'Diese Datei verstößt in Zeile {line} gegen die Regeln von XML: Sie wurde also verändert oder beschädigt, nachdem Quillfen sie geschrieben hat.',
  'hint.exportAgain': 'Exportiere sie noch einmal aus Quillfen und versuch es erneut.',
  'hint.someWaypoint': 'einem Wegpunkt',
  'hint.waypoint': 'Wegpunkt {number}',
  'hint.waypointNamed': 'Wegpunkt {number} („{name}“)',
  'hint.positionOutOfRange': 'Bei {waypoint} ist die Position zu groß für einen Ort auf der Erde.',
  'hint.positionNotNumber': 'Bei {waypoint} ist die Position keine Zahl.',
  'hint.latitudeOutOfRange': 'Bei {waypoint} ist die Breite zu groß für einen Ort auf der Erde.',
  'hint.latitudeNotNumber': 'Bei {waypoint} ist die Breite keine Zahl.',
  'hint.longitudeOutOfRange': 'Bei {waypoint} ist die Länge zu groß für einen Ort auf der Erde.',
  'hint.longitudeNotNumber': 'Bei {waypoint} ist die Länge keine Zahl.',
  'hint.decimalComma': '{text} ist mit Komma geschrieben; GPX braucht einen Punkt: {fixed}.',
  'hint.correctWaypoint': 'Berichtige oder lösche diesen Wegpunkt in Quillfen und exportiere neu.',
  'hint.outOfMemory':
    'Diese Datei ist größer als der Speicher, den dein Browser dieser Seite lässt. Das Programm quill2garmin kann sie umwandeln.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady':
    'Die geteilten Dateien sind hier nicht angekommen, weil die Seite noch nicht bereit war. Teile sie noch einmal.',
  'share.notTaken':
    'Die geteilten Dateien ließen sich nicht aus dem Speicher dieser App holen ({reason}). Sie bleiben dort: Öffne diese Seite noch einmal, um sie umzuwandeln.',
  'share.noFile': 'Beim Teilen kam keine Datei zum Umwandeln mit. Teile die GPX-Datei, die Quillfen exportiert hat.',
  'launch.unread': {
    one: 'Eine Datei, mit der diese App geöffnet wurde, ließ sich nicht lesen ({reason}). Öffne sie noch einmal.',
    other: '{count} Dateien, mit denen diese App geöffnet wurde, ließen sich nicht lesen ({reason}). Öffne sie noch einmal.',
  },

  // The installed app.
  'app.ready': 'Offline bereit: Diese Seite öffnet sich und wandelt jetzt auch ohne Verbindung um.',
  'app.notReady': 'Diese Seite ließ sich nicht für die Nutzung ohne Verbindung einrichten ({reason}).',
  'app.newer': 'Eine neuere Version dieser Seite ist da.',
  'app.newerClears':
    'Eine neuere Version dieser Seite ist da. Beim Wechsel verschwinden die Ergebnisse auf dieser Seite; speichere vorher, was du brauchst.',
  'app.newerWaits':
    'Eine neuere Version dieser Seite ist da. Beim Wechsel verschwinden die Ergebnisse auf dieser Seite; speichere vorher, was du brauchst. Tippst du jetzt darauf, wartet sie, bis die laufenden Dateien umgewandelt und verschickt sind.',
  'app.startsWhenDone': 'Die neuere Version startet, sobald die laufenden Dateien umgewandelt und verschickt sind.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Deutsch',
  'language.label': 'Sprache',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'Mautstelle',
  'symbol.blind': 'Ansitzschirm',
  'symbol.treeStand': 'Hochsitz',
  'symbol.parkingArea': 'Parkplatz',
  'symbol.squareBlue': 'Quadrat, blau',
  'symbol.pizza': 'Pizza',
  'symbol.campground': 'Campingplatz',
  'symbol.flagBlue': 'Flagge, blau',
  'type.bar': 'Schänke',
  'type.pass': 'Stand',
  'type.tower': 'Hochsitz',
  'type.parking': 'Parkplatz',
  'type.salt_lick': 'Salzlecke',
  'type.food_place': 'Einkehr',
  'type.gathering_place': 'Sammelplatz',
};
