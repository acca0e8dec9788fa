#!/usr/bin/env python3
"""Writes the page's own words in English (texts.js): every text of
screen/OwnTexts.h with its translation from po/en.po, for the lines the page
shows before the program runs (loading, failures) and its buttons.

usage: page_texts.py OUTPUT SOURCE_ROOT"""
import json
import pathlib
import re
import sys


def unquote(s):
    return json.loads('"' + s + '"')


def catalogue(po):
    entries, key, field = {}, None, None
    msgid = msgstr = ""
    for line in po.read_text(encoding="utf-8").splitlines() + [""]:
        if line.startswith("msgid "):
            if key is not None:
                entries[key] = msgstr
            msgid, msgstr, field = unquote(line[7:-1]), "", "id"
            key = None
        elif line.startswith("msgstr "):
            msgstr, field, key = unquote(line[8:-1]), "str", msgid
        elif line.startswith('"') and field == "id":
            msgid += unquote(line[1:-1])
        elif line.startswith('"') and field == "str":
            msgstr += unquote(line[1:-1])
            key = msgid
    if key is not None:
        entries[key] = msgstr
    return entries


def main():
    out, root = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    english = catalogue(root / "po" / "en.po")
    own = (root / "screen" / "OwnTexts.h").read_text(encoding="utf-8")
    texts = {}
    for literal in re.findall(r'"((?:[^"\\]|\\.)*)"', own):
        text = unquote(literal)
        if english.get(text):
            texts[text] = english[text]
    body = "// The page's own words in English, made from po/en.po.\nwindow.ZORB_TEXTS = " + \
        json.dumps(texts, ensure_ascii=False, indent=1, sort_keys=True) + ";\n"
    if not out.exists() or out.read_text(encoding="utf-8") != body:
        out.write_text(body, encoding="utf-8")


if __name__ == "__main__":
    main()
