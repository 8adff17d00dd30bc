// The page: choosing the export, the run in a Web Worker made from
// TARDEX_ARBEITER (the worker's text, put before this script when the page
// is built), its progress, the import file as a download, the hints and the
// errors.  The names, captions and counts it shows are the core's, as the
// worker sends them: the names and captions with its first message
// (web/Umwandlung.cpp, tardex_namen), the counts in its snapshots.
'use strict';

const Element = (Id) => document.getElementById(Id);
// The window's three rows, as the page shows them.
const Zeilen = ['imp', 'wand', 'exp'];

// A worker from a file:// address is refused by some browsers; one from a
// Blob of its text is not.
let ArbeiterAdresse = null;
// The running worker, and the next run's, made while the page waits: a
// worker takes about 0.2 s to start and read its text, and then makes its
// module and warms it up, which the run would otherwise wait for once the
// file is chosen.
let Arbeiter = null;
let Vorrat = null;
let Datei = null;
let Stand = null;
let ZeichnenAngefordert = false;
let Hinweise = null;
let Namen = null;
let ErgebnisAdresse = null;
let HinweisAdresse = null;

function Zustand(Name) {
  document.body.dataset.zustand = Name;
}

function Zeige(Id, Sichtbar) {
  Element(Id).hidden = !Sichtbar;
}

function Status(Text) {
  Element('status').textContent = Text;
}

// The names and captions, once the first worker has sent them: each row's
// caption and the unit of its counts, the import file's name on its
// download, the heads of the hint list's columns.  Until then the rows keep
// their room unseen.
function Benenne(N) {
  if (Namen || !N) return;
  Namen = N;
  Zeilen.forEach((Zeile, I) => {
    Element(Zeile + '-titel').textContent = N.Zeilen[I].Titel;
    Element(Zeile + '-einheit').textContent = N.Zeilen[I].Einheit;
  });
  Element('herunterladen').download = N.Importdatei;
  Element('importdatei').textContent = N.Importdatei;
  Element('hinweise-koepfe').replaceChildren(...N.Spalten.map((Kopf) => {
    const Zelle = document.createElement('th');
    Zelle.scope = 'col';
    Zelle.textContent = Kopf;
    return Zelle;
  }));
  document.body.classList.add('benannt');
}

// Draws all three rows from one snapshot, as the worker mapped it.
function Zeichne() {
  ZeichnenAngefordert = false;
  if (!Stand) return;
  Stand.Zeilen.forEach((S, I) => {
    const Balken = Element(Zeilen[I] + '-bar');
    Balken.max = S.Maximum;
    Balken.value = S.Wert;
    Element(Zeilen[I] + '-pos').textContent = S.Position;
    Element(Zeilen[I] + '-max').textContent = S.Von;
  });
  Element('exp-feld').textContent = Stand.Exportdatei;
}

function NeuerStand(S) {
  Stand = S;
  if (!ZeichnenAngefordert) {
    ZeichnenAngefordert = true;
    requestAnimationFrame(Zeichne);
  }
}

function Leeren() {
  const Leer = { Wert: 0, Maximum: 1, Position: '0', Von: '0' };
  Stand = { Exportdatei: '', Zeilen: [Leer, Leer, Leer] };
  Zeichne();
  Element('imp-feld').textContent = '';
  Hinweise = null;
  for (const Adresse of [ErgebnisAdresse, HinweisAdresse]) if (Adresse) URL.revokeObjectURL(Adresse);
  ErgebnisAdresse = HinweisAdresse = null;
  Element('herunterladen').removeAttribute('href');
  Zeige('fehler', false);
  Zeige('ergebnis', false);
  Zeige('hinweise', false);
}

