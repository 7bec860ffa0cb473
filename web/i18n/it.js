// Every text the page shows, in Italian (Italiano). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: i file GPX di Quillfen per Garmin, nel tuo browser',
  'page.dropAnywhere': 'Rilascia i file per convertirli',
  'page.lead':
    'Trasforma un file GPX esportato dall’app di caccia Quillfen in un file GPX per i dispositivi e i programmi Garmin.',
  'page.privateHtml':
    '<strong>I tuoi file non lasciano mai questo dispositivo.</strong> La conversione avviene dentro questa pagina, che funziona senza connessione a internet e non invia nulla a nessuno.',
  'page.useNewVersion': 'Usa la nuova versione',
  'choose.heading': 'Scegli i file',
  'choose.title': 'File GPX di Quillfen',
  'choose.dropHere': 'Trascinali qui oppure ',
  'choose.button': 'scegli i file',
  'choose.dropOnPage': 'Puoi trascinare i file in qualsiasi punto della pagina. ',
  'choose.namesHtml':
    'Ogni file convertito viene salvato tra i tuoi download, con un nome composto dalla data e dall’ora di oggi, da <code>-garminified-</code> e dal nome originale del file. Il browser potrebbe chiederti una volta se questa pagina può salvare più file.',
  'folder.choose': 'Salva in una cartella…',
  'folder.change': 'Cambia cartella…',
  'folder.modeLegend': 'Ogni file convertito va',
  'folder.modeBoth': 'nella cartella e tra i miei download',
  'folder.modeFolder': 'solo nella cartella',
  'folder.note':
    'Scegli la cartella GPX di un GPS che si collega come unità USB per mettere i file direttamente sul dispositivo; nessun file già presente viene mai sostituito. I dispositivi che si collegano come dispositivi multimediali (MTP), come i telefoni e alcuni GPS, non si possono aprire da nessun browser: salva tra i download e poi copia i file sul dispositivo.',
  'folder.saving': 'Salvataggio nella cartella {folder}.',
  'folder.notOpened': 'Impossibile aprire la cartella ({reason}).',
  'results.heading': 'Risultati',
  'footer.licenceHtml':
    'quill2garmin è software libero: vedi <a href="LICENSE.txt">la sua licenza</a> e <a href="licenses/web-page.txt">le note sull’ambiente di esecuzione di questa pagina</a>.',

  // A file's card.
  'card.waiting': 'In attesa…',
  'card.converting': 'Conversione di {name}',
  'card.progressReading': 'Conversione… {percent}%',
  'card.progressWriting': 'Scrittura… {percent}%',
  'card.progressUnknown': 'Conversione…',
  'card.notConverted': 'Non convertito',
  'card.nothingToConvert': 'Niente da convertire',
  'card.nothingToConvertHint':
    'Questo file non contiene né waypoint né punti traccia, quindi non è stato salvato nulla: un dispositivo Garmin non ne mostrerebbe niente. Le rotte non vengono convertite, per cui anche le eventuali rotte del file non ci sarebbero.',
  'card.programMessage': 'Il messaggio del programma',
  'card.broken':
    'La conversione non è potuta partire in questo browser ({reason}). Prova con una versione aggiornata del tuo browser.',
  'card.notShown': 'Non mostrato per intero',
  'card.notShownHint':
    'La pagina ha avuto un errore mentre mostrava il risultato di questo file ({reason}). Ricarica la pagina e converti di nuovo il file.',
  'size.bytes': { one: '{count} byte', many: '{count} di byte', other: '{count} byte' },
  'size.kB': '{value} kB',
  'size.MB': '{value} MB',

  // Where a converted file went.
  'save.inDownloads': 'Il browser lo salva tra i tuoi download.',
  'save.anyway': 'Salvalo comunque',
  'save.downloadsToo': 'Salvalo anche tra i miei download',
  'save.now': 'Salva ora',
  'save.again': 'Salva di nuovo',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'In attesa di essere inviato ai tuoi download…',
  'save.sent': 'Inviato ai tuoi download.',
  'save.alsoSent': 'Inviato anche ai tuoi download.',
  'save.sentInstead': 'Inviato invece ai tuoi download.',
  'save.tooLarge':
    'Con {size}, questo file è più grande di quanto il browser riesca a salvare per intero tra i download, perciò non è stato inviato lì: potrebbe arrivare troncato, o non arrivare affatto.',
  'save.tooLargeFolder':
    'Scegli qui sopra una cartella in cui salvare e converti di nuovo il file, oppure convertilo con il programma quill2garmin.',
  'save.tooLargeProgram': 'Il programma quill2garmin lo converte per intero.',
  'save.tryAnyway': 'Prova a salvarlo tra i miei download',
  'save.onPhone': 'Su telefono o tablet lo trovi nell’app File, nella cartella Download.',
  'save.intoFolder': 'Salvato nella cartella {folder}.',
  'save.folderFailed': 'Impossibile salvare nella cartella {folder} ({reason}).',
  'share.button': 'Condividi',
  'share.label': 'Condividi {name}',
  'share.failed': 'Impossibile condividere il file ({reason}).',

  // A batch of files.
  'batch.progress': '{done} di {total} fatti',
  'batch.toGo': { one: 'ne manca {count}', many: 'ne mancano {count}', other: 'ne mancano {count}' },
  'batch.converted': { one: '{count} convertito', many: '{count} convertiti', other: '{count} convertiti' },
  'batch.empty': { one: '{count} vuoto', many: '{count} vuoti', other: '{count} vuoti' },
  'batch.emptyLong': {
    one: '{count} senza niente da convertire',
    many: '{count} senza niente da convertire',
    other: '{count} senza niente da convertire',
  },
  'batch.failed': { one: '{count} fallito', many: '{count} falliti', other: '{count} falliti' },
  'batch.failedLong': { one: '{count} non convertibile', many: '{count} non convertibili', other: '{count} non convertibili' },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': {
    one: '{count} file salvato nella cartella {folder}',
    many: '{count} di file salvati nella cartella {folder}',
    other: '{count} file salvati nella cartella {folder}',
  },
  'batch.intoFolders': {
    one: '{count} file salvato nelle cartelle scelte',
    many: '{count} di file salvati nelle cartelle scelte',
    other: '{count} file salvati nelle cartelle scelte',
  },
  'batch.toDownloads': {
    one: '{count} file inviato ai tuoi download',
    many: '{count} di file inviati ai tuoi download',
    other: '{count} file inviati ai tuoi download',
  },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} e {toDownloads}.',
  'batch.noneSaved': 'Nessun file è stato salvato.',
  'batch.folderRefused': {
    one: '{count} file non è potuto andare nella cartella: vedi la sua scheda.',
    many: '{count} di file non sono potuti andare nella cartella: vedi le loro schede.',
    other: '{count} file non sono potuti andare nella cartella: vedi le loro schede.',
  },
  'batch.ifMissing': {
    one: 'Se lì non c’è, premi «Salva di nuovo» sulla sua scheda.',
    many: 'Se lì ne manca uno, premi «Salva di nuovo» sulla sua scheda.',
    other: 'Se lì ne manca uno, premi «Salva di nuovo» sulla sua scheda.',
  },
  'announce.failed': '{name}: non è stato possibile convertirlo',
  'announce.empty': '{name}: niente da convertire',
  'announce.converted': '{name}: convertito',

  // What a converted file holds.
  'summary.heading': 'Cosa contiene il file',
  'summary.waypoints': 'Waypoint',
  'summary.track': 'Traccia',
  'summary.trackUnnamed': '(senza nome)',
  'summary.trackPoints': 'Punti traccia',
  'summary.bounds': 'Limiti scritti nel file',
  'summary.boundsNone': 'nessuno',
  'summary.fromWaypoints': 'Dai waypoint: latitudini da {minlat} a {maxlat}, longitudini da {minlon} a {maxlon}',
  'summary.fromTrack': 'Dalla traccia: latitudini da {minlat} a {maxlat}, longitudini da {minlon} a {maxlon}',
  'summary.trackBeyond': 'La traccia va oltre',
  'summary.trackReach': 'Latitudini da {minlat} a {maxlat}, longitudini da {minlon} a {maxlon}',
  'table.number': 'N.',
  'table.name': 'Nome',
  'table.type': 'Tipo Quillfen',
  'table.symbol': 'Simbolo Garmin',
  'table.one': '1 waypoint',
  'table.all': { one: '{count} waypoint', many: 'Tutti i {count} di waypoint', other: 'Tutti i {count} waypoint' },
  'table.first': {
    one: 'I primi {shown} di {count} waypoint',
    many: 'I primi {shown} di {count} di waypoint',
    other: 'I primi {shown} di {count} waypoint',
  },
  'table.label': 'Waypoint di {name}',
  'sketch.legend': 'Simboli nello schizzo',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Schizzo: {drawn}',
  'sketch.caption': 'Schizzo in scala, senza mappa: {drawn}.',
  'sketch.track': {
    one: 'la traccia ({count} punto)',
    many: 'la traccia ({count} di punti)',
    other: 'la traccia ({count} punti)',
  },
  'sketch.waypoints': { one: '{count} waypoint', many: '{count} di waypoint', other: '{count} waypoint' },
  'sketch.firstWaypoints': { one: 'il primo waypoint', many: 'i primi {count} di waypoint', other: 'i primi {count} waypoint' },
  'sketch.both': '{track} e {waypoints}',
  'sketch.unnamed': '(senza nome)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': {
    one: '{count} waypoint qui: {names}',
    many: '{count} di waypoint qui: {names}',
    other: '{count} waypoint qui: {names}',
  },
  'sketch.pickedManyMore': {
    one: '{count} waypoint qui: {names} e ancora {more}',
    many: '{count} di waypoint qui: {names} e ancora {more}',
    other: '{count} waypoint qui: {names} e ancora {more}',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose': 'Il browser non è riuscito a leggere questo file. Controlla che sia ancora dov’era, poi sceglilo di nuovo.',
  'hint.read.share':
    'Il browser non è riuscito a leggere questo file. Controlla che sia ancora dov’era, poi condividilo di nuovo.',
  'hint.gpxFile.choose': 'Scegli il file GPX esportato da Quillfen.',
  'hint.gpxFile.share': 'Condividi il file GPX esportato da Quillfen.',
  'hint.png': 'Questa è un’immagine PNG, non un file GPX.',
  'hint.jpeg': 'Questa è un’immagine JPEG, non un file GPX.',
  'hint.pdf': 'Questo è un documento PDF, non un file GPX.',
  'hint.zip': 'Questo è un archivio ZIP, non un file GPX.',
  'hint.unpack.choose': 'Se contiene l’esportazione, estrailo e scegli il file GPX che c’è dentro.',
  'hint.unpack.share': 'Se contiene l’esportazione, estrailo e condividi il file GPX che c’è dentro.',
  'hint.notUtf8': 'Questo file contiene testo che non è in UTF-8.',
  'hint.notUtf8Line': 'La riga {line} non è testo UTF-8.',
  'hint.notUtf8LineShown': 'La riga {line} non è testo UTF-8: «{text}».',
  'hint.notUtf8Fix':
    'Probabilmente è stato salvato con una codifica più vecchia (Latin-1 o Windows-1252). Aprilo in un editor di testo e salvalo con la codifica UTF-8 (nel Blocco note: Salva con nome, Codifica: UTF-8).',
  'hint.unsupportedEncoding':
    'Questo file è salvato con la codifica {encoding}; la conversione legge solo UTF-8. Aprilo in un editor di testo, nella prima riga cambia encoding="{encoding}" in encoding="UTF-8" e salvalo con la codifica UTF-8 (nel Blocco note: Salva con nome, Codifica: UTF-8).',
  'hint.empty': 'Questo file è vuoto.',
  'hint.noXml': 'Questo file non contiene affatto XML, quindi non è un file GPX.',
  'hint.cutShort': 'Questo file si interrompe a metà: è stato troncato, forse da una copia o da un download non terminati.',
  'hint.cutShortLine':
    'Questo file si interrompe a metà, alla riga {line}: è stato troncato, forse da una copia o da un download non terminati.',
  'hint.notGpx': 'Questo è un file XML, ma non un file GPX.',
  'hint.brokenXml':
    'Questo file viola le regole dell’XML: è stato quindi modificato o danneggiato dopo che Quillfen lo ha scritto.',
  'hint.brokenXmlLine':
    'Questo file viola le regole dell’XML alla riga {line}: è stato quindi modificato o danneggiato dopo che Quillfen lo ha scritto.',
  'hint.exportAgain': 'Esportalo di nuovo da Quillfen e riprova.',
  'hint.someWaypoint': 'Un waypoint',
  'hint.waypoint': 'Il waypoint {number}',
  'hint.waypointNamed': 'Il waypoint {number} («{name}»)',
  'hint.positionOutOfRange': '{waypoint} ha una posizione troppo grande per indicare un punto sulla Terra.',
  'hint.positionNotNumber': '{waypoint} ha una posizione che non è un numero.',
  'hint.latitudeOutOfRange': '{waypoint} ha una latitudine troppo grande per indicare un punto sulla Terra.',
  'hint.latitudeNotNumber': '{waypoint} ha una latitudine che non è un numero.',
  'hint.longitudeOutOfRange': '{waypoint} ha una longitudine troppo grande per indicare un punto sulla Terra.',
  'hint.longitudeNotNumber': '{waypoint} ha una longitudine che non è un numero.',
  'hint.decimalComma': '{text} usa la virgola; il GPX vuole il punto: {fixed}.',
  'hint.correctWaypoint': 'Correggi o elimina quel waypoint in Quillfen ed esporta di nuovo.',
  'hint.outOfMemory':
    'Questo file è più grande della memoria che il browser concede a questa pagina. Il programma quill2garmin può convertirlo.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady': 'I file condivisi non sono arrivati a questa pagina, che non era ancora pronta. Condividili di nuovo.',
  'share.notTaken':
    'Non è stato possibile prendere i file condivisi dalla memoria di questa app ({reason}). Restano lì: riapri questa pagina per convertirli.',
  'share.noFile': 'La condivisione non conteneva nessun file da convertire. Condividi il file GPX esportato da Quillfen.',
  'launch.unread': {
    one: 'Non è stato possibile leggere un file con cui è stata aperta questa app ({reason}). Aprilo di nuovo.',
    many: 'Non è stato possibile leggere {count} di file con cui è stata aperta questa app ({reason}). Aprili di nuovo.',
    other: 'Non è stato possibile leggere {count} file con cui è stata aperta questa app ({reason}). Aprili di nuovo.',
  },

  // The installed app.
  'app.ready': 'Pronta offline: ora questa pagina si apre e converte anche senza connessione.',
  'app.notReady': 'Non è stato possibile preparare questa pagina per l’uso offline ({reason}).',
  'app.newer': 'È pronta una nuova versione di questa pagina.',
  'app.newerClears':
    'È pronta una nuova versione di questa pagina. Passandoci, i risultati su questa pagina spariscono: prima salva quello che ti serve.',
  'app.newerWaits':
    'È pronta una nuova versione di questa pagina. Passandoci, i risultati su questa pagina spariscono: prima salva quello che ti serve. Se premi ora, aspetterà che i file in corso siano convertiti e inviati.',
  'app.startsWhenDone': 'La nuova versione partirà quando i file in corso saranno convertiti e inviati.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Italiano',
  'language.label': 'Lingua',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'casello',
  'symbol.blind': 'capanno',
  'symbol.treeStand': 'altana',
  'symbol.parkingArea': 'parcheggio',
  'symbol.squareBlue': 'quadrato blu',
  'symbol.pizza': 'pizza',
  'symbol.campground': 'campeggio',
  'symbol.flagBlue': 'bandiera blu',
  'type.bar': 'bar',
  'type.pass': 'posta',
  'type.tower': 'altana',
  'type.parking': 'parcheggio',
  'type.salt_lick': 'saliera',
  'type.food_place': 'punto di ristoro',
  'type.gathering_place': 'punto di ritrovo',
};
