// What the conversion tells the page (web/Umwandlung.cpp), as messages.  The
// worker's warm-up tells it nothing (Module.tardexStill; the module's
// tardex* properties are listed in web/arbeiter.js).
mergeInto(LibraryManager.library, {
  // The three rows of the page, each its bar's value and maximum and its two
  // counts as the page shows them; and the import file's name, once it is
  // written.
  tardex_stand: function (ImpWert, ImpMaximum, WandWert, WandMaximum, ExpWert, ExpMaximum, Texte) {
    if (Module.tardexStill) return;
    var T = UTF8ToString(Texte).split('\t');
    postMessage({ Art: 'stand', Exportdatei: T[6], Zeilen: [
      { Wert: ImpWert, Maximum: ImpMaximum, Position: T[0], Von: T[1] },
      { Wert: WandWert, Maximum: WandMaximum, Position: T[2], Von: T[3] },
      { Wert: ExpWert, Maximum: ExpMaximum, Position: T[4], Von: T[5] },
    ] });
  },
  tardex_fehler: function (Meldung) {
    if (Module.tardexStill) return;
    postMessage({ Art: 'fehler', Meldung: UTF8ToString(Meldung) });
  },
  // The hint file goes as a Blob of its bytes, as the desktop writes them.
  tardex_hinweise: function (Anzahl, Ueberschrift, Zusammenfassung, Zeilen, ZeilenLaenge, JeSeite, Weitere, Datei,
                             DateiLaenge) {
    if (Module.tardexStill) return;
    postMessage({ Art: 'hinweise', Anzahl: Anzahl, Ueberschrift: UTF8ToString(Ueberschrift),
                  Zusammenfassung: UTF8ToString(Zusammenfassung), Zeilen: UTF8ToString(Zeilen, ZeilenLaenge),
                  JeSeite: JeSeite, Weitere: UTF8ToString(Weitere),
                  Datei: new Blob([HEAPU8.subarray(Datei, Datei + DateiLaenge)], { type: 'text/plain;charset=utf-8' }) });
  },
});
