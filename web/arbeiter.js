// The page's Web Worker, after emscripten's code of the module
// (TardexModul) and the module's bytes (TARDEX_WASM, base64): one run of the
// File the page sends, whose progress, hints, error and import file go back
// as messages.  The page ends the worker after the run, since a module's
// memory never shrinks.

// The page makes its worker before the file is chosen: the module's bytes
// are ready when the file comes.
var Bytes = (function () {
  var Text = atob(TARDEX_WASM);
  var B = new Uint8Array(Text.length);
  for (var I = 0; I < Text.length; ++I) B[I] = Text.charCodeAt(I);
  return B;
})();

self.onmessage = function (Nachricht) {
  var Datei = Nachricht.data.Datei;
  try {
    // Compiled at once (-sWASM_ASYNC_COMPILATION=0): the module is ready
    // when the call returns.
    var Modul = TardexModul({ wasmBinary: Bytes, tardexEingabe: Datei });
    if (Modul.ccall('tardex_wandle', 'number', ['string'], [Datei.name]) === 0) {
      postMessage({ Art: 'fertig', Datei: Modul.tardexErgebnis });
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
