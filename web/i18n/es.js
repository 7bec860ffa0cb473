// Every text the page shows, in Spanish (Español). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: archivos GPX de Quillfen para Garmin, en tu navegador',
  'page.dropAnywhere': 'Suelta los archivos para convertirlos',
  'page.lead':
    'Convierte un archivo GPX exportado desde la app de caza Quillfen en un archivo GPX para los dispositivos y programas de Garmin.',
  'page.privateHtml':
    '<strong>Tus archivos nunca salen de este dispositivo.</strong> La conversión se hace dentro de esta página, que funciona sin conexión a internet y no envía nada a ninguna parte.',
  'page.useNewVersion': 'Usar la nueva versión',
  'choose.heading': 'Elegir archivos',
  'choose.title': 'Archivos GPX de Quillfen',
  'choose.dropHere': 'Suéltalos aquí o ',
  'choose.button': 'elige archivos',
  'choose.dropOnPage': 'Puedes soltar los archivos en cualquier parte de esta página. ',
  'choose.namesHtml':
    'Cada archivo convertido se guarda en tus descargas con un nombre formado por la fecha y la hora de hoy, <code>-garminified-</code> y el nombre original del archivo. Puede que tu navegador pregunte una vez si esta página puede guardar varios archivos.',
  'folder.choose': 'Guardar en una carpeta…',
  'folder.change': 'Cambiar de carpeta…',
  'folder.modeLegend': 'Cada archivo convertido va',
  'folder.modeBoth': 'a la carpeta y a mis descargas',
  'folder.modeFolder': 'solo a la carpeta',
  'folder.note':
    'Elige la carpeta GPX de un GPS que se conecte como unidad USB para pasar los archivos directamente a él; nunca se sustituye ningún archivo que ya esté allí. Los dispositivos que se conectan como dispositivo multimedia (MTP), como los móviles y algunos GPS, no se pueden abrir desde ningún navegador: guarda en tus descargas y copia luego los archivos.',
  'folder.saving': 'Se guarda en la carpeta {folder}.',
  'folder.notOpened': 'No se ha podido abrir la carpeta ({reason}).',
  'results.heading': 'Resultados',
  'footer.licenceHtml':
    'quill2garmin es software libre: consulta <a href="LICENSE.txt">su licencia</a> y <a href="licenses/web-page.txt">los avisos del entorno de ejecución de esta página</a>.',

  // A file's card.
  'card.waiting': 'En espera…',
  'card.converting': 'Convirtiendo {name}',
  'card.progressReading': 'Convirtiendo… {percent} %',
  'card.progressWriting': 'Escribiendo… {percent} %',
  'card.progressUnknown': 'Convirtiendo…',
  'card.notConverted': 'No convertido',
  'card.nothingToConvert': 'Nada que convertir',
  'card.nothingToConvertHint':
    'Este archivo no tiene ningún waypoint ni ningún punto de track, así que no se ha guardado nada: un dispositivo Garmin no mostraría nada de él. Las rutas no se convierten, así que, si el archivo tenía alguna, tampoco estaría.',
  'card.programMessage': 'El mensaje del programa',
  'card.broken':
    'La conversión no ha podido arrancar en este navegador ({reason}). Prueba con una versión actual de tu navegador.',
  'card.notShown': 'No se muestra completo',
  'card.notShownHint':
    'Esta página ha fallado al mostrar el resultado de este archivo ({reason}). Vuelve a cargar la página y convierte el archivo otra vez.',
  'size.bytes': { one: '{count} byte', many: '{count} de bytes', other: '{count} bytes' },
  'size.kB': '{value} kB',
  'size.MB': '{value} MB',

  // Where a converted file went.
  'save.inDownloads': 'Tu navegador lo guarda en tus descargas.',
  'save.anyway': 'Guardarlo de todos modos',
  'save.downloadsToo': 'Guardarlo también en mis descargas',
  'save.now': 'Guardar ahora',
  'save.again': 'Guardar de nuevo',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'Esperando para ir a tus descargas…',
  'save.sent': 'Enviado a tus descargas.',
  'save.alsoSent': 'Enviado también a tus descargas.',
  'save.sentInstead': 'Enviado a tus descargas en su lugar.',
  'save.tooLarge':
    'Con {size}, este archivo es más grande de lo que tu navegador suele guardar entero en las descargas, así que no se ha enviado allí: podría llegar cortado o no llegar.',
  'save.tooLargeFolder':
    'Elige arriba una carpeta donde guardarlo y vuelve a convertir el archivo, o conviértelo con el programa quill2garmin.',
  'save.tooLargeProgram': 'El programa quill2garmin lo convierte entero.',
  'save.tryAnyway': 'Intentar guardarlo en mis descargas',
  'save.onPhone': 'En el móvil o la tableta, lo encontrarás en la app Archivos, en la carpeta Download.',
  'save.intoFolder': 'Guardado en la carpeta {folder}.',
  'save.folderFailed': 'No se ha podido guardar en la carpeta {folder} ({reason}).',
  'share.button': 'Compartir',
  'share.label': 'Compartir {name}',
  'share.failed': 'No se ha podido compartir el archivo ({reason}).',

  // A batch of files.
  'batch.progress': '{done} de {total} listos',
  'batch.toGo': { one: 'falta {count}', many: 'faltan {count}', other: 'faltan {count}' },
  'batch.converted': { one: '{count} listo', many: '{count} listos', other: '{count} listos' },
  'batch.empty': { one: '{count} vacío', many: '{count} vacíos', other: '{count} vacíos' },
  'batch.emptyLong': {
    one: '{count} sin nada que convertir',
    many: '{count} sin nada que convertir',
    other: '{count} sin nada que convertir',
  },
  'batch.failed': { one: '{count} fallido', many: '{count} fallidos', other: '{count} fallidos' },
  'batch.failedLong': {
    one: '{count} no se ha podido convertir',
    many: '{count} no se han podido convertir',
    other: '{count} no se han podido convertir',
  },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': {
    one: '{count} archivo guardado en la carpeta {folder}',
    many: '{count} de archivos guardados en la carpeta {folder}',
    other: '{count} archivos guardados en la carpeta {folder}',
  },
  'batch.intoFolders': {
    one: '{count} archivo guardado en las carpetas elegidas',
    many: '{count} de archivos guardados en las carpetas elegidas',
    other: '{count} archivos guardados en las carpetas elegidas',
  },
  'batch.toDownloads': {
    one: '{count} archivo enviado a tus descargas',
    many: '{count} de archivos enviados a tus descargas',
    other: '{count} archivos enviados a tus descargas',
  },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} y {toDownloads}.',
  'batch.noneSaved': 'No se ha guardado ningún archivo.',
  'batch.folderRefused': {
    one: '{count} archivo no ha podido ir a la carpeta: mira su ficha.',
    many: '{count} de archivos no han podido ir a la carpeta: mira sus fichas.',
    other: '{count} archivos no han podido ir a la carpeta: mira sus fichas.',
  },
  'batch.ifMissing': {
    one: 'Si no está allí, pulsa «Guardar de nuevo» en su ficha.',
    many: 'Si allí falta alguno, pulsa «Guardar de nuevo» en su ficha.',
    other: 'Si allí falta alguno, pulsa «Guardar de nuevo» en su ficha.',
  },
  'announce.failed': '{name}: no se ha podido convertir',
  'announce.empty': '{name}: nada que convertir',
  'announce.converted': '{name}: convertido',

  // What a converted file holds.
  'summary.heading': 'Qué contiene el archivo',
  'summary.waypoints': 'Waypoints',
  'summary.track': 'Track',
  'summary.trackUnnamed': '(sin nombre)',
  'summary.trackPoints': 'Puntos del track',
  'summary.bounds': 'Límites escritos en el archivo',
  'summary.boundsNone': 'ninguno',
  'summary.fromWaypoints': 'Según los waypoints: latitudes de {minlat} a {maxlat}, longitudes de {minlon} a {maxlon}',
  'summary.fromTrack': 'Según el track: latitudes de {minlat} a {maxlat}, longitudes de {minlon} a {maxlon}',
  'summary.trackBeyond': 'El track se sale de ellos',
  'summary.trackReach': 'Latitudes de {minlat} a {maxlat}, longitudes de {minlon} a {maxlon}',
  'table.number': 'N.º',
  'table.name': 'Nombre',
  'table.type': 'Tipo en Quillfen',
  'table.symbol': 'Símbolo de Garmin',
  'table.one': '1 waypoint',
  'table.all': { one: '{count} waypoint', many: 'Los {count} de waypoints', other: 'Los {count} waypoints' },
  'table.first': {
    one: 'Los {shown} primeros de {count} waypoint',
    many: 'Los {shown} primeros de {count} de waypoints',
    other: 'Los {shown} primeros de {count} waypoints',
  },
  'table.label': 'Waypoints de {name}',
  'sketch.legend': 'Símbolos del croquis',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Croquis: {drawn}',
  'sketch.caption': 'Croquis a escala, sin mapa: {drawn}.',
  'sketch.track': { one: 'el track ({count} punto)', many: 'el track ({count} de puntos)', other: 'el track ({count} puntos)' },
  'sketch.waypoints': { one: '{count} waypoint', many: '{count} de waypoints', other: '{count} waypoints' },
  'sketch.firstWaypoints': {
    one: 'el primer waypoint',
    many: 'los {count} primeros de waypoints',
    other: 'los {count} primeros waypoints',
  },
  'sketch.both': '{track} y {waypoints}',
  'sketch.unnamed': '(sin nombre)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': {
    one: '{count} waypoint aquí: {names}',
    many: '{count} de waypoints aquí: {names}',
    other: '{count} waypoints aquí: {names}',
  },
  'sketch.pickedManyMore': {
    one: '{count} waypoint aquí: {names} y {more} más',
    many: '{count} de waypoints aquí: {names} y {more} más',
    other: '{count} waypoints aquí: {names} y {more} más',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose': 'Tu navegador no ha podido leer este archivo. Comprueba que sigue donde estaba y vuelve a elegirlo.',
  'hint.read.share': 'Tu navegador no ha podido leer este archivo. Comprueba que sigue donde estaba y vuelve a compartirlo.',
  'hint.gpxFile.choose': 'Elige el archivo GPX que exportó Quillfen.',
  'hint.gpxFile.share': 'Comparte el archivo GPX que exportó Quillfen.',
  'hint.png': 'Esto es una imagen PNG, no un archivo GPX.',
  'hint.jpeg': 'Esto es una imagen JPEG, no un archivo GPX.',
  'hint.pdf': 'Esto es un documento PDF, no un archivo GPX.',
  'hint.zip': 'Esto es un archivo comprimido ZIP, no un archivo GPX.',
  'hint.unpack.choose': 'Si contiene la exportación, descomprímelo y elige el archivo GPX que hay dentro.',
  'hint.unpack.share': 'Si contiene la exportación, descomprímelo y comparte el archivo GPX que hay dentro.',
  'hint.notUtf8': 'Este archivo contiene texto que no está en UTF-8.',
  'hint.notUtf8Line': 'La línea {line} no es texto UTF-8.',
  'hint.notUtf8LineShown': 'La línea {line} no es texto UTF-8: «{text}».',
  'hint.notUtf8Fix':
    'Seguramente se guardó con una codificación antigua (Latin-1 o Windows-1252). Ábrelo en un editor de texto y guárdalo con la codificación UTF-8 (en el Bloc de notas: Guardar como, Codificación: UTF-8).',
  'hint.unsupportedEncoding':
    'Este archivo está guardado con la codificación {encoding}; la conversión solo lee UTF-8. Ábrelo en un editor de texto, cambia encoding="{encoding}" por encoding="UTF-8" en su primera línea y guárdalo con la codificación UTF-8 (en el Bloc de notas: Guardar como, Codificación: UTF-8).',
  'hint.empty': 'Este archivo está vacío.',
  'hint.noXml': 'Este archivo no contiene nada de XML, así que no es un archivo GPX.',
  'hint.cutShort': 'Este archivo se corta a medias: quedó incompleto, quizá por una copia o una descarga que no terminó.',
  'hint.cutShortLine':
    'Este archivo se corta a medias en la línea {line}: quedó incompleto, quizá por una copia o una descarga que no terminó.',
  'hint.notGpx': 'Esto es un archivo XML, pero no un archivo GPX.',
  'hint.brokenXml':
    'Este archivo incumple las reglas de XML, así que se modificó o se dañó después de que Quillfen lo escribiera.',
  'hint.brokenXmlLine':
    'Este archivo incumple las reglas de XML en la línea {line}, así que se modificó o se dañó después de que Quillfen lo escribiera.',
  'hint.exportAgain': 'Vuelve a exportarlo desde Quillfen e inténtalo de nuevo.',
  'hint.someWaypoint': 'Un waypoint',
  'hint.waypoint': 'El waypoint {number}',
  'hint.waypointNamed': 'El waypoint {number} («{name}»)',
  'hint.positionOutOfRange': '{waypoint} tiene una posición demasiado grande para ser un lugar de la Tierra.',
  'hint.positionNotNumber': '{waypoint} tiene una posición que no es un número.',
  'hint.latitudeOutOfRange': '{waypoint} tiene una latitud demasiado grande para ser un lugar de la Tierra.',
  'hint.latitudeNotNumber': '{waypoint} tiene una latitud que no es un número.',
  'hint.longitudeOutOfRange': '{waypoint} tiene una longitud demasiado grande para ser un lugar de la Tierra.',
  'hint.longitudeNotNumber': '{waypoint} tiene una longitud que no es un número.',
  'hint.decimalComma': '{text} lleva coma; GPX necesita un punto: {fixed}.',
  'hint.correctWaypoint': 'Corrige o borra ese waypoint en Quillfen y vuelve a exportar.',
  'hint.outOfMemory':
    'Este archivo es más grande que la memoria que tu navegador le da a esta página. El programa quill2garmin sí puede convertirlo.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady': 'Los archivos compartidos no han llegado a esta página, que aún no estaba lista. Vuelve a compartirlos.',
  'share.notTaken':
    'No se han podido sacar los archivos compartidos del almacenamiento de esta app ({reason}). Siguen ahí: vuelve a abrir esta página para convertirlos.',
  'share.noFile': 'Lo compartido no traía ningún archivo que convertir. Comparte el archivo GPX que exportó Quillfen.',
  'launch.unread': {
    one: 'No se ha podido leer un archivo con el que se abrió esta app ({reason}). Vuelve a abrirlo.',
    many: 'No se han podido leer {count} de archivos con los que se abrió esta app ({reason}). Vuelve a abrirlos.',
    other: 'No se han podido leer {count} archivos con los que se abrió esta app ({reason}). Vuelve a abrirlos.',
  },

  // The installed app.
  'app.ready': 'Lista sin conexión: esta página ya se abre y convierte sin conexión.',
  'app.notReady': 'No se ha podido preparar esta página para usarla sin conexión ({reason}).',
  'app.newer': 'Hay una versión nueva de esta página lista.',
  'app.newerClears':
    'Hay una versión nueva de esta página lista. Al usarla se borran los resultados de esta página; guarda antes lo que necesites.',
  'app.newerWaits':
    'Hay una versión nueva de esta página lista. Al usarla se borran los resultados de esta página; guarda antes lo que necesites. Si lo pulsas ahora, esperará a que los archivos en curso estén convertidos y enviados.',
  'app.startsWhenDone': 'La versión nueva empezará cuando los archivos en curso estén convertidos y enviados.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Español',
  'language.label': 'Idioma',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'peaje',
  'symbol.blind': 'aguardo',
  'symbol.treeStand': 'torreta',
  'symbol.parkingArea': 'aparcamiento',
  'symbol.squareBlue': 'cuadrado azul',
  'symbol.pizza': 'pizza',
  'symbol.campground': 'camping',
  'symbol.flagBlue': 'bandera azul',
  'type.bar': 'bar',
  'type.pass': 'puesto',
  'type.tower': 'torreta',
  'type.parking': 'aparcamiento',
  'type.salt_lick': 'saladero',
  'type.food_place': 'sitio para comer',
  'type.gathering_place': 'punto de reunión',
};
