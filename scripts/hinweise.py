#!/usr/bin/env python3
"""Writes the notices of third-party code that a program or the page carries,
taken from the copyright files that Debian's packages install on the build
machine, so that none of their text is typed by hand.

  hinweise.py ZIEL TEIL...
  hinweise.py --debian ZIEL EIGENES DEP5 DATEI MUSTER,...

The second form writes a Debian package's copyright file: the project's own
(EIGENES), and a paragraph for DATEI, a file in the package that holds code
compiled from the parts of the source that the patterns name in DEP5 (a
machine-readable copyright file): their holders, their licences (of two a
user may choose from, the first) and the texts of those, or the file in
/usr/share/common-licenses where Debian keeps one.

Each TEIL is one of

  titel=TEXT                    a heading, underlined
  datei=PFAD                    the whole file
  absaetze=PFAD=MUSTER,...      from a machine-readable copyright file (DEP-5),
                                the Files paragraphs that list one of the
                                patterns, then the License paragraphs they
                                name and the files those refer to
  zeilen=PFAD=ANFANG=ENDE       the lines from the first that starts with
                                ANFANG up to the next that starts with ENDE

The build fails when a file is missing or a pattern names no paragraph:
a notice that silently went missing is what this step is there to prevent.
"""
import re
import sys


def fehler(text):
    sys.exit('hinweise.py: ' + text)


def lies(pfad):
    try:
        with open(pfad, encoding='utf-8') as datei:
            return datei.read()
    except OSError as grund:
        fehler(f'{pfad}: {grund.strerror}')


def feld(block, name):
    # The value of a field, with its continuation lines.
    m = re.search(rf'^{name}:(.*(?:\n[ \t].*)*)', block, re.M)
    return m.group(1) if m else None


def lies_dep5(pfad, muster):
    """The Files paragraphs of a DEP-5 file that list one of the patterns,
    and its License paragraphs by name."""
    bloecke = [b for b in re.split(r'\n\s*\n', lies(pfad)) if b.strip()]
    lizenzen = {}
    for block in bloecke:
        if block.startswith('License:'):
            lizenzen[block.split('\n', 1)[0][len('License:'):].strip()] = block
    teile = []
    for gesucht in muster:
        treffer = [b for b in bloecke
                   if feld(b, 'Files') is not None and gesucht in feld(b, 'Files').split()]
        if not treffer:
            fehler(f'{pfad}: no Files paragraph lists {gesucht}')
        teile += [b for b in treffer if b not in teile]
    return teile, lizenzen


def absaetze(pfad, muster):
    teile, lizenzen = lies_dep5(pfad, muster)
    benannt = []
    for block in teile:
        kopf = feld(block, 'License').split('\n', 1)[0]
        for name in re.split(r'\s+(?:or|and)\s+', kopf.strip()):
            name = re.sub(r'\s+with\s+.*$', '', name).strip('() ')
            if name in lizenzen and name not in benannt:
                benannt.append(name)
    for name in benannt:
        teile.append(lizenzen[name])
        verweis = feld(lizenzen[name], 'Reference')
        if verweis:
            teile.append(lies(verweis.strip()).rstrip('\n'))
    return '\n\n'.join(b.strip('\n') for b in teile)


def debian(ziel, eigenes, dep5, datei, muster):
    teile, lizenzen = lies_dep5(dep5, muster.split(','))
    vorhanden = lies(eigenes).rstrip('\n')
    # The project's own holders first: the file holds its code too.
    inhaber = [z.strip() for z in feld(vorhanden, 'Copyright').split('\n') if z.strip()]
    namen, texte = [], []
    for block in teile:
        for zeile in feld(block, 'Copyright').split('\n'):
            zeile = zeile.strip()
            if zeile and zeile not in inhaber:
                inhaber.append(zeile)
        kopf, _, eigener_text = feld(block, 'License').partition('\n')
        name = re.split(r'\s+or\s+', kopf.strip())[0]
        if name in namen:
            continue
        namen.append(name)
        basis = re.sub(r'\s+with\s+.*$', '', name)
        text = eigener_text.strip('\n')
        if basis in lizenzen:
            allgemein = lizenzen[basis].partition('\n')[2].strip('\n')
            verweis = feld(lizenzen[basis], 'Reference')
            if verweis:
                # Debian's copyright files name a licence that the system
                # has in common-licenses; they do not repeat it.
                allgemein = (f' On Debian systems, the complete text of the {basis} licence'
                             f'\n can be found in {verweis.strip()}.')
            text = text + '\n .\n' + allgemein if text else allgemein
        texte.append((name, text))
    absatz = [f'Files: {datei}',
              'Copyright: ' + '\n '.join(inhaber),
              'License: ' + ' and '.join(namen),
              'Comment: Compiled into this file by emscripten from its own code and the',
              ' libraries it brings. Where a part may be used under either of two',
              ' licences, it is used under the first one its copyright file names.']
    ausgabe = [vorhanden, '\n'.join(absatz)]
    for name, text in texte:
        # A licence whose text the project's own file has already is not
        # written twice.
        if not re.search(rf'^License: {re.escape(name)}\n ', vorhanden, re.M):
            ausgabe.append(f'License: {name}\n{text}')
    with open(ziel, 'w', encoding='utf-8', newline='\n') as aus:
        aus.write('\n\n'.join(ausgabe) + '\n')


def zeilen(pfad, anfang, ende):
    text = lies(pfad).split('\n')
    try:
        von = next(i for i, z in enumerate(text) if z.startswith(anfang))
    except StopIteration:
        fehler(f'{pfad}: no line starts with {anfang}')
    bis = next((i for i in range(von + 1, len(text)) if text[i].startswith(ende)), len(text))
    return '\n'.join(text[von:bis]).rstrip('\n')


def main(ziel, *teile):
    ausgabe = []
    for teil in teile:
        art, _, wert = teil.partition('=')
        if art == 'titel':
            ausgabe.append(wert + '\n' + '=' * len(wert))
        elif art == 'datei':
            ausgabe.append(lies(wert).strip('\n'))
        elif art == 'absaetze':
            pfad, _, muster = wert.partition('=')
            ausgabe.append(absaetze(pfad, muster.split(',')))
        elif art == 'zeilen':
            pfad, anfang, ende = wert.split('=')
            ausgabe.append(zeilen(pfad, anfang, ende))
        else:
            fehler(f'unknown part {teil}')
    with open(ziel, 'w', encoding='utf-8', newline='\n') as datei:
        datei.write('\n\n'.join(ausgabe) + '\n')


if __name__ == '__main__':
    if len(sys.argv) == 7 and sys.argv[1] == '--debian':
        debian(*sys.argv[2:])
    elif len(sys.argv) >= 3 and not sys.argv[1].startswith('--'):
        main(*sys.argv[1:])
    else:
        fehler('usage: hinweise.py ZIEL TEIL... | --debian ZIEL EIGENES DEP5 DATEI MUSTER,...')
