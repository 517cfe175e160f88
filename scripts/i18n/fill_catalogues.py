#!/usr/bin/env python3
"""Fills the German and English catalogues from what the game's C++ tables said before the
catalogues (german_pairs.py), so that both stay word for word what players know:

  translations/zelvano_de.ts  every text: German from the tables; where a text became one
                              sentence with numbered places, German from the same table words
                              (COMPOSED below)
  translations/zelvano_en.ts  the English numerus forms ("1 card", "%n cards")

Run after lupdate has brought every source text into the catalogues (make update-translations).
It changes only translations that are missing or unfinished; it never removes an entry.
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from german_pairs import TABLES_REVISION, english_to_german

ROOT = Path(__file__).resolve().parents[2]

# Texts made whole from pieces the tables kept apart: (context, English) -> German, each built
# from the German pieces of the same table entries.
COMPOSED = {
    ("Options", "Music on or off.\nYour own music (*.mid) goes in %1"):
        "Musik ein- und ausschalten.\nEigene Musik (*.mid) gehört in %1",
    ("Options", "Music: none"): "Musik: keine",
    ("Options", "Music: %1"): "Musik: %1",
    ("Options", "Music: off"): "Musik: aus",
    ("Options", "Sound: on"): "Geräusche: an",
    ("Options", "Sound: off"): "Geräusche: aus",
    ("Options", "Skill level: %1"): "Spielstärke: %1",
    ("Par", "best found for this deal: %1; you: %2"): "Bestes gefundenes Ergebnis: %1; du: %2",
    ("Par", "best found for this deal: %1 points; you: %2 points, %3 after the clock"):
        "Bestes gefundenes Ergebnis: %1 Punkte; du: %2 Punkte, %3 nach der Uhr",
    ("Store", "“%1”"): "„%1“",
    ("Store", "%1 and %2 more"): "%1 und %2 weitere",
    ("Cards", "red %1"): "rot %1",
    ("Cards", "green %1"): "grün %1",
    ("Cards", "blue %1"): "blau %1",
    ("Cards", "violet %1"): "violett %1",
    ("Moves", "drop the %1 from stack %2 on position %3"): "%1 von Stapel %2 auf Platz %3",
    ("Moves", "claim “%1”"): "nimm „%1“",
    ("Moves", "Hint: %1"): "Tipp: %1",
    ("BestPlay", "%1: %2 points"): "%1: %2 Punkte",
    ("BestPlay", "%1 (paused)"): "%1 (angehalten)",
    ("Toolbar", "%1 (%2)"): "%1 (%2)",
    ("Spoken", "%1 Yes: Enter or %2. No: Escape or %3."): "%1 Ja: Eingabe oder %2. Nein: Escape oder %3.",
    ("Spoken", "empty"): "leer",
    ("Spoken", "%1 in hand"): "%1 in der Hand",
    ("Spoken", "from stack %1"): "von Stapel %1",
    ("Spoken", "Move taken back. %1"): "Zug zurückgenommen. %1",
    ("Spoken", "Move played again. %1"): "Zug wiederholt. %1",
    ("Spoken", "row position %1"): "Reihenplatz %1",
    ("Spoken", "offered, %1 points"): "angeboten, %1 Punkte",
    ("Spoken", "offered with colour bonus, %1 points"): "mit Farbbonus angeboten, %1 Punkte",
    ("Spoken", "claimed"): "genommen",
    ("Spoken", "open"): "offen",
    ("Spoken", "%1 back on stack %2"): "%1 zurück auf Stapel %2",
    ("Spoken", "Claimed: %1, %2 points. %3"): "Genommen: %1, %2 Punkte. %3",
    ("Spoken", "Won. %1"): "Gewonnen. %1",
    ("Spoken", "Lost. %1"): "Verloren. %1",
    ("Spoken", "Paused"): "Pause",
    ("Spoken", "Resumed"): "Weiter",
}
# Numerus texts: (context, English) -> (German forms, English forms), German's from the table's
# singular and plural sentences.
NUMERUS = {
    ("Spoken", "stack %1, %n cards"): (["Stapel %1, %n Karte", "Stapel %1, %n Karten"],
                                       ["stack %1, %n card", "stack %1, %n cards"]),
    ("KeptGame", "Your last game is back, paused: press P to go on. %n more kept games come back at "
                 "the next starts."): (
        ["Dein letztes Spiel ist zurück, angehalten: P setzt es fort. Ein weiteres gespeichertes Spiel "
         "kommt beim nächsten Start.",
         "Dein letztes Spiel ist zurück, angehalten: P setzt es fort. %n weitere gespeicherte Spiele "
         "kommen bei den nächsten Starts."],
        ["Your last game is back, paused: press P to go on. One more kept game comes back at the next "
         "start.",
         "Your last game is back, paused: press P to go on. %n more kept games come back at the next "
         "starts."]),
}
# New texts the tables never had: German written for them.
NEW = {
    ("Options", "More languages …"): "Weitere Sprachen …",
    ("Question", "Y"): "J",  # the tables' yes key was a letter in the code: J in German
    ("Question", "N"): "N",
    ("Question", "OK"): "OK",  # the same word in both languages, as the code had it
}


def german_for(context, source, pairs):
    if (context, source) in COMPOSED:
        return COMPOSED[(context, source)]
    if (context, source) in NEW:
        return NEW[(context, source)]
    if source.startswith(("F1", "F2", "Ctrl+", "P")) and context == "Toolbar":
        return source.replace("Ctrl+", "Strg+")
    return pairs.get(source)


def fill(path, forms_for):
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation.get("type") not in ("unfinished", None) or (
                    translation.get("type") is None and (translation.text or len(translation))):
                continue
            forms = forms_for(name, source, message.get("numerus") == "yes")
            if forms is None:
                missing.append((name, source))
                continue
            for child in list(translation):
                translation.remove(child)
            if message.get("numerus") == "yes":
                translation.text = None
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = forms
            translation.attrib.pop("type", None)
    ET.indent(tree, space="    ")
    tree.write(path, encoding="utf-8", xml_declaration=True)
    return missing


def main():
    pairs, _ = english_to_german(sys.argv[1] if len(sys.argv) > 1 else TABLES_REVISION)

    def german(context, source, numerus):
        if numerus:
            return NUMERUS[(context, source)][0] if (context, source) in NUMERUS else None
        return german_for(context, source, pairs)

    def english(context, source, numerus):
        return NUMERUS[(context, source)][1] if numerus and (context, source) in NUMERUS else None

    missing = fill(ROOT / "translations/zelvano_de.ts", german)
    fill(ROOT / "translations/zelvano_en.ts", english)
    for context, source in missing:
        print(f"no German for {context}: {source!r}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
