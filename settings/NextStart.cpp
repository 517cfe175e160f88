/*
 * Puts short notes aside for the next start and hands them back. TellAtNextStart appends one
 * escaped line, prefixed "box=" or "board=", to the first place that accepts it. TakeUntold reads
 * every place, sorts the lines by kind without duplicates and removes each file it finds.
 */
#include "settings/NextStart.h"

#include "settings/ini.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Nothing this large is ever put aside: a file grown past it is no file of ours.
constexpr qint64 MaxUntoldSize = 64 * 1024;

// The file beside the settings file is tried first. The runtime folder is added only when it
// exists. The first 12 hex digits of the SHA-1 of the absolute path give two settings files
// different names.
QStringList Places(const QString& settingsPath) {
    QStringList places{settingsPath + QStringLiteral(".untold")};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        // One per settings file, for players who keep more than one.
        const QByteArray hash = QCryptographicHash::hash(QFileInfo(settingsPath).absoluteFilePath().toUtf8(),
                                                         QCryptographicHash::Sha1)
                                    .toHex()
                                    .left(12);
        places << runtime + QStringLiteral("/zelvano-untold-") + QString::fromLatin1(hash);
    }
    return places;
}

bool Append(const QString& path, const QByteArray& line) {
    const QByteArray name = QFile::encodeName(path);
    // O_APPEND adds each line at the end. O_NOFOLLOW makes the open fail when the path is a
    // symbolic link. A new file is readable only by its owner.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    qsizetype done = 0;
    // A partial write goes on from where it stopped, and an interrupted one is retried. An error
    // or a write of zero bytes ends the loop.
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    // True only when the whole line was written and fsync succeeded.
    const bool ok = done == line.size() && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool TellAtNextStart(const QString& settingsPath, TNoteKind kind, const QString& text) {
    const QByteArray line =
        (kind == TNoteKind::Box ? "box=" : "board=") + TIniStore::EscapeValue(text).toUtf8() + '\n';
    // False only when every place refused the line.
    for (const QString& place : Places(settingsPath))
        if (Append(place, line)) return true;
    return false;
}

TUntold TakeUntold(const QString& settingsPath) {
    TUntold untold;
    for (const QString& place : Places(settingsPath)) {
        QFile file(place);
        if (!file.exists()) continue;
        // A file that is not regular, is larger than 64 KiB or cannot be opened is not read, but
        // it is still removed below. Lines with any other prefix, and the empty piece after the
        // last newline, are skipped.
        if (QFileInfo(place).isFile() && file.size() <= MaxUntoldSize && file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& raw : file.readAll().split('\n')) {
                const QString line = QString::fromUtf8(raw);
                if (line.startsWith(QLatin1String("box=")))
                    untold.Box << TIniStore::Unescape(QStringView(line).mid(4));
                else if (line.startsWith(QLatin1String("board=")))
                    untold.Board << TIniStore::Unescape(QStringView(line).mid(6));
            }
            file.close();
        }
        QFile::remove(place);
    }
    // The first copy of each repeated note is kept, in the order read.
    untold.Box.removeDuplicates();
    untold.Board.removeDuplicates();
    return untold;
}
