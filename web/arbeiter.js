// The page's Web Worker, after emscripten's code of the module
// (TardexModul) and the module's bytes (TARDEX_WASM, base64): one run of the
// File the page sends, whose progress, hints, error and import file go back
// as messages.  The page ends the worker after the run, since a module's
// memory never shrinks.
//
// This script, the platform file's calls (web/plattform.js) and the
// conversion's messages (web/umwandlung.js) share the module's properties:
//   tardexEingabe   the File to convert; set here, opened by plattform.js
//                   when the run asks for it by its name
//   tardexErgebnis  the import file, a Blob; made by plattform.js when the
//                   run has saved it, sent to the page from here
//   tardexStill     true while the warm-up converts: umwandlung.js then
//                   tells the page nothing
//   tardexFertig    called by umwandlung.js once the import file is ready,
//                   with the status line's sentence; set here
//   tardexLeser     plattform.js's own: the export being read
//   tardexAusgabe   plattform.js's own: the import file being written

// The page makes its worker before the file is chosen: the module is made
// and warmed up (Aufwaermen) while the page waits for the file.
var Bytes = (function () {
  var Text = atob(TARDEX_WASM);
  var B = new Uint8Array(Text.length);
  for (var I = 0; I < Text.length; ++I) B[I] = Text.charCodeAt(I);
  return B;
})();

// Compiled at once (-sWASM_ASYNC_COMPILATION=0): the module is ready when
// the call returns.
function NeuesModul() {
  return TardexModul({ wasmBinary: Bytes });
}

// A school's export of this many rows, made up, for the warm-up: courses
// of two rows each (the second one adds its class), two time slots each
// (splitting), blocks of four courses of one group at the same day and
// period (merging), teacher codes longer than five characters, two rooms,
// and every fiftieth row without a subject (a hint).
var Aufwaermzeilen = 5000;

function Probeexport(Zeilen) {
  var Teile = [];
  for (var I = 0; I < Zeilen; ++I) {
    var Kurs = I >> 1, Block = Kurs >> 2;
    var Spalten = [
      1000 + Kurs, '', '', '',
      'L' + (Kurs % 89) + 'ABCD', 'Lehrkraft ' + (Kurs % 89),
      I % 50 === 49 ? '' : ['Ma', 'De', 'En', 'Bio'][Kurs % 4], '',
      (5 + Block % 8) + 'abc'[I % 3], 'Klasse ' + (5 + Block % 8) + 'abc'[I % 3],
      Block % 3 === 0 ? '' : 'G' + Block, '', '',
      (1 + Block % 5) + '\x1d' + (1 + (Block + 2) % 5),
      (1 + Block % 8) + '\x1d' + (1 + (Block + 3) % 8),
      'R' + (Kurs % 40) + '\x1dR' + (Kurs % 23),
      'Raum ' + (Kurs % 40) + '\x1dRaum ' + (Kurs % 23),
    ];
    Teile.push(Spalten.join('\t') + '\r');
  }
  return new File(Teile, 'Probe.TXT');
}

// What the page shows of the core's own (web/Umwandlung.cpp): the file
// names and the captions, sent with the worker's first message.
function Namen(Modul) {
  return JSON.parse(Modul.ccall('tardex_namen', 'string', [], []));
}

// The warm-up: one conversion of the made-up export, whose messages the page
// does not see, before the real one.  The browsers' engines compile a
// function into fast code only once it has run for a while, and a call
// already running keeps the code it began with: each pass of the run is one
// call that works through the whole export, and would run all of it in the
// first, slow code.  After the warm-up the passes are fast from the start:
// in Chromium a school's export of 2,000 or 50,000 rows converts in about a
// third less time, the 1,000,000-row export in about a fifth less
// (docs/performance.md has the figures).  It costs each worker about a
// quarter of a second of the processor, spent while the page waits for the
// file, and some 7 to 9 MB held until its run.  The page is told when the
// worker is ready, and whether the warm-up converted.
function Aufwaermen(Modul) {
  var Umgewandelt = false;
  var Genannt = Namen(Modul);
  try {
    Modul.tardexStill = true;
    Modul.tardexEingabe = Probeexport(Aufwaermzeilen);
    Umgewandelt = Modul.ccall('tardex_wandle', 'number', ['string', 'number'], ['Probe.TXT', 1]) === 0;
    Modul.tardexStill = false;
    Modul.tardexEingabe = null;
    Modul.tardexErgebnis = null;
  } catch (e) {
    // The real run makes its own module.
    Modul = null;
  }
  postMessage({ Art: 'bereit', Umgewandelt: Umgewandelt, Namen: Genannt });
  return Modul;
}

var Vorbereitet = Aufwaermen(NeuesModul());

self.onmessage = function (Nachricht) {
  var Datei = Nachricht.data.Datei;
  var MitHinweisen = Nachricht.data.OhneHinweise ? 0 : 1;
  try {
    var Modul = Vorbereitet || NeuesModul();
    Vorbereitet = null;
    Modul.tardexEingabe = Datei;
    // The import file goes to the page as soon as it is written; the hints
    // follow, and the run's end.
    Modul.tardexFertig = function (Status) {
      var Kilobytes = Math.ceil(Modul.tardexErgebnis.size / 1024);
      postMessage({ Art: 'fertig', Datei: Modul.tardexErgebnis, Status: Status,
                    Kilobytes: Modul.ccall('tardex_zahl', 'string', ['number'], [Kilobytes]) });
    };
    if (Modul.ccall('tardex_wandle', 'number', ['string', 'number'], [Datei.name, MitHinweisen]) === 0) {
      postMessage({ Art: 'ende' });
    }
  } catch (e) {
    Abgestuerzt(e);
  }
};

// The module stopped where no error of the run could say why (a trap, a
// memory the browser would not grow): the page tells it in plain words.
function Abgestuerzt(Fehler) {
  postMessage({ Art: 'absturz', Grund: String(Fehler && Fehler.message ? Fehler.message : Fehler) });
}
