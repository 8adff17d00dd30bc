// The page in a real browser, opened from file://, driven through its real
// file input and its real download: headless Chromium over the DevTools
// protocol, Firefox over WebDriver BiDi (puppeteer-core, with the
// browsers Debian installs).
//
//   node seite.mjs chromium|firefox SEITE.html KNAPP.html CLI ERZEUGER BEISPIELE ARBEITSORDNER
//
// KNAPP.html is the page with a module of at most 32 MiB.  CLI is the
// native command-line converter, whose import files and hints the page's
// must equal byte for byte; ERZEUGER makes course exports.  The
// screenshots of the page's states are left beside the page.  Every state
// is checked with axe-core (web/node_modules, pinned in web/package.json).
//
// Chromium has a save dialog of its own (showSaveFilePicker), which the
// driver cannot answer: the test puts a stub in its place that returns a
// handle keeping what the page writes, so the writing half is tested, and
// the dialog itself is not.  Firefox has none and saves as a download, as
// does Chromium when the page finds no dialog.
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [Browser, Seite, Knapp, Cli, Erzeuger, Beispiele, Arbeit] = process.argv.slice(2).map((A, I) => I === 0 ? A : path.resolve(A));
const Bilder = path.dirname(Seite);
const Axe = fs.readFileSync(new URL('../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
fs.rmSync(Arbeit, { recursive: true, force: true });
const Downloads = path.join(Arbeit, 'downloads');
fs.mkdirSync(Downloads, { recursive: true });

let Fehlschlaege = 0;
let Erfolge = 0;
function Pruefe(Bedingung, Was) {
  if (Bedingung) {
    ++Erfolge;
  } else {
    ++Fehlschlaege;
    console.log('FEHLER: ' + Was);
  }
}

const Optionen = Browser === 'firefox'
  ? {
      browser: 'firefox',
      executablePath: '/usr/bin/firefox-esr',
      headless: true,
      userDataDir: fs.mkdtempSync(path.join(Arbeit, 'profil-')),
      extraPrefsFirefox: {
        'browser.download.dir': Downloads,
        'browser.download.folderList': 2,
        'browser.download.useDownloadDir': true,
      },
    }
  : {
      executablePath: '/usr/bin/chromium',
      headless: true,
      userDataDir: fs.mkdtempSync(path.join(Arbeit, 'profil-')),
      args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
    };

const Sitzung = await puppeteer.launch(Optionen);
try {
  await Laufe();
} finally {
  await Sitzung.close();
}
console.log(`${Browser}: ${Erfolge} passed, ${Fehlschlaege} failed`);
process.exit(Fehlschlaege === 0 ? 0 : 1);

// Every request a page of the browser makes, as the driver sees it.
function Mitschnitt(Tab) {
  const Anfragen = [];
  Tab.on('request', (A) => Anfragen.push(A.url()));
  return Anfragen;
}

async function Laufe() {
  // The request log sees a request when there is one: a blank page's fetch
  // to this machine (nothing listens there).
  {
    const Leer = await Sitzung.newPage();
    const Anfragen = Mitschnitt(Leer);
    await Leer.goto('about:blank');
    await Leer.evaluate(() => fetch('http://127.0.0.1:9999/probe').catch(() => {}));
    await Warte(() => Anfragen.some((A) => A.startsWith('http://127.0.0.1:9999/')), 'the probe request', 10000);
    Pruefe(Anfragen.some((A) => A.startsWith('http://127.0.0.1:9999/')), 'the request log misses a request');
    await Leer.close();
  }

  const Tab = await Sitzung.newPage();
  const Anfragen = Mitschnitt(Tab);
  // What the page reports on its console, for a failure's reader.
  Tab.on('console', (M) => console.log(`console: ${M.text()}`));
  Tab.on('pageerror', (F) => console.log(`page error: ${F.message}`));
  if (Browser !== 'firefox') {
    const Cdp = await Tab.createCDPSession();
    await Cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: Downloads });
  }
  await Tab.setViewport({ width: 800, height: 1000 });
  const Adresse = 'file://' + path.resolve(Seite);
  await Tab.goto(Adresse);
  await Warte(() => Tab.evaluate(() => document.body.classList.contains('benannt')), 'the names from the core');
  await Bild(Tab, 'bereit');
  await Zugaenglich(Tab, 'bereit');

  // Before a file is chosen: the rows' captions, and no counts.
  const Leer = await Tab.evaluate(() => [['imp', 'wand', 'exp'].map((Z) => document.getElementById(Z + '-titel').textContent),
    [...document.querySelectorAll('.zahlen')].filter((Z) => !Z.hidden).length]);
  Pruefe(JSON.stringify(Leer[0]) === '["Einlesen","Umwandeln","Importdatei erstellen"]', `the rows' captions: ${JSON.stringify(Leer[0])}`);
  Pruefe(Leer[1] === 0, `${Leer[1]} rows show counts before a file is chosen`);

  // The page makes each run's worker before its file is chosen: at its
  // start, and after each run.  The next one it makes now dies as it
  // starts, the one for the run after the example's.  What each worker
  // made from now on tells the page is kept, the kind of each message.
  await Tab.evaluate(() => {
    const Echt = window.Worker;
    let Kaputt = true;
    window.tardexNachrichten = [];
    window.Worker = class extends Echt {
      constructor(Adresse) {
        super(Kaputt ? URL.createObjectURL(new Blob(['throw new Error("kaputt")'], { type: 'text/javascript' }))
                     : Adresse);
        Kaputt = false;
        const Arten = [];
        window.tardexNachrichten.push(Arten);
        this.addEventListener('message', (E) => {
          Arten.push(E.data.Art);
          if (window.tardexBeiNachricht) window.tardexBeiNachricht(E.data);
        });
      }
    };
  });

  // The example: the import file and the hints of the native program.
  await Wandle(Tab, path.join(Beispiele, 'Kurse.TXT'), 'Beispiel');
  await Bild(Tab, 'fertig');
  await Zugaenglich(Tab, 'fertig');

  // The worker that died: the page says so in plain words when the file is
  // chosen, and the next run gets a sound worker again.
  await Scheitere(Tab, path.join(Beispiele, 'Kurse.TXT'),
    'Die Umwandlung wurde unerwartet abgebrochen. Vielleicht hatte der Browser nicht genug Arbeitsspeicher für diese Datei.\n' +
    'Schließen Sie andere Tabs und versuchen Sie es noch einmal, oder nehmen Sie das Programm für Windows oder Linux.\n');
  await Bild(Tab, 'absturz');

  // The next worker converts its made-up warm-up export before its file is
  // chosen, and tells the page nothing of it but that it is ready.
  await Warte(() => Tab.evaluate(() => document.body.dataset.arbeiter !== undefined), 'the next worker, ready');
  const Vorbereitung = await Tab.evaluate(() => [document.body.dataset.arbeiter, window.tardexNachrichten.at(-1)]);
  Pruefe(Vorbereitung[0] === 'bereit', `the worker made in advance did not convert its warm-up export: ${Vorbereitung[0]}`);
  Pruefe(JSON.stringify(Vorbereitung[1]) === '["bereit"]',
    `the worker made in advance told the page more than that it is ready: ${JSON.stringify(Vorbereitung[1])}`);

  // A bad integer: its message with the file's name, then a second export
  // converts without reloading.
  const Falsch = path.join(Arbeit, 'Falsch.TXT');
  const Beispiel = fs.readFileSync(path.join(Beispiele, 'Kurse.TXT'));
  fs.writeFileSync(Falsch, Buffer.from(Beispiel.toString('latin1').replace('\t2\t5\t', '\t2\tx\t'), 'latin1'));
  await Scheitere(Tab, Falsch, Nativ(Falsch).Meldung);
  await Bild(Tab, 'fehler');
  await Zugaenglich(Tab, 'fehler');

  // Generated exports, converted one after the other in the same page: a
  // school's, and one with the faults offices make; the school's largest
  // (21 MB) is read in two pieces of the platform file, and a file dropped
  // while it converts waits for no turn, the page asks to wait; over the
  // faulty one of 100,000 rows, with its tens of thousands of hints all in
  // the list, the longest gap of a 50 ms timer is taken.
  const InZweiStuecken = 250000;
  for (const [Profil, Zeilen, Wie] of [['schule', 2000, {}], ['unsauber', 2000, {}],
                                       ['schule', InZweiStuecken, { Waehrend: true }],
                                       ['unsauber', 100000, { Timer: true }]]) {
    const Export = path.join(Arbeit, `${Profil}-${Zeilen}.TXT`);
    execFileSync(Erzeuger, [Profil, String(Zeilen), Export]);
    if (Zeilen === InZweiStuecken) Pruefe(fs.statSync(Export).size > 16 * 1024 * 1024, `${Export} fits in one piece`);
    await Wandle(Tab, Export, `${Profil}, ${Zeilen} Zeilen`, Wie);
  }

  // The export removed, or changed, while the page reads it, between its
  // two pieces: the read error with its reason, and the worker ends its run
  // sound (a second letting go of the first piece threw past the run's
  // error and broke the worker).  Either browser refuses to read a file
  // removed since it was chosen, Chromium one changed too (Firefox reads
  // it as it is now).
  const Aenderungen = [['removed', (D) => fs.rmSync(D)]];
  if (Browser === 'chromium') Aenderungen.push(['changed', (D) => fs.appendFileSync(D, '1\r')]);
  for (const [Wie, Aendere] of Aenderungen) {
    const Weg = path.join(Arbeit, `${Wie}-${InZweiStuecken}.TXT`);
    fs.copyFileSync(path.join(Arbeit, `schule-${InZweiStuecken}.TXT`), Weg);
    // Done as soon as the worker tells of kilobytes read: its first piece
    // of 16 MiB is read then, and the second is not, until the first's
    // rows are converted.
    let Getan = -1;
    await Tab.exposeFunction(`tardex_${Wie}`, (Kilobytes) => {
      Aendere(Weg);
      Getan = Kilobytes;
    });
    await Tab.evaluate((Wie) => {
      window.tardexBeiNachricht = (N) => {
        if (N.Art !== 'stand' || !(N.Zeilen[0].Wert > 0)) return;
        window.tardexBeiNachricht = null;
        window[`tardex_${Wie}`](N.Zeilen[0].Wert);
      };
    }, Wie);
    await Waehle(Tab, Weg);
    await Warte(async () => ['fertig', 'fehler'].includes(await Zustand(Tab)), `the run of the export ${Wie} to end`);
    Pruefe(Getan > 0 && Getan < 16 * 1024, `the export was not ${Wie} between its two pieces: at ${Getan} kB`);
    const Gezeigt = await Tab.evaluate(() => ['fehler-meldung', 'fehler-grund']
      .map((Id) => document.getElementById(Id).textContent).filter((Z) => Z).map((Z) => Z + '\n').join(''));
    const Arten = await Tab.evaluate(() => window.tardexNachrichten.filter((A) => A.includes('stand')).at(-1));
    Pruefe(Gezeigt === 'Stream-Read-Fehler.\nDie Datei wurde nach der Auswahl verändert, verschoben oder gelöscht.\n',
           `the export ${Wie} while read: ${JSON.stringify(Gezeigt)}`);
    Pruefe(Arten.at(-1) === 'fehler' && !Arten.includes('absturz'),
           `the worker's messages after the export was ${Wie}: ${JSON.stringify(Arten)}`);
  }

  // The page's policy refuses a connection it would try.
  const Verweigert = await Tab.evaluate(() => new Promise((Fertig) => {
    document.addEventListener('securitypolicyviolation', (E) => Fertig(E.violatedDirective), { once: true });
    fetch('http://127.0.0.1:9999/seite').then(() => Fertig('erlaubt'), () => {});
    setTimeout(() => Fertig('keine Meldung'), 5000);
  }));
  Pruefe(Verweigert.startsWith('connect-src'), `a connection was not refused by the policy: ${Verweigert}`);

  // No request left the page but the page itself and the Blobs it made.
  const Fremd = Anfragen.filter((A) => A !== Adresse && !A.startsWith('blob:') && !A.startsWith('data:'));
  Pruefe(Fremd.length === 0, `requests left the page: ${Fremd.join(', ')}`);

  await Bedienbar(Tab, Falsch);

  // The same page from a static web server on this machine.
  const Server = http.createServer((Anfrage, Antwort) => {
    if (Anfrage.url !== '/tardex-wandler.html') {
      Antwort.writeHead(404).end();
      return;
    }
    Antwort.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(fs.readFileSync(Seite));
  });
  await new Promise((Bereit) => Server.listen(0, '127.0.0.1', Bereit));
  try {
    await Tab.goto(`http://127.0.0.1:${Server.address().port}/tardex-wandler.html`);
    await Wandle(Tab, path.join(Beispiele, 'Kurse.TXT'), 'Beispiel vom Webserver', { Download: true });
  } finally {
    Server.close();
  }

  // An export past the module's ceiling, in the page of a small one: the
  // message of memory run out, and the page takes the next export.
  await Tab.setViewport({ width: 800, height: 1000 });
  await Tab.goto('file://' + Knapp);
  const Gross = path.join(Arbeit, 'Schule-300000.TXT');
  execFileSync(Erzeuger, ['schule', '300000', Gross]);
  await Scheitere(Tab, Gross, 'Zu wenig Arbeitsspeicher.\n');
  await Bild(Tab, 'speicher');
  await Wandle(Tab, path.join(Beispiele, 'Kurse.TXT'), 'Beispiel nach zu wenig Speicher', { Download: true });
}

