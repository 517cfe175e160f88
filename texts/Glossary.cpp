// The game's own terms, for the translators: each catalogue translates them once, with a note on
// how the language uses the word, and every text of the game then says the same. Nothing of the
// game shows this list; it lives in the catalogues (context "Glossary").

#include <QtGlobal>

namespace {

[[maybe_unused]] constexpr const char* Terms[] = {
    //: A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.
    QT_TRANSLATE_NOOP("Glossary", "card"),
    //: All the cards of the game.
    QT_TRANSLATE_NOOP("Glossary", "deck"),
    //: The wild card: while it lies in the row, the next card must cover it.
    QT_TRANSLATE_NOOP("Glossary", "joker"),
    //: The four cards side by side that the patterns are tested against.
    QT_TRANSLATE_NOOP("Glossary", "row"),
    //: One of the four places of the row, counted from the left ("position 2").
    QT_TRANSLATE_NOOP("Glossary", "row position"),
    //: One of the five open piles of cards below the row; only its top card can be taken.
    QT_TRANSLATE_NOOP("Glossary", "stack"),
    //: To put a card from a stack onto a row position, covering the card there.
    QT_TRANSLATE_NOOP("Glossary", "drop"),
    //: What a dropped card does to the card it lands on, which leaves the game.
    QT_TRANSLATE_NOOP("Glossary", "cover"),
    //: A drop or a claim; what a hint or the best play shows.
    QT_TRANSLATE_NOOP("Glossary", "move"),
    //: What the row is tested against ("only red", "sequence"); each can be claimed once a game.
    QT_TRANSLATE_NOOP("Glossary", "pattern"),
    //: To take an offered pattern for its points.
    QT_TRANSLATE_NOOP("Glossary", "claim"),
    //: A pattern the row matches now, flashing, ready to be claimed.
    QT_TRANSLATE_NOOP("Glossary", "offered"),
    //: Triple points for some patterns when every coloured card of the row has one colour.
    QT_TRANSLATE_NOOP("Glossary", "colour bonus"),
    //: What a claim pays, and what the clock takes away.
    QT_TRANSLATE_NOOP("Glossary", "points"),
    //: The points of the game so far, shown above the board.
    QT_TRANSLATE_NOOP("Glossary", "score"),
    //: It takes one point every 300 ms while a game runs.
    QT_TRANSLATE_NOOP("Glossary", "clock"),
    //: The cards as they were laid out for one game; every deal has a number that deals it again.
    QT_TRANSLATE_NOOP("Glossary", "deal"),
    //: The toolbar's first button: shuffle and deal anew.
    QT_TRANSLATE_NOOP("Glossary", "new game"),
    //: To end the running game as lost.
    QT_TRANSLATE_NOOP("Glossary", "give up"),
    //: The clock stands and the board is hidden.
    QT_TRANSLATE_NOOP("Glossary", "pause"),
    //: basic, advanced, master or champions: how many patterns a game has.
    QT_TRANSLATE_NOOP("Glossary", "skill level"),
    //: The fifteen best scores of a skill level, with the players' names.
    QT_TRANSLATE_NOOP("Glossary", "highscore list"),
    //: The solver's next move, shown on the board when asked for (H).
    QT_TRANSLATE_NOOP("Glossary", "hint"),
    //: To undo the last drop or claim (Ctrl+Z).
    QT_TRANSLATE_NOOP("Glossary", "take back"),
    //: To redo a move taken back.
    QT_TRANSLATE_NOOP("Glossary", "play again"),
    //: The best line of moves the solver found for a deal, shown on the board after a game.
    QT_TRANSLATE_NOOP("Glossary", "best play"),
    //: The points of the best play, beside what the player made of the deal.
    QT_TRANSLATE_NOOP("Glossary", "best found"),
    //: The counts of games, wins, scores and time per skill level.
    QT_TRANSLATE_NOOP("Glossary", "statistics"),
    //: A game played with a hint, a move taken back, or the best play watched first: it stays
    //: out of the highscore list. The mark beside the score says "with help".
    QT_TRANSLATE_NOOP("Glossary", "with help"),
    //: A game the program kept when it was ended (by the desktop), back at the next start, paused.
    QT_TRANSLATE_NOOP("Glossary", "kept game"),
    //: The options page: language, sound, music, background, skill level.
    QT_TRANSLATE_NOOP("Glossary", "options"),
    //: The colour of the board's wood: grey, brown, green, blue or red.
    QT_TRANSLATE_NOOP("Glossary", "background"),
    //: The short noises of the game, as against its music.
    QT_TRANSLATE_NOOP("Glossary", "sound"),
    QT_TRANSLATE_NOOP("Glossary", "music"),
    //: The card being dragged or lifted by a key, not yet dropped.
    QT_TRANSLATE_NOOP("Glossary", "in hand"),
    //: The four colours of the cards (and of four patterns).
    QT_TRANSLATE_NOOP("Glossary", "red"),
    QT_TRANSLATE_NOOP("Glossary", "green"),
    QT_TRANSLATE_NOOP("Glossary", "blue"),
    QT_TRANSLATE_NOOP("Glossary", "violet"),
};

} // namespace
