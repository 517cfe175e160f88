/*
 * The help window's text view: a text browser that loads the help file, cuts it down to the
 * chapter holding a topic's anchor, and moves a keyboard caret through it. H and Shift+H jump
 * between headings, and links go to a place in the page or out to the desktop. A custom accessible
 * interface, installed once through a factory, shows screen readers a read-only multi-line
 * document with a caret. It answers text, selection and line queries from the browser's cursor and
 * layout. Spoken notices announce each heading reached and each link reached by Tab.
 */
#include "media/HelpBrowser.h"

#include "controls/AccessibleNotice.h"
#include "texts/SpokenTexts.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The block that holds a named anchor, or an invalid block.
QTextBlock AnchorBlock(const QTextDocument* doc, const QString& name) {
    // Walks every block and every fragment in it; the first block naming the anchor wins, so a
    // duplicate anchor resolves to the earliest.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name)) return block;
    return QTextBlock();
}

bool IsTopHeading(const QTextBlock& block) {
    // Level 1 only: these are the chapter bounds ShowChapter cuts at, while JumpToHeading stops at
    // any level above zero.
    return block.blockFormat().headingLevel() == 1;
}

// The text a screen reader reads: one character per position, paragraph ends as line breaks.
QString PlainRange(const QTextDocument* doc, int start, int end) {
    // QTextCursor needs a non-const document; this cursor only reads.
    QTextCursor c(const_cast<QTextDocument*>(doc));
    // The document counts a trailing paragraph separator, so positions run 0 to characterCount() -
    // 1; for "Hello" that is 0..5, and a request for 0..100 yields "Hello" rather than failing.
    c.setPosition(std::clamp(start, 0, doc->characterCount() - 1));
    c.setPosition(std::clamp(end, 0, doc->characterCount() - 1), QTextCursor::KeepAnchor);
    QString text = c.selectedText();
    // selectedText marks paragraph breaks with U+2029, which a screen reader does not read as a
    // line end.
    for (QChar& ch : text)
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator) ch = u'\n';
    return text;
}

// A read-only document with a caret, over the help page. Qt reads a text browser as a label
// without a caret: a screen reader then neither follows the arrow keys nor offers to read on.
class THelpAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    // The Document role, together with the text interface below, is what makes a screen reader
    // treat the view as text with a caret.
    explicit THelpAccessible(THelpBrowser* browser) : QAccessibleWidget(browser, QAccessible::Document) {}

    THelpBrowser* Browser() const { return static_cast<THelpBrowser*>(widget()); }
    QTextDocument* Doc() const { return Browser()->document(); }

    // Handing out this object for TextInterface routes every text, caret and selection query to
    // the overrides below.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        // The view is named by its window's title.
        if (t == QAccessible::Name) return Browser()->window()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.focusable = true;
        s.selectableText = true;
        return s;
    }
    // The scroll bars are no part of the text.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

    // ---- the text, its caret and selection -------------------------------------------------
    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = Browser()->textCursor();
        *start = *end = 0;
        // At most one selection exists, at index 0; any other index, or no selection, reports an
        // empty range at 0.
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    // Since only one selection exists, adding one replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = Browser()->textCursor();
        c.clearSelection();
        Browser()->setTextCursor(c);
    }
    // A fresh cursor puts the anchor at start and the caret at end; the index is ignored.
    void setSelection(int, int start, int end) override {
        QTextCursor c(Doc());
        c.setPosition(Clamped(start));
        c.setPosition(Clamped(end), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(c);
    }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c(Doc());
        c.setPosition(Clamped(position));
        Browser()->setTextCursor(c);
    }
    QString text(int start, int end) const override { return PlainRange(Doc(), start, end); }
    // One less than the document's count: the trailing paragraph separator is no part of the text,
    // and Clamped and LineAt keep every offset within this.
    int characterCount() const override { return Doc()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        QTextCursor c(Doc());
        c.setPosition(Clamped(offset));
        QRect r = Browser()->cursorRect(c);
        c.movePosition(QTextCursor::NextCharacter);
        // The width runs from the caret before the character to the caret after it; the rectangle
        // is then mapped from viewport to global coordinates.
        r.setRight(std::max(r.right(), Browser()->cursorRect(c).left()));
        return QRect(Browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Browser()->cursorForPosition(Browser()->viewport()->mapFromGlobal(point)).position();
    }
    // Only the start is used: the caret moves there and the view follows it.
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        Browser()->ensureCursorVisible();
    }
    // No formatting attributes are reported; the run is empty at the offset.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return QString();
    }

    // Lines as they are laid out on the screen, as the caret moves by them; any other unit as
    // the text gives it.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        // Only lines need the layout; other units fall back to Qt's default, which works from
        // text().
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        LineAt(offset, start, end);
        return PlainRange(Doc(), *start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        int s = 0, e = 0;
        LineAt(offset, &s, &e);
        // Offset on the first line: there is no line before it.
        if (s == 0) {
            *start = *end = 0;
            return QString();
        }
        // The line that holds the position just before this line's start.
        LineAt(s - 1, start, end);
        return PlainRange(Doc(), *start, *end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        int s = 0, e = 0;
        LineAt(offset, &s, &e);
        // Offset on the last line: nothing follows, so both ends sit at the end.
        if (e >= characterCount()) {
            *start = *end = characterCount();
            return QString();
        }
        // For any line but a paragraph's last, e is the first position of the next line.
        LineAt(e, start, end);
        return PlainRange(Doc(), *start, *end);
    }

  private:
    int Clamped(int position) const { return std::clamp(position, 0, characterCount()); }

    // The laid-out line that holds offset; a paragraph's last line takes its end with it.
    void LineAt(int offset, int* start, int* end) const {
        const QTextBlock block = Doc()->findBlock(Clamped(offset));
        const QTextLayout* layout = block.layout();
        const int inBlock = Clamped(offset) - block.position();
        const QTextLine line =
            layout ? layout->lineForTextPosition(std::min(inBlock, block.length() - 1)) : QTextLine();
        // With no layout or no line yet, the whole block counts as one line.
        if (!line.isValid()) {
            *start = block.position();
            *end = std::min(block.position() + block.length(), characterCount());
            return;
        }
        *start = block.position() + line.textStart();
        *end = *start + line.textLength();
        // Capped at characterCount so the document's final separator stays outside.
        if (line.lineNumber() == layout->lineCount() - 1)
            *end = std::min(block.position() + block.length(), characterCount());
    }
};

