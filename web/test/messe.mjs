// The benchmark's figures of the page in headless Chromium (bench/run.sh):
// for one export, from the file chosen to the download ready, RUNDEN runs,
// each in a browser of its own; the longest gap of a 50 ms timer of the page
// during a run; the renderer's peak memory; and the import file, which must
// equal VERGLEICH.  Prints one line: median milliseconds, longest gap in
// milliseconds, peak resident memory in kilobytes, peak private memory in
// kilobytes, and the median milliseconds from the page's start until the
// worker it makes in advance is ready.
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

const Zeiten = [];
const Bereit = [];
let Luecke = 0;
let Speicher = 0;
let Privat = 0;
const Erwartet = fs.readFileSync(Vergleich);
for (let Runde = 0; Runde < Number(Runden); ++Runde) {
  const Downloads = path.join(Arbeit, `downloads-${Runde}`);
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
    Bereit.push(await Tab.evaluate(() => performance.now()));
    // The moments the file is chosen and the download is offered, and the
    // page's timer, all taken in the page.
    await Tab.evaluate(() => {
      window.tardexMessung = { Luecke: 0 };
      const M = window.tardexMessung;
      let Zuletzt = performance.now();
      setInterval(() => {
        const Jetzt = performance.now();
        if (M.Anfang !== undefined && M.Ende === undefined) M.Luecke = Math.max(M.Luecke, Jetzt - Zuletzt);
        Zuletzt = Jetzt;
      }, 50);
      document.getElementById('datei').addEventListener('change', () => { M.Anfang = performance.now(); }, true);
      new MutationObserver(() => {
        if (document.getElementById('herunterladen').hasAttribute('href') && M.Ende === undefined) {
          M.Ende = performance.now();
        }
      }).observe(document.getElementById('herunterladen'), { attributes: true });
    });
    const Prozesse = Renderer(Sitzung.process().pid);
    const Probe = setInterval(() => { Privat = Math.max(Privat, Groesster(Prozesse, 'RssAnon', 'VmSwap')); }, 20);
    await (await Tab.$('#datei')).uploadFile(Export);
    await Tab.waitForFunction(() => ['fertig', 'fehler'].includes(document.body.dataset.zustand),
                              { timeout: 600000, polling: 100 });
    clearInterval(Probe);
    const M = await Tab.evaluate(() => window.tardexMessung);
    if (M.Ende === undefined) throw new Error('the run failed: ' + await Tab.evaluate(() => document.getElementById('fehler-meldung').textContent));
    Zeiten.push(M.Ende - M.Anfang);
    Luecke = Math.max(Luecke, M.Luecke);
    Speicher = Math.max(Speicher, Groesster(Renderer(Sitzung.process().pid), 'VmHWM'));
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
const Mitte = (Werte) => Werte.sort((A, B) => A - B)[Math.floor(Werte.length / 2)].toFixed(0);
console.log(`${Mitte(Zeiten)} ${Luecke.toFixed(0)} ${Speicher} ${Privat} ${Mitte(Bereit)}`);
