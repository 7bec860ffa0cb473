// Every text the page shows, in Dutch (Nederlands). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: GPX-bestanden uit Quillfen voor Garmin, gewoon in je browser',
  'page.dropAnywhere': 'Laat de bestanden los om ze om te zetten',
  'page.lead':
    'Zet een GPX-bestand dat je uit de jacht-app Quillfen hebt geëxporteerd om in een GPX-bestand voor Garmin-toestellen en de software van Garmin.',
  'page.privateHtml':
    '<strong>Je bestanden verlaten dit apparaat nooit.</strong> Het omzetten gebeurt in deze pagina zelf, die zonder internetverbinding werkt en niets naar buiten stuurt.',
  'page.useNewVersion': 'Nieuwe versie gebruiken',
  'choose.heading': 'Bestanden kiezen',
  'choose.title': 'GPX-bestanden uit Quillfen',
  'choose.dropHere': 'Sleep ze hierheen of ',
  'choose.button': 'kies bestanden',
  'choose.dropOnPage': 'Je kunt de bestanden overal op deze pagina neerzetten. ',
  'choose.namesHtml':
    'Elk omgezet bestand komt bij je downloads, met een naam uit de datum en tijd van vandaag, <code>-garminified-</code> en de eigen naam van het bestand. Je browser vraagt misschien één keer of deze pagina meerdere bestanden mag opslaan.',
  'folder.choose': 'Opslaan in een map…',
  'folder.change': 'Andere map…',
  'folder.modeLegend': 'Elk omgezet bestand gaat',
  'folder.modeBoth': 'naar de map en naar mijn downloads',
  'folder.modeFolder': 'alleen naar de map',
  'folder.note':
    "Kies de GPX-map van een gps die zich als USB-station aanmeldt, dan komen de bestanden er meteen op; een bestand dat er al staat, wordt nooit vervangen. Toestellen die verbinden als media-apparaat (MTP), zoals telefoons en sommige gps'en, kan geen enkele browser openen: sla op bij je downloads en kopieer de bestanden daarna over.",
  'folder.saving': 'Opslaan in de map {folder}.',
  'folder.notOpened': 'De map kon niet worden geopend ({reason}).',
  'results.heading': 'Resultaten',
  'footer.licenceHtml':
    'quill2garmin is vrije software: zie <a href="LICENSE.txt">de licentie</a> en <a href="licenses/web-page.txt">de vermeldingen over de runtime in deze pagina</a>.',

  // A file's card.
  'card.waiting': 'Wacht…',
  'card.converting': '{name} wordt omgezet',
  'card.progressReading': 'Omzetten… {percent}%',
  'card.progressWriting': 'Schrijven… {percent}%',
  'card.progressUnknown': 'Omzetten…',
  'card.notConverted': 'Niet omgezet',
  'card.nothingToConvert': 'Niets om te zetten',
  'card.nothingToConvertHint':
    'Dit bestand bevat geen enkel waypoint en geen enkel trackpunt, dus is er niets opgeslagen: een Garmin zou er niets van tonen. Routes worden niet omgezet, dus eventuele routes in het bestand zouden er ook niet in staan.',
  'card.programMessage': 'Melding van het programma',
  'card.broken': 'Het omzetten kon in deze browser niet starten ({reason}). Probeer het met een actuele versie van je browser.',
  'card.notShown': 'Niet volledig getoond',
  'card.notShownHint':
    'Er ging iets mis op deze pagina bij het tonen van het resultaat van dit bestand ({reason}). Laad de pagina opnieuw en zet het bestand nog eens om.',
  'size.bytes': { one: '{count} byte', other: '{count} bytes' },
  'size.kB': '{value} kB',
  'size.MB': '{value} MB',

  // Where a converted file went.
  'save.inDownloads': 'Je browser bewaart het bij je downloads.',
  'save.anyway': 'Toch opslaan',
  'save.downloadsToo': 'Ook bij mijn downloads opslaan',
  'save.now': 'Nu opslaan',
  'save.again': 'Opnieuw opslaan',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'Wacht om naar je downloads te gaan…',
  'save.sent': 'Naar je downloads gestuurd.',
  'save.alsoSent': 'Ook naar je downloads gestuurd.',
  'save.sentInstead': 'In plaats daarvan naar je downloads gestuurd.',
  'save.tooLarge':
    'Met {size} is dit bestand groter dan je browser in zijn geheel bij je downloads kan opslaan, dus het is daar niet heen gestuurd: het zou afgekapt of helemaal niet kunnen aankomen.',
  'save.tooLargeFolder':
    'Kies hierboven een map om in op te slaan en zet het bestand opnieuw om, of zet het om met het programma quill2garmin.',
  'save.tooLargeProgram': 'Het programma quill2garmin zet het in zijn geheel om.',
  'save.tryAnyway': 'Toch proberen bij mijn downloads op te slaan',
  'save.onPhone': 'Op een telefoon of tablet vind je het in de app Bestanden, in de map Download.',
  'save.intoFolder': 'Opgeslagen in de map {folder}.',
  'save.folderFailed': 'Kon niet opslaan in de map {folder} ({reason}).',
  'share.button': 'Delen',
  'share.label': '{name} delen',
  'share.failed': 'Kon het bestand niet delen ({reason}).',

  // A batch of files.
  'batch.progress': '{done} van {total} klaar',
  'batch.toGo': { one: 'nog {count} te gaan', other: 'nog {count} te gaan' },
  'batch.converted': { one: '{count} omgezet', other: '{count} omgezet' },
  'batch.empty': { one: '{count} leeg', other: '{count} leeg' },
  'batch.emptyLong': { one: '{count} zonder iets om te zetten', other: '{count} zonder iets om te zetten' },
  'batch.failed': { one: '{count} mislukt', other: '{count} mislukt' },
  'batch.failedLong': { one: '{count} kon niet worden omgezet', other: '{count} konden niet worden omgezet' },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': {
    one: '{count} bestand opgeslagen in de map {folder}',
    other: '{count} bestanden opgeslagen in de map {folder}',
  },
  'batch.intoFolders': {
    one: '{count} bestand opgeslagen in de gekozen mappen',
    other: '{count} bestanden opgeslagen in de gekozen mappen',
  },
  'batch.toDownloads': {
    one: '{count} bestand naar je downloads gestuurd',
    other: '{count} bestanden naar je downloads gestuurd',
  },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} en {toDownloads}.',
  'batch.noneSaved': 'Er is geen bestand opgeslagen.',
  'batch.folderRefused': {
    one: '{count} bestand kon niet in de map: zie de kaart ervan.',
    other: '{count} bestanden konden niet in de map: zie hun kaarten.',
  },
  'batch.ifMissing': {
    one: 'Staat het er niet, tik dan op de kaart ervan op ‘Opnieuw opslaan’.',
    other: 'Ontbreekt er daar een, tik dan op de kaart ervan op ‘Opnieuw opslaan’.',
  },
  'announce.failed': '{name}: kon niet worden omgezet',
  'announce.empty': '{name}: niets om te zetten',
  'announce.converted': '{name}: omgezet',

  // What a converted file holds.
  'summary.heading': 'Wat er in het bestand staat',
  'summary.waypoints': 'Waypoints',
  'summary.track': 'Track',
  'summary.trackUnnamed': '(zonder naam)',
  'summary.trackPoints': 'Trackpunten',
  'summary.bounds': 'Grenzen in het bestand geschreven',
  'summary.boundsNone': 'geen',
  'summary.fromWaypoints': 'Volgens de waypoints: breedte {minlat} tot {maxlat}, lengte {minlon} tot {maxlon}',
  'summary.fromTrack': 'Volgens de track: breedte {minlat} tot {maxlat}, lengte {minlon} tot {maxlon}',
  'summary.trackBeyond': 'De track gaat erbuiten',
  'summary.trackReach': 'Breedte {minlat} tot {maxlat}, lengte {minlon} tot {maxlon}',
  'table.number': 'Nr.',
  'table.name': 'Naam',
  'table.type': 'Type in Quillfen',
  'table.symbol': 'Garmin-symbool',
  'table.one': '1 waypoint',
  'table.all': { one: '{count} waypoint', other: 'Alle {count} waypoints' },
  'table.first': { one: 'De eerste {shown} van {count} waypoint', other: 'De eerste {shown} van {count} waypoints' },
  'table.label': 'Waypoints uit {name}',
  'sketch.legend': 'Symbolen in de schets',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Schets van {drawn}',
  'sketch.caption': 'Een schets van {drawn}, op schaal en zonder kaart.',
  'sketch.track': { one: 'de track ({count} punt)', other: 'de track ({count} punten)' },
  'sketch.waypoints': { one: '{count} waypoint', other: '{count} waypoints' },
  'sketch.firstWaypoints': { one: 'het eerste waypoint', other: 'de eerste {count} waypoints' },
  'sketch.both': '{track} en {waypoints}',
  'sketch.unnamed': '(zonder naam)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': { one: '{count} waypoint hier: {names}', other: '{count} waypoints hier: {names}' },
  'sketch.pickedManyMore': {
    one: '{count} waypoint hier: {names} en nog {more}',
    other: '{count} waypoints hier: {names} en nog {more}',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose':
    'Je browser kon dit bestand niet lezen. Controleer of het nog op dezelfde plek staat en kies het daarna opnieuw.',
  'hint.read.share':
    'Je browser kon dit bestand niet lezen. Controleer of het nog op dezelfde plek staat en deel het daarna opnieuw.',
  'hint.gpxFile.choose': 'Kies het GPX-bestand dat Quillfen heeft geëxporteerd.',
  'hint.gpxFile.share': 'Deel het GPX-bestand dat Quillfen heeft geëxporteerd.',
  'hint.png': 'Dit is een PNG-afbeelding, geen GPX-bestand.',
  'hint.jpeg': 'Dit is een JPEG-afbeelding, geen GPX-bestand.',
  'hint.pdf': 'Dit is een PDF-document, geen GPX-bestand.',
  'hint.zip': 'Dit is een ZIP-archief, geen GPX-bestand.',
  'hint.unpack.choose': 'Zit de export erin, pak het dan uit en kies het GPX-bestand dat erin zit.',
  'hint.unpack.share': 'Zit de export erin, pak het dan uit en deel het GPX-bestand dat erin zit.',
  'hint.notUtf8': 'Dit bestand bevat tekst die geen UTF-8 is.',
  'hint.notUtf8Line': 'Regel {line} is geen UTF-8-tekst.',
  'hint.notUtf8LineShown': 'Regel {line} is geen UTF-8-tekst: ‘{text}’.',
  'hint.notUtf8Fix':
    'Het is waarschijnlijk opgeslagen in een oudere codering (Latin-1 of Windows-1252). Open het in een teksteditor en sla het op met de codering UTF-8 (in Kladblok: Opslaan als, Codering: UTF-8).',
  'hint.unsupportedEncoding':
    'Dit bestand is opgeslagen in de codering {encoding}; het omzetten leest alleen UTF-8. Open het in een teksteditor, verander in de eerste regel encoding="{encoding}" in encoding="UTF-8" en sla het op met de codering UTF-8 (in Kladblok: Opslaan als, Codering: UTF-8).',
  'hint.empty': 'Dit bestand is leeg.',
  'hint.noXml': 'Dit bestand bevat helemaal geen XML, dus het is geen GPX-bestand.',
  'hint.cutShort':
    'Dit bestand houdt halverwege op: het is afgebroken, misschien door kopiëren of downloaden dat niet klaar kwam.',
  'hint.cutShortLine':
    'Dit bestand houdt halverwege op, op regel {line}: het is afgebroken, misschien door kopiëren of downloaden dat niet klaar kwam.',
  'hint.notGpx': 'Dit is een XML-bestand, maar geen GPX-bestand.',
  'hint.brokenXml': 'Dit bestand breekt de regels van XML, dus het is veranderd of beschadigd nadat Quillfen het schreef.',
  'hint.brokenXmlLine':
    'Dit bestand breekt de regels van XML op regel {line}, dus het is veranderd of beschadigd nadat Quillfen het schreef.',
  'hint.exportAgain': 'Exporteer het opnieuw uit Quillfen en probeer het nog een keer.',
  'hint.someWaypoint': 'Een waypoint',
  'hint.waypoint': 'Waypoint {number}',
  'hint.waypointNamed': 'Waypoint {number} (‘{name}’)',
  'hint.positionOutOfRange': '{waypoint} heeft een positie die te groot is voor een plek op aarde.',
  'hint.positionNotNumber': '{waypoint} heeft een positie die geen getal is.',
  'hint.latitudeOutOfRange': '{waypoint} heeft een breedtegraad die te groot is voor een plek op aarde.',
  'hint.latitudeNotNumber': '{waypoint} heeft een breedtegraad die geen getal is.',
  'hint.longitudeOutOfRange': '{waypoint} heeft een lengtegraad die te groot is voor een plek op aarde.',
  'hint.longitudeNotNumber': '{waypoint} heeft een lengtegraad die geen getal is.',
  'hint.decimalComma': '{text} staat met een komma; GPX wil een punt: {fixed}.',
  'hint.correctWaypoint': 'Verbeter of verwijder dat waypoint in Quillfen en exporteer opnieuw.',
  'hint.outOfMemory':
    'Dit bestand is groter dan het geheugen dat je browser deze pagina geeft. Het programma quill2garmin kan het wel omzetten.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady': 'De gedeelde bestanden zijn niet op deze pagina aangekomen, want die was nog niet klaar. Deel ze opnieuw.',
  'share.notTaken':
    'De gedeelde bestanden konden niet uit de opslag van deze app worden gehaald ({reason}). Ze blijven daar bewaard: open deze pagina opnieuw om ze om te zetten.',
  'share.noFile':
    'Er zat geen bestand om om te zetten in wat er gedeeld werd. Deel het GPX-bestand dat Quillfen heeft geëxporteerd.',
  'launch.unread': {
    one: 'Een bestand waarmee deze app werd geopend, kon niet worden gelezen ({reason}). Open het opnieuw.',
    other: '{count} bestanden waarmee deze app werd geopend, konden niet worden gelezen ({reason}). Open ze opnieuw.',
  },

  // The installed app.
  'app.ready': 'Klaar voor offline: deze pagina opent en zet nu ook zonder verbinding om.',
  'app.notReady': 'Deze pagina kon niet klaargemaakt worden voor offline gebruik ({reason}).',
  'app.newer': 'Er staat een nieuwere versie van deze pagina klaar.',
  'app.newerClears':
    'Er staat een nieuwere versie van deze pagina klaar. Overstappen wist de resultaten op deze pagina; sla eerst op wat je nodig hebt.',
  'app.newerWaits':
    'Er staat een nieuwere versie van deze pagina klaar. Overstappen wist de resultaten op deze pagina; sla eerst op wat je nodig hebt. Tik je nu, dan wacht ze tot de bestanden die worden omgezet klaar en verstuurd zijn.',
  'app.startsWhenDone': 'De nieuwere versie start zodra de bestanden die nu worden omgezet klaar en verstuurd zijn.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Nederlands',
  'language.label': 'Taal',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'tolpoort',
  'symbol.blind': 'schuilhut',
  'symbol.treeStand': 'hoogzit',
  'symbol.parkingArea': 'parkeerplaats',
  'symbol.squareBlue': 'blauw vierkant',
  'symbol.pizza': 'pizza',
  'symbol.campground': 'camping',
  'symbol.flagBlue': 'blauwe vlag',
  'type.bar': 'bar',
  'type.pass': 'post',
  'type.tower': 'hoogzit',
  'type.parking': 'parkeerplaats',
  'type.salt_lick': 'liksteen',
  'type.food_place': 'eetgelegenheid',
  'type.gathering_place': 'verzamelplaats',
};