QAccessibleInterface* HelpFactory(const QString& className, QObject* object) {
    // Any other object gets null, which leaves it to Qt's own interfaces.
    if (className == QLatin1String("THelpBrowser") && object && object->isWidgetType())
        return new THelpAccessible(static_cast<THelpBrowser*>(object));
    return nullptr;
}

} // namespace

void InstallHelpAccessibility() {
    // Every browser's constructor calls this; the flag keeps the factory from being installed more
    // than once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(HelpFactory);
}

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent), m_notice(new TNotice(this)) {
    InstallHelpAccessibility();
    // A caret for the keys, as in any document; links stay reachable by Tab.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Links are followed here: an anchor of the page moves the caret with the view.
    setOpenLinks(false);
    // With openLinks off, anchorClicked is the only path by which a click acts.
    connect(this, &QTextBrowser::anchorClicked, this, &THelpBrowser::FollowLink);
}

void THelpBrowser::ShowChapter(const QString& file, const QString& topic) {
    // setSource replaces the document, so any earlier caret and selection are gone.
    setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    QTextDocument* doc = document();
    QTextBlock first = AnchorBlock(doc, topic);
    // From the anchor back to the nearest level-1 heading, stopping at the first block.
    while (first.isValid() && !IsTopHeading(first) && first.previous().isValid())
        first = first.previous();
    // If there is no anchor, or no top heading above it, the whole document stays.
    if (first.isValid() && IsTopHeading(first)) {
        QTextBlock next = first.next();
        while (next.isValid() && !IsTopHeading(next))
            next = next.next();
        QTextCursor cut(doc);
        // The tail goes first: cutting it leaves first.position() valid for the cut before the
        // chapter.
        if (next.isValid()) {
            cut.setPosition(next.position());
            cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cut.removeSelectedText();
        }
        // Then everything before the chapter's heading goes, which puts the chapter at position 0.
        cut.setPosition(0);
        cut.setPosition(first.position(), QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
    // Without the anchor, the caret and the view go to the top.
    if (!GoToAnchor(topic)) {
        setTextCursor(QTextCursor(doc));
        verticalScrollBar()->setValue(0);
    }
}

bool THelpBrowser::GoToAnchor(const QString& name) {
    const QTextBlock block = AnchorBlock(document(), name);
    if (!block.isValid()) return false;
    QTextCursor c(document());
    c.setPosition(block.position());
    setTextCursor(c);
    // The caret goes to the anchor block's start, and scrollToAnchor brings the anchor into view.
    scrollToAnchor(name);
    return true;
}

bool THelpBrowser::JumpToHeading(int step) {
    QTextBlock block = textCursor().block();
    // A positive step searches forward, any other backward; only the sign matters.
    for (block = step > 0 ? block.next() : block.previous(); block.isValid();
         block = step > 0 ? block.next() : block.previous()) {
        // Plain paragraphs have level 0; a heading of any level stops the walk.
        if (block.blockFormat().headingLevel() == 0) continue;
        QTextCursor c(document());
        c.setPosition(block.position());
        setTextCursor(c);
        ensureCursorVisible();
        SayHeadingAtCaret();
        return true;
    }
    // Past the first or last heading the caret stays where it is.
    return false;
}

void THelpBrowser::SayHeadingAtCaret() {
    const QTextBlock block = textCursor().block();
    m_notice->Say(SpokenText(TSpokenText::HelpHeading)
                      .arg(block.text().trimmed(), QString::number(block.blockFormat().headingLevel())));
}

void THelpBrowser::FollowLink(const QUrl& url) {
    // Links are resolved against the file: one to a place in it goes there, any other out.
    if (url.hasFragment() && url.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment)) {
        if (GoToAnchor(url.fragment())) SayHeadingAtCaret();
        return;
    }
    // Other files and anything external go to the desktop's handler.
    QDesktopServices::openUrl(url);
}

void THelpBrowser::keyPressEvent(QKeyEvent* event) {
    // H and Shift+H, as screen readers walk the headings of a web page.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_H && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        JumpToHeading(mods == Qt::ShiftModifier ? -1 : 1);
        event->accept();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

bool THelpBrowser::focusNextPrevChild(bool next) {
    // Tab goes from link to link (the text browser selects each); a listener hears which.
    const int before = textCursor().selectionStart();
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor c = textCursor();
    if (!moved || !c.hasSelection() || c.selectionStart() == before) return moved;
    QTextCursor first(document());
    // A cursor's charFormat is that of the character before it, hence the one past the selection's
    // start.
    first.setPosition(c.selectionStart() + 1); // the format of the link's first character
    // Only a link is announced; any other selection stays silent.
    if (first.charFormat().isAnchor())
        m_notice->Say(SpokenText(TSpokenText::HelpLink).arg(c.selectedText().trimmed()));
    return moved;
}
