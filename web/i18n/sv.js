// Every text the page shows, in Swedish (Svenska). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: GPX-filer från Quillfen för Garmin, direkt i webbläsaren',
  'page.dropAnywhere': 'Släpp filerna så konverteras de',
  'page.lead': 'Gör om en GPX-fil som exporterats från jaktappen Quillfen till en GPX-fil för Garmins enheter och program.',
  'page.privateHtml':
    '<strong>Dina filer lämnar aldrig den här enheten.</strong> Konverteringen sker i själva sidan, som fungerar utan internetanslutning och inte skickar något någonstans.',
  'page.useNewVersion': 'Använd den nya versionen',
  'choose.heading': 'Välj filer',
  'choose.title': 'GPX-filer från Quillfen',
  'choose.dropHere': 'Släpp dem här eller ',
  'choose.button': 'välj filer',
  'choose.dropOnPage': 'Du kan släppa filerna var som helst på sidan. ',
  'choose.namesHtml':
    'Varje konverterad fil sparas bland dina nedladdningar med ett namn av dagens datum och klockslag, <code>-garminified-</code> och filens eget namn. Webbläsaren kan fråga en gång om sidan får spara flera filer.',
  'folder.choose': 'Spara i en mapp…',
  'folder.change': 'Byt mapp…',
  'folder.modeLegend': 'Varje konverterad fil hamnar',
  'folder.modeBoth': 'i mappen och bland mina nedladdningar',
  'folder.modeFolder': 'bara i mappen',
  'folder.note':
    'Välj GPX-mappen på en GPS som ansluts som USB-enhet, så hamnar filerna direkt på den; en fil som redan finns där ersätts aldrig. Enheter som ansluts som medieenhet (MTP), som telefoner och en del GPS:er, kan ingen webbläsare öppna: spara bland nedladdningarna och kopiera sedan över filerna.',
  'folder.saving': 'Sparar i mappen {folder}.',
  'folder.notOpened': 'Mappen kunde inte öppnas ({reason}).',
  'results.heading': 'Resultat',
  'footer.licenceHtml':
    'quill2garmin är fri programvara: se <a href="LICENSE.txt">dess licens</a> och <a href="licenses/web-page.txt">upplysningarna om körmiljön i den här sidan</a>.',

  // A file's card.
  'card.waiting': 'Väntar…',
  'card.converting': 'Konverterar {name}',
  'card.progressReading': 'Konverterar… {percent} %',
  'card.progressWriting': 'Skriver… {percent} %',
  'card.progressUnknown': 'Konverterar…',
  'card.notConverted': 'Inte konverterad',
  'card.nothingToConvert': 'Inget att konvertera',
  'card.nothingToConvertHint':
    'Filen innehåller varken vägpunkter eller spårpunkter, så inget sparades: en Garmin skulle inte visa något av den. Rutter konverteras inte, så eventuella rutter i filen skulle inte heller komma med.',
  'card.programMessage': 'Programmets meddelande',
  'card.broken': 'Konverteringen kunde inte köras i den här webbläsaren ({reason}). Prova med en aktuell version av webbläsaren.',
  'card.notShown': 'Inte helt visad',
  'card.notShownHint':
    'Sidan fick ett fel när den visade resultatet för den här filen ({reason}). Ladda om sidan och konvertera filen igen.',
  'size.bytes': { one: '{count} byte', other: '{count} byte' },
  'size.kB': '{value} kB',
  'size.MB': '{value} MB',

  // Where a converted file went.
  'save.inDownloads': 'Webbläsaren sparar den bland dina nedladdningar.',
  'save.anyway': 'Spara ändå',
  'save.downloadsToo': 'Spara även bland mina nedladdningar',
  'save.now': 'Spara nu',
  'save.again': 'Spara igen',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'Väntar på att skickas till dina nedladdningar…',
  'save.sent': 'Skickad till dina nedladdningar.',
  'save.alsoSent': 'Även skickad till dina nedladdningar.',
  'save.sentInstead': 'Skickad till dina nedladdningar i stället.',
  'save.tooLarge':
    'Med {size} är filen större än vad webbläsaren brukar klara att spara hel bland dina nedladdningar, så den skickades inte dit: den kunde komma fram avkapad eller inte alls.',
  'save.tooLargeFolder':
    'Välj en mapp att spara i här ovanför och konvertera filen igen, eller konvertera den med programmet quill2garmin.',
  'save.tooLargeProgram': 'Programmet quill2garmin konverterar den hel.',
  'save.tryAnyway': 'Försök spara den bland mina nedladdningar',
  'save.onPhone': 'På en telefon eller surfplatta hittar du den i appen Filer, i mappen Download.',
  'save.intoFolder': 'Sparad i mappen {folder}.',
  'save.folderFailed': 'Kunde inte spara i mappen {folder} ({reason}).',
  'share.button': 'Dela',
  'share.label': 'Dela {name}',
  'share.failed': 'Kunde inte dela filen ({reason}).',

  // A batch of files.
  'batch.progress': '{done} av {total} klara',
  'batch.toGo': { one: '{count} kvar', other: '{count} kvar' },
  'batch.converted': { one: '{count} klar', other: '{count} klara' },
  'batch.empty': { one: '{count} tom', other: '{count} tomma' },
  'batch.emptyLong': { one: '{count} utan något att konvertera', other: '{count} utan något att konvertera' },
  'batch.failed': { one: '{count} misslyckad', other: '{count} misslyckade' },
  'batch.failedLong': { one: '{count} kunde inte konverteras', other: '{count} kunde inte konverteras' },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': { one: '{count} fil sparad i mappen {folder}', other: '{count} filer sparade i mappen {folder}' },
  'batch.intoFolders': { one: '{count} fil sparad i de valda mapparna', other: '{count} filer sparade i de valda mapparna' },
  'batch.toDownloads': {
    one: '{count} fil skickad till dina nedladdningar',
    other: '{count} filer skickade till dina nedladdningar',
  },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} och {toDownloads}.',
  'batch.noneSaved': 'Ingen fil sparades.',
  'batch.folderRefused': {
    one: '{count} fil kunde inte sparas i mappen: se dess kort.',
    other: '{count} filer kunde inte sparas i mappen: se deras kort.',
  },
  'batch.ifMissing': {
    one: 'Om den saknas där, tryck på ”Spara igen” på dess kort.',
    other: 'Om någon saknas där, tryck på ”Spara igen” på dess kort.',
  },
  'announce.failed': '{name}: kunde inte konverteras',
  'announce.empty': '{name}: inget att konvertera',
  'announce.converted': '{name}: konverterad',

  // What a converted file holds.
  'summary.heading': 'Vad filen innehåller',
  'summary.waypoints': 'Vägpunkter',
  'summary.track': 'Spår',
  'summary.trackUnnamed': '(namnlöst)',
  'summary.trackPoints': 'Spårpunkter',
  'summary.bounds': 'Gränser som skrivs in i filen',
  'summary.boundsNone': 'inga',
  'summary.fromWaypoints': 'Från vägpunkterna: latitud {minlat} till {maxlat}, longitud {minlon} till {maxlon}',
  'summary.fromTrack': 'Från spåret: latitud {minlat} till {maxlat}, longitud {minlon} till {maxlon}',
  'summary.trackBeyond': 'Spåret når utanför dem',
  'summary.trackReach': 'Latitud {minlat} till {maxlat}, longitud {minlon} till {maxlon}',
  'table.number': 'Nr',
  'table.name': 'Namn',
  'table.type': 'Typ i Quillfen',
  'table.symbol': 'Garmin-symbol',
  'table.one': '1 vägpunkt',
  'table.all': { one: '{count} vägpunkt', other: 'Alla {count} vägpunkter' },
  'table.first': { one: 'De första {shown} av {count} vägpunkt', other: 'De första {shown} av {count} vägpunkter' },
  'table.label': 'Vägpunkter i {name}',
  'sketch.legend': 'Symboler i skissen',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Skiss av {drawn}',
  'sketch.caption': 'En skiss av {drawn}, skalenlig och utan karta.',
  'sketch.track': { one: 'spåret ({count} punkt)', other: 'spåret ({count} punkter)' },
  'sketch.waypoints': { one: '{count} vägpunkt', other: '{count} vägpunkter' },
  'sketch.firstWaypoints': { one: 'den första vägpunkten', other: 'de första {count} vägpunkterna' },
  'sketch.both': '{track} och {waypoints}',
  'sketch.unnamed': '(namnlöst)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': { one: '{count} vägpunkt här: {names}', other: '{count} vägpunkter här: {names}' },
  'sketch.pickedManyMore': {
    one: '{count} vägpunkt här: {names} och {more} till',
    other: '{count} vägpunkter här: {names} och {more} till',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose': 'Webbläsaren kunde inte läsa filen. Kontrollera att den ligger kvar där den låg och välj den sedan igen.',
  'hint.read.share': 'Webbläsaren kunde inte läsa filen. Kontrollera att den ligger kvar där den låg och dela den sedan igen.',
  'hint.gpxFile.choose': 'Välj GPX-filen som Quillfen exporterade.',
  'hint.gpxFile.share': 'Dela GPX-filen som Quillfen exporterade.',
  'hint.png': 'Det här är en PNG-bild, inte en GPX-fil.',
  'hint.jpeg': 'Det här är en JPEG-bild, inte en GPX-fil.',
  'hint.pdf': 'Det här är ett PDF-dokument, inte en GPX-fil.',
  'hint.zip': 'Det här är ett ZIP-arkiv, inte en GPX-fil.',
  'hint.unpack.choose': 'Om exporten ligger i det, packa upp det och välj GPX-filen som finns i det.',
  'hint.unpack.share': 'Om exporten ligger i det, packa upp det och dela GPX-filen som finns i det.',
  'hint.notUtf8': 'Filen innehåller text som inte är UTF-8.',
  'hint.notUtf8Line': 'Rad {line} är inte UTF-8-text.',
  'hint.notUtf8LineShown': 'Rad {line} är inte UTF-8-text: ”{text}”.',
  'hint.notUtf8Fix':
    'Den sparades troligen med en äldre teckenkodning (Latin-1 eller Windows-1252). Öppna den i en textredigerare och spara den med kodningen UTF-8 (i Anteckningar: Spara som, Kodning: UTF-8).',
  'hint.unsupportedEncoding':
    'Filen är sparad med teckenkodningen {encoding}; konverteringen läser bara UTF-8. Öppna den i en textredigerare, ändra encoding="{encoding}" till encoding="UTF-8" på första raden och spara den med kodningen UTF-8 (i Anteckningar: Spara som, Kodning: UTF-8).',
  'hint.empty': 'Filen är tom.',
  'hint.noXml': 'Filen innehåller ingen XML alls och är alltså ingen GPX-fil.',
  'hint.cutShort': 'Filen tar slut mitt i: den har kapats, kanske av en kopiering eller nedladdning som inte blev klar.',
  'hint.cutShortLine':
    'Filen tar slut mitt i, på rad {line}: den har kapats, kanske av en kopiering eller nedladdning som inte blev klar.',
  'hint.notGpx': 'Det här är en XML-fil, men inte en GPX-fil.',
  'hint.brokenXml': 'Filen bryter mot XML:s regler, så den har ändrats eller skadats efter att Quillfen skrev den.',
  'hint.brokenXmlLine':
    'Filen bryter mot XML:s regler på rad {line}, så den har ändrats eller skadats efter att Quillfen skrev den.',
  'hint.exportAgain': 'Exportera den igen från Quillfen och försök en gång till.',
  'hint.someWaypoint': 'En vägpunkt',
  'hint.waypoint': 'Vägpunkt {number}',
  'hint.waypointNamed': 'Vägpunkt {number} (”{name}”)',
  'hint.positionOutOfRange': '{waypoint} har en position som är för stor för en plats på jorden.',
  'hint.positionNotNumber': '{waypoint} har en position som inte är ett tal.',
  'hint.latitudeOutOfRange': '{waypoint} har en latitud som är för stor för en plats på jorden.',
  'hint.latitudeNotNumber': '{waypoint} har en latitud som inte är ett tal.',
  'hint.longitudeOutOfRange': '{waypoint} har en longitud som är för stor för en plats på jorden.',
  'hint.longitudeNotNumber': '{waypoint} har en longitud som inte är ett tal.',
  'hint.decimalComma': '{text} skrivs med komma; GPX kräver punkt: {fixed}.',
  'hint.correctWaypoint': 'Rätta eller ta bort vägpunkten i Quillfen och exportera igen.',
  'hint.outOfMemory': 'Filen är större än det minne webbläsaren ger den här sidan. Programmet quill2garmin kan konvertera den.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady': 'De delade filerna nådde inte fram till sidan, som inte var redo. Dela dem igen.',
  'share.notTaken':
    'De delade filerna kunde inte hämtas ur appens lagring ({reason}). De ligger kvar där: öppna sidan igen för att konvertera dem.',
  'share.noFile': 'Delningen innehöll ingen fil att konvertera. Dela GPX-filen som Quillfen exporterade.',
  'launch.unread': {
    one: 'En fil som appen öppnades med kunde inte läsas ({reason}). Öppna den igen.',
    other: '{count} filer som appen öppnades med kunde inte läsas ({reason}). Öppna dem igen.',
  },

  // The installed app.
  'app.ready': 'Klar för offline: sidan öppnas och konverterar nu utan anslutning.',
  'app.notReady': 'Sidan kunde inte göras klar för offline ({reason}).',
  'app.newer': 'En nyare version av sidan är klar.',
  'app.newerClears':
    'En nyare version av sidan är klar. Byter du till den rensas resultaten på sidan; spara först det du behöver.',
  'app.newerWaits':
    'En nyare version av sidan är klar. Byter du till den rensas resultaten på sidan; spara först det du behöver. Trycker du nu väntar den tills filerna som konverteras är klara och skickade.',
  'app.startsWhenDone': 'Den nyare versionen startar när filerna som konverteras nu är klara och skickade.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Svenska',
  'language.label': 'Språk',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'vägtull',
  'symbol.blind': 'gömsle',
  'symbol.treeStand': 'jakttorn',
  'symbol.parkingArea': 'parkering',
  'symbol.squareBlue': 'blå kvadrat',
  'symbol.pizza': 'pizza',
  'symbol.campground': 'campingplats',
  'symbol.flagBlue': 'blå flagga',
  'type.bar': 'bar',
  'type.pass': 'pass',
  'type.tower': 'jakttorn',
  'type.parking': 'parkering',
  'type.salt_lick': 'saltsten',
  'type.food_place': 'matställe',
  'type.gathering_place': 'samlingsplats',
};
