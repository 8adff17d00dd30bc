// The platform file's calls in the browser (platform/PlattformBrowser.cpp):
// the course export is the File the page gave the worker
// (Module.tardexEingabe), read in pieces with FileReaderSync; the import
// file is written in pieces into a Blob (Module.tardexErgebnis).  The
// module's tardex* properties are listed in web/arbeiter.js.
mergeInto(LibraryManager.library, {
  // A piece read is let go as soon as it has been used: FileReaderSync's
  // buffers wait for the collector otherwise, which a worker busy in the
  // module hardly runs, and piled up to most of the export's size in the
  // renderer.  A buffer transferred in a message to a closed port is
  // detached and its bytes are freed at once.
  $GibFrei: function (Puffer) {
    var Kanal = new MessageChannel();
    Kanal.port2.close();
    Kanal.port1.postMessage(null, [Puffer]);
    Kanal.port1.close();
  },
  tardex_eingabe_lies__deps: ['$GibFrei'],
  tardex_eingabe_schliesse__deps: ['$GibFrei'],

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
  // Hands out the File a piece of 16 MiB at a time, whatever the run's
  // buffer asks for: each call to the reader costs tens of milliseconds in
  // Chromium, and 87 MB in pieces of 4 MiB took 1.0 s, in pieces of 16 MiB
  // 0.66 s.
  tardex_eingabe_lies: function (Griff, Ziel, N) {
    var L = Module.tardexLeser;
    if (L.Position >= L.Datei.size) return 0;
    var Im = L.Stueck ? L.Position - L.StueckAnfang : -1;
    if (Im < 0 || Im >= L.Stueck.length) {
      // Let go once: a read that fails leaves no piece to let go again.
      if (L.Stueck) GibFrei(L.Stueck.buffer);
      L.Stueck = null;
      try {
        var Bytes = new FileReaderSync().readAsArrayBuffer(L.Datei.slice(L.Position, L.Position + 16777216));
        L.Stueck = new Uint8Array(Bytes);
      } catch (e) {
        // The file changed or went away since it was chosen: the run's
        // read error says so (platform/PlattformBrowser.cpp).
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
    var L = Module.tardexLeser;
    if (L && L.Stueck) GibFrei(L.Stueck.buffer);
    Module.tardexLeser = null;
  },

  // The pieces are gathered in a buffer of 4 MiB, which becomes a Blob
  // when it is full: the Blob copies the bytes, and the browser may keep
  // them outside the worker.  Every Blob made costs a good deal of time:
  // 48 MB took 0.75 s and more as 750 Blobs of 64 KiB, 0.4 s as one.  A
  // buffer of 16 MiB raised the tab's peak memory by 35 MB on an export of
  // 87 MB, and took no less time than this one.
  tardex_ausgabe_erstelle: function (Name) {
    Module.tardexAusgabe = { Bloecke: [], Puffer: new Uint8Array(4194304), Fuellung: 0 };
    return 1;
  },
  tardex_ausgabe_schreibe: function (Griff, Quelle, N) {
    try {
      var A = Module.tardexAusgabe;
      while (N > 0) {
        var Teil = Math.min(N, A.Puffer.length - A.Fuellung);
        A.Puffer.set(HEAPU8.subarray(Quelle, Quelle + Teil), A.Fuellung);
        A.Fuellung += Teil;
        Quelle += Teil;
        N -= Teil;
        if (A.Fuellung === A.Puffer.length) {
          A.Bloecke.push(new Blob([A.Puffer]));
          A.Fuellung = 0;
        }
      }
      return 1;
    } catch (e) {
      return 0;
    }
  },
  tardex_ausgabe_sichere: function (Griff) {
    try {
      var A = Module.tardexAusgabe;
      A.Bloecke.push(new Blob([A.Puffer.subarray(0, A.Fuellung)]));
      Module.tardexErgebnis = new Blob(A.Bloecke, { type: 'application/octet-stream' });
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