// A worker for the next run.  What goes wrong with it before its run (its
// text did not load) is kept, and told when the run starts.
function Bereite() {
  if (Vorrat) return;
  if (!ArbeiterAdresse) {
    ArbeiterAdresse = URL.createObjectURL(new Blob([TARDEX_ARBEITER], { type: 'text/javascript' }));
  }
  let W;
  try {
    W = new Worker(ArbeiterAdresse);
  } catch (e) {
    Vorrat = { Worker: null, Fehler: String(e) };
    return;
  }
  const Zuvor = { Worker: W, Fehler: null };
  const Gescheitert = (Grund) => {
    if (Arbeiter === Zuvor) Abgestuerzt(Grund);
    else if (Zuvor.Fehler === null) Zuvor.Fehler = Grund;
  };
  W.onmessage = (Ereignis) => {
    if (Ereignis.data.Art === 'bereit') {
      Benenne(Ereignis.data.Namen);
      if (Vorrat === Zuvor) Vorbereitet(Ereignis.data.Umgewandelt);
    } else if (Arbeiter === Zuvor) {
      Nachricht(Ereignis.data);
    }
  };
  W.onerror = (Ereignis) => {
    Ereignis.preventDefault();
    Gescheitert(Ereignis.message);
  };
  W.onmessageerror = () => Gescheitert('a message could not be read');
  Vorrat = Zuvor;
}

// The worker made in advance has converted its warm-up export (web/
// arbeiter.js), or found it would not convert: the next run is as fast as
// it gets.  Shown on the page's body for the tests and the benchmark.
function Vorbereitet(Umgewandelt) {
  document.body.dataset.arbeiter = Umgewandelt ? 'bereit' : 'kalt';
}

function Starte(Gewaehlt) {
  if (Arbeiter || !Gewaehlt) return;
  Leeren();
  Datei = Gewaehlt;
  Element('imp-feld').textContent = Datei.name;
  Element('waehlen').disabled = true;
  Status('Der Kursexport wird umgewandelt …');
  Zustand('laeuft');
  Bereite();
  Arbeiter = Vorrat;
  Vorrat = null;
  delete document.body.dataset.arbeiter;
  if (Arbeiter.Fehler !== null) {
    Abgestuerzt(Arbeiter.Fehler);
    return;
  }
  Arbeiter.Worker.postMessage({ Datei: Datei });
}

// The run is over: the worker goes, with all its memory, and the page
// takes the next export.  The next run's worker is made a second later,
// when the browser has taken back the memory of the one that went.
function Beende(Name) {
  if (Arbeiter && Arbeiter.Worker) Arbeiter.Worker.terminate();
  Arbeiter = null;
  Element('waehlen').disabled = false;
  Element('datei').value = '';
  Zustand(Name);
  setTimeout(() => {
    if (!Arbeiter) Bereite();
  }, 1000);
}

function Nachricht(N) {
  switch (N.Art) {
    case 'stand':
      NeuerStand(N);
      break;
    case 'hinweise':
      Hinweise = N;
      break;
    case 'fertig':
      Fertig(N.Datei, N.Kilobytes);
      break;
    case 'fehler':
      Fehler(N.Meldung);
      break;
    default:
      Abgestuerzt(N.Grund);
  }
}

// The import file, and its size in kilobytes in the core's digits.
function Fertig(Ergebnis, Kilobytes) {
  ErgebnisAdresse = URL.createObjectURL(Ergebnis);
  const Link = Element('herunterladen');
  Link.href = ErgebnisAdresse;
  Beende('fertig');
  Zeichne();
  Element('groesse').textContent = '(' + Kilobytes + ' KB)';
  Zeige('ergebnis', true);
  Status('Fertig: ' + Stand.Zeilen[1].Von + ' Kurse umgewandelt.');
  if (Hinweise && Hinweise.Anzahl > 0) ZeigeHinweise(Hinweise);
  Link.focus();
}

// The run's message: its first line, and the second where there is one.
function Fehler(Meldung) {
  Beende('fehler');
  Zeichne();
  const Zeilen = Meldung.split('\n');
  Element('fehler-meldung').textContent = Zeilen[0];
  Element('fehler-grund').textContent = Zeilen.slice(1).join('\n');
  Zeige('fehler', true);
  Status('Die Umwandlung ist fehlgeschlagen.');
  Element('waehlen').focus();
}

// The worker stopped without the run's own message: a plain word for the
// user, the browser's reason on the console.
function Abgestuerzt(Grund) {
  if (!Arbeiter) return;
  console.error('Tardex-Wandler: the worker stopped: ' + Grund);
  Beende('fehler');
  Element('fehler-meldung').textContent =
    'Die Umwandlung wurde unerwartet abgebrochen. Vielleicht hatte der Browser nicht genug Arbeitsspeicher für diese Datei.';
  Element('fehler-grund').textContent =
    'Schließen Sie andere Tabs und versuchen Sie es noch einmal, oder nehmen Sie das Programm für Windows oder Linux.';
  Zeige('fehler', true);
  Status('Die Umwandlung ist fehlgeschlagen.');
  Element('waehlen').focus();
}

