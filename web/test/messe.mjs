// The benchmark's figures of the page in headless Chromium (bench/run.sh):
// for one export, from the file chosen to the import file ready, RUNDEN
// runs with its hints and as many without, each in a browser of its own;
// the longest gap of a 50 ms timer of the page during a run and until a
// second after its hints are shown; the renderer's peak memory, and its
// memory before and after a run; and the import file, which must equal
// VERGLEICH.  Prints one line: median milliseconds with hints, longest gap
// in milliseconds, peak resident memory in kilobytes, peak private memory
// in kilobytes, the median milliseconds from the page's start until the
// worker it makes in advance is ready, median milliseconds without hints,
// and the private memory in kilobytes before the file is chosen and five
// seconds after the run.
//
// The file is chosen once that worker is ready, as a person choosing a file
// in the open dialog gives it time to be: the worker then has its module
// made and warmed up (web/arbeiter.js).
//
// The private memory is what the renderer holds for itself: its anonymous
// resident pages and its swapped ones (RssAnon + VmSwap), the heaps, the
// module's memory and the Blobs' bytes.  Chromium counts a process's memory
// so (its "private memory footprint", which its task manager shows).  The
// kernel keeps no high-water mark of it: it is sampled every 20 ms during
// the run, so a peak shorter than that may be missed.  The resident memory
// is the kernel's high-water mark of all the renderer's resident pages;
// about 100 MB of it are the browser's program and libraries, mapped from
// their files and shared by every renderer and by the browser itself.
//
//   node messe.mjs SEITE.html KURSE.TXT VERGLEICH.MPL RUNDEN ARBEITSORDNER
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [Seite, Export, Vergleich, Runden, Arbeit] = process.argv.slice(2).map((A, I) => I === 3 ? A : path.resolve(A));

// The browser's renderers, started by it or by its zygote: their process
// ids.  The page's worker runs in the renderer of its tab.
function Renderer(Browserprozess) {
  return fs.readdirSync('/proc').filter((N) => /^\d+$/.test(N)).filter((Pid) => {
    try {
      return fs.readFileSync(`/proc/${Pid}/cmdline`, 'utf8').includes('--type=renderer') &&
             Abstammung(Number(Pid), Browserprozess);
    } catch {
      return false;
    }
  });
}

// The largest sum of the fields Felder of /proc/PID/status (in kilobytes)
// among these processes: VmHWM, the high-water mark of resident pages, or
// RssAnon and VmSwap, the private pages now.
function Groesster(Prozesse, ...Felder) {
  let Wert = 0;
  for (const Pid of Prozesse) {
    try {
      const Status = fs.readFileSync(`/proc/${Pid}/status`, 'utf8');
      let Summe = 0;
      for (const Feld of Felder) Summe += Number(new RegExp(`^${Feld}:\\s+(\\d+)`, 'm').exec(Status)[1]);
      Wert = Math.max(Wert, Summe);
    } catch {
      // The process ended meanwhile.
    }
  }
  return Wert;
}

function Abstammung(Pid, Vorfahr) {
  for (let P = Pid; P > 1;) {
    if (P === Vorfahr) return true;
    try {
      P = Number(/^PPid:\s+(\d+)/m.exec(fs.readFileSync(`/proc/${P}/status`, 'utf8'))[1]);
    } catch {
      return false;
    }
  }
  return false;
}

const Zeiten = { mit: [], ohne: [] };
const Bereit = [];
let Luecke = 0;
let Speicher = 0;
let Privat = 0;
let Danach = 0;
let Leerlauf = 0;
const Erwartet = fs.readFileSync(Vergleich);
// Each round converts the export with its hints and without (the worker
// told to collect none), in a browser of its own each, the order changing
// from round to round: the machine is shared, and the two are compared.
let Nummer = 0;
for (let Runde = 0; Runde < Number(Runden); ++Runde) {
  for (const Art of Runde % 2 === 0 ? ['mit', 'ohne'] : ['ohne', 'mit']) {
    await Messe(Art, Nummer++);
  }
}
const Mitte = (Werte) => Werte.sort((A, B) => A - B)[Math.floor(Werte.length / 2)].toFixed(0);
console.log(`${Mitte(Zeiten.mit)} ${Luecke.toFixed(0)} ${Speicher} ${Privat} ${Mitte(Bereit)} ${Mitte(Zeiten.ohne)} ${Leerlauf} ${Danach}`);

