// The benchmark's figures of the page in headless Chromium (bench/run.sh):
// for one export, from the file chosen to the download ready, RUNDEN runs,
// each in a browser of its own; the longest gap of a 50 ms timer of the page
// during a run; the renderer's peak memory; and the import file, which must
// equal VERGLEICH.  Prints one line: median milliseconds, longest gap in
// milliseconds, peak memory in kilobytes.
//
//   node messe.mjs SEITE.html KURSE.TXT VERGLEICH.MPL RUNDEN ARBEITSORDNER
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [Seite, Export, Vergleich, Runden, Arbeit] = process.argv.slice(2).map((A, I) => I === 3 ? A : path.resolve(A));

// The highest resident size that a renderer of the browser reached, in
// kilobytes (the kernel's VmHWM): the page's worker runs in its renderer.
function RendererSpitze(Browserprozess) {
  let Spitze = 0;
  for (const Pid of fs.readdirSync('/proc').filter((N) => /^\d+$/.test(N))) {
    try {
      const Status = fs.readFileSync(`/proc/${Pid}/status`, 'utf8');
      const Befehl = fs.readFileSync(`/proc/${Pid}/cmdline`, 'utf8');
      if (!Befehl.includes('--type=renderer')) continue;
      // The browser's own renderers, started by it or by its zygote.
      if (!Abstammung(Number(Pid), Browserprozess)) continue;
      Spitze = Math.max(Spitze, Number(/^VmHWM:\s+(\d+)/m.exec(Status)[1]));
    } catch {
      // The process ended meanwhile.
    }
  }
  return Spitze;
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
let Luecke = 0;
let Speicher = 0;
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
    await (await Tab.$('#datei')).uploadFile(Export);
    await Tab.waitForFunction(() => ['fertig', 'fehler'].includes(document.body.dataset.zustand),
                              { timeout: 600000, polling: 100 });
    const M = await Tab.evaluate(() => window.tardexMessung);
    if (M.Ende === undefined) throw new Error('the run failed: ' + await Tab.evaluate(() => document.getElementById('fehler-meldung').textContent));
    Zeiten.push(M.Ende - M.Anfang);
    Luecke = Math.max(Luecke, M.Luecke);
    Speicher = Math.max(Speicher, RendererSpitze(Sitzung.process().pid));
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
Zeiten.sort((A, B) => A - B);
console.log(`${Zeiten[Math.floor(Zeiten.length / 2)].toFixed(0)} ${Luecke.toFixed(0)} ${Speicher}`);
