// Every text the page shows, in French (Français). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin : les fichiers GPX de Quillfen pour Garmin, dans votre navigateur',
  'page.dropAnywhere': 'Lâchez les fichiers pour les convertir',
  'page.lead':
    'Transforme un fichier GPX exporté de l’appli de chasse Quillfen en fichier GPX pour les appareils et les logiciels Garmin.',
  'page.privateHtml':
    '<strong>Vos fichiers ne quittent jamais cet appareil.</strong> La conversion se fait dans cette page même, qui fonctionne sans connexion internet et n’envoie rien nulle part.',
  'page.useNewVersion': 'Passer à la nouvelle version',
  'choose.heading': 'Choisir des fichiers',
  'choose.title': 'Fichiers GPX de Quillfen',
  'choose.dropHere': 'Déposez-les ici ou ',
  'choose.button': 'choisissez des fichiers',
  'choose.dropOnPage': 'Vous pouvez déposer les fichiers n’importe où sur cette page. ',
  'choose.namesHtml':
    'Chaque fichier converti est enregistré dans vos téléchargements, sous un nom formé de la date et de l’heure du jour, de <code>-garminified-</code> et du nom d’origine du fichier. Votre navigateur demandera peut-être une fois si cette page a le droit d’enregistrer plusieurs fichiers.',
  'folder.choose': 'Enregistrer dans un dossier…',
  'folder.change': 'Changer de dossier…',
  'folder.modeLegend': 'Chaque fichier converti va',
  'folder.modeBoth': 'dans le dossier et dans mes téléchargements',
  'folder.modeFolder': 'dans le dossier seulement',
  'folder.note':
    'Choisissez le dossier GPX d’un GPS qui se branche comme une clé USB pour y mettre directement les fichiers ; aucun fichier déjà présent n’y est jamais remplacé. Les appareils qui se connectent comme appareil multimédia (MTP), comme les téléphones et certains GPS, ne peuvent être ouverts par aucun navigateur : enregistrez dans vos téléchargements, puis copiez les fichiers sur l’appareil.',
  'folder.saving': 'Enregistrement dans le dossier {folder}.',
  'folder.notOpened': 'Impossible d’ouvrir le dossier ({reason}).',
  'results.heading': 'Résultats',
  'footer.licenceHtml':
    'quill2garmin est un logiciel libre : voir <a href="LICENSE.txt">sa licence</a> et <a href="licenses/web-page.txt">les mentions de l’environnement d’exécution de cette page</a>.',

  // A file's card.
  'card.waiting': 'En attente…',
  'card.converting': 'Conversion de {name}',
  'card.progressReading': 'Conversion… {percent} %',
  'card.progressWriting': 'Écriture… {percent} %',
  'card.progressUnknown': 'Conversion…',
  'card.notConverted': 'Non converti',
  'card.nothingToConvert': 'Rien à convertir',
  'card.nothingToConvertHint':
    'Ce fichier ne contient ni waypoint ni point de trace, donc rien n’a été enregistré : un appareil Garmin n’en afficherait rien. Les itinéraires ne sont pas convertis : s’il en contenait, ils n’y seraient pas non plus.',
  'card.programMessage': 'Le message du programme',
  'card.broken':
    'La conversion n’a pas pu démarrer dans ce navigateur ({reason}). Essayez avec une version récente de votre navigateur.',
  'card.notShown': 'Affichage incomplet',
  'card.notShownHint':
    'Cette page a rencontré une erreur en affichant le résultat de ce fichier ({reason}). Rechargez la page et convertissez à nouveau le fichier.',
  'size.bytes': { one: '{count} octet', many: '{count} d’octets', other: '{count} octets' },
  'size.kB': '{value} ko',
  'size.MB': '{value} Mo',

  // Where a converted file went.
  'save.inDownloads': 'Votre navigateur l’enregistre dans vos téléchargements.',
  'save.anyway': 'L’enregistrer quand même',
  'save.downloadsToo': 'L’enregistrer aussi dans mes téléchargements',
  'save.now': 'Enregistrer maintenant',
  'save.again': 'Enregistrer à nouveau',
  'save.linkLabel': '{action} : {name}',
  'save.waiting': 'En attente d’envoi vers vos téléchargements…',
  'save.sent': 'Envoyé vers vos téléchargements.',
  'save.alsoSent': 'Envoyé aussi vers vos téléchargements.',
  'save.sentInstead': 'Envoyé vers vos téléchargements à la place.',
  'save.tooLarge':
    'Avec {size}, ce fichier dépasse ce que votre navigateur sait enregistrer en entier dans vos téléchargements, il n’y a donc pas été envoyé : il pourrait arriver tronqué, ou pas du tout.',
  'save.tooLargeFolder':
    'Choisissez plus haut un dossier où enregistrer et convertissez à nouveau le fichier, ou convertissez-le avec le programme quill2garmin.',
  'save.tooLargeProgram': 'Le programme quill2garmin le convertit en entier.',
  'save.tryAnyway': 'Essayer de l’enregistrer dans mes téléchargements',
  'save.onPhone': 'Sur un téléphone ou une tablette, vous le trouverez dans l’appli Fichiers, dossier Download.',
  'save.intoFolder': 'Enregistré dans le dossier {folder}.',
  'save.folderFailed': 'Impossible d’enregistrer dans le dossier {folder} ({reason}).',
  'share.button': 'Partager',
  'share.label': 'Partager {name}',
  'share.failed': 'Impossible de partager le fichier ({reason}).',

  // A batch of files.
  'batch.progress': '{done} sur {total} traités',
  'batch.toGo': { one: 'encore {count}', many: 'encore {count}', other: 'encore {count}' },
  'batch.converted': { one: '{count} converti', many: '{count} convertis', other: '{count} convertis' },
  'batch.empty': { one: '{count} vide', many: '{count} vides', other: '{count} vides' },
  'batch.emptyLong': {
    one: '{count} sans rien à convertir',
    many: '{count} sans rien à convertir',
    other: '{count} sans rien à convertir',
  },
  'batch.failed': { one: '{count} en échec', many: '{count} en échec', other: '{count} en échec' },
  'batch.failedLong': {
    one: '{count} n’a pas pu être converti',
    many: '{count} n’ont pas pu être convertis',
    other: '{count} n’ont pas pu être convertis',
  },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': {
    one: '{count} fichier enregistré dans le dossier {folder}',
    many: '{count} de fichiers enregistrés dans le dossier {folder}',
    other: '{count} fichiers enregistrés dans le dossier {folder}',
  },
  'batch.intoFolders': {
    one: '{count} fichier enregistré dans les dossiers choisis',
    many: '{count} de fichiers enregistrés dans les dossiers choisis',
    other: '{count} fichiers enregistrés dans les dossiers choisis',
  },
  'batch.toDownloads': {
    one: '{count} fichier envoyé vers vos téléchargements',
    many: '{count} de fichiers envoyés vers vos téléchargements',
    other: '{count} fichiers envoyés vers vos téléchargements',
  },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} et {toDownloads}.',
  'batch.noneSaved': 'Aucun fichier n’a été enregistré.',
  'batch.folderRefused': {
    one: '{count} fichier n’a pas pu aller dans le dossier : voir sa fiche.',
    many: '{count} de fichiers n’ont pas pu aller dans le dossier : voir leurs fiches.',
    other: '{count} fichiers n’ont pas pu aller dans le dossier : voir leurs fiches.',
  },
  'batch.ifMissing': {
    one: 'S’il n’y est pas, appuyez sur « Enregistrer à nouveau » sur sa fiche.',
    many: 'S’il en manque un, appuyez sur « Enregistrer à nouveau » sur sa fiche.',
    other: 'S’il en manque un, appuyez sur « Enregistrer à nouveau » sur sa fiche.',
  },
  'announce.failed': '{name} : conversion impossible',
  'announce.empty': '{name} : rien à convertir',
  'announce.converted': '{name} : converti',

  // What a converted file holds.
  'summary.heading': 'Contenu du fichier',
  'summary.waypoints': 'Waypoints',
  'summary.track': 'Trace',
  'summary.trackUnnamed': '(sans nom)',
  'summary.trackPoints': 'Points de trace',
  'summary.bounds': 'Limites inscrites dans le fichier',
  'summary.boundsNone': 'aucune',
  'summary.fromWaypoints': 'D’après les waypoints : latitudes de {minlat} à {maxlat}, longitudes de {minlon} à {maxlon}',
  'summary.fromTrack': 'D’après la trace : latitudes de {minlat} à {maxlat}, longitudes de {minlon} à {maxlon}',
  'summary.trackBeyond': 'La trace les dépasse',
  'summary.trackReach': 'Latitudes de {minlat} à {maxlat}, longitudes de {minlon} à {maxlon}',
  'table.number': 'N°',
  'table.name': 'Nom',
  'table.type': 'Type Quillfen',
  'table.symbol': 'Symbole Garmin',
  'table.one': '1 waypoint',
  'table.all': { one: '{count} waypoint', many: 'Les {count} de waypoints', other: 'Les {count} waypoints' },
  'table.first': {
    one: 'Les {shown} premiers sur {count} waypoint',
    many: 'Les {shown} premiers sur {count} de waypoints',
    other: 'Les {shown} premiers sur {count} waypoints',
  },
  'table.label': 'Waypoints de {name}',
  'sketch.legend': 'Symboles du croquis',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Croquis : {drawn}',
  'sketch.caption': 'Croquis à l’échelle, sans carte : {drawn}.',
  'sketch.track': { one: 'la trace ({count} point)', many: 'la trace ({count} de points)', other: 'la trace ({count} points)' },
  'sketch.waypoints': { one: '{count} waypoint', many: '{count} de waypoints', other: '{count} waypoints' },
  'sketch.firstWaypoints': {
    one: 'le premier waypoint',
    many: 'les {count} premiers waypoints',
    other: 'les {count} premiers waypoints',
  },
  'sketch.both': '{track} et {waypoints}',
  'sketch.unnamed': '(sans nom)',
  'sketch.picked': '{name} : {symbol}',
  'sketch.pickedMany': {
    one: '{count} waypoint ici : {names}',
    many: '{count} de waypoints ici : {names}',
    other: '{count} waypoints ici : {names}',
  },
  'sketch.pickedManyMore': {
    one: '{count} waypoint ici : {names} et encore {more}',
    many: '{count} de waypoints ici : {names} et encore {more}',
    other: '{count} waypoints ici : {names} et encore {more}',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose':
    'Votre navigateur n’a pas pu lire ce fichier. Vérifiez qu’il se trouve toujours au même endroit, puis choisissez-le à nouveau.',
  'hint.read.share':
    'Votre navigateur n’a pas pu lire ce fichier. Vérifiez qu’il se trouve toujours au même endroit, puis partagez-le à nouveau.',
  'hint.gpxFile.choose': 'Choisissez le fichier GPX exporté par Quillfen.',
  'hint.gpxFile.share': 'Partagez le fichier GPX exporté par Quillfen.',
  'hint.png': 'C’est une image PNG, pas un fichier GPX.',
  'hint.jpeg': 'C’est une image JPEG, pas un fichier GPX.',
  'hint.pdf': 'C’est un document PDF, pas un fichier GPX.',
  'hint.zip': 'C’est une archive ZIP, pas un fichier GPX.',
  'hint.unpack.choose': 'Si elle contient l’export, décompressez-la et choisissez le fichier GPX qu’elle renferme.',
  'hint.unpack.share': 'Si elle contient l’export, décompressez-la et partagez le fichier GPX qu’elle renferme.',
  'hint.notUtf8': 'Ce fichier contient du texte qui n’est pas en UTF-8.',
  'hint.notUtf8Line': 'La ligne {line} n’est pas du texte UTF-8.',
  'hint.notUtf8LineShown': 'La ligne {line} n’est pas du texte UTF-8 : « {text} ».',
  'hint.notUtf8Fix':
    'Il a sans doute été enregistré dans un ancien encodage (Latin-1 ou Windows-1252). Ouvrez-le dans un éditeur de texte et enregistrez-le avec l’encodage UTF-8 (dans le Bloc-notes : Enregistrer sous, Encodage : UTF-8).',
  'hint.unsupportedEncoding':
    'Ce fichier est enregistré dans l’encodage {encoding} ; la conversion ne lit que l’UTF-8. Ouvrez-le dans un éditeur de texte, remplacez encoding="{encoding}" par encoding="UTF-8" dans sa première ligne, puis enregistrez-le avec l’encodage UTF-8 (dans le Bloc-notes : Enregistrer sous, Encodage : UTF-8).',
  'hint.empty': 'Ce fichier est vide.',
  'hint.noXml': 'Ce fichier ne contient pas la moindre trace de XML : ce n’est donc pas un fichier GPX.',
  'hint.cutShort':
    'Ce fichier s’arrête en plein milieu : il a été tronqué, peut-être par une copie ou un téléchargement inachevé.',
  'hint.cutShortLine':
    'Ce fichier s’arrête en plein milieu, à la ligne {line} : il a été tronqué, peut-être par une copie ou un téléchargement inachevé.',
  'hint.notGpx': 'C’est un fichier XML, mais pas un fichier GPX.',
  'hint.brokenXml': 'Ce fichier enfreint les règles du XML : il a donc été modifié ou abîmé après son écriture par Quillfen.',
  'hint.brokenXmlLine':
    'Ce fichier enfreint les règles du XML à la ligne {line} : il a donc été modifié ou abîmé après son écriture par Quillfen.',
  'hint.exportAgain': 'Exportez-le à nouveau depuis Quillfen et réessayez.',
  'hint.someWaypoint': 'Un waypoint',
  'hint.waypoint': 'Le waypoint {number}',
  'hint.waypointNamed': 'Le waypoint {number} (« {name} »)',
  'hint.positionOutOfRange': '{waypoint} a une position trop grande pour désigner un lieu sur Terre.',
  'hint.positionNotNumber': '{waypoint} a une position qui n’est pas un nombre.',
  'hint.latitudeOutOfRange': '{waypoint} a une latitude trop grande pour désigner un lieu sur Terre.',
  'hint.latitudeNotNumber': '{waypoint} a une latitude qui n’est pas un nombre.',
  'hint.longitudeOutOfRange': '{waypoint} a une longitude trop grande pour désigner un lieu sur Terre.',
  'hint.longitudeNotNumber': '{waypoint} a une longitude qui n’est pas un nombre.',
  'hint.decimalComma': '{text} s’écrit avec une virgule ; le GPX demande un point : {fixed}.',
  'hint.correctWaypoint': 'Corrigez ou supprimez ce waypoint dans Quillfen, puis exportez à nouveau.',
  'hint.outOfMemory':
    'Ce fichier dépasse la mémoire que votre navigateur accorde à cette page. Le programme quill2garmin peut le convertir.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady':
    'Les fichiers partagés ne sont pas arrivés jusqu’à cette page, qui n’était pas prête. Partagez-les à nouveau.',
  'share.notTaken':
    'Les fichiers partagés n’ont pas pu être repris de la mémoire de cette appli ({reason}). Ils y restent : rouvrez cette page pour les convertir.',
  'share.noFile': 'Le partage ne contenait aucun fichier à convertir. Partagez le fichier GPX exporté par Quillfen.',
  'launch.unread': {
    one: 'Un fichier avec lequel cette appli a été ouverte n’a pas pu être lu ({reason}). Ouvrez-le à nouveau.',
    many: '{count} de fichiers avec lesquels cette appli a été ouverte n’ont pas pu être lus ({reason}). Ouvrez-les à nouveau.',
    other: '{count} fichiers avec lesquels cette appli a été ouverte n’ont pas pu être lus ({reason}). Ouvrez-les à nouveau.',
  },

  // The installed app.
  'app.ready': 'Prête hors ligne : cette page s’ouvre et convertit désormais sans connexion.',
  'app.notReady': 'Cette page n’a pas pu être préparée pour fonctionner hors ligne ({reason}).',
  'app.newer': 'Une nouvelle version de cette page est prête.',
  'app.newerClears':
    'Une nouvelle version de cette page est prête. L’utiliser efface les résultats de cette page ; enregistrez d’abord ce dont vous avez besoin.',
  'app.newerWaits':
    'Une nouvelle version de cette page est prête. L’utiliser efface les résultats de cette page ; enregistrez d’abord ce dont vous avez besoin. Si vous appuyez maintenant, elle attendra que les fichiers en cours soient convertis et envoyés.',
  'app.startsWhenDone': 'La nouvelle version démarrera quand les fichiers en cours seront convertis et envoyés.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Français',
  'language.label': 'Langue',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'péage',
  'symbol.blind': 'affût',
  'symbol.treeStand': 'mirador',
  'symbol.parkingArea': 'parking',
  'symbol.squareBlue': 'carré bleu',
  'symbol.pizza': 'pizza',
  'symbol.campground': 'camping',
  'symbol.flagBlue': 'drapeau bleu',
  'type.bar': 'buvette',
  'type.pass': 'poste',
  'type.tower': 'mirador',
  'type.parking': 'parking',
  'type.salt_lick': 'pierre à sel',
  'type.food_place': 'casse-croûte',
  'type.gathering_place': 'rendez-vous de chasse',
};
