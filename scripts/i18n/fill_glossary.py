#!/usr/bin/env python3
"""Fills each catalogue's Glossary (texts/Glossary.cpp) from the translators' term lists
(translations/terms/<tag>.txt: English term, the language's term, a note), once: the term goes
in as the translation, the note as the translator's comment. German's terms are the game's own
German words, written here."""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The glossary's term -> the term lists' first column, where it is worded otherwise.
LIST_NAMES = {
    "offered": "offer / offered", "colour bonus": "colour bonus (triple points)", "take back": "take back (undo)",
    "play again": "play again (redo)", "best found": "par", "with help": "assisted game",
    "background": "background colour", "sound": "sound effects",
}
GERMAN = {
    "card": "Karte", "deck": "Kartenspiel", "joker": "Joker", "row": "Reihe", "row position": "Reihenplatz",
    "stack": "Stapel", "drop": "ablegen", "cover": "decken", "move": "Zug", "pattern": "Muster",
    "claim": "nehmen", "offered": "angeboten", "colour bonus": "Farbbonus", "points": "Punkte",
    "score": "Punkte", "clock": "Uhr", "deal": "Spiel (Spiel Nr. …)", "new game": "neues Spiel",
    "give up": "aufgeben", "pause": "Pause", "skill level": "Spielstärke", "highscore list": "Bestenliste",
    "hint": "Tipp", "take back": "Zug zurücknehmen", "play again": "Zug noch einmal", "best play": "beste Partie",
    "best found": "bestes gefundenes Ergebnis", "statistics": "Statistik", "with help": "mit Hilfe",
    "kept game": "gespeichertes Spiel", "options": "Einstellungen", "background": "Hintergrund",
    "sound": "Geräusche", "music": "Musik", "in hand": "in der Hand", "red": "rot", "green": "grün",
    "blue": "blau", "violet": "violett",
}


def term_list(tag):
    terms = {}
    path = ROOT / "translations/terms" / f"{tag}.txt"
    for line in path.read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) >= 2:
            terms[parts[0].strip()] = (parts[1].strip(), parts[2].strip() if len(parts) > 2 else "")
    return terms


def find(terms, source):
    """The list's entry for a glossary term: the same words, or the same words with a word or an
    explanation after them ("drop (lay a card)", "par (best found ...)", "colour bonus (...)")."""
    for name in (LIST_NAMES.get(source), source):
        if not name:
            continue
        for key, value in terms.items():
            if key == name or key.startswith(name + " "):
                return value
    if source == "best found":
        return find(terms, "par")
    return None, ""


def main():
    missing = []
    for ts in sorted((ROOT / "translations").glob("zelvano_*.ts")):
        tag = ts.stem.split("_", 1)[1]
        if tag == "en":
            continue
        terms = {} if tag == "de" else term_list(tag)
        tree = ET.parse(ts)
        for context in tree.getroot().iter("context"):
            if context.findtext("name") != "Glossary":
                continue
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                if translation.get("type") != "unfinished":
                    continue
                if tag == "de":
                    term, note = GERMAN.get(source), ""
                else:
                    term, note = find(terms, source)
                if not term:
                    missing.append(f"{ts.name}: {source}")
                    continue
                translation.text = term
                translation.attrib.pop("type")
                if note:
                    comment = ET.Element("translatorcomment")
                    comment.text = note
                    message.insert(list(message).index(translation), comment)
        ET.indent(tree, space="    ")
        tree.write(ts, encoding="utf-8", xml_declaration=True)
    for m in missing:
        print("no term for " + m, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
