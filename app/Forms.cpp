/*
 * Makes the main window and leaves its dialogs for later: CreateForms gives the window a callback
 * that builds them when the window calls it. The dialogs are parented to the window. Statistics
 * needs the yes/no dialog, so it is made after SetDialogs.
 */
#include "app/Forms.h"

#include "app/main.h"
#include "dialogs/HighscoreDialog.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/StatisticsDlg.h"
#include "dialogs/YesNoDlg.h"
#include "dialogs/okDlg.h"

namespace {

void MakeDialogs(TMainform* mainform) {
    auto* highscore = new THighscoreDlg(mainform, mainform->ini, mainform->HighscoreCipher,
                                        mainform->Session.Game().Level, mainform->Bitmaps);
    auto* ok = new TOKDialog(mainform, mainform->Bitmaps);
    auto* yesNo = new TYesNoDialog(mainform, mainform->Bitmaps);
    auto* multi = new TOptionsDialog(mainform, *mainform, mainform->Bitmaps);
    mainform->SetDialogs(highscore, ok, yesNo, multi);
    auto* statistics = new TStatisticsDlg(mainform, mainform->ini, *yesNo, mainform->Bitmaps);
    mainform->SetStatisticsDialog(statistics);
    // The highscore dialog's statistics request opens the statistics dialog modally.
    highscore->OnStatistics = [statistics] { statistics->ShowModal(); };
}

} // namespace

TMainform* CreateForms(const QString& settingsPath, const TStartOptions& start) {
    auto* mainform = new TMainform(settingsPath, start);
    // Nothing is built here; MakeDialogs runs only when the window calls the maker.
    mainform->SetDialogMaker([mainform] { MakeDialogs(mainform); });
    return mainform;
}
