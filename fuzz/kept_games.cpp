// The games kept in any settings file. A start takes back at most one, playable and paused,
// and clears for good what cannot be played on; that game kept again at a close comes back
// the same at the next start; counted, it never comes back; and no other kept game is lost or
// counted on the way.
//
// Input: the settings file as it lies on disk.

#include "fuzz/FuzzSupport.h"
#include "fuzz/IniFile.h"
#include "settings/KeptGames.h"
#include "settings/StatisticsStore.h"

#include <array>
#include <limits>

namespace {

// Games counted by level: played on their own, then assisted.
std::array<std::int64_t, 2 * StatisticsLevels> Played(const TIniStore& ini) {
    std::array<std::int64_t, 2 * StatisticsLevels> played{};
    const Statistics stored = ReadStatistics(ini);
    for (int i = 0; i < StatisticsLevels; ++i) {
        played[size_t(i)] = stored.Levels[size_t(i)].Played;
        played[size_t(StatisticsLevels + i)] = stored.Levels[size_t(i)].Assisted;
    }
    return played;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteFuzzIni(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    TIniStore ini(FuzzIniPath());
    ini.OnError = [](const QString&) {};
    const auto playedBefore = Played(ini);

    TKeptGameStart first;
    bool closed = false;
    {
        TKeptGames copy(ini);
        first = copy.TakeNewest();
        if (!first.Game) return 0;
        FUZZ_CHECK(first.Game->Game.GameState == gsPaused);
        FUZZ_CHECK(first.Game->Game.Level >= 1 && first.Game->Game.Level <= 4);
        FUZZ_CHECK(copy.Holding());
        // Another copy starting now leaves it alone.
        TKeptGames other(ini);
        const TKeptGameStart second = other.TakeNewest();
        FUZZ_CHECK(second.Waiting + (second.Game ? 1 : 0) == first.Waiting);
        // The desktop ends the game: kept again, and counted nowhere.
        closed = ini.Update(TIniWhat::Settings, [&](TIniEdit& edit) {
            copy.AtClose(edit, FinishedOf(*first.Game, GameEnd::PausedClosed), *first.Game, true);
        });
    }
    if (!closed) return 0; // a file the store may not write: nothing more to see
    FUZZ_CHECK(Played(ini) == playedBefore);

    TKeptGames next(ini);
    const TKeptGameStart back = next.TakeNewest();
    FUZZ_CHECK(back.Game && *back.Game == *first.Game);
    FUZZ_CHECK(back.Waiting == first.Waiting);
    FUZZ_CHECK(!back.Dropped);
    if (!next.Count(FinishedOf(*back.Game, GameEnd::GivenUp))) return 0;
    auto counted = playedBefore;
    std::int64_t& level =
        counted[size_t(back.Game->Game.Level - 1 + (back.Game->Assisted ? StatisticsLevels : 0))];
    if (level < std::numeric_limits<std::int64_t>::max()) ++level;
    FUZZ_CHECK(Played(ini) == counted);
    FUZZ_CHECK(!next.Holding());

    TKeptGames last(ini);
    const TKeptGameStart after = last.TakeNewest();
    FUZZ_CHECK(after.Waiting + (after.Game ? 1 : 0) == first.Waiting);
    return 0;
}
