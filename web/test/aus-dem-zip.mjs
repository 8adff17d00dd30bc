// The page as a school gets it in the Windows zip, unpacked: opened from
// file:// in headless Chromium, it converts the example to the import file
// beside it, byte for byte, and its foot shows the version and the licences.
//
//   node aus-dem-zip.mjs ORDNER VERSION
//
// ORDNER is the unpacked zip's folder, with tardex-wandler.html and
// examples/.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [Ordner, Version] = process.argv.slice(2);
const Arbeit = fs.mkdtempSync(path.join(os.tmpdir(), 'tardex-zip-seite-'));
const Downloads = path.join(Arbeit, 'downloads');
fs.mkdirSync(Downloads);
const Fehler = [];

const Sitzung = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  userDataDir: path.join(Arbeit, 'profil'),
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
try {
  const Tab = await Sitzung.newPage();
  Tab.on('pageerror', (F) => console.log(`page error: ${F.message}`));
  const Cdp = await Tab.createCDPSession();
  await Cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: Downloads });
  // The page as a browser without a save dialog of its own shows it: the
  // import file as a download, which the driver can take (it cannot answer
  // Chromium's save dialog; web/test/seite.mjs writes through a stub handle).
  await Tab.evaluateOnNewDocument(() => { window.showSaveFilePicker = undefined; });
  await Tab.goto('file://' + path.resolve(Ordner, 'tardex-wandler.html'));

  const [Fuss, Lizenzen] = await Tab.evaluate(() => [document.querySelector('footer p').textContent,
    document.querySelector('footer details pre').textContent]);
  if (!Fuss.includes(`Tardex-Wandler ${Version}`)) Fehler.push(`the foot shows no version ${Version}: ${Fuss}`);
  for (const Teil of ['the Tardex-Wandler developers', 'The Emscripten Authors', 'musl as a whole',
                      'Apache License', 'LLVM exception', 'dlmalloc']) {
    if (!Lizenzen.includes(Teil)) Fehler.push(`the licences miss "${Teil}"`);
  }

  await (await Tab.$('#datei')).uploadFile(path.resolve(Ordner, 'examples', 'Kurse.TXT'));
  await Warte(() => Tab.evaluate(() => ['fertig', 'fehler'].includes(document.body.dataset.zustand)), 'the end of the run');
  await Tab.click('#herunterladen');
  const Erwartet = fs.readFileSync(path.resolve(Ordner, 'examples', 'Kurse.MPL'));
  const Datei = path.join(Downloads, 'Extern..mpl');
  await Warte(() => fs.existsSync(Datei) && fs.statSync(Datei).size === Erwartet.length, 'the download');
  if (!fs.existsSync(Datei) || !fs.readFileSync(Datei).equals(Erwartet)) {
    Fehler.push('the downloaded import file differs from examples/Kurse.MPL');
  }
} finally {
  await Sitzung.close();
  fs.rmSync(Arbeit, { recursive: true, force: true });
}
for (const F of Fehler) console.log('FEHLER: ' + F);
console.log(Fehler.length === 0 ? 'the page from the zip converts the example and shows its notices' : '');
process.exit(Fehler.length === 0 ? 0 : 1);

async function Warte(Bedingung, Was, Frist = 60000) {
  const Ende = Date.now() + Frist;
  while (Date.now() < Ende) {
    if (await Bedingung()) return;
    await new Promise((R) => setTimeout(R, 50));
  }
  Fehler.push(`waited in vain for ${Was}`);
}
