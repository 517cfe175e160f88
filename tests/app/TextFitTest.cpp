// Every text fits its box in every language: each label of the main window and of every dialog,
// on every page and with every message, at the smallest window. A text wider than its box would
// be cut off without a word. The same test runs again at QT_SCALE_FACTOR=2 (see CMakeLists.txt).
#include "AppFixture.h"

#include "app/Advice.h"
#include "controls/Decor.h"
#include "dialogs/HighscoreDialog.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/StatisticsDlg.h"
#include "dialogs/YesNoDlg.h"
#include "dialogs/okDlg.h"
#include "tests/support/ScopedLanguage.h"
#include "texts/Catalogue.h"
#include "texts/Language.h"
#include "texts/PlayTexts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

namespace {

class TextFit : public AppFixture {
  protected:
    // Every visible decorative label under root whose text is wider than its line.
    void CheckLabels(QWidget* root, const QString& where) {
        for (TDecorLabel* label : root->findChildren<TDecorLabel*>()) {
            if (!label->isVisibleTo(root) || label->Text().isEmpty()) continue;
            const qreal room = label->LineRoom();
            const qreal advance = QFontMetricsF(label->FittedFont()).horizontalAdvance(label->Text());
            EXPECT_LE(advance, room) << where.toStdString() << ": " << label->objectName().toStdString()
                                     << " \"" << label->Text().toStdString() << "\"";
        }
        for (QLabel* label : root->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(root) || label->text().isEmpty()) continue;
            const QSize need = label->wordWrap()
                                   ? QSize(label->width(), label->heightForWidth(label->width()))
                                   : label->sizeHint();
            EXPECT_LE(need.width(), label->width())
                << where.toStdString() << ": " << label->objectName().toStdString() << " \""
                << label->text().toStdString() << "\"";
            EXPECT_LE(need.height(), label->height())
                << where.toStdString() << ": " << label->objectName().toStdString() << " \""
                << label->text().toStdString() << "\"";
        }
    }
};

TEST_F(TextFit, EveryTextFitsItsBoxInEveryLanguage) {
    Start();
    form->NeedDialogs();
    const TScopedLanguage keepLanguage;
    for (const TLanguageInfo& language : LanguageTable) {
        SetLanguage(language.Code);
        const QString tag = QString::fromLatin1(language.Tag);
        SCOPED_TRACE(language.Tag);
        for (int level = 1; level <= 4; ++level) {
            form->Session.SetLevel(level);
            form->ApplyMainTexts();
            // The score's caption and the assisted mark stand between the toolbar's two groups.
            const QRect caption = form->ScoreLabel->geometry();
            EXPECT_LE(caption.right(), form->width() - 4 * 52 - 4) << tag.toStdString();
            EXPECT_LE(form->ScoreLabel->sizeHint().width(), caption.width()) << tag.toStdString();
        }
        // The hint's and the notes' words on the board.
        THintMark* mark = form->Advice->Mark();
        for (const QString& words :
             {HintMoveText(DropMoveText(CardText(3, 12), 5, 4)), HintMoveText(ClaimMoveText(PatternName(16))),
              KeptGameBackText(3), KeptGameLostText(2147483647), BestPlaySearchText(), ReplayStartText(6892),
              ReplayPausedText(ReplayStepText(68, 68, ReplayCollectText(357)))}) {
            mark->ShowHint({}, words);
            EXPECT_LE(QFontMetricsF(mark->TextFont()).horizontalAdvance(words), mark->TextBox().width())
                << tag.toStdString() << ": \"" << words.toStdString() << "\"";
        }
        mark->Clear();

        auto* options = form->qxMultiDlg;
        for (TOptionsPage page : {TOptionsPage::Info, TOptionsPage::Language}) {
            options->Page = page;
            options->ApplyDialogTexts();
            CheckLabels(options, QStringLiteral("%1 options page %2").arg(tag).arg(int(page)));
        }
        // The options page with every skill level and background colour, sound and music on and off.
        options->Page = TOptionsPage::Options;
        const int background = form->Board.BackgroundIndex;
        for (int n = 0; n < 5; ++n) {
            options->DialogLevel = n % 4 + 1;
            form->Board.BackgroundIndex = n;
            form->SoundOn = n % 2 == 0;
            options->ApplyDialogTexts();
            CheckLabels(options, QStringLiteral("%1 options %2").arg(tag).arg(n));
        }
        form->Board.BackgroundIndex = background;
        form->SoundOn = true;
        // Each message and window as it opens, checked from inside its own loop.
        const auto checkAndClose = [&](const QString& where, int result) {
            return [this, where, result](QDialog* d) {
                CheckLabels(d, where);
                d->done(result);
            };
        };
        for (int kind = 1; kind <= 3; ++kind) {
            dialogs.Expect("TYesNoDialog",
                           checkAndClose(QStringLiteral("%1 question %2").arg(tag).arg(kind), mrNo));
            form->YesNoDialog->ShowModal(kind);
        }
        auto* ok = form->OKDialog;
        for (int kind = 1; kind <= 3; ++kind) {
            ok->SetNote(kind == 1 ? QString()
                                  : AssistedText(2) + QLatin1Char('\n') + ParText(6892, 4321, 2147483));
            ok->ReserveBestPlay(kind > 1);
            ok->OfferBestPlay(kind > 1);
            dialogs.Expect("TOKDialog", checkAndClose(QStringLiteral("%1 notice %2").arg(tag).arg(kind), 0));
            ok->ShowModal(kind);
        }
        dialogs.Expect("TStatisticsDlg", checkAndClose(tag + QStringLiteral(" statistics"), 0));
        form->StatisticsDlg->ShowModal();
        dialogs.Expect("THighscoreDlg", checkAndClose(tag + QStringLiteral(" highscore list"), 0));
        form->HighscoreDlg->ShowModal(1234, true);
    }
}

} // namespace
