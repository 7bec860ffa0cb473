// Every text the page shows, in Polish (Polski). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: pliki GPX z Quillfen dla Garmina, w przeglądarce',
  'page.dropAnywhere': 'Upuść pliki, aby je przekonwertować',
  'page.lead': 'Zamienia plik GPX wyeksportowany z łowieckiej aplikacji Quillfen na plik GPX dla urządzeń i programów Garmina.',
  'page.privateHtml':
    '<strong>Twoje pliki nigdy nie opuszczają tego urządzenia.</strong> Konwersja odbywa się w tej stronie, która działa bez internetu i niczego nigdzie nie wysyła.',
  'page.useNewVersion': 'Użyj nowej wersji',
  'choose.heading': 'Wybierz pliki',
  'choose.title': 'Pliki GPX z Quillfen',
  'choose.dropHere': 'Upuść je tutaj albo ',
  'choose.button': 'wybierz pliki',
  'choose.dropOnPage': 'Pliki możesz upuścić w dowolnym miejscu tej strony. ',
  'choose.namesHtml':
    'Każdy przekonwertowany plik trafia do pobranych plików pod nazwą złożoną z dzisiejszej daty i godziny, <code>-garminified-</code> i pierwotnej nazwy pliku. Przeglądarka może raz zapytać, czy ta strona może zapisać kilka plików.',
  'folder.choose': 'Zapisz w folderze…',
  'folder.change': 'Zmień folder…',
  'folder.modeLegend': 'Każdy przekonwertowany plik trafia',
  'folder.modeBoth': 'do folderu i do moich pobranych',
  'folder.modeFolder': 'tylko do folderu',
  'folder.note':
    'Wybierz folder GPX odbiornika GPS, który podłącza się jak dysk USB, a pliki trafią prosto na niego; żaden plik, który już tam jest, nie zostanie zastąpiony. Urządzeń łączących się jako urządzenie multimedialne (MTP), jak telefony i niektóre odbiorniki GPS, nie otworzy żadna przeglądarka: zapisz pliki w pobranych i skopiuj je na urządzenie.',
  'folder.saving': 'Zapis do folderu {folder}.',
  'folder.notOpened': 'Nie udało się otworzyć folderu ({reason}).',
  'results.heading': 'Wyniki',
  'footer.licenceHtml':
    'quill2garmin jest wolnym oprogramowaniem: zobacz <a href="LICENSE.txt">jego licencję</a> i <a href="licenses/web-page.txt">informacje o środowisku uruchomieniowym tej strony</a>.',

  // A file's card.
  'card.waiting': 'Czeka…',
  'card.converting': 'Konwersja pliku {name}',
  'card.progressReading': 'Konwersja… {percent}%',
  'card.progressWriting': 'Zapisywanie… {percent}%',
  'card.progressUnknown': 'Konwersja…',
  'card.notConverted': 'Nie przekonwertowano',
  'card.nothingToConvert': 'Nie ma czego konwertować',
  'card.nothingToConvertHint':
    'Ten plik nie zawiera ani punktu trasy, ani punktu śladu, więc niczego nie zapisano: urządzenie Garmina nic by z niego nie pokazało. Trasy nie są konwertowane, więc nawet jeśli plik jakieś miał, i tak by ich nie było.',
  'card.programMessage': 'Komunikat programu',
  'card.broken': 'Konwersja nie mogła się uruchomić w tej przeglądarce ({reason}). Spróbuj w aktualnej wersji przeglądarki.',
  'card.notShown': 'Nie pokazano w całości',
  'card.notShownHint':
    'Podczas pokazywania wyniku tego pliku na stronie wystąpił błąd ({reason}). Odśwież stronę i przekonwertuj plik jeszcze raz.',
  'size.bytes': { one: '{count} bajt', few: '{count} bajty', many: '{count} bajtów', other: '{count} bajta' },
  'size.kB': '{value} kB',
  'size.MB': '{value} MB',

  // Where a converted file went.
  'save.inDownloads': 'Przeglądarka zapisuje go w pobranych plikach.',
  'save.anyway': 'Zapisz mimo to',
  'save.downloadsToo': 'Zapisz też w moich pobranych',
  'save.now': 'Zapisz teraz',
  'save.again': 'Zapisz ponownie',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'Czeka na wysłanie do pobranych…',
  'save.sent': 'Wysłano do pobranych.',
  'save.alsoSent': 'Wysłano też do pobranych.',
  'save.sentInstead': 'Zamiast tego wysłano do pobranych.',
  'save.tooLarge':
    'Ten plik ma {size}, więcej, niż przeglądarka potrafi w całości zapisać w pobranych, więc nie został tam wysłany: mógłby dotrzeć ucięty albo wcale.',
  'save.tooLargeFolder':
    'Wybierz powyżej folder do zapisu i przekonwertuj plik jeszcze raz albo przekonwertuj go programem quill2garmin.',
  'save.tooLargeProgram': 'Program quill2garmin przekonwertuje go w całości.',
  'save.tryAnyway': 'Spróbuj zapisać w moich pobranych',
  'save.onPhone': 'Na telefonie lub tablecie znajdziesz go w aplikacji Pliki, w folderze Download.',
  'save.intoFolder': 'Zapisano w folderze {folder}.',
  'save.folderFailed': 'Nie udało się zapisać w folderze {folder} ({reason}).',
  'share.button': 'Udostępnij',
  'share.label': 'Udostępnij {name}',
  'share.failed': 'Nie udało się udostępnić pliku ({reason}).',

  // A batch of files.
  'batch.progress': 'gotowe {done} z {total}',
  'batch.toGo': { one: 'pozostało: {count}', few: 'pozostało: {count}', many: 'pozostało: {count}', other: 'pozostało: {count}' },
  'batch.converted': { one: '{count} gotowy', few: '{count} gotowe', many: '{count} gotowych', other: '{count} gotowego' },
  'batch.empty': { one: '{count} pusty', few: '{count} puste', many: '{count} pustych', other: '{count} pustego' },
  'batch.emptyLong': {
    one: 'bez niczego do konwersji: {count}',
    few: 'bez niczego do konwersji: {count}',
    many: 'bez niczego do konwersji: {count}',
    other: 'bez niczego do konwersji: {count}',
  },
  'batch.failed': { one: '{count} błąd', few: '{count} błędy', many: '{count} błędów', other: '{count} błędu' },
  'batch.failedLong': {
    one: 'nie udało się przekonwertować: {count}',
    few: 'nie udało się przekonwertować: {count}',
    many: 'nie udało się przekonwertować: {count}',
    other: 'nie udało się przekonwertować: {count}',
  },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': {
    one: 'Zapisano w folderze {folder}: {count} plik',
    few: 'Zapisano w folderze {folder}: {count} pliki',
    many: 'Zapisano w folderze {folder}: {count} plików',
    other: 'Zapisano w folderze {folder}: {count} pliku',
  },
  'batch.intoFolders': {
    one: 'Zapisano w wybranych folderach: {count} plik',
    few: 'Zapisano w wybranych folderach: {count} pliki',
    many: 'Zapisano w wybranych folderach: {count} plików',
    other: 'Zapisano w wybranych folderach: {count} pliku',
  },
  'batch.toDownloads': {
    one: 'Wysłano do pobranych: {count} plik',
    few: 'Wysłano do pobranych: {count} pliki',
    many: 'Wysłano do pobranych: {count} plików',
    other: 'Wysłano do pobranych: {count} pliku',
  },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder}. {toDownloads}.',
  'batch.noneSaved': 'Nie zapisano żadnego pliku.',
  'batch.folderRefused': {
    one: 'Nie udało się zapisać w folderze: {count} plik; zobacz jego kartę.',
    few: 'Nie udało się zapisać w folderze: {count} pliki; zobacz ich karty.',
    many: 'Nie udało się zapisać w folderze: {count} plików; zobacz ich karty.',
    other: 'Nie udało się zapisać w folderze: {count} pliku; zobacz ich karty.',
  },
  'batch.ifMissing': {
    one: 'Jeśli go tam nie ma, naciśnij „Zapisz ponownie” na jego karcie.',
    few: 'Jeśli któregoś tam brakuje, naciśnij „Zapisz ponownie” na jego karcie.',
    many: 'Jeśli któregoś tam brakuje, naciśnij „Zapisz ponownie” na jego karcie.',
    other: 'Jeśli któregoś tam brakuje, naciśnij „Zapisz ponownie” na jego karcie.',
  },
  'announce.failed': '{name}: nie udało się przekonwertować',
  'announce.empty': '{name}: nie ma czego konwertować',
  'announce.converted': '{name}: przekonwertowano',

  // What a converted file holds.
  'summary.heading': 'Co zawiera plik',
  'summary.waypoints': 'Punkty trasy',
  'summary.track': 'Ślad',
  'summary.trackUnnamed': '(bez nazwy)',
  'summary.trackPoints': 'Punkty śladu',
  'summary.bounds': 'Granice zapisane w pliku',
  'summary.boundsNone': 'brak',
  'summary.fromWaypoints': 'Z punktów trasy: szerokość od {minlat} do {maxlat}, długość od {minlon} do {maxlon}',
  'summary.fromTrack': 'Ze śladu: szerokość od {minlat} do {maxlat}, długość od {minlon} do {maxlon}',
  'summary.trackBeyond': 'Ślad wychodzi poza nie',
  'summary.trackReach': 'Szerokość od {minlat} do {maxlat}, długość od {minlon} do {maxlon}',
  'table.number': 'Nr',
  'table.name': 'Nazwa',
  'table.type': 'Typ w Quillfen',
  'table.symbol': 'Symbol Garmina',
  'table.one': '1 punkt trasy',
  'table.all': {
    one: '{count} punkt trasy',
    few: 'Wszystkie {count} punkty trasy',
    many: 'Wszystkie punkty trasy: {count}',
    other: 'Wszystkie punkty trasy: {count}',
  },
  'table.first': {
    one: 'Pierwsze {shown} z {count} punktu trasy',
    few: 'Pierwsze {shown} z {count} punktów trasy',
    many: 'Pierwsze {shown} z {count} punktów trasy',
    other: 'Pierwsze {shown} z {count} punktu trasy',
  },
  'table.label': 'Punkty trasy z pliku {name}',
  'sketch.legend': 'Symbole na szkicu',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Szkic: {drawn}',
  'sketch.caption': 'Szkic w skali, bez mapy: {drawn}.',
  'sketch.track': {
    one: 'ślad ({count} punkt)',
    few: 'ślad ({count} punkty)',
    many: 'ślad ({count} punktów)',
    other: 'ślad ({count} punktu)',
  },
  'sketch.waypoints': {
    one: '{count} punkt trasy',
    few: '{count} punkty trasy',
    many: '{count} punktów trasy',
    other: '{count} punktu trasy',
  },
  'sketch.firstWaypoints': {
    one: 'pierwszy punkt trasy',
    few: 'pierwsze {count} punkty trasy',
    many: 'pierwsze {count} punktów trasy',
    other: 'pierwsze {count} punktu trasy',
  },
  'sketch.both': '{track} i {waypoints}',
  'sketch.unnamed': '(bez nazwy)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': {
    one: 'Tutaj {count} punkt trasy: {names}',
    few: 'Tutaj {count} punkty trasy: {names}',
    many: 'Tutaj {count} punktów trasy: {names}',
    other: 'Tutaj {count} punktu trasy: {names}',
  },
  'sketch.pickedManyMore': {
    one: 'Tutaj {count} punkt trasy: {names} i jeszcze {more}',
    few: 'Tutaj {count} punkty trasy: {names} i jeszcze {more}',
    many: 'Tutaj {count} punktów trasy: {names} i jeszcze {more}',
    other: 'Tutaj {count} punktu trasy: {names} i jeszcze {more}',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose':
    'Przeglądarka nie mogła odczytać tego pliku. Sprawdź, czy nadal jest tam, gdzie był, i wybierz go jeszcze raz.',
  'hint.read.share':
    'Przeglądarka nie mogła odczytać tego pliku. Sprawdź, czy nadal jest tam, gdzie był, i udostępnij go jeszcze raz.',
  'hint.gpxFile.choose': 'Wybierz plik GPX wyeksportowany z Quillfen.',
  'hint.gpxFile.share': 'Udostępnij plik GPX wyeksportowany z Quillfen.',
  'hint.png': 'To jest obraz PNG, a nie plik GPX.',
  'hint.jpeg': 'To jest zdjęcie JPEG, a nie plik GPX.',
  'hint.pdf': 'To jest dokument PDF, a nie plik GPX.',
  'hint.zip': 'To jest archiwum ZIP, a nie plik GPX.',
  'hint.unpack.choose': 'Jeśli jest w nim eksport, rozpakuj je i wybierz plik GPX ze środka.',
  'hint.unpack.share': 'Jeśli jest w nim eksport, rozpakuj je i udostępnij plik GPX ze środka.',
  'hint.notUtf8': 'Ten plik zawiera tekst, który nie jest w UTF-8.',
  'hint.notUtf8Line': 'Wiersz {line} nie jest tekstem UTF-8.',
  'hint.notUtf8LineShown': 'Wiersz {line} nie jest tekstem UTF-8: „{text}”.',
  'hint.notUtf8Fix':
    'Prawdopodobnie zapisano go w starszym kodowaniu (Latin-1 lub Windows-1252). Otwórz go w edytorze tekstu i zapisz w kodowaniu UTF-8 (w Notatniku: Zapisz jako, Kodowanie: UTF-8).',
  'hint.unsupportedEncoding':
    'Ten plik jest zapisany w kodowaniu {encoding}; konwersja czyta tylko UTF-8. Otwórz go w edytorze tekstu, w pierwszym wierszu zmień encoding="{encoding}" na encoding="UTF-8" i zapisz go w kodowaniu UTF-8 (w Notatniku: Zapisz jako, Kodowanie: UTF-8).',
  'hint.empty': 'Ten plik jest pusty.',
  'hint.noXml': 'Ten plik w ogóle nie zawiera XML, więc nie jest plikiem GPX.',
  'hint.cutShort':
    'Ten plik urywa się w połowie: jest niekompletny, może przez kopiowanie lub pobieranie, które się nie skończyło.',
  'hint.cutShortLine':
    'Ten plik urywa się w połowie, w wierszu {line}: jest niekompletny, może przez kopiowanie lub pobieranie, które się nie skończyło.',
  'hint.notGpx': 'To jest plik XML, ale nie plik GPX.',
  'hint.brokenXml': 'Ten plik łamie reguły XML, więc został zmieniony albo uszkodzony już po zapisaniu przez Quillfen.',
  'hint.brokenXmlLine':
    'Ten plik łamie reguły XML w wierszu {line}, więc został zmieniony albo uszkodzony już po zapisaniu przez Quillfen.',
  'hint.exportAgain': 'Wyeksportuj go ponownie z Quillfen i spróbuj jeszcze raz.',
  'hint.someWaypoint': 'Jeden z punktów trasy',
  'hint.waypoint': 'Punkt trasy nr {number}',
  'hint.waypointNamed': 'Punkt trasy nr {number} („{name}”)',
  'hint.positionOutOfRange': '{waypoint} ma położenie za duże jak na miejsce na Ziemi.',
  'hint.positionNotNumber': '{waypoint} ma położenie, które nie jest liczbą.',
  'hint.latitudeOutOfRange': '{waypoint}: szerokość geograficzna jest za duża jak na miejsce na Ziemi.',
  'hint.latitudeNotNumber': '{waypoint}: szerokość geograficzna nie jest liczbą.',
  'hint.longitudeOutOfRange': '{waypoint}: długość geograficzna jest za duża jak na miejsce na Ziemi.',
  'hint.longitudeNotNumber': '{waypoint}: długość geograficzna nie jest liczbą.',
  'hint.decimalComma': 'W zapisie {text} jest przecinek; GPX wymaga kropki: {fixed}.',
  'hint.correctWaypoint': 'Popraw albo usuń ten punkt w Quillfen i wyeksportuj ponownie.',
  'hint.outOfMemory':
    'Ten plik jest większy niż pamięć, którą przeglądarka daje tej stronie. Program quill2garmin może go przekonwertować.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady': 'Udostępnione pliki nie dotarły do tej strony, bo nie była jeszcze gotowa. Udostępnij je jeszcze raz.',
  'share.notTaken':
    'Nie udało się pobrać udostępnionych plików z pamięci tej aplikacji ({reason}). Zostają tam: otwórz tę stronę ponownie, aby je przekonwertować.',
  'share.noFile': 'W udostępnieniu nie było pliku do konwersji. Udostępnij plik GPX wyeksportowany z Quillfen.',
  'launch.unread': {
    one: 'Nie udało się odczytać pliku, którym otwarto tę aplikację ({reason}). Otwórz go ponownie.',
    few: 'Nie udało się odczytać {count} plików, którymi otwarto tę aplikację ({reason}). Otwórz je ponownie.',
    many: 'Nie udało się odczytać {count} plików, którymi otwarto tę aplikację ({reason}). Otwórz je ponownie.',
    other: 'Nie udało się odczytać {count} pliku, którymi otwarto tę aplikację ({reason}). Otwórz je ponownie.',
  },

  // The installed app.
  'app.ready': 'Gotowe offline: ta strona otwiera się teraz i konwertuje bez połączenia.',
  'app.notReady': 'Nie udało się przygotować tej strony do pracy offline ({reason}).',
  'app.newer': 'Nowsza wersja tej strony jest gotowa.',
  'app.newerClears':
    'Nowsza wersja tej strony jest gotowa. Przejście na nią wyczyści wyniki na tej stronie; najpierw zapisz to, czego potrzebujesz.',
  'app.newerWaits':
    'Nowsza wersja tej strony jest gotowa. Przejście na nią wyczyści wyniki na tej stronie; najpierw zapisz to, czego potrzebujesz. Jeśli naciśniesz teraz, poczeka, aż konwertowane pliki będą gotowe i wysłane.',
  'app.startsWhenDone': 'Nowsza wersja uruchomi się, gdy konwertowane teraz pliki będą gotowe i wysłane.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Polski',
  'language.label': 'Język',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'punkt poboru opłat',
  'symbol.blind': 'czatownia',
  'symbol.treeStand': 'ambona',
  'symbol.parkingArea': 'parking',
  'symbol.squareBlue': 'niebieski kwadrat',
  'symbol.pizza': 'pizza',
  'symbol.campground': 'kemping',
  'symbol.flagBlue': 'niebieska flaga',
  'type.bar': 'bar',
  'type.pass': 'stanowisko',
  'type.tower': 'ambona',
  'type.parking': 'parking',
  'type.salt_lick': 'lizawka',
  'type.food_place': 'miejsce na posiłek',
  'type.gathering_place': 'miejsce zbiórki',
};
