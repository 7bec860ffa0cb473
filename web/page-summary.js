// What a converted file holds, under its card: the facts, the sketch and
// the waypoint table.
const Summary = (() => {
  'use strict';

  const { number } = Hints;

  function show(view, summary, fileName) {
    const facts = view.querySelector('.facts');
    const bounds = summary.bounds;
    const fact = (term, description) => {
      const dt = document.createElement('dt');
      const dd = document.createElement('dd');
      dt.textContent = term;
      dd.textContent = description;
      facts.append(dt, dd);
    };
    fact('Waypoints', number(summary.waypointCount));
    fact('Track', summary.trackName === '' ? '(no name)' : summary.trackName);
    fact('Track points', number(summary.trackPoints));
    // The bounds the output carries, from the waypoints or else the track.
    if (bounds === null) {
      fact('Bounds', 'none');
    } else {
      fact('Latitudes', `${bounds.minlat} to ${bounds.maxlat}`);
      fact('Longitudes', `${bounds.minlon} to ${bounds.maxlon}`);
    }
    Sketch.draw(view.querySelector('.picture'), summary);
    fillTable(view.querySelector('table'), summary, fileName);
    view.querySelector('.summary').hidden = false;
  }

  // On a phone each row is a card: the last two cells name themselves.
  const COLUMNS = [null, null, 'Quillfen type', 'Garmin symbol'];

  function fillTable(table, summary, fileName) {
    const rows = summary.waypoints;
    table.querySelector('caption').textContent = rows.length === summary.waypointCount
      ? (rows.length === 1 ? '1 waypoint' : `All ${number(rows.length)} waypoints`)
      : `The first ${number(rows.length)} of ${number(summary.waypointCount)} waypoints`;
    const body = table.querySelector('tbody');
    rows.forEach((row, index) => {
      const tr = document.createElement('tr');
      [number(index + 1), row.name, row.type, row.symbol].forEach((value, column) => {
        const td = document.createElement('td');
        td.textContent = value;
        if (COLUMNS[column] !== null) td.dataset.label = COLUMNS[column];
        tr.append(td);
      });
      body.append(tr);
    });
    const frame = table.closest('.table-frame');
    frame.setAttribute('aria-label', `Waypoints of ${fileName}`);
    frame.hidden = rows.length === 0;
  }

  return { show };
})();
