#include "dialogs/YesNoDlg.h"

#include "controls/jetButton.h"
#include "texts/Language.h"
#include "texts/SpokenTexts.h"
#include "texts/WindowTexts.h"

TYesNoDialog::TYesNoDialog(QWidget* mainform, const TImageList& bitmaps) : TMessageDialog(mainform, bitmaps) {
    NoBtn = new TJetButton(this);
    NoBtn->setObjectName(QStringLiteral("NoBtn"));
    NoBtn->LoadPictures(QStringLiteral("no"));
    NoBtn->SetBounds(200, 98, 50, 50);
    connect(YesBtn, &TJetButton::OnClick, this, &TYesNoDialog::YesBtnClick);
    connect(NoBtn, &TJetButton::OnClick, this, &TYesNoDialog::NoBtnClick);
}

TMessage TYesNoDialog::MessageFor(int kind) {
    return QuestionMessage(kind);
}

int TYesNoDialog::ShowModal(int kind) {
    SetLines(MessageFor(kind), SpokenQuestion(kind));
    m_result = exec();
    return m_result;
}

void TYesNoDialog::Describe() {
    setAccessibleDescription(
        SpokenText(TSpokenText::QuestionKeys)
            .arg(m_spoken, QuestionText(TQuestionText::YesKey), QuestionText(TQuestionText::NoKey)));
}

void TYesNoDialog::YesBtnClick() {
    done(mrYes);
}

void TYesNoDialog::NoBtnClick() {
    done(mrNo);
}

namespace {
// A letter as the key that types it (Qt names a letter's key by its capital).
bool IsLetterKey(int key, const QString& letter) {
    return !letter.isEmpty() && key == int(letter.at(0).toUpper().unicode());
}
} // namespace

bool TYesNoDialog::LetterAnswer(int key) {
    // The language's own letters (J and N in German). A language whose letters are Latin also
    // takes Y and N, for a keyboard that types other letters; German's Y is not a yes. Cyrillic
    // letters take no others: on a Ukrainian keyboard the key printed N types its yes.
    const QString yes = QuestionText(TQuestionText::YesKey);
    const bool latin = !IsGerman() && !yes.isEmpty() && yes.at(0).unicode() < 0x80;
    if (IsLetterKey(key, yes) || (latin && key == Qt::Key_Y)) {
        YesBtnClick();
        return true;
    }
    if (IsLetterKey(key, QuestionText(TQuestionText::NoKey)) || (latin && key == Qt::Key_N)) {
        NoBtnClick();
        return true;
    }
    return false;
}

void TYesNoDialog::FormActivate() {
    TMessageDialog::FormActivate();
    YesBtn->SetHint(QuestionText(TQuestionText::Yes));
    NoBtn->SetHint(QuestionText(TQuestionText::No));
}
