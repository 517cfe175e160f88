#include "settings/KeptGames.h"

#include "settings/StatisticsStore.h"
#include "settings/ini.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString VersionKey = QStringLiteral("version");
const QString MovesKey = QStringLiteral("moves");
const QString StampKey = QStringLiteral("stamp");

enum class TSlot { Free, Game, Damaged };

TSlot SlotState(const TIniValues& values, int slot) {
    const QString section = KeptGameSection(slot);
    if (!values.HasKey(section, VersionKey)) return TSlot::Free;
    const std::optional<QString> version = values.Text(section, VersionKey);
    if (!version) return TSlot::Damaged; // a value the store never writes
    return version->isEmpty() ? TSlot::Free : TSlot::Game;
}

std::optional<TSessionState> SlotGame(const TIniValues& values, int slot) {
    const QString section = KeptGameSection(slot);
    return GameFromKeys([&](const std::string& key) -> std::optional<std::string> {
        const std::optional<QString> text = values.Text(section, QString::fromStdString(key));
        return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
    });
}

// 0 for a game kept by a version that did not stamp its games, or stamped by hand beyond any
// count of closes: the oldest.
qint64 Stamp(const TIniValues& values, int slot) {
    bool ok = false;
    const qint64 stamp = values.ReadText(KeptGameSection(slot), StampKey, QString()).toLongLong(&ok);
    return ok && stamp > 0 && stamp < (qint64(1) << 53) ? stamp : 0;
}

// The slot no longer holds a game. The moves go too: they are most of its size.
void Clear(TIniEdit& edit, int slot) {
    edit.WriteText(KeptGameSection(slot), VersionKey, QString());
    edit.WriteText(KeptGameSection(slot), MovesKey, QString());
}

struct flock ByteOf(int slot, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = slot;
    lock.l_len = 1;
    return lock;
}

} // namespace

QString KeptGameSection(int slot) {
    return slot == 0 ? QStringLiteral("keptgame") : QStringLiteral("keptgame%1").arg(slot + 1);
}

const std::vector<QString>& KeptGameKeys() {
    static const std::vector<QString> keys = [] {
        std::vector<QString> k;
        for (const auto& [key, value] : StoredGameKeys(TSessionState{}))
            k.push_back(QString::fromStdString(key));
        k.push_back(StampKey);
        return k;
    }();
    return keys;
}

TKeptGames::TKeptGames(TIniStore& ini) : m_ini(ini) {}

TKeptGames::~TKeptGames() {
    if (m_fd >= 0) ::close(m_fd);
}