async function Messe(Art, Nummer) {
  const Downloads = path.join(Arbeit, `downloads-${Nummer}`);
  fs.mkdirSync(Downloads, { recursive: true });
  const Sitzung = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: fs.mkdtempSync(path.join(Arbeit, 'profil-')),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  try {
    const Tab = await Sitzung.newPage();
    const Cdp = await Tab.createCDPSession();
    await Cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: Downloads });
    await Tab.goto('file://' + Seite);
    await Tab.waitForFunction(() => document.body.dataset.arbeiter !== undefined, { timeout: 60000, polling: 20 });
    if (await Tab.evaluate(() => document.body.dataset.arbeiter) !== 'bereit') {
      throw new Error('the worker made in advance did not convert its warm-up export');
    }
    if (Art === 'mit') Bereit.push(await Tab.evaluate(() => performance.now()));
    // The moments the file is chosen and the import file is offered, and
    // the page's timer until a second after the list of hints is shown,
    // all taken in the page.  The import file is then saved as a download.
    await Tab.evaluate((Ohne) => {
      window.tardexOhneHinweise = Ohne;
      window.showSaveFilePicker = undefined;
      window.tardexMessung = { Luecke: 0, Luecken: [] };
      const M = window.tardexMessung;
      let Zuletzt = performance.now();
      setInterval(() => {
        const Jetzt = performance.now();
        if (M.Anfang !== undefined && !(M.Gezeigt + 1000 < Jetzt)) {
          M.Luecke = Math.max(M.Luecke, Jetzt - Zuletzt);
          // Where each long one was, for the record: its end after the file
          // was chosen, and after the import file was offered.
          if (Jetzt - Zuletzt > 100) M.Luecken.push([Math.round(Jetzt - Zuletzt), Math.round(Jetzt - M.Anfang), M.Ende === undefined ? null : Math.round(Jetzt - M.Ende)]);
        }
        Zuletzt = Jetzt;
      }, 50);
      document.getElementById('datei').addEventListener('change', () => { M.Anfang = performance.now(); }, true);
      new MutationObserver(() => {
        if (document.getElementById('herunterladen').hasAttribute('href') && M.Ende === undefined) M.Ende = performance.now();
      }).observe(document.getElementById('herunterladen'), { attributes: true });
      new MutationObserver(() => {
        if (document.body.dataset.zustand === 'fertig' && M.Gezeigt === undefined) {
          requestAnimationFrame(() => { M.Gezeigt = performance.now(); });
        }
      }).observe(document.body, { attributes: true });
    }, Art === 'ohne');
    const Prozesse = Renderer(Sitzung.process().pid);
    const Ruhe = Groesster(Prozesse, 'RssAnon', 'VmSwap');
    let Spitze = 0;
    const Probe = setInterval(() => { Spitze = Math.max(Spitze, Groesster(Prozesse, 'RssAnon', 'VmSwap')); }, 20);
    await (await Tab.$('#datei')).uploadFile(Export);
    await Tab.waitForFunction(() => ['fertig', 'fehler'].includes(document.body.dataset.zustand),
                              { timeout: 600000, polling: 100 });
    await Tab.waitForFunction(() => window.tardexMessung.Gezeigt + 1000 < performance.now() ||
                                    document.body.dataset.zustand === 'fehler', { timeout: 60000, polling: 100 });
    clearInterval(Probe);
    const M = await Tab.evaluate(() => window.tardexMessung);
    if (M.Ende === undefined) throw new Error('the run failed: ' + await Tab.evaluate(() => document.getElementById('fehler-meldung').textContent));
    Zeiten[Art].push(M.Ende - M.Anfang);
    if (M.Luecken.length > 0) console.error(`${Art}: gaps over 100 ms (ms, ms after the file was chosen, ms after the import file was offered): ${JSON.stringify(M.Luecken)}`);
    if (Art === 'mit') {
      Luecke = Math.max(Luecke, M.Luecke);
      Speicher = Math.max(Speicher, Groesster(Renderer(Sitzung.process().pid), 'VmHWM'));
      Privat = Math.max(Privat, Spitze);
      // What the renderer holds once the run is over and the page has
      // given back what it took: read after a few seconds, when the
      // worker has gone and the collector has run.
      await new Promise((R) => setTimeout(R, 5000));
      Danach = Math.max(Danach, Groesster(Prozesse, 'RssAnon', 'VmSwap'));
      Leerlauf = Math.max(Leerlauf, Ruhe);
    }
    await Tab.click('#herunterladen');
    const Datei = path.join(Downloads, 'Extern..mpl');
    for (let I = 0; I < 600 && !(fs.existsSync(Datei) && fs.statSync(Datei).size === Erwartet.length); ++I) {
      await new Promise((R) => setTimeout(R, 100));
    }
    if (!fs.existsSync(Datei) || !fs.readFileSync(Datei).equals(Erwartet)) {
      throw new Error('the page wrote another import file than the native program');
    }
  } finally {
    await Sitzung.close();
  }
}
