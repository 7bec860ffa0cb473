// Every text the page shows, in Danish (Dansk). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: GPX-filer fra Quillfen til Garmin, direkte i browseren',
  'page.dropAnywhere': 'Slip filerne for at konvertere dem',
  'page.lead': 'Laver en GPX-fil eksporteret fra jagtappen Quillfen om til en GPX-fil til Garmins enheder og programmer.',
  'page.privateHtml':
    '<strong>Dine filer forlader aldrig denne enhed.</strong> Konverteringen sker i selve siden, som virker uden internetforbindelse og ikke sender noget nogen steder hen.',
  'page.useNewVersion': 'Brug den nye version',
  'choose.heading': 'Vælg filer',
  'choose.title': 'GPX-filer fra Quillfen',
  'choose.dropHere': 'Slip dem her eller ',
  'choose.button': 'vælg filer',
  'choose.dropOnPage': 'Du kan slippe filerne hvor som helst på siden. ',
  'choose.namesHtml':
    'Hver konverteret fil gemmes i dine downloads under et navn af dagens dato og klokkeslæt, <code>-garminified-</code> og filens eget navn. Browseren spørger måske én gang, om siden må gemme flere filer.',
  'folder.choose': 'Gem i en mappe…',
  'folder.change': 'Skift mappe…',
  'folder.modeLegend': 'Hver konverteret fil kommer',
  'folder.modeBoth': 'i mappen og i mine downloads',
  'folder.modeFolder': 'kun i mappen',
  'folder.note':
    "Vælg GPX-mappen på en GPS, der tilsluttes som USB-drev, så kommer filerne direkte over på den; en fil, der allerede ligger der, bliver aldrig erstattet. Enheder, der tilsluttes som medieenhed (MTP), som telefoner og nogle GPS'er, kan ingen browser åbne: gem i dine downloads, og kopiér filerne over.",
  'folder.saving': 'Gemmer i mappen {folder}.',
  'folder.notOpened': 'Mappen kunne ikke åbnes ({reason}).',
  'results.heading': 'Resultater',
  'footer.licenceHtml':
    'quill2garmin er fri software: se <a href="LICENSE.txt">licensen</a> og <a href="licenses/web-page.txt">bemærkningerne om afviklingsmiljøet i denne side</a>.',

  // A file's card.
  'card.waiting': 'Venter…',
  'card.converting': 'Konverterer {name}',
  'card.progressReading': 'Konverterer… {percent} %',
  'card.progressWriting': 'Skriver… {percent} %',
  'card.progressUnknown': 'Konverterer…',
  'card.notConverted': 'Ikke konverteret',
  'card.nothingToConvert': 'Intet at konvertere',
  'card.nothingToConvertHint':
    'Filen indeholder hverken waypoints eller sporpunkter, så intet blev gemt: en Garmin ville ikke vise noget af den. Ruter konverteres ikke, så eventuelle ruter i filen ville heller ikke komme med.',
  'card.programMessage': 'Programmets meddelelse',
  'card.broken': 'Konverteringen kunne ikke køre i denne browser ({reason}). Prøv med en opdateret version af browseren.',
  'card.notShown': 'Ikke vist helt',
  'card.notShownHint':
    'Siden fik en fejl, mens den viste resultatet for denne fil ({reason}). Genindlæs siden, og konvertér filen igen.',
  'size.bytes': { one: '{count} byte', other: '{count} bytes' },
  'size.kB': '{value} kB',
  'size.MB': '{value} MB',

  // Where a converted file went.
  'save.inDownloads': 'Browseren gemmer den i dine downloads.',
  'save.anyway': 'Gem den alligevel',
  'save.downloadsToo': 'Gem også i mine downloads',
  'save.now': 'Gem nu',
  'save.again': 'Gem igen',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'Venter på at blive sendt til dine downloads…',
  'save.sent': 'Sendt til dine downloads.',
  'save.alsoSent': 'Også sendt til dine downloads.',
  'save.sentInstead': 'Sendt til dine downloads i stedet.',
  'save.tooLarge':
    'Med {size} er filen større, end browseren plejer at kunne gemme hel i dine downloads, så den blev ikke sendt dertil: den kunne nå frem afkortet eller slet ikke.',
  'save.tooLargeFolder':
    'Vælg en mappe at gemme i ovenfor, og konvertér filen igen, eller konvertér den med programmet quill2garmin.',
  'save.tooLargeProgram': 'Programmet quill2garmin konverterer den hel.',
  'save.tryAnyway': 'Prøv at gemme den i mine downloads',
  'save.onPhone': 'På en telefon eller tablet finder du den i appen Filer, i mappen Download.',
  'save.intoFolder': 'Gemt i mappen {folder}.',
  'save.folderFailed': 'Kunne ikke gemme i mappen {folder} ({reason}).',
  'share.button': 'Del',
  'share.label': 'Del {name}',
  'share.failed': 'Kunne ikke dele filen ({reason}).',

  // A batch of files.
  'batch.progress': '{done} af {total} færdige',
  'batch.toGo': { one: '{count} tilbage', other: '{count} tilbage' },
  'batch.converted': { one: '{count} konverteret', other: '{count} konverteret' },
  'batch.empty': { one: '{count} tom', other: '{count} tomme' },
  'batch.emptyLong': { one: '{count} uden noget at konvertere', other: '{count} uden noget at konvertere' },
  'batch.failed': { one: '{count} fejlet', other: '{count} fejlet' },
  'batch.failedLong': { one: '{count} kunne ikke konverteres', other: '{count} kunne ikke konverteres' },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': { one: '{count} fil gemt i mappen {folder}', other: '{count} filer gemt i mappen {folder}' },
  'batch.intoFolders': { one: '{count} fil gemt i de valgte mapper', other: '{count} filer gemt i de valgte mapper' },
  'batch.toDownloads': { one: '{count} fil sendt til dine downloads', other: '{count} filer sendt til dine downloads' },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} og {toDownloads}.',
  'batch.noneSaved': 'Ingen fil blev gemt.',
  'batch.folderRefused': {
    one: '{count} fil kunne ikke gemmes i mappen: se dens kort.',
    other: '{count} filer kunne ikke gemmes i mappen: se deres kort.',
  },
  'batch.ifMissing': {
    one: 'Mangler den dér, så tryk på »Gem igen« på dens kort.',
    other: 'Mangler der en dér, så tryk på »Gem igen« på dens kort.',
  },
  'announce.failed': '{name}: kunne ikke konverteres',
  'announce.empty': '{name}: intet at konvertere',
  'announce.converted': '{name}: konverteret',

  // What a converted file holds.
  'summary.heading': 'Hvad filen indeholder',
  'summary.waypoints': 'Waypoints',
  'summary.track': 'Spor',
  'summary.trackUnnamed': '(uden navn)',
  'summary.trackPoints': 'Sporpunkter',
  'summary.bounds': 'Grænser skrevet ind i filen',
  'summary.boundsNone': 'ingen',
  'summary.fromWaypoints': 'Ud fra waypoints: breddegrad {minlat} til {maxlat}, længdegrad {minlon} til {maxlon}',
  'summary.fromTrack': 'Ud fra sporet: breddegrad {minlat} til {maxlat}, længdegrad {minlon} til {maxlon}',
  'summary.trackBeyond': 'Sporet går ud over dem',
  'summary.trackReach': 'Breddegrad {minlat} til {maxlat}, længdegrad {minlon} til {maxlon}',
  'table.number': 'Nr.',
  'table.name': 'Navn',
  'table.type': 'Type i Quillfen',
  'table.symbol': 'Garmin-symbol',
  'table.one': '1 waypoint',
  'table.all': { one: '{count} waypoint', other: 'Alle {count} waypoints' },
  'table.first': { one: 'De første {shown} af {count} waypoint', other: 'De første {shown} af {count} waypoints' },
  'table.label': 'Waypoints i {name}',
  'sketch.legend': 'Symboler i skitsen',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Skitse af {drawn}',
  'sketch.caption': 'En skitse af {drawn}, tegnet i målestok uden kort.',
  'sketch.track': { one: 'sporet ({count} punkt)', other: 'sporet ({count} punkter)' },
  'sketch.waypoints': { one: '{count} waypoint', other: '{count} waypoints' },
  'sketch.firstWaypoints': { one: 'det første waypoint', other: 'de første {count} waypoints' },
  'sketch.both': '{track} og {waypoints}',
  'sketch.unnamed': '(uden navn)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': { one: '{count} waypoint her: {names}', other: '{count} waypoints her: {names}' },
  'sketch.pickedManyMore': {
    one: '{count} waypoint her: {names} og {more} til',
    other: '{count} waypoints her: {names} og {more} til',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose': 'Browseren kunne ikke læse filen. Tjek, at den stadig ligger, hvor den lå, og vælg den så igen.',
  'hint.read.share': 'Browseren kunne ikke læse filen. Tjek, at den stadig ligger, hvor den lå, og del den så igen.',
  'hint.gpxFile.choose': 'Vælg den GPX-fil, Quillfen eksporterede.',
  'hint.gpxFile.share': 'Del den GPX-fil, Quillfen eksporterede.',
  'hint.png': 'Dette er et PNG-billede, ikke en GPX-fil.',
  'hint.jpeg': 'Dette er et JPEG-billede, ikke en GPX-fil.',
  'hint.pdf': 'Dette er et PDF-dokument, ikke en GPX-fil.',
  'hint.zip': 'Dette er et ZIP-arkiv, ikke en GPX-fil.',
  'hint.unpack.choose': 'Hvis eksporten ligger i det, så pak det ud, og vælg GPX-filen, der ligger i det.',
  'hint.unpack.share': 'Hvis eksporten ligger i det, så pak det ud, og del GPX-filen, der ligger i det.',
  'hint.notUtf8': 'Filen indeholder tekst, der ikke er UTF-8.',
  'hint.notUtf8Line': 'Linje {line} er ikke UTF-8-tekst.',
  'hint.notUtf8LineShown': 'Linje {line} er ikke UTF-8-tekst: »{text}«.',
  'hint.notUtf8Fix':
    'Den er nok gemt med en ældre tegnkodning (Latin-1 eller Windows-1252). Åbn den i et tekstredigeringsprogram, og gem den med kodningen UTF-8 (i Notesblok: Gem som, Kodning: UTF-8).',
  'hint.unsupportedEncoding':
    'Filen er gemt med tegnkodningen {encoding}; konverteringen læser kun UTF-8. Åbn den i et tekstredigeringsprogram, ret encoding="{encoding}" til encoding="UTF-8" i første linje, og gem den med kodningen UTF-8 (i Notesblok: Gem som, Kodning: UTF-8).',
  'hint.empty': 'Filen er tom.',
  'hint.noXml': 'Filen indeholder slet ingen XML og er altså ikke en GPX-fil.',
  'hint.cutShort': 'Filen stopper midt i: den er afkortet, måske af en kopiering eller download, der ikke blev færdig.',
  'hint.cutShortLine':
    'Filen stopper midt i, på linje {line}: den er afkortet, måske af en kopiering eller download, der ikke blev færdig.',
  'hint.notGpx': 'Dette er en XML-fil, men ikke en GPX-fil.',
  'hint.brokenXml': 'Filen bryder reglerne for XML, så den er ændret eller beskadiget, efter Quillfen skrev den.',
  'hint.brokenXmlLine':
    'Filen bryder reglerne for XML på linje {line}, så den er ændret eller beskadiget, efter Quillfen skrev den.',
  'hint.exportAgain': 'Eksportér den igen fra Quillfen, og prøv en gang til.',
  'hint.someWaypoint': 'Et waypoint',
  'hint.waypoint': 'Waypoint {number}',
  'hint.waypointNamed': 'Waypoint {number} (»{name}«)',
  'hint.positionOutOfRange': '{waypoint} har en position, der er for stor til et sted på jorden.',
  'hint.positionNotNumber': '{waypoint} har en position, der ikke er et tal.',
  'hint.latitudeOutOfRange': '{waypoint} har en breddegrad, der er for stor til et sted på jorden.',
  'hint.latitudeNotNumber': '{waypoint} har en breddegrad, der ikke er et tal.',
  'hint.longitudeOutOfRange': '{waypoint} har en længdegrad, der er for stor til et sted på jorden.',
  'hint.longitudeNotNumber': '{waypoint} har en længdegrad, der ikke er et tal.',
  'hint.decimalComma': '{text} er skrevet med komma; GPX kræver punktum: {fixed}.',
  'hint.correctWaypoint': 'Ret eller slet dette waypoint i Quillfen, og eksportér igen.',
  'hint.outOfMemory':
    'Filen er større end den hukommelse, browseren giver denne side. Programmet quill2garmin kan konvertere den.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady': 'De delte filer nåede ikke frem til siden, som ikke var klar. Del dem igen.',
  'share.notTaken':
    'De delte filer kunne ikke hentes fra appens lager ({reason}). De ligger der stadig: åbn siden igen for at konvertere dem.',
  'share.noFile': 'Delingen indeholdt ingen fil at konvertere. Del den GPX-fil, Quillfen eksporterede.',
  'launch.unread': {
    one: 'En fil, som appen blev åbnet med, kunne ikke læses ({reason}). Åbn den igen.',
    other: '{count} filer, som appen blev åbnet med, kunne ikke læses ({reason}). Åbn dem igen.',
  },

  // The installed app.
  'app.ready': 'Klar offline: siden åbner og konverterer nu uden forbindelse.',
  'app.notReady': 'Siden kunne ikke gøres klar til brug offline ({reason}).',
  'app.newer': 'En nyere version af siden er klar.',
  'app.newerClears':
    'En nyere version af siden er klar. Skifter du til den, forsvinder resultaterne på siden; gem først det, du har brug for.',
  'app.newerWaits':
    'En nyere version af siden er klar. Skifter du til den, forsvinder resultaterne på siden; gem først det, du har brug for. Trykker du nu, venter den, til de filer, der konverteres, er færdige og sendt.',
  'app.startsWhenDone': 'Den nyere version starter, når de filer, der konverteres nu, er færdige og sendt.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Dansk',
  'language.label': 'Sprog',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'betalingsanlæg',
  'symbol.blind': 'skjul',
  'symbol.treeStand': 'skydetårn',
  'symbol.parkingArea': 'parkeringsplads',
  'symbol.squareBlue': 'blå firkant',
  'symbol.pizza': 'pizza',
  'symbol.campground': 'campingplads',
  'symbol.flagBlue': 'blåt flag',
  'type.bar': 'bar',
  'type.pass': 'post',
  'type.tower': 'skydetårn',
  'type.parking': 'parkering',
  'type.salt_lick': 'saltsten',
  'type.food_place': 'spisested',
  'type.gathering_place': 'samlingssted',
};