async function Warte(Bedingung, Was, Frist = 120000, Takt = 50) {
  const Ende = Date.now() + Frist;
  while (Date.now() < Ende) {
    if (await Bedingung()) return true;
    await new Promise((R) => setTimeout(R, Takt));
  }
  console.log(`FEHLER: waited in vain for ${Was}`);
  return false;
}

async function Zustand(Tab) {
  return Tab.evaluate(() => document.body.dataset.zustand);
}

async function Waehle(Tab, Export) {
  const Eingabe = await Tab.$('#datei');
  await Eingabe.uploadFile(Export);
}

// The import file the native program writes, its hints, and its message.
function Nativ(Export) {
  const Ziel = path.join(Arbeit, 'nativ.MPL');
  fs.rmSync(Ziel, { force: true });
  const Lauf = spawnSync(Cli, ['--ohne-hinweise', Export, Ziel]);
  const Pruefung = spawnSync(Cli, ['--pruefen', Export], { maxBuffer: 1 << 30 });
  return {
    Datei: Lauf.status === 0 ? fs.readFileSync(Ziel) : null,
    Meldung: Lauf.stderr.toString('utf8'),
    Hinweise: Pruefung.stdout.toString('utf8'),
  };
}

// Converts Export in the page, as the native program does: the import
// file, the status line, the hints in the list and in the saved file.  Wie:
// Timer, the longest gap of a 50 ms timer of the page; Waehrend, a look at
// the page while it converts (axe-core, a second file dropped); Download,
// the import file as a download in Chromium too, as where the browser has
// no save dialog.
async function Wandle(Tab, Export, Name, Wie = {}) {
  const Erwartet = Nativ(Export);
  await Tab.evaluate((Download) => {
    window.tardexEchterDialog ??= window.showSaveFilePicker;
    window.showSaveFilePicker = Download ? undefined : window.tardexEchterDialog;
  }, Boolean(Wie.Download));
  if (Wie.Timer) {
    await Tab.evaluate(() => {
      window.tardexLuecke = 0;
      let Zuletzt = performance.now();
      window.tardexLuecken = [];
      window.tardexTimer = setInterval(() => {
        const Jetzt = performance.now();
        window.tardexLuecke = Math.max(window.tardexLuecke, Jetzt - Zuletzt);
        // Where the page was, for a failure's reader.
        if (Jetzt - Zuletzt > 100) window.tardexLuecken.push([Math.round(Jetzt - Zuletzt), document.body.dataset.zustand]);
        Zuletzt = Jetzt;
      }, 50);
    });
  }
  await Waehle(Tab, Export);
  if (Wie.Waehrend) {
    await Warte(() => Tab.evaluate(() => document.body.dataset.zustand !== 'laeuft' ||
                                        !document.getElementById('imp-zahlen').hidden),
                `${Name}: the first progress`, 10000);
    await Bild(Tab, 'laeuft');
    await Zugaenglich(Tab, 'laeuft');
    const Status = await Tab.evaluate(() => {
      const Uebergabe = new DataTransfer();
      Uebergabe.items.add(new File(['x'], 'Zweite.TXT'));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: Uebergabe, bubbles: true, cancelable: true }));
      return [document.body.dataset.zustand, document.getElementById('status').textContent];
    });
    Pruefe(Status[0] !== 'laeuft' || Status[1] === 'Bitte warten, bis die laufende Umwandlung fertig ist.',
           `${Name}: a file dropped during the run: ${JSON.stringify(Status)}`);
  }
  await Warte(async () => ['fertig', 'fehler'].includes(await Zustand(Tab)), `${Name}: the end of the run`);
  Pruefe((await Zustand(Tab)) === 'fertig', `${Name}: the run did not end converted`);

  if (Wie.Timer) {
    // The gap is taken until the list shows its rows.
    const [Luecke, Luecken] = await Tab.evaluate(async () => {
      await new Promise((R) => requestAnimationFrame(() => setTimeout(R, 200)));
      clearInterval(window.tardexTimer);
      return [window.tardexLuecke, window.tardexLuecken];
    });
    // Printed: the bound of 200 ms is the benchmark's (bench/run.sh), on a
    // machine at rest.  The test fails only on a freeze, such as taking in
    // every hint at once, which a loaded machine does not explain.
    console.log(`${Browser}: ${Name}: longest gap of a 50 ms timer ${Luecke.toFixed(0)} ms`);
    Pruefe(Luecke < 1500, `${Name}: the page's timer waited ${Luecke.toFixed(0)} ms (gaps over 100 ms, with the page's state: ${JSON.stringify(Luecken)})`);
  }

  // Every bar full, and the counts of one snapshot.
  const Balken = await Tab.evaluate(() => ['imp-bar', 'wand-bar', 'exp-bar'].map((Id) => {
    const B = document.getElementById(Id);
    return [B.value, B.max];
  }));
  Pruefe(Balken.every(([Wert, Maximum]) => Wert === Maximum && Maximum > 0), `${Name}: bars not full: ${JSON.stringify(Balken)}`);

  // The import file, as the native program writes it.
  const Link = await Tab.evaluate(() => document.getElementById('herunterladen').innerText.trim());
  const MitDialog = Browser === 'chromium' && !Wie.Download;
  Pruefe(Link === (MitDialog ? 'Importdatei speichern …' : 'Extern..mpl herunterladen'), `${Name}: the import file's link reads ${JSON.stringify(Link)}`);
  const Datei = await Speichere(Tab, '#herunterladen', 'Extern..mpl', Erwartet.Datei.length, MitDialog, Name);
  Pruefe(Datei !== null && Datei.equals(Erwartet.Datei),
         `${Name}: the import file differs from the native program's (${Datei ? Datei.length : 'no'} bytes; expected ${Erwartet.Datei.length})`);

  // The hints, as --pruefen lists them.
  const Basis = path.basename(Export);
  const Pruefen = Erwartet.Hinweise.split(Export).join(Basis);
  // The list names no course yet: its rows are the lines without it.
  const Zeilen = Pruefen.split('\n').filter((Z) => Z).map((Z) => Z.replace(/ Kurs: .*$/, ''));
  const Anzahl = Zeilen.length;
  const Status = await Tab.evaluate(() => document.getElementById('status').textContent);
  const MitPunkten = String(Anzahl).replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  const MitHinweisen = Anzahl === 0 ? '' : Anzahl === 1 ? ', mit einem Hinweis' : `, mit ${MitPunkten} Hinweisen`;
  Pruefe(MitDialog ? Status === 'Gespeichert als „Extern..mpl“.'
                   : new RegExp(`^Fertig: [0-9.]+ Kurse? umgewandelt${MitHinweisen}\\. Die Importdatei kann jetzt gespeichert werden\\.$`).test(Status),
         `${Name}: the status line reads ${JSON.stringify(Status)}`);
  const Gezeigt = await Tab.evaluate(() => !document.getElementById('hinweise').hidden);
  Pruefe(Gezeigt === (Anzahl > 0), `${Name}: the hints are ${Gezeigt ? '' : 'not '}shown, --pruefen has ${Anzahl}`);
  if (Anzahl === 0 || !Gezeigt) return;

  // Above the list: the headline, and a line for each kind whose counts
  // make up the whole.
  const [Titel, Arten, Zeilenzahl] = await Tab.evaluate(() => [document.getElementById('hinweise-titel').textContent,
    [...document.querySelectorAll('#hinweise-arten li')].map((L) => L.textContent),
    document.getElementById('hinweise-tabelle').getAttribute('aria-rowcount')]);
  Pruefe(Titel === (Anzahl === 1 ? 'Bei der Umwandlung gab es einen Hinweis.' : `Bei der Umwandlung gab es ${MitPunkten} Hinweise.`),
         `${Name}: the headline is ${JSON.stringify(Titel)}`);
  const Summe = Arten.reduce((S, A) => S + Number(A.split(' ')[0].replace(/\./g, '')), 0);
  Pruefe(Arten.length > 0 && Summe === Anzahl, `${Name}: the summary ${JSON.stringify(Arten)} does not count ${Anzahl}`);
  Pruefe(Zeilenzahl === String(Anzahl + 1), `${Name}: the list has ${Zeilenzahl} rows with its head, for ${Anzahl} hints`);

  // The list is virtual: the first, a middle and the last hint, reached by
  // scrolling and by the keyboard, read as --pruefen lists them.
  const Als = ([Zeile, Art, Text]) => `${Basis}${Zeile ? ':' + Zeile : ''}: ${Art}: ${Text}`;
  for (const I of new Set([0, Math.floor(Anzahl / 2), Anzahl - 1])) {
    const Gescrollt = await Tab.evaluate(async (I, N) => {
      const Rahmen = document.getElementById('hinweise-rahmen');
      Rahmen.scrollTop = ((Rahmen.scrollHeight - Rahmen.clientHeight) * I) / Math.max(1, N - 1);
      await new Promise((R) => requestAnimationFrame(() => requestAnimationFrame(R)));
      const Reihe = document.querySelector(`#hinweise-liste tr[aria-rowindex="${I + 2}"]:not([hidden])`);
      if (!Reihe) return null;
      const Oben = Rahmen.getBoundingClientRect(), Hier = Reihe.getBoundingClientRect();
      return { Zellen: [...Reihe.cells].map((Z) => Z.textContent), Sichtbar: Hier.top >= Oben.top && Hier.bottom <= Oben.bottom + 1 };
    }, I, Anzahl);
    Pruefe(Gescrollt !== null && Gescrollt.Sichtbar && Als(Gescrollt.Zellen) === Zeilen[I],
           `${Name}: hint ${I + 1} by scrolling: ${JSON.stringify(Gescrollt)} against ${JSON.stringify(Zeilen[I])}`);
  }
  await Tab.evaluate(() => document.getElementById('hinweise-rahmen').focus());
  const Aktuell = () => Tab.evaluate(() => Number(document.querySelector('#hinweise-liste tr.aktuell').getAttribute('aria-rowindex')) - 2);
  for (const [I, Taste] of [[0, 'Home'], [Anzahl - 1, 'End'], [Math.floor(Anzahl / 2), 'PageDown']]) {
    // The middle by pages down from the first, then by rows.
    if (Taste === 'PageDown') {
      await Tab.keyboard.press('Home');
      while (await Aktuell() + 60 < I) await Tab.keyboard.press('PageDown');
      for (let K = await Aktuell(); K < I; ++K) await Tab.keyboard.press('ArrowDown');
      for (let K = await Aktuell(); K > I; --K) await Tab.keyboard.press('ArrowUp');
    } else {
      await Tab.keyboard.press(Taste);
    }
    const Getastet = await Tab.evaluate(() => {
      const Reihe = document.querySelector('#hinweise-liste tr.aktuell');
      return Reihe && { Index: Number(Reihe.getAttribute('aria-rowindex')) - 2, Zellen: [...Reihe.cells].map((Z) => Z.textContent),
                        Ganz: document.getElementById('hinweise-gewaehlt').textContent };
    });
    const Erwartete = Zeilen[I];
    Pruefe(Getastet && Getastet.Index === I && Als(Getastet.Zellen) === Erwartete &&
           Getastet.Ganz === `${Getastet.Zellen[0] ? Getastet.Zellen[0] + ' · ' : ''}${Getastet.Zellen[1]} · ${Getastet.Zellen[2]}`,
           `${Name}: hint ${I + 1} by keyboard: ${JSON.stringify(Getastet)} against ${JSON.stringify(Erwartete)}`);
  }

  // Filtered by the kind of the middle hint: as many rows as --pruefen
  // has of it, the first and the last of them reached by the keyboard;
  // then all again.
  const Mitte = Zeilen[Math.floor(Anzahl / 2)].slice(Basis.length).split(': ')[1];
  const DieserArt = Zeilen.filter((Z) => Z.slice(Basis.length).split(': ')[1] === Mitte);
  const Wahl = await Tab.evaluate((Art) => {
    const Auswahl = document.getElementById('hinweise-art');
    const Option = [...Auswahl.options].find((O) => O.text.startsWith(Art + ' ('));
    if (!Option) return null;
    Auswahl.value = Option.value;
    Auswahl.dispatchEvent(new Event('change'));
    document.getElementById('hinweise-rahmen').focus();
    return [Option.text, [...Auswahl.options][0].text, document.getElementById('hinweise-tabelle').getAttribute('aria-rowcount')];
  }, Mitte);
  const Gezaehlt = (N) => String(N).replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  Pruefe(Wahl !== null && Wahl[0] === `${Mitte} (${Gezaehlt(DieserArt.length)})` && Wahl[1] === `Alle Arten (${MitPunkten})` &&
         Wahl[2] === String(DieserArt.length + 1), `${Name}: the choice of ${Mitte}: ${JSON.stringify(Wahl)}, ${DieserArt.length} in --pruefen`);
  for (const [Taste, Erwartete] of [['End', DieserArt.at(-1)], ['Home', DieserArt[0]]]) {
    await Tab.keyboard.press(Taste);
    const Zellen = await Tab.evaluate(() => [...document.querySelector('#hinweise-liste tr.aktuell').cells].map((Z) => Z.textContent));
    Pruefe(Als(Zellen) === Erwartete, `${Name}: ${Taste} among the ${Mitte} hints: ${JSON.stringify(Zellen)} against ${JSON.stringify(Erwartete)}`);
  }
  await Tab.evaluate(() => {
    const Auswahl = document.getElementById('hinweise-art');
    Auswahl.value = '';
    Auswahl.dispatchEvent(new Event('change'));
  });

  // The saved hints: --pruefen's lines with the file's name alone, UTF-8
  // with a BOM, lines ended by CR LF, as the desktop saves them.
  const Desktop = Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), Buffer.from(Pruefen.replace(/\n/g, '\r\n'), 'utf8')]);
  const Hinweise = await Speichere(Tab, '#hinweise-speichern', 'Hinweise.txt', Desktop.length, MitDialog, Name);
  Pruefe(Hinweise !== null && Hinweise.equals(Desktop), `${Name}: the saved hints differ from the desktop's`);
}

