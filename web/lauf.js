// What the worker's run tells the page (web/Arbeiter.cpp), as messages.  The
// worker's warm-up (web/arbeiter.js) tells it nothing.
mergeInto(LibraryManager.library, {
  tardex_stand: function (Phase, ImpKilobytes, ImpMaximum, Kurse, KursMaximum, Gewandelt, Geschrieben) {
    if (Module.tardexStill) return;
    postMessage({ Art: 'stand', Phase: Phase, ImpKilobytes: ImpKilobytes, ImpMaximum: ImpMaximum, Kurse: Kurse,
                  KursMaximum: KursMaximum, Gewandelt: Gewandelt, Geschrieben: Geschrieben });
  },
  tardex_fehler: function (Meldung) {
    if (Module.tardexStill) return;
    postMessage({ Art: 'fehler', Meldung: UTF8ToString(Meldung) });
  },
  // The hint file goes as a Blob of its bytes, as the desktop writes them.
  tardex_hinweise: function (Anzahl, Ueberschrift, Zusammenfassung, Zeilen, ZeilenLaenge, Datei, DateiLaenge) {
    if (Module.tardexStill) return;
    postMessage({ Art: 'hinweise', Anzahl: Anzahl, Ueberschrift: UTF8ToString(Ueberschrift),
                  Zusammenfassung: UTF8ToString(Zusammenfassung), Zeilen: UTF8ToString(Zeilen, ZeilenLaenge),
                  Datei: new Blob([HEAPU8.subarray(Datei, Datei + DateiLaenge)], { type: 'text/plain;charset=utf-8' }) });
  },
});
