// Every text the page shows, in Finnish (Suomi). Its keys, placeholders and
// plural forms follow en.js; the tests say what is missing.
export default {
  // The page as it opens.
  'page.title': 'quill2garmin: Quillfenin GPX-tiedostot Garminille, suoraan selaimessa',
  'page.dropAnywhere': 'Pudota tiedostot, niin ne muunnetaan',
  'page.lead': 'Muuntaa Quillfen-metsästyssovelluksesta viedyn GPX-tiedoston GPX-tiedostoksi Garminin laitteille ja ohjelmille.',
  'page.privateHtml':
    '<strong>Tiedostosi eivät koskaan lähde tältä laitteelta.</strong> Muunnos tehdään tällä sivulla itsellään: sivu toimii ilman internetyhteyttä eikä lähetä mitään minnekään.',
  'page.useNewVersion': 'Ota uusi versio käyttöön',
  'choose.heading': 'Valitse tiedostot',
  'choose.title': 'Quillfenin GPX-tiedostot',
  'choose.dropHere': 'Pudota ne tähän tai ',
  'choose.button': 'valitse tiedostot',
  'choose.dropOnPage': 'Voit pudottaa tiedostot mihin tahansa kohtaan sivua. ',
  'choose.namesHtml':
    'Jokainen muunnettu tiedosto tallennetaan latauksiisi nimellä, joka muodostuu tämän päivän päivämäärästä ja kellonajasta, tekstistä <code>-garminified-</code> ja tiedoston omasta nimestä. Selain saattaa kysyä kerran, saako tämä sivu tallentaa useita tiedostoja.',
  'folder.choose': 'Tallenna kansioon…',
  'folder.change': 'Vaihda kansio…',
  'folder.modeLegend': 'Jokainen muunnettu tiedosto menee',
  'folder.modeBoth': 'kansioon ja latauksiini',
  'folder.modeFolder': 'vain kansioon',
  'folder.note':
    'Valitse USB-asemana näkyvän GPS-laitteen GPX-kansio, niin tiedostot menevät suoraan laitteelle; siellä jo olevaa tiedostoa ei koskaan korvata. Medialaitteena (MTP) yhdistyviä laitteita, kuten puhelimia ja joitakin GPS-laitteita, ei mikään selain pysty avaamaan: tallenna latauksiin ja kopioi tiedostot laitteelle.',
  'folder.saving': 'Tallennetaan kansioon {folder}.',
  'folder.notOpened': 'Kansiota ei voitu avata ({reason}).',
  'results.heading': 'Tulokset',
  'footer.licenceHtml':
    'quill2garmin on vapaa ohjelma: katso <a href="LICENSE.txt">sen lisenssi</a> ja <a href="licenses/web-page.txt">tämän sivun suoritusympäristön tiedot</a>.',

  // A file's card.
  'card.waiting': 'Odottaa…',
  'card.converting': 'Muunnetaan: {name}',
  'card.progressReading': 'Muunnetaan… {percent} %',
  'card.progressWriting': 'Kirjoitetaan… {percent} %',
  'card.progressUnknown': 'Muunnetaan…',
  'card.notConverted': 'Ei muunnettu',
  'card.nothingToConvert': 'Ei mitään muunnettavaa',
  'card.nothingToConvertHint':
    'Tiedostossa ei ole yhtään reittipistettä eikä jälkipistettä, joten mitään ei tallennettu: Garmin-laite ei näyttäisi siitä mitään. Reittejä ei muunneta, joten tiedoston mahdolliset reititkään eivät olisi mukana.',
  'card.programMessage': 'Ohjelman ilmoitus',
  'card.broken': 'Muunnos ei pystynyt toimimaan tässä selaimessa ({reason}). Kokeile selaimen uutta versiota.',
  'card.notShown': 'Ei näytetty kokonaan',
  'card.notShownHint':
    'Sivulla tapahtui virhe, kun se näytti tämän tiedoston tulosta ({reason}). Lataa sivu uudelleen ja muunna tiedosto uudestaan.',
  'size.bytes': { one: '{count} tavu', other: '{count} tavua' },
  'size.kB': '{value} kt',
  'size.MB': '{value} Mt',

  // Where a converted file went.
  'save.inDownloads': 'Selain tallentaa sen latauksiisi.',
  'save.anyway': 'Tallenna silti',
  'save.downloadsToo': 'Tallenna myös latauksiini',
  'save.now': 'Tallenna nyt',
  'save.again': 'Tallenna uudelleen',
  'save.linkLabel': '{action}: {name}',
  'save.waiting': 'Odottaa lähettämistä latauksiisi…',
  'save.sent': 'Lähetetty latauksiisi.',
  'save.alsoSent': 'Lähetetty myös latauksiisi.',
  'save.sentInstead': 'Lähetetty sen sijaan latauksiisi.',
  'save.tooLarge':
    'Kooltaan {size} tiedosto on suurempi kuin selain tunnetusti pystyy tallentamaan latauksiin kokonaisena, joten sitä ei lähetetty sinne: se voisi tulla perille katkenneena tai ei lainkaan.',
  'save.tooLargeFolder':
    'Valitse yläpuolelta kansio, johon tallennetaan, ja muunna tiedosto uudelleen, tai muunna se quill2garmin-ohjelmalla.',
  'save.tooLargeProgram': 'quill2garmin-ohjelma muuntaa sen kokonaan.',
  'save.tryAnyway': 'Yritä tallentaa se latauksiini',
  'save.onPhone': 'Puhelimessa tai tabletissa löydät sen Tiedostot-sovelluksesta, kansiosta Download.',
  'save.intoFolder': 'Tallennettu kansioon {folder}.',
  'save.folderFailed': 'Kansioon {folder} ei voitu tallentaa ({reason}).',
  'share.button': 'Jaa',
  'share.label': 'Jaa {name}',
  'share.failed': 'Tiedostoa ei voitu jakaa ({reason}).',

  // A batch of files.
  'batch.progress': '{done}/{total} valmiina',
  'batch.toGo': { one: '{count} jäljellä', other: '{count} jäljellä' },
  'batch.converted': { one: '{count} valmis', other: '{count} valmista' },
  'batch.empty': { one: '{count} tyhjä', other: '{count} tyhjää' },
  'batch.emptyLong': { one: '{count} ilman muunnettavaa', other: '{count} ilman muunnettavaa' },
  'batch.failed': { one: '{count} virhe', other: '{count} virhettä' },
  'batch.failedLong': { one: '{count} ei muunnettavissa', other: '{count} ei muunnettavissa' },
  'batch.spoken': '{tally}. {closing}',
  'batch.intoFolder': {
    one: '{count} tiedosto tallennettu kansioon {folder}',
    other: '{count} tiedostoa tallennettu kansioon {folder}',
  },
  'batch.intoFolders': {
    one: '{count} tiedosto tallennettu valittuihin kansioihin',
    other: '{count} tiedostoa tallennettu valittuihin kansioihin',
  },
  'batch.toDownloads': { one: '{count} tiedosto lähetetty latauksiisi', other: '{count} tiedostoa lähetetty latauksiisi' },
  'batch.savedOne': '{saved}.',
  'batch.savedBoth': '{intoFolder} ja {toDownloads}.',
  'batch.noneSaved': 'Yhtään tiedostoa ei tallennettu.',
  'batch.folderRefused': {
    one: '{count} tiedosto jäi tallentamatta kansioon: katso sen kortti.',
    other: '{count} tiedostoa jäi tallentamatta kansioon: katso niiden kortit.',
  },
  'batch.ifMissing': {
    one: 'Jos se puuttuu sieltä, paina sen kortissa ”Tallenna uudelleen”.',
    other: 'Jos sieltä puuttuu jokin, paina sen kortissa ”Tallenna uudelleen”.',
  },
  'announce.failed': '{name}: muunnos ei onnistunut',
  'announce.empty': '{name}: ei mitään muunnettavaa',
  'announce.converted': '{name}: muunnettu',

  // What a converted file holds.
  'summary.heading': 'Mitä tiedostossa on',
  'summary.waypoints': 'Reittipisteet',
  'summary.track': 'Jälki',
  'summary.trackUnnamed': '(nimetön)',
  'summary.trackPoints': 'Jälkipisteet',
  'summary.bounds': 'Tiedostoon kirjoitetut rajat',
  'summary.boundsNone': 'ei rajoja',
  'summary.fromWaypoints': 'Reittipisteiden mukaan: leveys {minlat}–{maxlat}, pituus {minlon}–{maxlon}',
  'summary.fromTrack': 'Jäljen mukaan: leveys {minlat}–{maxlat}, pituus {minlon}–{maxlon}',
  'summary.trackBeyond': 'Jälki ulottuu niiden yli',
  'summary.trackReach': 'Leveys {minlat}–{maxlat}, pituus {minlon}–{maxlon}',
  'table.number': 'Nro',
  'table.name': 'Nimi',
  'table.type': 'Quillfen-tyyppi',
  'table.symbol': 'Garmin-symboli',
  'table.one': '1 reittipiste',
  'table.all': { one: '{count} reittipiste', other: 'Kaikki {count} reittipistettä' },
  'table.first': { one: 'Ensimmäiset {shown}/{count} reittipisteestä', other: 'Ensimmäiset {shown}/{count} reittipisteestä' },
  'table.label': 'Tiedoston {name} reittipisteet',
  'sketch.legend': 'Luonnoksen symbolit',
  'sketch.legendItem': '{symbol} ({count})',
  'sketch.label': 'Luonnos: {drawn}',
  'sketch.caption': 'Mittakaavainen luonnos ilman karttaa: {drawn}.',
  'sketch.track': { one: 'jälki ({count} piste)', other: 'jälki ({count} pistettä)' },
  'sketch.waypoints': { one: '{count} reittipiste', other: '{count} reittipistettä' },
  'sketch.firstWaypoints': { one: 'ensimmäinen reittipiste', other: 'ensimmäiset {count} reittipistettä' },
  'sketch.both': '{track} ja {waypoints}',
  'sketch.unnamed': '(nimetön)',
  'sketch.picked': '{name}: {symbol}',
  'sketch.pickedMany': { one: 'Tässä {count} reittipiste: {names}', other: 'Tässä {count} reittipistettä: {names}' },
  'sketch.pickedManyMore': {
    one: 'Tässä {count} reittipiste: {names} ja vielä {more}',
    other: 'Tässä {count} reittipistettä: {names} ja vielä {more}',
  },
  'sketch.nameSeparator': ', ',

  // The plain words under "Not converted".
  'hint.read.choose':
    'Selain ei pystynyt lukemaan tiedostoa. Tarkista, että se on yhä paikallaan, ja valitse se sitten uudelleen.',
  'hint.read.share': 'Selain ei pystynyt lukemaan tiedostoa. Tarkista, että se on yhä paikallaan, ja jaa se sitten uudelleen.',
  'hint.gpxFile.choose': 'Valitse GPX-tiedosto, jonka Quillfen vei.',
  'hint.gpxFile.share': 'Jaa GPX-tiedosto, jonka Quillfen vei.',
  'hint.png': 'Tämä on PNG-kuva eikä GPX-tiedosto.',
  'hint.jpeg': 'Tämä on JPEG-kuva eikä GPX-tiedosto.',
  'hint.pdf': 'Tämä on PDF-asiakirja eikä GPX-tiedosto.',
  'hint.zip': 'Tämä on ZIP-arkisto eikä GPX-tiedosto.',
  'hint.unpack.choose': 'Jos vienti on sen sisällä, pura arkisto ja valitse sen sisältä GPX-tiedosto.',
  'hint.unpack.share': 'Jos vienti on sen sisällä, pura arkisto ja jaa sen sisältä GPX-tiedosto.',
  'hint.notUtf8': 'Tiedostossa on tekstiä, joka ei ole UTF-8:aa.',
  'hint.notUtf8Line': 'Rivi {line} ei ole UTF-8-tekstiä.',
  'hint.notUtf8LineShown': 'Rivi {line} ei ole UTF-8-tekstiä: ”{text}”.',
  'hint.notUtf8Fix':
    'Se on luultavasti tallennettu vanhemmalla merkistöllä (Latin-1 tai Windows-1252). Avaa se tekstieditorissa ja tallenna se merkistöllä UTF-8 (Muistiossa: Tallenna nimellä, Koodaus: UTF-8).',
  'hint.unsupportedEncoding':
    'Tiedosto on tallennettu merkistöllä {encoding}; muunnos lukee vain UTF-8:aa. Avaa se tekstieditorissa, muuta ensimmäisellä rivillä encoding="{encoding}" muotoon encoding="UTF-8" ja tallenna se merkistöllä UTF-8 (Muistiossa: Tallenna nimellä, Koodaus: UTF-8).',
  'hint.empty': 'Tiedosto on tyhjä.',
  'hint.noXml': 'Tiedostossa ei ole lainkaan XML:ää, joten se ei ole GPX-tiedosto.',
  'hint.cutShort': 'Tiedosto loppuu kesken: se on katkennut, ehkä kesken jääneen kopioinnin tai latauksen takia.',
  'hint.cutShortLine':
    'Tiedosto loppuu kesken rivillä {line}: se on katkennut, ehkä kesken jääneen kopioinnin tai latauksen takia.',
  'hint.notGpx': 'Tämä on XML-tiedosto mutta ei GPX-tiedosto.',
  'hint.brokenXml':
    'Tiedosto rikkoo XML:n sääntöjä, joten sitä on muutettu tai se on vioittunut sen jälkeen, kun Quillfen kirjoitti sen.',
  'hint.brokenXmlLine':
    'Tiedosto rikkoo XML:n sääntöjä rivillä {line}, joten sitä on muutettu tai se on vioittunut sen jälkeen, kun Quillfen kirjoitti sen.',
  'hint.exportAgain': 'Vie se uudelleen Quillfenistä ja yritä vielä kerran.',
  'hint.someWaypoint': 'Yhden reittipisteen',
  'hint.waypoint': 'Reittipiste {number}',
  'hint.waypointNamed': 'Reittipiste {number} (”{name}”)',
  'hint.positionOutOfRange': '{waypoint} sijainti on liian suuri ollakseen paikka maapallolla.',
  'hint.positionNotNumber': '{waypoint} sijainti ei ole luku.',
  'hint.latitudeOutOfRange': '{waypoint}: leveysaste on liian suuri ollakseen paikka maapallolla.',
  'hint.latitudeNotNumber': '{waypoint}: leveysaste ei ole luku.',
  'hint.longitudeOutOfRange': '{waypoint}: pituusaste on liian suuri ollakseen paikka maapallolla.',
  'hint.longitudeNotNumber': '{waypoint}: pituusaste ei ole luku.',
  'hint.decimalComma': '{text} on kirjoitettu pilkulla; GPX vaatii pisteen: {fixed}.',
  'hint.correctWaypoint': 'Korjaa tai poista reittipiste Quillfenissä ja vie tiedosto uudelleen.',
  'hint.outOfMemory':
    'Tiedosto on suurempi kuin muisti, jonka selain antaa tälle sivulle. quill2garmin-ohjelma pystyy muuntamaan sen.',

  // Files given to the page other than by the picker or a drop.
  'share.notReady': 'Jaetut tiedostot eivät tulleet perille, koska sivu ei ollut vielä valmis. Jaa ne uudelleen.',
  'share.notTaken':
    'Jaettuja tiedostoja ei voitu hakea sovelluksen tallennustilasta ({reason}). Ne ovat yhä tallessa: avaa sivu uudelleen, niin voit muuntaa ne.',
  'share.noFile': 'Jaossa ei ollut yhtään muunnettavaa tiedostoa. Jaa GPX-tiedosto, jonka Quillfen vei.',
  'launch.unread': {
    one: 'Tiedostoa, jolla sovellus avattiin, ei voitu lukea ({reason}). Avaa se uudelleen.',
    other: '{count} tiedostoa, joilla sovellus avattiin, ei voitu lukea ({reason}). Avaa ne uudelleen.',
  },

  // The installed app.
  'app.ready': 'Valmis ilman yhteyttä: sivu aukeaa ja muuntaa nyt ilman verkkoyhteyttä.',
  'app.notReady': 'Sivua ei voitu valmistella käyttöön ilman yhteyttä ({reason}).',
  'app.newer': 'Sivusta on valmiina uudempi versio.',
  'app.newerClears':
    'Sivusta on valmiina uudempi versio. Sen käyttöönotto tyhjentää tämän sivun tulokset; tallenna ensin, mitä tarvitset.',
  'app.newerWaits':
    'Sivusta on valmiina uudempi versio. Sen käyttöönotto tyhjentää tämän sivun tulokset; tallenna ensin, mitä tarvitset. Jos painat nyt, se odottaa, kunnes muunnettavat tiedostot ovat valmiita ja lähetetty.',
  'app.startsWhenDone': 'Uudempi versio käynnistyy, kun nyt muunnettavat tiedostot ovat valmiita ja lähetetty.',

  // The languages: each catalogue names its own language in itself.
  'language.name': 'Suomi',
  'language.label': 'Kieli',

  // Garmin's symbol names as the file carries them, and Quillfen's types as
  // the export names them, with the language's own words beside them where
  // they differ (English has none to add).
  'words.beside': '{name} · {words}',
  'symbol.tollBooth': 'tietulli',
  'symbol.blind': 'kyttäyskoju',
  'symbol.treeStand': 'ampumatorni',
  'symbol.parkingArea': 'pysäköintialue',
  'symbol.squareBlue': 'sininen neliö',
  'symbol.pizza': 'pizza',
  'symbol.campground': 'leirintäalue',
  'symbol.flagBlue': 'sininen lippu',
  'type.bar': 'baari',
  'type.pass': 'passi',
  'type.tower': 'ampumatorni',
  'type.parking': 'pysäköinti',
  'type.salt_lick': 'nuolukivi',
  'type.food_place': 'ruokapaikka',
  'type.gathering_place': 'kokoontumispaikka',
};