// The bytes of the file the page saves by a click on Knopf under the
// proposed name Name (of Groesse bytes): through the stub of the save
// dialog where MitDialog, else as the real download.  null when nothing
// came.
async function Speichere(Tab, Knopf, Name, Groesse, MitDialog, Was) {
  if (MitDialog) {
    await Tab.evaluate(() => {
      window.tardexGespeichert = null;
      window.showSaveFilePicker = async (Optionen) => ({
        name: Optionen.suggestedName,
        createWritable: async () => {
          const Teile = [];
          return {
            write: async (Teil) => { Teile.push(new Blob([Teil])); },
            close: async () => { window.tardexGespeichert = { Optionen, Teile: Teile.length, Blob: new Blob(Teile) }; },
          };
        },
      });
    });
    await Tab.click(Knopf);
    if (!await Warte(() => Tab.evaluate(() => window.tardexGespeichert !== null), `${Was}: ${Name} written`, 30000)) return null;
    const G = await Tab.evaluate(async () => {
      const G = window.tardexGespeichert;
      const Text = await new Promise((R) => {
        const Leser = new FileReader();
        Leser.onload = () => R(Leser.result.slice(Leser.result.indexOf(',') + 1));
        Leser.readAsDataURL(G.Blob);
      });
      return { Optionen: G.Optionen, Teile: G.Teile, Text };
    });
    const Typ = G.Optionen.types && G.Optionen.types[0];
    const Endungen = Typ ? Object.values(Typ.accept).flat() : [];
    Pruefe(G.Optionen.suggestedName === Name && Endungen.length === 1 && Name.toLowerCase().endsWith(Endungen[0]),
           `${Was}: the save dialog was asked for ${JSON.stringify(G.Optionen)}`);
    Pruefe(G.Teile >= 1, `${Was}: ${Name} was written in ${G.Teile} pieces`);
    return Buffer.from(G.Text, 'base64');
  }
  fs.readdirSync(Downloads).forEach((D) => fs.rmSync(path.join(Downloads, D)));
  await Tab.click(Knopf);
  const Datei = path.join(Downloads, Name);
  await Warte(() => fs.existsSync(Datei) && fs.readdirSync(Downloads).length === 1 && fs.statSync(Datei).size === Groesse,
              `${Was}: the download of ${Name}`, 30000);
  return fs.existsSync(Datei) ? fs.readFileSync(Datei) : null;
}

