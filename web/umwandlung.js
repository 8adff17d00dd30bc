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
  // The headline, the summary's lines, and the choice of kind: each line
  // a kind's number ('' for all) and its words, a TAB between.
  tardex_hinweise: function (Anzahl, Ueberschrift, Zusammenfassung, Wahl) {
    if (Module.tardexStill) return;
    postMessage({ Art: 'hinweise', Anzahl: Anzahl, Ueberschrift: UTF8ToString(Ueberschrift),
                  Zusammenfassung: UTF8ToString(Zusammenfassung),
                  Wahl: UTF8ToString(Wahl).split('\n').filter(function (Z) { return Z; })
                    .map(function (Z) { return Z.split('\t'); }) });
  },
  // A piece of the hints: copies of its arrays out of the module's memory,
  // handed over to the page with the message, not cloned.
  tardex_hinweis_stueck: function (Anzahl, Zeilen, Arten, SatzAnfang, SatzEnde, Bytes, BytesLaenge) {
    if (Module.tardexStill) return;
    var Stueck = {
      Art: 'stueck',
      Zeilen: HEAPU32.slice(Zeilen >> 2, (Zeilen >> 2) + Anzahl),
      Arten: HEAPU8.slice(Arten, Arten + Anzahl),
      SatzAnfang: HEAPU32.slice(SatzAnfang >> 2, (SatzAnfang >> 2) + Anzahl),
      SatzEnde: HEAPU32.slice(SatzEnde >> 2, (SatzEnde >> 2) + Anzahl),
      Bytes: HEAPU8.slice(Bytes, Bytes + BytesLaenge),
    };
    postMessage(Stueck, [Stueck.Zeilen.buffer, Stueck.Arten.buffer, Stueck.SatzAnfang.buffer, Stueck.SatzEnde.buffer,
                         Stueck.Bytes.buffer]);
  },
  // The import file is ready, before the hints are sent: the worker
  // (web/arbeiter.js) offers it to the page with the status line's sentence.
  tardex_fertig: function (Status) {
    if (Module.tardexStill) return;
    Module.tardexFertig(UTF8ToString(Status));
  },
});