// The hints as the desktop's hint window shows them: its headline, a line
// for each kind, and every hint in a list of the window's three columns,
// each row's cells as the core put them into words, a TAB between them.
// The list grows by a page at a time, its button naming the counts the core
// gave for each page shown.
let HinweisZeilen = [];
let HinweiseJeSeite = 0;
let WeitereHinweise = [];
let HinweiseGezeigt = 0;

function ZeigeHinweise(H) {
  HinweisZeilen = H.Zeilen.split('\n').filter((Z) => Z.length > 0).map((Z) => Z.split('\t'));
  HinweiseJeSeite = H.JeSeite;
  WeitereHinweise = H.Weitere.split('\n').filter((Z) => Z.length > 0).map((Z) => Z.split('\t'));
  Element('hinweise-titel').textContent = H.Ueberschrift;
  Element('hinweise-arten').replaceChildren(...H.Zusammenfassung.split('\n').filter((Z) => Z).map((Z) => {
    const Eintrag = document.createElement('li');
    Eintrag.textContent = Z;
    return Eintrag;
  }));
  Element('hinweise-liste').replaceChildren();
  HinweiseGezeigt = 0;
  MehrHinweise();
  // The hint file as the desktop saves it: UTF-8 with a BOM, lines ended by
  // CR LF, which Notepad, Excel's text import and a Mac editor read.
  HinweisAdresse = URL.createObjectURL(H.Datei);
  Zeige('hinweise', true);
}

function MehrHinweise() {
  const Liste = Element('hinweise-liste');
  const Bis = Math.min(HinweisZeilen.length, HinweiseGezeigt + HinweiseJeSeite);
  const Teil = document.createDocumentFragment();
  for (let I = HinweiseGezeigt; I < Bis; ++I) {
    const Reihe = document.createElement('tr');
    for (const Wert of HinweisZeilen[I]) {
      const Zelle = document.createElement('td');
      Zelle.textContent = Wert;
      Reihe.appendChild(Zelle);
    }
    Teil.appendChild(Reihe);
  }
  Liste.appendChild(Teil);
  HinweiseGezeigt = Bis;
  const Mehr = Element('hinweise-mehr');
  Mehr.hidden = HinweiseGezeigt === HinweisZeilen.length;
  if (Mehr.hidden) return;
  const [Naechste, Rest] = WeitereHinweise[HinweiseGezeigt / HinweiseJeSeite - 1];
  Mehr.textContent = 'Weitere ' + Naechste + ' von ' + Rest + ' Hinweisen zeigen';
}

function SpeichereHinweise() {
  if (!HinweisAdresse) return;
  const Link = document.createElement('a');
  Link.href = HinweisAdresse;
  Link.download = Namen.Hinweisdatei;
  document.body.appendChild(Link);
  Link.click();
  Link.remove();
}

Element('waehlen').addEventListener('click', () => Element('datei').click());
Element('datei').addEventListener('change', (E) => Starte(E.target.files[0]));
Element('hinweise-mehr').addEventListener('click', MehrHinweise);
Element('hinweise-speichern').addEventListener('click', SpeichereHinweise);

// A file dropped anywhere on the page.
let Ziehen = 0;
document.addEventListener('dragenter', (E) => {
  if (!E.dataTransfer || !E.dataTransfer.types.includes('Files')) return;
  E.preventDefault();
  if (!Arbeiter && ++Ziehen === 1) document.body.classList.add('ziehen');
});
document.addEventListener('dragleave', () => {
  if (Ziehen > 0 && --Ziehen === 0) document.body.classList.remove('ziehen');
});
document.addEventListener('dragover', (E) => {
  E.preventDefault();
  if (E.dataTransfer) E.dataTransfer.dropEffect = Arbeiter ? 'none' : 'copy';
});
document.addEventListener('drop', (E) => {
  E.preventDefault();
  Ziehen = 0;
  document.body.classList.remove('ziehen');
  if (E.dataTransfer && E.dataTransfer.files.length > 0) Starte(E.dataTransfer.files[0]);
});

Bereite();
Zustand('bereit');
