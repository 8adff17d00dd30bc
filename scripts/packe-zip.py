#!/usr/bin/env python3
"""Packs a folder into a zip that is the same to the byte on every build:
the entries in sorted order, each dated SOURCE_DATE_EPOCH (in UTC; a zip
holds no time before 1980), folders and programs (*.exe) with mode 0755,
other files 0644, no extra fields.

  packe-zip.py ZIEL.zip ORDNER      (the zip holds what is inside ORDNER)
"""
import os
import sys
import time
import zipfile

ziel, ordner = sys.argv[1:3]
zeit = time.gmtime(max(int(os.environ['SOURCE_DATE_EPOCH']), 315532800))[:6]

eintraege = []
for wurzel, ordner_darin, dateien in os.walk(ordner):
    relativ = os.path.relpath(wurzel, ordner)
    for name in ordner_darin:
        eintraege.append((os.path.normpath(os.path.join(relativ, name)).replace(os.sep, '/') + '/', None))
    for name in dateien:
        eintraege.append((os.path.normpath(os.path.join(relativ, name)).replace(os.sep, '/'),
                          os.path.join(wurzel, name)))

with zipfile.ZipFile(ziel, 'w') as zip_datei:
    for name, pfad in sorted(eintraege):
        info = zipfile.ZipInfo(name, zeit)
        info.create_system = 3  # Unix, so that the modes below count
        if pfad is None:
            info.external_attr = (0o40755 << 16) | 0x10
            zip_datei.writestr(info, b'')
            continue
        modus = 0o755 if name.endswith('.exe') else 0o644
        info.external_attr = (0o100000 | modus) << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(pfad, 'rb') as datei:
            zip_datei.writestr(info, datei.read(), compresslevel=9)