// No violation of axe-core's rules in the page's state Name.
async function Zugaenglich(Tab, Name) {
  if (!await Tab.evaluate(() => typeof window.axe === 'object')) await Tab.evaluate(Axe);
  const Verstoesse = await Tab.evaluate(async () => (await window.axe.run(document)).violations.map((V) =>
    `${V.id} (${V.nodes.map((N) => N.target.join(' ')).join(', ')})`));
  Pruefe(Verstoesse.length === 0, `axe-core in the state ${Name}: ${Verstoesse.join('; ')}`);
}

// A run that must fail with the message Meldung (its lines, each ended by a
// line feed), and offer nothing.
async function Scheitere(Tab, Export, Meldung) {
  await Waehle(Tab, Export);
  await Warte(async () => ['fertig', 'fehler'].includes(await Zustand(Tab)), 'the failed run to end');
  Pruefe((await Zustand(Tab)) === 'fehler', `${path.basename(Export)} did not end in an error`);
  const Gezeigt = await Tab.evaluate(() => ['fehler-meldung', 'fehler-grund']
    .map((Id) => document.getElementById(Id).textContent).filter((Z) => Z).map((Z) => Z + '\n').join(''));
  Pruefe(Gezeigt === Meldung, `the message differs: ${JSON.stringify(Gezeigt)} against ${JSON.stringify(Meldung)}`);
  const Angeboten = await Tab.evaluate(() =>
    !document.getElementById('ergebnis').hidden || document.getElementById('herunterladen').hasAttribute('href'));
  Pruefe(!Angeboten, 'a failed run offers a download');
  // The box has the focus and stands in view; the status line is silent,
  // the box alone says that the run failed.
  const Blick = await Tab.evaluate(() => {
    const Kasten = document.getElementById('fehler').getBoundingClientRect();
    return { Fokus: document.activeElement.id, Oben: Kasten.top, Unten: window.innerHeight,
             Status: document.getElementById('status').hidden };
  });
  Pruefe(Blick.Fokus === 'fehler' && Blick.Oben >= 0 && Blick.Oben < Blick.Unten && Blick.Status,
         `after the error of ${path.basename(Export)}: ${JSON.stringify(Blick)}`);
}

