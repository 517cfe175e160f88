// Zelvano: the program entry. Makes the windows in their order and runs until the main
// window closes, or until the desktop ends the game.

#include "app/CommandLine.h"
#include "app/DesktopEnd.h"
#include "app/DisplayPlatform.h"
#include "app/Forms.h"
#include "app/StartReport.h"
#include "app/main.h"
#include "board/PaintBox.h"
#include "controls/HintBalloon.h"
#include "dialogs/StoreMessageBox.h"
#include "media/Media.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

TMainform* keptOnExit = nullptr;

void KeepAtExit(TMainform* form) {
    static const bool registered = [] {
        std::atexit([] {
            if (!keptOnExit) return;
            std::fputs("zelvano: the connection to the display broke; the game is kept as on SIGTERM\n",
                       stderr);
            keptOnExit->WriteWithoutQuestions();
        });
        return true;
    }();
    (void)registered;
    keptOnExit = form;
}

} // namespace

int main(int argc, char** argv) {
    // Read before anything needs a display: --help, --version and mistakes answer on the
    // terminal alone.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TCommandLine line = ParseCommandLine(arguments, TIniStore::DefaultPath());
    if (line.Action != TCommandLine::TAction::Play) return ReportCommandLine(line);

    // The solver's searches (the par, the hints) free megabytes at the top of their thread's heap,
    // which glibc keeps for good once its own threshold has grown with the large blocks freed. A
    // fixed 1 MiB gives 5 to 6 MiB back after a game, without costing the searches any time.
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    SelectDisplayPlatform();
    BeginDisplayCheck();
    QApplication app(argc, argv);
    EndDisplayCheck();
    QApplication::setApplicationName(QStringLiteral("Zelvano"));
    QApplication::setOrganizationName(QStringLiteral("Moxelware"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/zelvano.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelvano.Zelvano"));
    InstallHintBalloons(app);
    InstallStoreMessageBox();

    // Installed before the windows are made: a message about the settings file may already
    // wait for an answer while they are.
    TMainform* mainform = nullptr;
    bool ended = false;
    const auto endGame = [&mainform, &ended] {
        ended = true;
        if (mainform) mainform->CloseWithoutQuestions();
        QCoreApplication::exit(0); // also ends the loop of any dialog that is open
    };
    InstallDesktopEndHandlers(app, endGame);
    mainform = CreateForms(TIniStore::DefaultPath(), line.Start);
    int result = 0;
    if (!ended) { // ended while the windows were made: nothing changed yet, nothing to write
        ReportFirstPaint(mainform->box);
        EndWhenWindowDestroyed(*mainform, endGame);
        // Qt ends the program with exit(1) when its display connection breaks (the X server
        // killed, the window's client killed): the game is kept as a signal keeps it, on the
        // way out.
        KeepAtExit(mainform);
        mainform->show();
        result = app.exec();
        KeepAtExit(nullptr);
    }
    delete mainform;
    CloseAudio();
    return result;
}
