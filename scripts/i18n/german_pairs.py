#!/usr/bin/env python3
"""The German and English texts as the game kept them in its C++ tables before the catalogues:
every pair, read from the sources of a git revision (by default the last one before the move).

Used by german-catalogue to fill translations/zelvano_de.ts, so that German is what the tables
said, not retyped. Prints the pairs as JSON (english -> german) with --dump.
"""
import json
import re
import subprocess
import sys

# The last revision whose texts lived in the C++ tables.
TABLES_REVISION = "a2a2db6"

FILES = [
    "texts/Language.cpp", "texts/WindowTexts.cpp", "texts/StoreTexts.cpp", "texts/Messages.cpp",
    "game/Patterns.cpp", "app/Toolbar.cpp", "app/Advice.cpp", "app/BestPlay.cpp",
    "app/Accessibility.cpp", "app/main.cpp", "texts/SpokenTexts.cpp",
]

ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}


def tokens(source):
    """C++ tokens enough to find string literals and the punctuation around them; adjacent
    literals are joined as the compiler joins them."""
    out = []
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.index("\n", i) if "\n" in source[i:] else n
        elif source.startswith("/*", i):
            i = source.index("*/", i) + 2
        elif c == '"':
            j, text = i + 1, []
            while source[j] != '"':
                if source[j] == "\\":
                    text.append(ESCAPES.get(source[j + 1], source[j + 1]))
                    j += 2
                else:
                    text.append(source[j])
                    j += 1
            literal = "".join(text)
            if out and out[-1][0] == "str":
                out[-1] = ("str", out[-1][1] + literal)
            else:
                out.append(("str", literal))
            i = j + 1
        elif c == "'":
            j = source.index("'", i + 2 if source[i + 1] == "\\" else i + 1)
            out.append(("chr", source[i:j + 1]))
            i = j + 1
        elif c.isspace():
            i += 1
        elif c.isalnum() or c == "_":
            j = i
            while j < n and (source[j].isalnum() or source[j] == "_"):
                j += 1
            out.append(("id", source[i:j]))
            i = j
        else:
            out.append(("op", c))
            i += 1
    return out


def pairs_of(toks):
    """(german, english) pairs: {"de", "en"}, Say("de", "en"), IsGerman() ? S("de") : S("en"),
    the toolbar's names and the two languages' colour lists."""
    found = []
    for k in range(len(toks) - 4):
        a, b, c, d, e = toks[k:k + 5]
        if a == ("op", "{") and b[0] == "str" and c == ("op", ",") and d[0] == "str" and e == ("op", "}"):
            found.append((b[1], d[1]))
        if a == ("id", "Say") and b == ("op", "(") and c[0] == "str" and toks[k + 4][0] == "str":
            found.append((c[1], toks[k + 4][1]))
    for k in range(len(toks) - 12):
        seq = toks[k:k + 13]
        if (seq[0] == ("id", "IsGerman") and seq[3] == ("op", "?") and seq[4] == ("id", "QStringLiteral")
                and seq[6][0] == "str" and seq[8] == ("op", ":") and seq[9] == ("id", "QStringLiteral")
                and seq[11][0] == "str"):
            found.append((seq[6][1], seq[11][1]))
    # The toolbar: {Tool, "pictures", "keys", "German", "English", ...}
    for k in range(len(toks) - 8):
        seq = toks[k:k + 9]
        if (seq[0] == ("op", "{") and seq[1][0] == "id" and seq[3][0] == "str" and seq[5][0] == "str"
                and seq[7][0] == "str" and seq[2] == seq[4] == seq[6] == seq[8] == ("op", ",")
                and k + 9 < len(toks) and toks[k + 9][0] == "str"):
            found.append((seq[7][1], toks[k + 9][1]))
    # The colours, German[] = {...} and English[] = {...}
    lists = {}
    for k in range(len(toks) - 4):
        if toks[k][0] == "id" and toks[k][1] in ("German", "English") and toks[k + 1] == ("op", "["):
            j = k
            while toks[j] != ("op", "{"):
                j += 1
            items = []
            j += 1
            while toks[j] != ("op", "}"):
                if toks[j][0] == "str":
                    items.append(toks[j][1])
                j += 1
            lists[toks[k][1]] = items
    if "German" in lists and "English" in lists:
        found += list(zip(lists["German"], lists["English"]))
    # Two-line messages: {{{"de1", top, size}, {"de2", top, size}}, {{"en1", ...}, {"en2", ...}}},
    # kept as one text each with its line break.
    line = ["{", "str", ",", "id", ",", "id", "}"]
    shape = ["{", "{"] + line + [","] + line + ["}", ",", "{"] + line + [","] + line + ["}", "}"]
    for k in range(len(toks) - len(shape)):
        seq = toks[k:k + len(shape)]
        if all((t[0] == "str") if want == "str" else (t[0] == "id") if want == "id" else t == ("op", want)
               for t, want in zip(seq, shape)):
            lits = [t[1] for t in seq if t[0] == "str"]
            found.append((lits[0] + "\n" + lits[1], lits[2] + "\n" + lits[3]))
    return found


# Tables that came later than TABLES_REVISION, read from the revision that brought them.
LATER = {"texts/SpokenTexts.cpp": "8598b90"}


def read(revision, path):
    revision = LATER.get(path, revision)
    return subprocess.run(["git", "show", f"{revision}:{path}"], capture_output=True, text=True,
                          check=True).stdout


def english_to_german(revision=TABLES_REVISION):
    mapping, clashes = {}, []
    for path in FILES:
        for german, english in pairs_of(tokens(read(revision, path))):
            if english in mapping and mapping[english] != german:
                clashes.append((english, mapping[english], german))
            mapping.setdefault(english, german)
    return mapping, clashes


if __name__ == "__main__":
    revision = sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith("-") else TABLES_REVISION
    mapping, clashes = english_to_german(revision)
    if "--dump" in sys.argv:
        json.dump(mapping, sys.stdout, ensure_ascii=False, indent=1)
        print()
    for english, first, second in clashes:
        print(f"clash: {english!r}: {first!r} / {second!r}", file=sys.stderr)
    print(f"{len(mapping)} pairs", file=sys.stderr)
