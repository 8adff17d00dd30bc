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
// screenshots of the page's states are left beside the page.
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [Browser, Seite, Knapp, Cli, Erzeuger, Beispiele, Arbeit] = process.argv.slice(2).map((A, I) => I === 0 ? A : path.resolve(A));
const Bilder = path.dirname(Seite);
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
  await Bild(Tab, 'bereit');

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

  // Generated exports, converted one after the other in the same page: a
  // school's, and one with the faults offices make, whose hints run past
  // a page of the list; the largest (21 MB) is read in two pieces of the
  // platform file, and the longest gap of a 50 ms timer is taken during it.
  const InZweiStuecken = 250000;
  for (const [Profil, Zeilen] of [['schule', 2000], ['unsauber', 2000], ['schule', InZweiStuecken]]) {
    const Export = path.join(Arbeit, `${Profil}-${Zeilen}.TXT`);
    execFileSync(Erzeuger, [Profil, String(Zeilen), Export]);
    if (Zeilen === InZweiStuecken) Pruefe(fs.statSync(Export).size > 16 * 1024 * 1024, `${Export} fits in one piece`);
    await Wandle(Tab, Export, `${Profil}, ${Zeilen} Zeilen`, Zeilen === InZweiStuecken);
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
        if (N.Art !== 'stand' || !(N.ImpKilobytes > 0)) return;
        window.tardexBeiNachricht = null;
        window[`tardex_${Wie}`](N.ImpKilobytes);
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

  await Bedienbar(Tab);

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
    await Wandle(Tab, path.join(Beispiele, 'Kurse.TXT'), 'Beispiel vom Webserver');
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
  await Wandle(Tab, path.join(Beispiele, 'Kurse.TXT'), 'Beispiel nach zu wenig Speicher');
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
  const Pruefung = spawnSync(Cli, ['--pruefen', Export]);
  return {
    Datei: Lauf.status === 0 ? fs.readFileSync(Ziel) : null,
    Meldung: Lauf.stderr.toString('utf8'),
    Hinweise: Pruefung.stdout.toString('utf8'),
  };
}

async function Wandle(Tab, Export, Name, TimerMessen = false) {
  const Erwartet = Nativ(Export);
  if (TimerMessen) {
    await Tab.evaluate(() => {
      window.tardexLuecke = 0;
      let Zuletzt = performance.now();
      window.tardexTimer = setInterval(() => {
        const Jetzt = performance.now();
        window.tardexLuecke = Math.max(window.tardexLuecke, Jetzt - Zuletzt);
        Zuletzt = Jetzt;
      }, 50);
    });
  }
  await Waehle(Tab, Export);
  if (TimerMessen) {
    await Warte(() => Tab.evaluate(() => document.body.dataset.zustand !== 'laeuft' ||
                                        document.getElementById('imp-max').textContent !== '0'),
                `${Name}: the first progress`, 10000);
    await Bild(Tab, 'laeuft');
  }
  await Warte(async () => ['fertig', 'fehler'].includes(await Zustand(Tab)), `${Name}: the end of the run`);
  Pruefe((await Zustand(Tab)) === 'fertig', `${Name}: the run did not end converted`);
  if (TimerMessen) {
    const Luecke = await Tab.evaluate(() => {
      clearInterval(window.tardexTimer);
      return window.tardexLuecke;
    });
    console.log(`${Browser}: ${Name}: longest gap of a 50 ms timer ${Luecke.toFixed(0)} ms`);
    Pruefe(Luecke < 200, `${Name}: the page's timer waited ${Luecke.toFixed(0)} ms`);
  }

  // Every bar full, and the counts of one snapshot.
  const Balken = await Tab.evaluate(() => ['imp-bar', 'wand-bar', 'exp-bar'].map((Id) => {
    const B = document.getElementById(Id);
    return [B.value, B.max];
  }));
  Pruefe(Balken.every(([Wert, Maximum]) => Wert === Maximum && Maximum > 0), `${Name}: bars not full: ${JSON.stringify(Balken)}`);

  // The real download.
  fs.readdirSync(Downloads).forEach((D) => fs.rmSync(path.join(Downloads, D)));
  await Tab.click('#herunterladen');
  const Datei = path.join(Downloads, 'Extern..mpl');
  await Warte(() => fs.existsSync(Datei) && fs.readdirSync(Downloads).length === 1 &&
                    fs.statSync(Datei).size === Erwartet.Datei.length, `${Name}: the download`, 30000);
  Pruefe(fs.existsSync(Datei) && fs.readFileSync(Datei).equals(Erwartet.Datei),
         `${Name}: the import file differs from the native program's (downloaded: ${fs.readdirSync(Downloads).map((D) => D + ' ' + fs.statSync(path.join(Downloads, D)).size).join(', ')}; expected ${Erwartet.Datei.length} bytes)`);

  // The hints, as --pruefen lists them.
  const Hinweise = await Tab.evaluate(() => {
    const Abschnitt = document.getElementById('hinweise');
    if (Abschnitt.hidden) return [];
    while (!document.getElementById('hinweise-mehr').hidden) document.getElementById('hinweise-mehr').click();
    return [...document.querySelectorAll('#hinweise-liste tr')].map((R) => [...R.cells].map((Z) => Z.textContent));
  });
  const Basis = path.basename(Export);
  const Gelistet = Hinweise.map(([Zeile, Art, Text]) => `${Basis}${Zeile ? ':' + Zeile : ''}: ${Art}: ${Text}\n`).join('');
  const Pruefen = Erwartet.Hinweise.split(Export).join(Basis);
  Pruefe(Gelistet === Pruefen, `${Name}: the hints differ from --pruefen's (${Hinweise.length} shown)`);
  if (Hinweise.length === 0) return;

  // Above the list, as in the desktop's hint window: the headline, and a
  // line for each kind whose counts make up the whole.
  const [Titel, Arten] = await Tab.evaluate(() => [document.getElementById('hinweise-titel').textContent,
    [...document.querySelectorAll('#hinweise-arten li')].map((L) => L.textContent)]);
  const Anzahl = Hinweise.length;
  const MitPunkten = String(Anzahl).replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  Pruefe(Titel === (Anzahl === 1 ? 'Die Umwandlung hat einen Hinweis.' : `Die Umwandlung hat ${MitPunkten} Hinweise.`),
         `${Name}: the headline is ${JSON.stringify(Titel)}`);
  const Summe = Arten.reduce((S, A) => S + Number(A.split(' ')[0].replace(/\./g, '')), 0);
  Pruefe(Arten.length > 0 && Summe === Anzahl, `${Name}: the summary ${JSON.stringify(Arten)} does not count ${Anzahl}`);

  // The saved hints: --pruefen's lines with the file's name alone, UTF-8
  // with a BOM, lines ended by CR LF, as the desktop saves them.
  fs.readdirSync(Downloads).forEach((D) => fs.rmSync(path.join(Downloads, D)));
  await Tab.click('#hinweise-speichern');
  const Gespeichert = path.join(Downloads, 'Hinweise.txt');
  const Desktop = Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), Buffer.from(Pruefen.replace(/\n/g, '\r\n'), 'utf8')]);
  await Warte(() => fs.existsSync(Gespeichert) && fs.statSync(Gespeichert).size === Desktop.length,
              `${Name}: the hints' download`, 30000);
  Pruefe(fs.existsSync(Gespeichert) && fs.readFileSync(Gespeichert).equals(Desktop),
         `${Name}: the saved hints differ from the desktop's`);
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
}

// Labels, the keyboard, a phone's width, 200 % zoom.
async function Bedienbar(Tab) {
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
