// Every text the page shows, in Norwegian Bokmål (Norsk bokmål). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: GPX-filer fra Quillfen til Garmin, rett i nettleseren',
  'page.dropAnywhere': 'Slipp filene for å konvertere dem',
  'page.lead': 'Gjør om en GPX-fil eksportert fra jaktappen Quillfen til en GPX-fil for Garmin-enheter og Garmins programmer.',
  'page.privateHtml':
    '<strong>Filene dine forlater aldri denne enheten.</strong> Konverteringen skjer i selve siden, som virker uten internettforbindelse og ikke sender noe noe sted.',
  'page.useNewVersion': 'Bruk den nye versjonen',
  'choose.heading': 'Velg filer',
  'choose.title': 'GPX-filer fra Quillfen',
  'choose.dropHere': 'Slipp dem her eller ',
  'choose.button': 'velg filer',
  'choose.dropOnPage': 'Du kan slippe filene hvor som helst på siden. ',
  'choose.namesHtml':
    'Hver konverterte fil lagres blant nedlastingene dine med et navn laget av dagens dato og klokkeslett, <code>-garminified-</code> og filens eget navn. Nettleseren kan spørre én gang om siden får lagre flere filer.',
  'folder.choose': 'Lagre i en mappe…',
  'folder.change': 'Bytt mappe…',
  'folder.modeLegend': 'Hver konverterte fil havner',
  'folder.modeBoth': 'i mappen og blant nedlastingene mine',
  'folder.modeFolder': 'bare i mappen',
  'folder.note':
    'Velg GPX-mappen på en GPS som kobles til som USB-stasjon, så havner filene rett på den; en fil som allerede ligger der, blir aldri erstattet. Enheter som kobles til som medieenhet (MTP), slik telefoner og noen GPS-er gjør, kan ingen nettleser åpne: lagre blant nedlastingene og kopier filene over.',
  'folder.saving': 'Lagrer i mappen {folder}.',
  'folder.notOpened': 'Mappen kunne ikke åpnes ({reason}).',
  'results.heading': 'Resultater',
  'footer.licenceHtml':
    'quill2garmin er fri programvare: se <a href="LICENSE.txt">lisensen</a> og <a href="licenses/web-page.txt">merknadene om kjøremiljøet i denne siden</a>.',

  // A file's card.
  'card.waiting': 'Venter…',
  'card.converting': 'Konverterer {name}',
  'card.progressReading': 'Konverterer… {percent} %',
  'card.progressWriting': 'Skriver… {percent} %',
  'card.progressUnknown': 'Konverterer…',
  'card.notConverted': 'Ikke konvertert',
  'card.nothingToConvert': 'Ingenting å konvertere',
  'card.nothingToConvertHint':
    'Filen inneholder verken veipunkter eller sporpunkter, så ingenting ble lagret: en Garmin ville ikke vist noe av den. Ruter konverteres ikke, så eventuelle ruter i filen ville heller ikke vært med.',
  'card.programMessage': 'Programmets melding',
  'card.broken': 'Konverteringen kunne ikke kjøre i denne nettleseren ({reason}). Prøv en oppdatert versjon av nettleseren.',
  'card.notShown': 'Ikke vist i sin helhet',
  'card.notShownHint':
    'Siden fikk en feil mens den viste resultatet for denne filen ({reason}). Last inn siden på nytt og konverter filen igjen.',
  'size.bytes': { one: '{count} byte', other: '{count} byte' },
  'size.kB': '{value} kB',
  'size.MB': '{value} MB',

  // Where a converted file went.
  'save.inDownloads': 'Nettleseren lagrer den blant nedlastingene dine.',
  'save.anyway': 'Lagre likevel',
  'save.downloadsToo': 'Lagre også blant nedlastingene mine',
  'save.now': 'Lagre nå',
  'save.again': 'Lagre igjen',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'Venter på å bli sendt til nedlastingene dine…',
  'save.sent': 'Sendt til nedlastingene dine.',
  'save.alsoSent': 'Også sendt til nedlastingene dine.',
  'save.sentInstead': 'Sendt til nedlastingene dine i stedet.',
  'save.tooLarge':
    'Med {size} er filen større enn nettleseren pleier å klare å lagre hel blant nedlastingene dine, så den ble ikke sendt dit: den kunne kommet fram avkuttet, eller ikke i det hele tatt.',
  'save.tooLargeFolder':
    'Velg en mappe å lagre i ovenfor og konverter filen på nytt, eller konverter den med programmet quill2garmin.',
  'save.tooLargeProgram': 'Programmet quill2garmin konverterer den hel.',
  'save.tryAnyway': 'Prøv å lagre den blant nedlastingene mine',
  'save.onPhone': 'På telefon eller nettbrett finner du den i appen Filer, i mappen Download.',
  'save.intoFolder': 'Lagret i mappen {folder}.',
  'save.folderFailed': 'Kunne ikke lagre i mappen {folder} ({reason}).',
  'share.button': 'Del',
  'share.label': 'Del {name}',
  'share.failed': 'Kunne ikke dele filen ({reason}).',

  // A batch of files.
  'batch.progress': '{done} av {total} ferdige',
  'batch.toGo': { one: '{count} igjen', other: '{count} igjen' },
  'batch.converted': { one: '{count} konvertert', other: '{count} konvertert' },
  'batch.empty': { one: '{count} tom', other: '{count} tomme' },
  'batch.emptyLong': { one: '{count} uten noe å konvertere', other: '{count} uten noe å konvertere' },
  'batch.failed': { one: '{count} feilet', other: '{count} feilet' },
  'batch.failedLong': { one: '{count} kunne ikke konverteres', other: '{count} kunne ikke konverteres' },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': { one: '{count} fil lagret i mappen {folder}', other: '{count} filer lagret i mappen {folder}' },
  'batch.intoFolders': { one: '{count} fil lagret i de valgte mappene', other: '{count} filer lagret i de valgte mappene' },
  'batch.toDownloads': { one: '{count} fil sendt til nedlastingene dine', other: '{count} filer sendt til nedlastingene dine' },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} og {toDownloads}.',
  'batch.noneSaved': 'Ingen fil ble lagret.',
  'batch.folderRefused': {
    one: '{count} fil kunne ikke lagres i mappen: se kortet dens.',
    other: '{count} filer kunne ikke lagres i mappen: se kortene deres.',
  },
  'batch.ifMissing': {
    one: 'Mangler den der, trykk på «Lagre igjen» på kortet dens.',
    other: 'Mangler det en der, trykk på «Lagre igjen» på kortet dens.',
  },
  'announce.failed': '{name}: kunne ikke konverteres',
  'announce.empty': '{name}: ingenting å konvertere',
  'announce.converted': '{name}: konvertert',

  // What a converted file holds.
  'summary.heading': 'Hva filen inneholder',
  'summary.waypoints': 'Veipunkter',
  'summary.track': 'Spor',
  'summary.trackUnnamed': '(uten navn)',
  'summary.trackPoints': 'Sporpunkter',
  'summary.bounds': 'Grenser skrevet inn i filen',
  'summary.boundsNone': 'ingen',
  'summary.fromWaypoints': 'Ut fra veipunktene: breddegrad {minlat} til {maxlat}, lengdegrad {minlon} til {maxlon}',
  'summary.fromTrack': 'Ut fra sporet: breddegrad {minlat} til {maxlat}, lengdegrad {minlon} til {maxlon}',
  'summary.trackBeyond': 'Sporet går utenfor dem',
  'summary.trackReach': 'Breddegrad {minlat} til {maxlat}, lengdegrad {minlon} til {maxlon}',
  'table.number': 'Nr.',
  'table.name': 'Navn',
  'table.type': 'Type i Quillfen',
  'table.symbol': 'Garmin-symbol',
  'table.one': '1 veipunkt',
  'table.all': { one: '{count} veipunkt', other: 'Alle {count} veipunktene' },
  'table.first': { one: 'De første {shown} av {count} veipunkt', other: 'De første {shown} av {count} veipunkter' },
  'table.label': 'Veipunkter i {name}',
  'sketch.legend': 'Symboler i skissen',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Skisse av {drawn}',
  'sketch.caption': 'En skisse av {drawn}, i målestokk og uten kart.',
  'sketch.track': { one: 'sporet ({count} punkt)', other: 'sporet ({count} punkter)' },
  'sketch.waypoints': { one: '{count} veipunkt', other: '{count} veipunkter' },
  'sketch.firstWaypoints': { one: 'det første veipunktet', other: 'de første {count} veipunktene' },
  'sketch.both': '{track} og {waypoints}',
  'sketch.unnamed': '(uten navn)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': { one: '{count} veipunkt her: {names}', other: '{count} veipunkter her: {names}' },
  'sketch.pickedManyMore': {
    one: '{count} veipunkt her: {names} og {more} til',
    other: '{count} veipunkter her: {names} og {more} til',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose': 'Nettleseren kunne ikke lese filen. Sjekk at den fortsatt ligger der den lå, og velg den så på nytt.',
  'hint.read.share': 'Nettleseren kunne ikke lese filen. Sjekk at den fortsatt ligger der den lå, og del den så på nytt.',
  'hint.gpxFile.choose': 'Velg GPX-filen som Quillfen eksporterte.',
  'hint.gpxFile.share': 'Del GPX-filen som Quillfen eksporterte.',
  'hint.png': 'Dette er et PNG-bilde, ikke en GPX-fil.',
  'hint.jpeg': 'Dette er et JPEG-bilde, ikke en GPX-fil.',
  'hint.pdf': 'Dette er et PDF-dokument, ikke en GPX-fil.',
  'hint.zip': 'Dette er et ZIP-arkiv, ikke en GPX-fil.',
  'hint.unpack.choose': 'Hvis eksporten ligger i det, pakk det ut og velg GPX-filen som ligger i det.',
  'hint.unpack.share': 'Hvis eksporten ligger i det, pakk det ut og del GPX-filen som ligger i det.',
  'hint.notUtf8': 'Filen inneholder tekst som ikke er UTF-8.',
  'hint.notUtf8Line': 'Linje {line} er ikke UTF-8-tekst.',
  'hint.notUtf8LineShown': 'Linje {line} er ikke UTF-8-tekst: «{text}».',
  'hint.notUtf8Fix':
    'Den ble trolig lagret med en eldre tegnkoding (Latin-1 eller Windows-1252). Åpne den i et tekstredigeringsprogram og lagre den med kodingen UTF-8 (i Notisblokk: Lagre som, Koding: UTF-8).',
  'hint.unsupportedEncoding':
    'Filen er lagret med tegnkodingen {encoding}; konverteringen leser bare UTF-8. Åpne den i et tekstredigeringsprogram, endre encoding="{encoding}" til encoding="UTF-8" i første linje og lagre den med kodingen UTF-8 (i Notisblokk: Lagre som, Koding: UTF-8).',
  'hint.empty': 'Filen er tom.',
  'hint.noXml': 'Filen inneholder ikke XML i det hele tatt, så den er ingen GPX-fil.',
  'hint.cutShort': 'Filen slutter midt i: den er avkuttet, kanskje av en kopiering eller nedlasting som ikke ble ferdig.',
  'hint.cutShortLine':
    'Filen slutter midt i, på linje {line}: den er avkuttet, kanskje av en kopiering eller nedlasting som ikke ble ferdig.',
  'hint.notGpx': 'Dette er en XML-fil, men ikke en GPX-fil.',
  'hint.brokenXml': 'Filen bryter reglene for XML, så den er endret eller skadet etter at Quillfen skrev den.',
  'hint.brokenXmlLine':
    'Filen bryter reglene for XML på linje {line}, så den er endret eller skadet etter at Quillfen skrev den.',
  'hint.exportAgain': 'Eksporter den på nytt fra Quillfen og prøv én gang til.',
  'hint.someWaypoint': 'Et veipunkt',
  'hint.waypoint': 'Veipunkt {number}',
  'hint.waypointNamed': 'Veipunkt {number} («{name}»)',
  'hint.positionOutOfRange': '{waypoint} har en posisjon som er for stor for et sted på jorden.',
  'hint.positionNotNumber': '{waypoint} har en posisjon som ikke er et tall.',
  'hint.latitudeOutOfRange': '{waypoint} har en breddegrad som er for stor for et sted på jorden.',
  'hint.latitudeNotNumber': '{waypoint} har en breddegrad som ikke er et tall.',
  'hint.longitudeOutOfRange': '{waypoint} har en lengdegrad som er for stor for et sted på jorden.',
  'hint.longitudeNotNumber': '{waypoint} har en lengdegrad som ikke er et tall.',
  'hint.decimalComma': '{text} er skrevet med komma; GPX krever punktum: {fixed}.',
  'hint.correctWaypoint': 'Rett eller slett veipunktet i Quillfen og eksporter på nytt.',
  'hint.outOfMemory': 'Filen er større enn minnet nettleseren gir denne siden. Programmet quill2garmin kan konvertere den.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady': 'De delte filene kom ikke fram til siden, som ikke var klar. Del dem på nytt.',
  'share.notTaken':
    'De delte filene kunne ikke hentes fra appens lagring ({reason}). De ligger der fortsatt: åpne siden på nytt for å konvertere dem.',
  'share.noFile': 'Delingen inneholdt ingen fil å konvertere. Del GPX-filen som Quillfen eksporterte.',
  'launch.unread': {
    one: 'En fil som appen ble åpnet med, kunne ikke leses ({reason}). Åpne den på nytt.',
    other: '{count} filer som appen ble åpnet med, kunne ikke leses ({reason}). Åpne dem på nytt.',
  },

  // The installed app.
  'app.ready': 'Klar uten nett: siden åpnes og konverterer nå uten forbindelse.',
  'app.notReady': 'Siden kunne ikke gjøres klar til bruk uten nett ({reason}).',
  'app.newer': 'En nyere versjon av siden er klar.',
  'app.newerClears':
    'En nyere versjon av siden er klar. Bytter du til den, forsvinner resultatene på siden; lagre først det du trenger.',
  'app.newerWaits':
    'En nyere versjon av siden er klar. Bytter du til den, forsvinner resultatene på siden; lagre først det du trenger. Trykker du nå, venter den til filene som konverteres, er ferdige og sendt.',
  'app.startsWhenDone': 'Den nyere versjonen starter når filene som konverteres nå, er ferdige og sendt.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Norsk bokmål',
  'language.label': 'Språk',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'bomstasjon',
  'symbol.blind': 'skjul',
  'symbol.treeStand': 'jakttårn',
  'symbol.parkingArea': 'parkeringsplass',
  'symbol.squareBlue': 'blå firkant',
  'symbol.pizza': 'pizza',
  'symbol.campground': 'campingplass',
  'symbol.flagBlue': 'blått flagg',
  'type.bar': 'bar',
  'type.pass': 'post',
  'type.tower': 'jakttårn',
  'type.parking': 'parkering',
  'type.salt_lick': 'saltstein',
  'type.food_place': 'spisested',
  'type.gathering_place': 'samlingsplass',
};
