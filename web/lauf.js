// What the worker's run tells the page (web/Arbeiter.cpp), as messages.
mergeInto(LibraryManager.library, {
  tardex_stand: function (Phase, ImpKilobytes, ImpMaximum, Kurse, KursMaximum, Gewandelt, Geschrieben) {
    postMessage({ Art: 'stand', Phase: Phase, ImpKilobytes: ImpKilobytes, ImpMaximum: ImpMaximum, Kurse: Kurse,
                  KursMaximum: KursMaximum, Gewandelt: Gewandelt, Geschrieben: Geschrieben });
  },
  tardex_fehler: function (Meldung) {
    postMessage({ Art: 'fehler', Meldung: UTF8ToString(Meldung) });
  },
  tardex_hinweise: function (Text, Laenge, Anzahl) {
    postMessage({ Art: 'hinweise', Anzahl: Anzahl, Text: UTF8ToString(Text, Laenge) });
  },
});
