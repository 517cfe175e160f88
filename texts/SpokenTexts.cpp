#include "texts/SpokenTexts.h"

#include "texts/Language.h"

#include <array>

namespace {

constexpr std::array<TextPair, 20> SpokenTexts = {{
    {"Spiel Nr. %1", "Deal %1"},
    {"Neues Spiel, Nr. %1", "New game, deal %1"},
    {"%1 auf Reihenplatz %2, deckt %3", "%1 on row position %2, covers %3"},
    {"%1 in der Hand, von Stapel %2", "%1 in hand, from stack %2"},
    {"%1 in der Hand, von Stapel %2. Reihenplatz %3: %4", "%1 in hand, from stack %2. Row position %3: %4"},
    {"Angeboten: %1", "Offered: %1"},
    {"%1, %2 Punkte", "%1, %2 points"},
    {"%1 mit Farbbonus, %2 Punkte", "%1 with colour bonus, %2 points"},
    {"%1, jetzt mit Farbbonus, %2 Punkte", "%1, now with colour bonus, %2 points"},
    {"Kein Angebot mehr", "No offer left"},
    {"Zurück zum beendeten Spiel", "Back to the finished game"},
    {"Zurück zum neuen Spiel", "Back to the new game"},
    {"Platz %1, %2 Punkte. Dein Name", "Place %1, %2 points. Your name"},
    {"%1 steht in der Bestenliste: Platz %2, %3 Punkte", "%1 is in the highscore list: place %2, %3 points"},
    {"%1 Ja: Eingabe oder J. Nein: Escape oder N.", "%1 Yes: Enter or Y. No: Escape or N."},
    {"%1 OK: Eingabe.", "%1 OK: Enter."},
    {"%1 OK: Eingabe. Beste Partie zeigen: B.", "%1 OK: Enter. Show the best play: B."},
    {"%1, %2: %3", "%1, %2: %3"},
    {"%1, Überschrift Ebene %2", "%1, heading level %2"},
    {"Verweis: %1", "Link: %1"},
}};
static_assert(SpokenTexts.size() == size_t(TSpokenText::HelpLink) + 1, "one pair per TSpokenText");

constexpr std::array<TextPair, 4> Notices = {{
    {"Du musst die nächste Karte auf den Joker legen!", "You must put the next card on the joker!"},
    {"Hurra, du hast es geschafft!", "Hurrah, you made it!"},
    {"Das ist sich leider nicht ausgegangen.", "Sorry, but this wasn't enough."},
    {"Zug zurückgenommen: kein Eintrag in die Bestenliste.",
     "Move taken back: no highscore entry for this game."},
}};

// Heard, not read: the English give-up question says "the game" here.
constexpr std::array<TextPair, 3> Questions = {{
    {"Willst Du das Spiel wirklich beenden?", "Do you really want to exit the game?"},
    {"Willst Du die Partie wirklich aufgeben?", "Do you really want to give up the game?"},
    {"Willst Du die Statistik wirklich löschen?", "Do you really want to reset the statistics?"},
}};

template <size_t N> QString PickKind(const std::array<TextPair, N>& table, int kind) {
    return kind >= 1 && kind <= int(N) ? Pick(table[size_t(kind - 1)]) : QString();
}

} // namespace

QString SpokenText(TSpokenText which) {
    return Pick(SpokenTexts[size_t(which)]);
}

QString SpokenNotice(int kind) {
    return PickKind(Notices, kind);
}

QString SpokenQuestion(int kind) {
    return PickKind(Questions, kind);
}
