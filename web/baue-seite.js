// Builds the page as one file: the page's HTML with its style and script
// inline, the worker's text (emscripten's code of the module, the module's
// bytes in base64, the worker's own script) inside the page's script, and a
// Content-Security-Policy that allows exactly these two inline parts, the
// worker made from them and the module's compilation, and no connection.
// Its foot shows the version and, folded away, the notices of the licences.
//
//   node baue-seite.js WEB-ORDNER MODUL.js MODUL.wasm SEITE.html VERSION LIZENZEN.txt
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const [Ordner, ModulJs, ModulWasm, Ziel, Version, Lizenzen] = process.argv.slice(2);
const Lies = (Name) => fs.readFileSync(path.join(Ordner, Name), 'utf8');

const Arbeiter = fs.readFileSync(ModulJs, 'utf8') + '\n' +
  'var TARDEX_WASM = "' + fs.readFileSync(ModulWasm).toString('base64') + '";\n' + Lies('arbeiter.js');
// Inside the page's script the worker's text is a string; "<" is escaped so
// that nothing in it can end the script element.
const Skript = 'const TARDEX_ARBEITER = ' + JSON.stringify(Arbeiter).replace(/</g, '\\u003c') + ';\n' +
  Lies('seite.js');
const Stil = Lies('seite.css');

const Hash = (Text) => "'sha256-" + crypto.createHash('sha256').update(Text, 'utf8').digest('base64') + "'";
const Richtlinie = [
  "default-src 'none'",
  'script-src ' + Hash(Skript) + " 'wasm-unsafe-eval'",
  'style-src ' + Hash(Stil),
  'worker-src blob:',
  "connect-src 'none'",
  "img-src 'none'",
  "font-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const Html = (Text) => Text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const Teile = {
  '@CSP@': Richtlinie, '@STIL@': Stil, '@SKRIPT@': Skript,
  '@VERSION@': Html(Version), '@LIZENZEN@': Html(fs.readFileSync(Lizenzen, 'utf8')),
};
const Seite = Lies('seite.html').replace(/@CSP@|@STIL@|@SKRIPT@|@VERSION@|@LIZENZEN@/g, (Platzhalter) => Teile[Platzhalter]);
for (const Verboten of ['</script', '<!--']) {
  if (Skript.toLowerCase().includes(Verboten)) throw new Error('the page script contains ' + Verboten);
}
fs.writeFileSync(Ziel, Seite);
