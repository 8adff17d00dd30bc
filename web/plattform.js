// The platform file's calls in the browser (platform/PlattformBrowser.cpp):
// the course export is the File the page gave the worker
// (Module.tardexEingabe), read in pieces with FileReaderSync; the import
// file is written in pieces into a Blob (Module.tardexErgebnis).
mergeInto(LibraryManager.library, {
  // Opens the chosen File when the run asks for it by its name.
  tardex_eingabe_oeffne: function (Name) {
    var Datei = Module['tardexEingabe'];
    if (!Datei || Datei.name !== UTF8ToString(Name)) return -1;
    Module.tardexLeser = { Datei: Datei, Position: 0, Stueck: null, StueckAnfang: 0 };
    return 1;
  },
  tardex_eingabe_groesse: function (Griff) {
    return Module.tardexLeser.Datei.size;
  },
  // Hands out the File a piece of some megabytes at a time: one call to the
  // reader per piece, whatever the run's buffer asks for.
  tardex_eingabe_lies: function (Griff, Ziel, N) {
    var L = Module.tardexLeser;
    if (L.Position >= L.Datei.size) return 0;
    var Im = L.Stueck ? L.Position - L.StueckAnfang : -1;
    if (Im < 0 || Im >= L.Stueck.length) {
      try {
        var Bytes = new FileReaderSync().readAsArrayBuffer(L.Datei.slice(L.Position, L.Position + 4194304));
        L.Stueck = new Uint8Array(Bytes);
      } catch (e) {
        // The file changed or went away since it was chosen.
        return -1;
      }
      if (L.Stueck.length === 0) return -1;
      L.StueckAnfang = L.Position;
      Im = 0;
    }
    var Anzahl = Math.min(N, L.Stueck.length - Im);
    HEAPU8.set(L.Stueck.subarray(Im, Im + Anzahl), Ziel);
    L.Position += Anzahl;
    return Anzahl;
  },
  tardex_eingabe_zum_anfang: function (Griff) {
    Module.tardexLeser.Position = 0;
    return 1;
  },
  tardex_eingabe_schliesse: function (Griff) {
    Module.tardexLeser = null;
  },

  // Each piece becomes a Blob at once: the Blob copies the bytes out of the
  // module's memory, and the browser may keep them outside the worker.
  tardex_ausgabe_erstelle: function (Name) {
    Module.tardexAusgabe = [];
    return 1;
  },
  tardex_ausgabe_schreibe: function (Griff, Quelle, N) {
    try {
      Module.tardexAusgabe.push(new Blob([HEAPU8.subarray(Quelle, Quelle + N)]));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  tardex_ausgabe_sichere: function (Griff) {
    try {
      Module.tardexErgebnis = new Blob(Module.tardexAusgabe, { type: 'application/octet-stream' });
      Module.tardexAusgabe = null;
      return 1;
    } catch (e) {
      return 0;
    }
  },
  tardex_ausgabe_verwirf: function (Griff) {
    Module.tardexAusgabe = null;
  },
});
