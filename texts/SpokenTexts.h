#pragma once
// What a screen reader hears beyond what the windows show, in both languages. Every text is a
// whole sentence (or a few) with numbered places (%1, %2) for the parts that change, so a
// translator sees the words together and may put the parts in any order.

#include <QString>

enum class TSpokenText {
    // The board.
    StartDeal,          // "Deal %1": the first deal on the board at the start
    NewDeal,            // "New game, deal %1": after a new deal or a restart
    Drop,               // "%1 on row position %2, covers %3": card, position, card under it
    InHand,             // "%1 in hand, from stack %2": a card lifted with the pointer
    InHandOverRow,      // as InHand, and the mark's row position %3 with its card %4
    Offers,             // "Offered: %1": the list of the offers that stand, one OfferItem each
    OfferItem,          // "%1, %2 points": pattern, points
    OfferItemBonus,     // "%1 with colour bonus, %2 points"
    OfferNowBonus,      // "%1, now with colour bonus, %2 points": an offer that just gained the bonus
    NoOfferLeft,        // every offer gone with a drop
    BackToFinishedGame, // the best play left, the game it followed is on the board again
    BackToNewDeal,      // the best play left, a deal not yet begun is on the board again
    // The highscore list.
    PlaceAndName, // "Place %1, %2 points. Your name": the name edit of a new entry
    EntryStored,  // "%1 is in the highscore list: place %2, %3 points": name, place, score
    // The message windows: the message (%1) and the keys that answer it.
    QuestionKeys,       // "%1 Yes: Enter or Y. No: Escape or N."
    NoticeKeys,         // "%1 OK: Enter."
    NoticeKeysBestPlay, // as NoticeKeys, with the key of the best play offered below
    // The statistics: a figure with its row's and its column's names.
    StatisticsCell, // "%1, %2: %3": row, column (the level), figure
    // The help window.
    HelpHeading, // "%1, heading level %2"
    HelpLink,    // "Link: %1"
    // The board's parts and moves.
    EmptyStack,        // "empty"
    CardInHand,        // "%1 in hand": the card
    FromStack,         // "from stack %1"
    TakenBack,         // "Move taken back. %1": the score
    PlayedAgain,       // "Move played again. %1": the score
    RowPlace,          // "row position %1"
    StateOffered,      // "offered, %1 points"
    StateOfferedBonus, // "offered with colour bonus, %1 points"
    StateClaimed,      // "claimed"
    StateOpen,         // "open"
    BackOnStack,       // "%1 back on stack %2": card, stack
    Claimed,           // "Claimed: %1, %2 points. %3": pattern, points, score
    Won,               // "Won. %1": the score
    Lost,              // "Lost. %1"
    Paused,
    Resumed,
};

QString SpokenText(TSpokenText which);

// A stack (counted from 1) and the number of its cards: "stack 3, 1 card".
QString StackPlaceText(int stack, int cards);

// The message windows' notices (1 joker rule, 2 won, 3 lost) and questions
// (1 exit, 2 give up, 3 reset the statistics) as one sentence each, as the two lines on the
// screen read together; a null string for any other kind.
QString SpokenNotice(int kind);
QString SpokenQuestion(int kind);
