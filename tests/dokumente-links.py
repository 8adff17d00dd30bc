#!/usr/bin/env python3
# Every relative link in the project's Markdown files leads somewhere: the
# file exists, and an anchor names one of its headings (as GitHub makes
# them).  Arguments: the project's folder.
import os, re, sys

def slug(titel):
    titel = re.sub(r'`', '', titel.strip().lower())
    titel = re.sub(r'[^\w\- ]', '', titel)
    return titel.replace(' ', '-')

def anker(pfad):
    gefunden, im_code = set(), False
    for zeile in open(pfad, encoding='utf-8'):
        if zeile.startswith('```'):
            im_code = not im_code
            continue
        m = re.match(r'#+\s+(.*)', zeile)
        if m and not im_code:
            gefunden.add(slug(m.group(1)))
    return gefunden

wurzel = sys.argv[1]
dateien = [os.path.join(ordner, name)
           for ordner, unter, namen in os.walk(wurzel)
           if not re.search(r'/(\.git|build[^/]*|node_modules)(/|$)', ordner)
           for name in namen if name.endswith('.md')]
fehler = 0
for datei in sorted(dateien):
    text = re.sub(r'```.*?```', '', open(datei, encoding='utf-8').read(), flags=re.S)
    for ziel in re.findall(r'\]\(([^)\s]+)\)', text):
        if re.match(r'[a-z]+:', ziel):
            continue
        pfad, _, a = ziel.partition('#')
        voll = os.path.normpath(os.path.join(os.path.dirname(datei), pfad)) if pfad else datei
        name = os.path.relpath(datei, wurzel)
        if not os.path.exists(voll):
            print(f'{name}: {ziel}: no such file')
            fehler = 1
        elif a and (not voll.endswith('.md') or a not in anker(voll)):
            print(f'{name}: {ziel}: no such heading')
            fehler = 1
sys.exit(fehler)
