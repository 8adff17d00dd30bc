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
let Ergebnis = null;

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
// caption and the unit of its counts, the import file's name, the heads of
// the hint list's columns.  Until then the rows keep their room unseen.
function Benenne(N) {
  if (Namen || !N) return;
  Namen = N;
  Zeilen.forEach((Zeile, I) => {
    Element(Zeile + '-titel').textContent = N.Zeilen[I].Titel;
    Element(Zeile + '-einheit').textContent = N.Zeilen[I].Einheit;
  });
  Element('hinweise-art-titel').textContent = N.ArtWahl;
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

// Draws all three rows from one snapshot, as the worker mapped it; a row
// whose maximum is 0 shows no counts.
function Zeichne() {
  ZeichnenAngefordert = false;
  if (!Stand) return;
  Stand.Zeilen.forEach((S, I) => {
    const Balken = Element(Zeilen[I] + '-bar');
    Balken.max = S.Maximum;
    Balken.value = S.Wert;
    Element(Zeilen[I] + '-pos').textContent = S.Position;
    Element(Zeilen[I] + '-max').textContent = S.Von;
    Element(Zeilen[I] + '-zahlen').hidden = !S.Von;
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

// A long run says where it is about every ten seconds in the status line,
// which a screen reader reads out: the row at work, with its counts.
let Ansage = null;
function SageStand() {
  if (!Stand || !Namen) return;
  const I = Math.max(0, Stand.Zeilen.findIndex((S) => S.Wert < S.Maximum));
  const S = Stand.Zeilen[I];
  if (S.Von) Status(Namen.Zeilen[I].Titel + ': ' + S.Position + ' von ' + S.Von + ' ' + Namen.Zeilen[I].Einheit);
}

function Leeren() {
  const Leer = { Wert: 0, Maximum: 1, Position: '', Von: '' };
  Stand = { Exportdatei: '', Zeilen: [Leer, Leer, Leer] };
  Zeichne();
  Element('imp-feld').textContent = '';
  Hinweise = null;
  Liste.Leeren();
  if (ErgebnisAdresse) URL.revokeObjectURL(ErgebnisAdresse);
  ErgebnisAdresse = null;
  Ergebnis = null;
  Element('herunterladen').removeAttribute('href');
  Zeige('fehler', false);
  Zeige('ergebnis', false);
  Zeige('hinweise', false);
  Zeige('status', true);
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

// A file chosen or dropped while a run is at work is not taken: the status
// line asks to wait.
function Starte(Gewaehlt) {
  if (!Gewaehlt) return;
  if (Arbeiter) {
    if (Namen) Status(Namen.BitteWarten);
    return;
  }
  Leeren();
  Datei = Gewaehlt;
  Element('imp-feld').textContent = Datei.name;
  Element('waehlen').disabled = true;
  Status(Namen ? Namen.Laeuft : '');
  Ansage = setInterval(SageStand, 10000);
  Zustand('laeuft');
  Bereite();
  Arbeiter = Vorrat;
  Vorrat = null;
  delete document.body.dataset.arbeiter;
  if (Arbeiter.Fehler !== null) {
    Abgestuerzt(Arbeiter.Fehler);
    return;
  }
  // The benchmark converts without hints too, to compare (web/test/messe.mjs).
  Arbeiter.Worker.postMessage({ Datei: Datei, OhneHinweise: window.tardexOhneHinweise === true });
}

// The run is over: the worker goes, with all its memory, and the page
// takes the next export.  The next run's worker is made a second later,
// when the browser has taken back the memory of the one that went.
function Beende(Name) {
  if (Arbeiter && Arbeiter.Worker) Arbeiter.Worker.terminate();
  Arbeiter = null;
  clearInterval(Ansage);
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
      Hinweise = { Anzahl: N.Anzahl, Ueberschrift: N.Ueberschrift, Zusammenfassung: N.Zusammenfassung, Wahl: N.Wahl };
      Liste.Leeren();
      break;
    case 'stueck':
      Liste.Stueck(N);
      break;
    case 'fertig':
      Fertig(N.Datei, N.Kilobytes, N.Status);
      break;
    case 'ende':
      Ende();
      break;
    case 'fehler':
      Fehler(N.Meldung);
      break;
    default:
      Abgestuerzt(N.Grund);
  }
}

// The import file, its size in kilobytes in the core's digits, and the
// status line's sentence for the run, offered as soon as it is written,
// while the hints still come.
function Fertig(Datei, Kilobytes, Satz) {
  Ergebnis = Datei;
  ErgebnisAdresse = URL.createObjectURL(Datei);
  const Link = Element('herunterladen');
  Link.href = ErgebnisAdresse;
  Zeichne();
  Element('groesse').textContent = '(' + Kilobytes + ' KB)';
  document.body.classList.toggle('dialog', MitDialog());
  Zeige('ergebnis', true);
  Status(Satz);
  Link.focus();
}

// The run is over, its hints all here.
function Ende() {
  Beende('fertig');
  if (Hinweise && Hinweise.Anzahl > 0) ZeigeHinweise(Hinweise);
}

// The run's message: its first line, and the second where there is one.
// The box says that the run failed; it takes the focus and comes into
// view, at any width and zoom, and the status line stays silent.
function Fehler(Meldung) {
  const Zeilen = Meldung.split('\n');
  ZeigeFehler(Zeilen[0], Zeilen.slice(1).join('\n'));
}

function ZeigeFehler(Meldung, Grund) {
  Beende('fehler');
  Zeichne();
  Element('fehler-meldung').textContent = Meldung;
  Element('fehler-grund').textContent = Grund;
  Zeige('status', false);
  Zeige('fehler', true);
  const Kasten = Element('fehler');
  Kasten.focus({ preventScroll: true });
  Kasten.scrollIntoView({ block: 'start' });
}

// The worker stopped without the run's own message: a plain word for the
// user, the browser's reason on the console.
function Abgestuerzt(Grund) {
  if (!Arbeiter) return;
  console.error('Tardex-Wandler: the worker stopped: ' + Grund);
  ZeigeFehler('Die Umwandlung wurde unerwartet abgebrochen. Vielleicht hatte der Browser nicht genug Arbeitsspeicher für diese Datei.',
    'Schließen Sie andere Tabs und versuchen Sie es noch einmal, oder nehmen Sie das Programm für Windows oder Linux.');
}

// ---- Saving ----

// Whether the browser has a save dialog of its own (Chrome, Edge and the
// other Chromium browsers): there the page asks where to save and writes
// the file through the handle it gets, a piece at a time; elsewhere the
// file is a download.
function MitDialog() {
  return typeof window.showSaveFilePicker === 'function';
}

// Saves the pieces Teile (Blobs or byte arrays) under the proposed Name
// with the type Typ: through the save dialog, or as a download of one Blob
// made of them.  A dialog closed without a choice saves nothing.
async function Sichere(Teile, Name, Typ, Mime, Endung) {
  if (MitDialog()) {
    let Griff;
    try {
      Griff = await window.showSaveFilePicker({ suggestedName: Name, types: [{ description: Typ, accept: { [Mime]: [Endung] } }] });
    } catch (e) {
      if (e && e.name === 'AbortError') return;
      // A browser that refuses the dialog here (a frame, a policy): the
      // download.
      Griff = null;
    }
    if (Griff) {
      const Schreiber = await Griff.createWritable();
      for (const Teil of Teile) await Schreiber.write(Teil);
      await Schreiber.close();
      Status(Namen.GespeichertVor + Griff.name + Namen.GespeichertNach);
      return;
    }
  }
  const Adresse = URL.createObjectURL(new Blob(Teile, { type: Mime }));
  const Link = document.createElement('a');
  Link.href = Adresse;
  Link.download = Name;
  document.body.appendChild(Link);
  Link.click();
  Link.remove();
  // The browser has taken the Blob for its download by then.
  setTimeout(() => URL.revokeObjectURL(Adresse), 60000);
}

// The import file in pieces of 4 MiB.
function SpeichereErgebnis(E) {
  if (!Ergebnis || !MitDialog()) return;
  E.preventDefault();
  const Teile = [];
  for (let Von = 0; Von < Ergebnis.size; Von += 4194304) Teile.push(Ergebnis.slice(Von, Von + 4194304));
  Sichere(Teile, Namen.Importdatei, Namen.Importtyp, 'application/octet-stream', Namen.Importendung)
    .catch((F) => console.error('Tardex-Wandler: saving failed: ' + F));
}

// The hint file, made of the pieces as the worker sent them.
function SpeichereHinweise() {
  if (!Hinweise) return;
  Sichere(Liste.Datei(), Namen.Hinweisdatei, Namen.Hinweistyp, 'text/plain', '.txt')
    .catch((F) => console.error('Tardex-Wandler: saving failed: ' + F));
}

// ---- The hints ----

// The hints as the desktop's hint window shows them: its headline, a line
// for each kind, and every hint in a list of the window's three columns.
function ZeigeHinweise(H) {
  Element('hinweise-titel').textContent = H.Ueberschrift;
  Element('hinweise-arten').replaceChildren(...H.Zusammenfassung.split('\n').filter((Z) => Z).map((Z) => {
    const Eintrag = document.createElement('li');
    Eintrag.textContent = Z;
    return Eintrag;
  }));
  Element('hinweise-art').replaceChildren(...H.Wahl.map(([Art, Text]) => new Option(Text, Art)));
  Zeige('hinweise', true);
  Liste.Zeige();
}

// The hints as the worker sent them, a piece at a time (web/Umwandlung.cpp):
// the row and the kind of each, and the bytes of the hint file's lines with
// where each hint's sentence lies in them.  A row of the list is put into
// words only when it is shown.
class THinweisListe {
  constructor() {
    this.Decoder = new TextDecoder();
    this.Leeren();
  }

  Leeren() {
    this.Stuecke = [];
    this.Alle = 0;
    this.Anzahl = 0;
    this.Auswahl = null;
    this.Erste = 0;
    this.Aktuell = -1;
    this.GesetzteHoehe = -1;
    if (this.Koerper) this.Koerper.replaceChildren();
  }

  Stueck(S) {
    this.Stuecke.push(S);
    this.Alle += S.Zeilen.length;
  }

  // Lists the hints of the kind Art (its number), or all for ''.  The list
  // shows its rows through Auswahl, the hints' numbers in the list's order;
  // null lists all in their own order.
  Filtere(Art) {
    if (Art === '') {
      this.Auswahl = null;
    } else {
      const Gesucht = Number(Art);
      const Treffer = [];
      let Basis = 0;
      for (const S of this.Stuecke) {
        for (let K = 0; K < S.Arten.length; ++K) if (S.Arten[K] === Gesucht) Treffer.push(Basis + K);
        Basis += S.Arten.length;
      }
      this.Auswahl = Uint32Array.from(Treffer);
    }
    this.Zeige();
  }

  // The cells of the list's row I: the hint's row (none for the file's
  // own), its kind's keyword, its sentence.
  Zellen(I) {
    if (this.Auswahl) I = this.Auswahl[I];
    const Je = this.Stuecke[0].Zeilen.length;
    const S = this.Stuecke[Math.floor(I / Je)];
    const K = I % Je;
    return [S.Zeilen[K] === 0 ? '' : String(S.Zeilen[K]), Namen.Arten[S.Arten[K]],
            this.Decoder.decode(S.Bytes.subarray(S.SatzAnfang[K], S.SatzEnde[K]))];
  }

  // The hint file's bytes: the pieces one after the other.
  Datei() {
    return this.Stuecke.map((S) => S.Bytes);
  }

  // The list is virtual: a table of the rows in view over a room as tall
  // as all rows, which the frame scrolls through; the table stays at the
  // frame's top and shows the rows the scroll position stands for.  Every
  // hint is reached by scrolling and by the keyboard.  Browsers cap an
  // element's height (Firefox at some 17 million pixels), so the room is
  // at most Grenze pixels tall, and a pixel of it may stand for more than
  // one row.
  Zeige() {
    this.Rahmen = Element('hinweise-rahmen');
    this.Platz = Element('hinweise-platz');
    this.Koerper = Element('hinweise-liste');
    this.Anzahl = this.Auswahl ? this.Auswahl.length : this.Alle;
    Element('hinweise-tabelle').setAttribute('aria-rowcount', String(this.Anzahl + 1));
    Element('hinweise-gewaehlt').textContent = '';
    this.Reihen = [];
    this.Koerper.replaceChildren();
    this.Erste = 0;
    this.Aktuell = -1;
    this.Rahmen.scrollTop = 0;
    this.Masse();
    this.Zeichne();
  }

  // The row's height, the head's, and how many rows fit in the frame.
  Masse() {
    if (!this.Reihen.length) this.Reihe(0);
    this.Hoehe = this.Reihen[0].getBoundingClientRect().height || 32;
    this.Kopf = Element('hinweise-koepfe').getBoundingClientRect().height;
    const Grenze = 8000000;
    this.Platz.style.height = (this.Kopf + Math.min(this.Anzahl * this.Hoehe, Grenze)) + 'px';
    this.Ganz = Math.max(1, Math.floor((this.Rahmen.clientHeight - this.Kopf) / this.Hoehe));
  }

  // The I-th table row, made on first use.
  Reihe(I) {
    while (this.Reihen.length <= I) {
      const Reihe = document.createElement('tr');
      for (let Z = 0; Z < 3; ++Z) Reihe.appendChild(document.createElement('td'));
      this.Koerper.appendChild(Reihe);
      this.Reihen.push(Reihe);
    }
    return this.Reihen[I];
  }

  // The first row in view for the frame's scroll position, and back.
  Spanne() {
    return Math.max(0, this.Anzahl - this.Ganz);
  }
  ErsteFuer(Oben) {
    const Weg = this.Platz.offsetHeight - this.Rahmen.clientHeight;
    return Weg <= 0 ? 0 : Math.min(this.Spanne(), Math.round((Oben / Weg) * this.Spanne()));
  }
  ObenFuer(Erste) {
    const Weg = this.Platz.offsetHeight - this.Rahmen.clientHeight;
    return this.Spanne() === 0 ? 0 : Math.round((Erste / this.Spanne()) * Weg);
  }

  Gescrollt() {
    if (this.Rahmen.scrollTop === this.GesetzteHoehe) return;
    this.GesetzteHoehe = -1;
    this.Erste = this.ErsteFuer(this.Rahmen.scrollTop);
    this.Zeichne();
  }

  Zeichne() {
    const Zahl = Math.min(this.Anzahl - this.Erste, this.Ganz + 1);
    for (let R = 0; R < Zahl; ++R) {
      const I = this.Erste + R;
      const Reihe = this.Reihe(R);
      Reihe.hidden = false;
      Reihe.setAttribute('aria-rowindex', String(I + 2));
      Reihe.classList.toggle('aktuell', I === this.Aktuell);
      const Zellen = this.Zellen(I);
      Zellen.forEach((Wert, Z) => {
        Reihe.cells[Z].textContent = Wert;
        Reihe.cells[Z].title = Z === 2 ? Wert : '';
      });
    }
    for (let R = Zahl; R < this.Reihen.length; ++R) this.Reihen[R].hidden = true;
  }

  // The keyboard in the frame: up and down a row, a frame's height, to the
  // first and the last; the current hint is shown whole below the list.
  Taste(E) {
    const Schritte = { ArrowDown: 1, ArrowUp: -1, PageDown: this.Ganz, PageUp: -this.Ganz,
                       Home: -Infinity, End: Infinity };
    if (!(E.key in Schritte) || this.Anzahl === 0) return;
    E.preventDefault();
    const Von = this.Aktuell < 0 ? this.Erste - (Schritte[E.key] > 0 ? 1 : 0) : this.Aktuell;
    this.Gehe(Math.max(0, Math.min(this.Anzahl - 1, Von + Schritte[E.key])));
  }

  Gehe(I) {
    this.Aktuell = I;
    if (I < this.Erste) this.Erste = I;
    else if (I >= this.Erste + this.Ganz) this.Erste = I - this.Ganz + 1;
    this.Rahmen.scrollTop = this.ObenFuer(this.Erste);
    this.GesetzteHoehe = this.Rahmen.scrollTop;
    this.Zeichne();
    const [Zeile, Art, Satz] = this.Zellen(I);
    Element('hinweise-gewaehlt').textContent = (Zeile ? Zeile + ' · ' : '') + Art + ' · ' + Satz;
  }
}
const Liste = new THinweisListe();

Element('waehlen').addEventListener('click', () => Element('datei').click());
Element('datei').addEventListener('change', (E) => Starte(E.target.files[0]));
Element('herunterladen').addEventListener('click', SpeichereErgebnis);
Element('hinweise-speichern').addEventListener('click', SpeichereHinweise);
Element('hinweise-art').addEventListener('change', (E) => Liste.Filtere(E.target.value));
Element('hinweise-rahmen').addEventListener('scroll', () => Liste.Gescrollt());
Element('hinweise-rahmen').addEventListener('keydown', (E) => Liste.Taste(E));
window.addEventListener('resize', () => {
  if (Liste.Rahmen && !Element('hinweise').hidden) {
    Liste.Masse();
    Liste.Zeichne();
  }
});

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
  if (E.dataTransfer) E.dataTransfer.dropEffect = 'copy';
});
document.addEventListener('drop', (E) => {
  E.preventDefault();
  Ziehen = 0;
  document.body.classList.remove('ziehen');
  if (E.dataTransfer && E.dataTransfer.files.length > 0) Starte(E.dataTransfer.files[0]);
});

Bereite();
Zustand('bereit');