bool TKeptGames::Lock(int slot) {
    if (m_fd < 0) {
        const QByteArray name = QFile::encodeName(m_ini.Path() + QStringLiteral(".kept.lock"));
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // Where no lock can be made (a folder nobody may write to), nothing can be stored
        // either: the game is played as if no other copy ran.
        if (m_fd < 0) return true;
    }
    struct flock lock = ByteOf(slot, F_WRLCK);
    int result;
    do
        result = ::fcntl(m_fd, F_OFD_SETLK, &lock);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

void TKeptGames::Unlock(int slot) {
    if (m_fd < 0) return;
    struct flock lock = ByteOf(slot, F_UNLCK);
    ::fcntl(m_fd, F_OFD_SETLK, &lock);
}

bool TKeptGames::HeldElsewhere(int slot) const {
    if (slot == m_slot) return false;
    const QByteArray name = QFile::encodeName(m_ini.Path() + QStringLiteral(".kept.lock"));
    const int fd = m_fd >= 0 ? m_fd : ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false; // no lock file: nobody has taken a game back
    struct flock lock = ByteOf(slot, F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    if (fd != m_fd) ::close(fd);
    return held;
}

TKeptGameStart TKeptGames::TakeNewest() {
    return TakeNewest(m_ini.Snapshot());
}

TKeptGameStart TKeptGames::TakeNewest(const TIniSnapshot& stored) {
    TKeptGameStart start;
    std::vector<int> games, damaged;
    for (int slot = 0; slot < KeptGameSlots; ++slot) {
        const TSlot state = SlotState(stored, slot);
        if (state == TSlot::Free || HeldElsewhere(slot)) continue;
        if (state == TSlot::Game && SlotGame(stored, slot))
            games.push_back(slot);
        else
            damaged.push_back(slot);
    }
    std::stable_sort(games.begin(), games.end(),
                     [&](int a, int b) { return Stamp(stored, a) > Stamp(stored, b); });

    for (int slot : games) {
        if (start.Game) {
            ++start.Waiting;
            continue;
        }
        if (!Lock(slot)) continue; // another copy took it a moment ago
        // Read again under the lock: the copy that played it may have counted it meanwhile.
        const TIniSnapshot now = m_ini.Snapshot();
        if (SlotState(now, slot) == TSlot::Game) start.Game = SlotGame(now, slot);
        if (start.Game)
            m_slot = slot;
        else
            Unlock(slot);
    }

    // Games that cannot be played on are cleared for good, each while this copy holds it.
    std::erase_if(damaged, [this](int slot) { return !Lock(slot); });
    if (!damaged.empty()) {
        start.Dropped = true;
        m_ini.Update(TIniWhat::Settings, [&damaged](TIniEdit& edit) {
            for (int slot : damaged)
                Clear(edit, slot);
        });
        for (int slot : damaged)
            Unlock(slot);
    }
    return start;
}

bool TKeptGames::Count(const FinishedGame& game) {
    m_uncounted.push_back(game);
    const int slot = m_slot;
    const bool written = m_ini.Update(TIniWhat::Statistics, [this, slot](TIniEdit& edit) {
        for (const FinishedGame& g : m_uncounted)
            AddFinishedGame(edit, g);
        if (slot >= 0) Clear(edit, slot);
    });
    if (!written) return false;
    m_uncounted.clear();
    if (slot >= 0) {
        Unlock(slot);
        m_slot = -1;
    }
    return true;
}

void TKeptGames::AtClose(TIniEdit& edit, const std::optional<FinishedGame>& open, const TSessionState& state,
                         bool keep) {
    for (const FinishedGame& g : m_uncounted)
        AddFinishedGame(edit, g);
    if (!open || !keep) {
        if (open) AddFinishedGame(edit, *open);
        if (m_slot >= 0) Clear(edit, m_slot);
        return;
    }
    int slot = m_slot;
    for (int s = 0; s < KeptGameSlots && slot < 0; ++s)
        if (SlotState(edit, s) == TSlot::Free && !HeldElsewhere(s)) slot = s;
    if (slot < 0) {
        // Every slot holds a game: the oldest that nobody plays gives way and is counted, as a
        // paused game is at a close. Held while this write replaces it, so no copy starting
        // now takes it back as well.
        std::vector<int> byAge;
        for (int s = 0; s < KeptGameSlots; ++s)
            byAge.push_back(s);
        std::stable_sort(byAge.begin(), byAge.end(),
                         [&](int a, int b) { return Stamp(edit, a) < Stamp(edit, b); });
        for (int s : byAge) {
            if (HeldElsewhere(s) || !Lock(s)) continue;
            if (const auto old = SlotGame(edit, s))
                AddFinishedGame(edit, FinishedOf(*old, GameEnd::PausedClosed));
            slot = s;
            break;
        }
    }
    if (slot < 0) {
        // Every kept game is being played by another copy: this one is counted instead.
        AddFinishedGame(edit, *open);
        return;
    }
    qint64 newest = 0;
    for (int s = 0; s < KeptGameSlots; ++s)
        newest = std::max(newest, Stamp(edit, s));
    const QString section = KeptGameSection(slot);
    for (const auto& [key, value] : StoredGameKeys(state))
        edit.WriteText(section, QString::fromStdString(key), QString::fromStdString(value));
    edit.WriteText(section, StampKey, QString::number(newest + 1));
}
