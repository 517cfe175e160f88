#pragma once
// Games kept over a close for a later start. A game the desktop ends (a signal, the end of the
// session, a lost display) is kept in the settings file instead of being counted; a later start
// takes it back, paused, and it is counted once, when it ends there.
//
// Room for KeptGameSlots games, each in a section of its own: [keptgame] (the one older
// versions read) and [keptgame2] .. [keptgame4]. A slot holds the keys of StoredGameKeys and
// "stamp", which orders them: the newest kept game comes back first, the others wait for later
// starts. A slot whose "version" is empty holds no game. When every slot is taken, the oldest
// game gives way and is counted as closed, in the same write that keeps the new one.
//
// Which running copy plays a kept game is a lock on one byte of "<file>.kept.lock" (an
// open-file-description lock, which dies with its process). The game stays in its slot while
// it is played, so a copy that is killed outright leaves it kept as it came back, and a second
// copy starting meanwhile sees the lock and leaves it alone. Counting a game and clearing its
// slot are one write of the store, so a kill after the count finds nothing kept to count again.

#include "game/Session.h"
#include "game/Statistics.h"

#include <QString>

#include <optional>
#include <vector>

class TIniEdit;
class TIniSnapshot;
class TIniStore;

inline constexpr int KeptGameSlots = 4;
// The section of slot 0 .. KeptGameSlots - 1.
QString KeptGameSection(int slot);
// The keys a slot may hold, the game's and "stamp".
const std::vector<QString>& KeptGameKeys();

// What a start finds kept.
struct TKeptGameStart {
    std::optional<TSessionState> Game; // the newest one, paused, now this copy's
    bool Dropped = false;              // a kept game could not be played on and was cleared
    int Waiting = 0;                   // kept games left for later starts
};

class TKeptGames {
  public:
    explicit TKeptGames(TIniStore& ini);
    ~TKeptGames();
    TKeptGames(const TKeptGames&) = delete;
    TKeptGames& operator=(const TKeptGames&) = delete;

    // At the start: takes the newest kept game that no other running copy plays. Kept games
    // that cannot be played on (damaged, edited, from another version) are cleared in one
    // write, when no other copy holds them. stored: the file as the start read it; the game
    // taken is read once more under its lock.
    TKeptGameStart TakeNewest(const TIniSnapshot& stored);
    TKeptGameStart TakeNewest();
    // This copy plays a kept game taken at the start, which is still in its slot.
    bool Holding() const { return m_slot >= 0; }

    // A game ended: its figures are added to the statistics and, for a kept game, its slot is
    // cleared, in one write. When the write fails the game stays to be counted at the close.
    bool Count(const FinishedGame& game);

    // The close's part of the close's one write. open is the game still open on the board (none
    // when it is over or was never begun). With keep it is kept for a later start, otherwise
    // counted; either way a kept game this copy took back is not kept twice.
    void AtClose(TIniEdit& edit, const std::optional<FinishedGame>& open, const TSessionState& state,
                 bool keep);

  private:
    bool Lock(int slot);
    void Unlock(int slot);
    bool HeldElsewhere(int slot) const;

    TIniStore& m_ini;
    int m_fd = -1;                         // the lock file, opened at the first need
    int m_slot = -1;                       // the slot of the kept game this copy plays
    std::vector<FinishedGame> m_uncounted; // ended while the store could not be written
};
