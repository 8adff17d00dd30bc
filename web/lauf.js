// What the worker's run tells the page (web/Arbeiter.cpp), as messages.
mergeInto(LibraryManager.library, {
  tardex_stand: function (Phase, ImpKilobytes, ImpMaximum, Kurse, KursMaximum, Gewandelt, Geschrieben) {
    postMessage({ Art: 'stand', Phase: Phase, ImpKilobytes: ImpKilobytes, ImpMaximum: ImpMaximum, Kurse: Kurse,
                  KursMaximum: KursMaximum, Gewandelt: Gewandelt, Geschrieben: Geschrieben });
  },
  tardex_fehler: function (Meldung) {
    postMessage({ Art: 'fehler', Meldung: UTF8ToString(Meldung) });
  },
  // The hint file goes as a Blob of its bytes, as the desktop writes them.
  tardex_hinweise: function (Anzahl, Ueberschrift, Zusammenfassung, Zeilen, ZeilenLaenge, Datei, DateiLaenge) {
    postMessage({ Art: 'hinweise', Anzahl: Anzahl, Ueberschrift: UTF8ToString(Ueberschrift),
                  Zusammenfassung: UTF8ToString(Zusammenfassung), Zeilen: UTF8ToString(Zeilen, ZeilenLaenge),
                  Datei: new Blob([HEAPU8.subarray(Datei, Datei + DateiLaenge)], { type: 'text/plain;charset=utf-8' }) });
  },
});