// Labels, the keyboard, a phone's width, 200 % zoom, and a failed run on a
// phone, where the error box comes into view and takes the focus.
async function Bedienbar(Tab, Falsch) {
  const Unbeschriftet = await Tab.evaluate(() =>
    [...document.querySelectorAll('progress, button, input')].filter((E) =>
      E.id !== 'datei' && (E.labels ? E.labels.length === 0 : true) && !E.textContent.trim()).map((E) => E.id));
  Pruefe(Unbeschriftet.length === 0, `controls without a label: ${Unbeschriftet.join(', ')}`);
  await Tab.reload();
  await Tab.keyboard.press('Tab');
  const Erster = await Tab.evaluate(() => document.activeElement.id);
  Pruefe(Erster === 'waehlen', `the first control reached by Tab is ${JSON.stringify(Erster)}`);
  for (const [Breite, Name] of [[360, 'schmal'], [640, 'zoom-200']]) {
    await Tab.setViewport({ width: Breite, height: 800 });
    const Ueberstand = await Tab.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    Pruefe(Ueberstand <= 0, `${Breite} pixels wide, the page is ${Ueberstand} pixels wider`);
    await Bild(Tab, Name);
  }
  await Tab.setViewport({ width: 360, height: 640 });
  await Warte(() => Tab.evaluate(() => document.body.dataset.arbeiter !== undefined), 'the worker after reloading');
  await Scheitere(Tab, Falsch, Nativ(Falsch).Meldung);
  await Bild(Tab, 'schmal-fehler');
  // The user's dark scheme; Firefox's driver cannot switch the scheme, so
  // Chromium alone checks it.
  if (Browser === 'firefox') return;
  const Hell = await Tab.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
  await Tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  const Dunkel = await Tab.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
  Pruefe(Hell !== Dunkel, `the page's background stays ${Hell} in the dark scheme`);
  await Bild(Tab, 'dunkel');
  await Tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
}

async function Bild(Tab, Zustand) {
  await Tab.screenshot({ path: path.join(Bilder, `seite-${Browser}-${Zustand}.png`), fullPage: true });
}
