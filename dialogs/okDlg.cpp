#include "dialogs/okDlg.h"

#include "assets/GameFont.h"
#include "controls/Accessible.h"
#include "controls/Decor.h"
#include "controls/jetButton.h"
#include "dialogs/DialogPlacement.h"
#include "texts/Language.h"
#include "texts/SpokenTexts.h"
#include "texts/WindowTexts.h"

#include <QLabel>

#include <array>

int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

TMessageDialog::TMessageDialog(QWidget* mainform, const TImageList& bitmaps)
    : TGameDialog(mainform, QSize(ClientWidth, ClientHeight)) {

    new TFormFill(this, bitmaps.Bitmap(TImageList::Face), bitmaps.SharpLater(TImageList::Face));
    (new TFrameShape(this, 3))->setObjectName(QStringLiteral("Shape1"));

    p6 = new TBevelPanel(this, bitmaps.Bitmap(TImageList::Stone), bitmaps.SharpLater(TImageList::Stone));
    p6->setObjectName(QStringLiteral("p6"));
    p6->setGeometry(11, 12, 298, 77);
    for (TDecorLabel** line : {&m1, &m2}) {
        auto* label = new TDecorLabel(p6);
        label->SetColour(Qt::white);
        label->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
        *line = label;
    }
    m1->setObjectName(QStringLiteral("m1"));
    m2->setObjectName(QStringLiteral("m2"));
    // The lines are read as one sentence, in the window's description.
    SaidElsewhere(m1);
    SaidElsewhere(m2);
    SetLines(NoMessage(), QString());

    YesBtn = new TJetButton(this);
    YesBtn->setObjectName(QStringLiteral("YesBtn"));
    YesBtn->LoadPictures(QStringLiteral("yes"));
    YesBtn->SetBounds(256, 98, 50, 50);
}

void TMessageDialog::SetLines(const TMessage& message, const QString& spoken) {
    const std::array<std::pair<TDecorLabel*, const TMessageLine*>, 2> lines = {
        {{m1, &message.First}, {m2, &message.Second}}};
    for (const auto& [label, line] : lines) {
        label->SetText(line->Text);
        label->setGeometry(12, line->Top, 273, 23);
        label->SetFontSpec(PointsToPixels(line->Points), true);
    }
    // A screen reader says the whole message when the window comes up.
    m_spoken = spoken;
    Describe();
}

void TMessageDialog::FormActivate() {
    PlaceOverMainWindow(this, m_mainform);
}

// ---------------------------------------------------------------------------------------------

TOKDialog::TOKDialog(QWidget* mainform, const TImageList& bitmaps) : TMessageDialog(mainform, bitmaps) {
    YesBtn->SetHint(QuestionText(TQuestionText::OK));
    connect(YesBtn, &TJetButton::OnClick, this, &TOKDialog::okClick);

    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setGeometry(14, 94, 236, 56);
    Note->setWordWrap(true);
    Note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Note->setFont(GameFont(11, true));
    Note->setStyleSheet(QStringLiteral("color: #202020; background: transparent;"));
    Note->hide();
    SaidElsewhere(Note);

    BestPlayLink = new QLabel(this);
    BestPlayLink->setObjectName(QStringLiteral("BestPlayLink"));
    BestPlayLink->setGeometry(14, ClientHeight - 7, 236, 16);
    BestPlayLink->setFont(Note->font());
    BestPlayLink->setTextFormat(Qt::RichText);
    BestPlayLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    BestPlayLink->setStyleSheet(QStringLiteral("background: transparent;"));
    connect(BestPlayLink, &QLabel::linkActivated, this, [this] {
        m_bestPlayRequested = true;
        okClick();
    });
    BestPlayLink->hide();
    DescribeLink(BestPlayLink); // its key is in the window's description
}

void TOKDialog::OfferBestPlay(bool offered) {
    const QString text = BestPlayLinkText();
    BestPlayLink->setText(
        QStringLiteral("<a href=\"best\" style=\"color: #0b2f7a;\">%1</a>").arg(text.toHtmlEscaped()));
    BestPlayLink->setAccessibleName(text);
    BestPlayLink->setVisible(offered);
    Describe();
    FitHeight();
}

void TOKDialog::ReserveBestPlay(bool reserved) {
    m_linkReserved = reserved;
    FitHeight();
}

void TOKDialog::FitHeight() {
    // The note may fill its four lines (a German hint note and par take them all): the window
    // grows by a line for the link, below everything it showed before. A window manager may
    // place a window anew when it changes size, so a message that may get the link has its
    // room from the start (ReserveBestPlay).
    setFixedSize(ClientWidth,
                 ClientHeight + (BestPlayLink->isVisibleTo(this) || m_linkReserved ? BestPlayLinkHeight : 0));
}

bool TOKDialog::LetterAnswer(int key) {
    if (key != Qt::Key_B || !BestPlayLink->isVisible()) return false;
    m_bestPlayRequested = true;
    okClick();
    return true;
}

void TOKDialog::SetNote(const QString& note) {
    Note->setText(note);
    Note->setVisible(!note.isEmpty());
    // Four lines at most: a longer note (a long language, a score of many digits) in a smaller
    // font, down to one still read with ease, rather than cut off at the bottom.
    QFont font = Note->font();
    font.setPixelSize(11);
    Note->setFont(font);
    while (font.pixelSize() > 9 && Note->heightForWidth(Note->width()) > Note->height()) {
        font.setPixelSize(font.pixelSize() - 1);
        Note->setFont(font);
    }
    Describe();
}

void TOKDialog::Describe() {
    // The note's lines are sentences of their own.
    QString said = m_spoken;
    if (!Note->text().isEmpty())
        said += QLatin1Char(' ') + Note->text().split(QLatin1Char('\n')).join(QStringLiteral(". ")) +
                QLatin1Char('.');
    setAccessibleDescription(SpokenText(BestPlayLink->isVisibleTo(this) ? TSpokenText::NoticeKeysBestPlay
                                                                        : TSpokenText::NoticeKeys)
                                 .arg(said));
}

TMessage TOKDialog::MessageFor(int kind) {
    return NoticeMessage(kind);
}

int TOKDialog::ShowModal(int kind) {
    SetLines(MessageFor(kind), SpokenNotice(kind));
    m_bestPlayRequested = false;
    const int result = exec();
    SetNote(QString());
    m_linkReserved = false;
    OfferBestPlay(false);
    return result;
}

void TOKDialog::okClick() {
    done(mrCancel);
}
