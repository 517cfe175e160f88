/*
 * Tells screen readers about the game, drawn board included, and speaks the game's news. A factory
 * gives Qt interfaces for the main window, the board widget and the pattern shapes. The board's
 * pane registers one bodiless child per drawn part, and each reads its text, place and state live
 * from the play view found up the widget's parents. The keyboard's mark stands in for focus.
 * TAnnouncer keeps a snapshot from its last look and compares it with the game on each Changed
 * call, joins what differs into sentences, speaks them through a notice and updates the status
 * child. Every event goes through Emit, which feeds an optional probe before Qt.
 */
#include "app/Accessibility.h"

#include "app/Keys.h"
#include "app/PatternShape.h"
#include "app/PlayView.h"
#include "board/Board.h"
#include "board/PaintBox.h"
#include "controls/Accessible.h"
#include "controls/AccessibleNotice.h"
#include "controls/jetButton.h"
#include "texts/Language.h"
#include "texts/PlayTexts.h"
#include "texts/SpokenTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Returns null for a widget outside any play view; every caller here checks for that before
// touching the game.
TPlayView* FormOf(QWidget* w) {
    return PlayViewOf(w);
}

// ---- the board's own children, which are drawn, not widgets ------------------------------

enum class TPart { Score, Row, Stack, Hand, Status };

// Whether the keyboard's mark stands on an element: it counts as focused only while the
// main window itself has the focus (not while a dialog over it does) and, on the board, not
// while the game pauses and the board is hidden.
bool MarkOn(TPlayView* f, TFocusGroup group, int index) {
    const TKeyboard* keys = f ? f->Keyboard() : nullptr;
    if (!keys || !keys->MarkShown() || !f->Window().isActiveWindow()) return false;
    // Toolbar marks still count while the game pauses; every other group loses its focus then.
    if (group != TFocusGroup::Toolbar && f->Game().GameState == gsPaused) return false;
    return keys->Group() == group && keys->Index() == index;
}

// One drawn part of the board, known only by its kind and index; it has no QObject, so Qt finds it
// through the id the board registers for it.
class TBoardPartAccessible : public QAccessibleInterface {
  public:
    TBoardPartAccessible(TPaintBox* box, TPart part, int index) : m_box(box), m_part(part), m_index(index) {}

    // The QPointer reads null once the board is deleted, so the part then reports itself invalid
    // instead of reaching a dead widget.
    bool isValid() const override { return m_box && FormOf(m_box); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_box ? m_box->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_box.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override {
        switch (m_part) {
        case TPart::Score:
            return QAccessible::StaticText;
        case TPart::Status:
            return QAccessible::StatusBar;
        default:
            // A card is said by its name alone: as a picture a screen reader would add "image"
            // to every card it reads. The client role has no word of its own.
            return QAccessible::Client;
        }
    }

    // Every call reads the game as it is now; nothing is cached, so a NameChanged or
    // DescriptionChanged event is enough to make a screen reader fetch the new words.
    QString text(QAccessible::Text t) const override {
        TPlayView* f = FormOf(m_box);
        if (!f) return QString();
        switch (m_part) {
        case TPart::Score:
            if (t == QAccessible::Name) return ScoreText(f->Game());
            break;
        case TPart::Row:
            if (t == QAccessible::Name) return CardName(f->Game().Row[m_index]);
            if (t == QAccessible::Description) return RowPlaceName(m_index);
            break;
        case TPart::Stack:
            // TopCard is only asked of a stack with cards; an empty one is said as such.
            if (t == QAccessible::Name)
                return f->Game().StackCount[m_index] > 0 ? CardName(f->Game().TopCard(m_index))
                                                         : SpokenText(TSpokenText::EmptyStack);
            if (t == QAccessible::Description) return StackPlaceName(m_index, f->Game().StackCount[m_index]);
            break;
        case TPart::Hand:
            // Hand() below zero means no card is lifted, and the part then has no words. Hand() is
            // a 0-based stack: Hand() == 2 is said as stack 3.
            if (t == QAccessible::Name && f->Hand() >= 0)
                return SpokenText(TSpokenText::CardInHand).arg(CardName(f->Game().TopCard(f->Hand())));
            if (t == QAccessible::Description && f->Hand() >= 0)
                return SpokenText(TSpokenText::FromStack).arg(f->Hand() + 1);
            break;
        case TPart::Status:
            // The status line reads back the notice's last announcement.
            if (t == QAccessible::Name) return f->Announcer().Last();
            break;
        }
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Layout rectangles are in board coordinates; Qt wants screen coordinates, so only the
    // top-left corner is mapped and the size kept.
    QRect rect() const override {
        TPlayView* f = FormOf(m_box);
        if (!f) return QRect();
        QRect r;
        switch (m_part) {
        case TPart::Score:
            r = f->BoardView().Layout.ScoreField();
            break;
        case TPart::Row:
            r = f->BoardView().Layout.RowRect(m_index);
            break;
        case TPart::Stack:
            r = f->BoardView().Layout.StackArea(m_index);
            break;
        case TPart::Hand:
            // With nothing lifted, stack 0's top stands in so the rect stays valid; state() marks
            // the hand invisible then.
            r = f->BoardView().Layout.StackTopRect(std::max(f->Hand(), 0));
            break;
        case TPart::Status:
            // The status line has no drawn place: one pixel at the board's top-left.
            r = QRect(0, 0, 1, 1);
            break;
        }
        return QRect(m_box->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        TPlayView* f = FormOf(m_box);
        if (!f) return s;
        // The board is hidden while the game pauses.
        if (f->Game().GameState == gsPaused && m_part != TPart::Status) s.invisible = true;
        if (m_part == TPart::Hand && f->Hand() < 0) s.invisible = true;
        if (m_part == TPart::Row || m_part == TPart::Stack || m_part == TPart::Score) {
            s.focusable = true;
            const TFocusGroup g = m_part == TPart::Row     ? TFocusGroup::Row
                                  : m_part == TPart::Stack ? TFocusGroup::Stacks
                                                           : TFocusGroup::Score;
            // The score is the only element of its group, so its mark index is always 0.
            s.focused = MarkOn(f, g, m_part == TPart::Score ? 0 : m_index);
        }
        // The score only reads; it offers no value to step up or down.
        if (m_part == TPart::Status || m_part == TPart::Score) s.readOnly = true;
        return s;
    }

  private:
    QPointer<TPaintBox> m_box;
    TPart m_part;
    int m_index;
};

// Children in this order: the score, row positions 1..4, stacks 1..5, the card in hand, the
// status line.
constexpr int ScoreChild = 0;
// Child indexes follow from the counts: with RowSize 4 and StackTotal 5, rows are 1 to 4, stacks 5
// to 9, the hand 10, the status 11 and PartCount 12.
constexpr int FirstRowChild = 1;
constexpr int FirstStackChild = FirstRowChild + RowSize;
constexpr int HandChild = FirstStackChild + StackTotal;
constexpr int StatusChild = HandChild + 1;
constexpr int PartCount = StatusChild + 1;

class TBoardAccessible : public QAccessibleWidget {
  public:
    // The parts must be registered in exactly the order of the index constants above, because
    // child() looks them up by position in m_ids.
    explicit TBoardAccessible(TPaintBox* box) : QAccessibleWidget(box, QAccessible::Pane) {
        auto add = [&](TPart part, int index) {
            auto* iface = new TBoardPartAccessible(box, part, index);
            m_ids.push_back(QAccessible::registerAccessibleInterface(iface));
        };
        add(TPart::Score, 0);
        for (int j = 0; j < RowSize; ++j)
            add(TPart::Row, j);
        for (int s = 0; s < StackTotal; ++s)
            add(TPart::Stack, s);
        add(TPart::Hand, 0);
        add(TPart::Status, 0);
    }
    // The registered part interfaces belong to Qt's registry; they are deleted by id here so none
    // outlives its pane.
    ~TBoardAccessible() override {
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // No name: each part says what it is, and a named pane would be said again each time the
    // focus comes back to the board from the toolbar.
    int childCount() const override { return PartCount; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < PartCount ? QAccessible::accessibleInterface(m_ids[size_t(index)])
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < PartCount; ++i)
            if (QAccessible::accessibleInterface(m_ids[size_t(i)]) == child) return i;
        return -1;
    }
    // The point is in screen coordinates, as each part's rect is; where rects overlap, the earlier
    // child wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < PartCount; ++i) {
            QAccessibleInterface* c = child(i);
            if (c && c->rect().contains(x, y)) return c;
        }
        return nullptr;
    }

  private:
    std::vector<QAccessible::Id> m_ids;
};

// The main window is a frame named by its title, so a screen reader knows the game's window
// (and finds its status line); a plain top-level widget would read as a filler.
class TMainWindowAccessible : public QAccessibleWidget {
  public:
    explicit TMainWindowAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
};

// Pattern shapes carry 1-based positions: a position is checked against PatternCount with <=, and
// its mark index is one less.
class TPatternAccessible : public QAccessibleWidget {
  public:
    explicit TPatternAccessible(TPatternShape* shape) : QAccessibleWidget(shape, QAccessible::Button) {}

    TPatternShape* Shape() const { return static_cast<TPatternShape*>(widget()); }
    // A shape past the game's pattern count is not in play and falls back to the plain widget's
    // words and state.
    bool InPlay(TPlayView* f) const { return f && Shape()->Position() <= f->Game().PatternCount; }

    QString text(QAccessible::Text t) const override {
        TPlayView* f = FormOf(widget());
        if (!InPlay(f)) return QAccessibleWidget::text(t);
        switch (t) {
        case QAccessible::Name:
            return PatternName(f->Game().PatternIds[Shape()->Position()]);
        case QAccessible::Description:
        case QAccessible::Value:
            return PatternStateText(f->Game(), Shape()->Position());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        TPlayView* f = FormOf(widget());
        // Out of play or paused, the shape is hidden from the reader and gets no pattern state.
        if (!InPlay(f) || f->Game().GameState == gsPaused) {
            s.invisible = true;
            return s;
        }
        const TPatternState st = f->Game().PatternState[Shape()->Position()];
        s.checkable = true;
        // A claimed pattern reads as checked; any pattern not offered reads as disabled, so only
        // offers invite a press.
        s.checked = st == TPatternState::Claimed;
        s.disabled = !IsOffered(st);
        s.focusable = true;
        s.focused = MarkOn(f, TFocusGroup::Patterns, Shape()->Position() - 1);
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        TPlayView* f = FormOf(widget());
        // The press action claims the pattern through the play view, exactly as a click would.
        if (name == pressAction() && InPlay(f)) f->ClaimPattern(Shape()->Position());
    }
};

// The top-level play view is matched first, then the board and the pattern shapes by class name;
// everything else goes to the controls' factory, which may return null.
QAccessibleInterface* GameFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->isWindow() && dynamic_cast<TPlayView*>(widget)) return new TMainWindowAccessible(widget);
    if (className == QLatin1String("TPaintBox")) return new TBoardAccessible(static_cast<TPaintBox*>(object));
    if (className == QLatin1String("TPatternShape"))
        return new TPatternAccessible(static_cast<TPatternShape*>(object));
    return ControlsAccessibleFactory(className, object);
}

// Held in a function-local static, built on first use, so setting a probe needs no setup order.
TAccessibilityProbe& Probe() {
    static TAccessibilityProbe probe;
    return probe;
}

// The probe is called before the check for a listening screen reader, so tests see every event
// even with accessibility inactive.
void Emit(QAccessibleInterface* iface, QAccessible::Event type) {
    if (iface && Probe()) Probe()(type, iface);
    if (!iface || !QAccessible::isActive()) return; // nobody is listening
    QAccessibleEvent e(iface, type);
    QAccessible::updateAccessibility(&e);
}

// Null when the board has no interface; Emit ignores a null interface.
QAccessibleInterface* BoardChild(TPlayView& view, int index) {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&view.BoardWidget());
    return board ? board->child(index) : nullptr;
}

// The toolbar's buttons never take Qt's focus: the keyboard's mark is their focus.
bool ToolbarButtonMarked(const QWidget* button) {
    // Finds the button's slot by walking the tool order; that slot number is its index in the
    // Toolbar focus group.
    TPlayView* f = FormOf(const_cast<QWidget*>(button));
    if (!f) return false;
    for (int i = 0; i < ToolCount; ++i)
        if (f->ToolButton(ToolAt(i)) == button) return MarkOn(f, TFocusGroup::Toolbar, i);
    return false;
}

} // namespace

// An empty function stops probing, since Emit tests the stored function before calling it.
void SetAccessibilityProbe(TAccessibilityProbe probe) {
    Probe() = std::move(probe);
}

void InstallAccessibility() {
    // Guards against a second install of the factory and the mark query.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(GameFactory);
    SetKeyboardMarkQuery(ToolbarButtonMarked);
}

QString ScoreText(const GameData& game) {
    return MainText(TMainText::ScoreCaption) + QLatin1Char(' ') + QString::number(game.Score);
}

QString TakeBackText(bool redo, const GameData& game) {
    return SpokenText(redo ? TSpokenText::PlayedAgain : TSpokenText::TakenBack).arg(ScoreText(game));
}

// Jokers are checked first since they have no colour; a colour index out of range gives empty
// words. The value field is 0-based, so a field of 6 is said as 7.
QString CardName(CardCode card) {
    if (IsJoker(card)) return JokerText();
    const int c = ColourIndex(card);
    if (c < 0 || c >= ColourCount) return QString();
    return CardText(c, ValueField(card) + 1);
}

QString RowPlaceName(int position) {
    return SpokenText(TSpokenText::RowPlace).arg(position + 1);
}

QString StackPlaceName(int stack, int cards) {
    return StackPlaceText(stack + 1, cards);
}

// Open and any value outside the listed states both end after the switch and read as open.
QString PatternStateText(const GameData& game, int position) {
    const TPatternState st = game.PatternState[position];
    switch (st) {
    case TPatternState::Offered:
        return SpokenText(TSpokenText::StateOffered).arg(ClaimValue(game, position));
    case TPatternState::OfferedBonus:
        return SpokenText(TSpokenText::StateOfferedBonus).arg(ClaimValue(game, position));
    case TPatternState::Claimed:
        return SpokenText(TSpokenText::StateClaimed);
    case TPatternState::Open:
        break;
    }
    return SpokenText(TSpokenText::StateOpen);
}

// Maps the mark to the interface a reader must move to: stack index 2 is board child
// FirstStackChild + 2, and pattern index 0 is the shape at position 1.
void AnnounceKeyboardFocus(TPlayView& form, const TKeyboard& keys) {
    const int i = keys.Index();
    switch (keys.Group()) {
    case TFocusGroup::Stacks:
        Emit(BoardChild(form, FirstStackChild + i), QAccessible::Focus);
        break;
    case TFocusGroup::Row:
        Emit(BoardChild(form, FirstRowChild + i), QAccessible::Focus);
        break;
    case TFocusGroup::Score:
        Emit(BoardChild(form, ScoreChild), QAccessible::Focus);
        break;
    case TFocusGroup::Patterns:
        Emit(QAccessible::queryAccessibleInterface(form.PatternShape(i + 1)), QAccessible::Focus);
        break;
    case TFocusGroup::Toolbar:
        Emit(QAccessible::queryAccessibleInterface(keys.ToolbarButton(i)), QAccessible::Focus);
        break;
    }
}

// ---- announcements ------------------------------------------------------------------------

namespace {

QString PatternNameAt(const GameData& game, int position) {
    return PatternName(game.PatternIds[position]);
}

// Parts of one announcement, each a sentence: joined with a full stop unless a part brings its
// own (a note from the start ends with one).
// Japanese and Chinese end a sentence with a full-width stop and need no space after it.
bool WritesFullWidthStops() {
    const QLatin1StringView tag(TLanguage::Current().Info().Tag);
    return tag.startsWith(QLatin1StringView("ja")) || tag.startsWith(QLatin1StringView("zh"));
}

// Empty parts are skipped, which drops an empty offer list. For example "Card back. Offered: x"
// comes from two parts; after a part ending in "!" only a space is added, and in Japanese or
// Chinese a full-width stop with no space.
QString Sentences(const QStringList& parts) {
    QString text;
    for (const QString& part : parts) {
        if (part.isEmpty()) continue;
        if (!text.isEmpty()) {
            const QChar last = text.back();
            // Nothing goes between full-width sentences.
            const bool fullWidthEnd = last == u'。' || last == u'！' || last == u'？';
            if (last == u'.' || last == u'!' || last == u'?')
                text += QLatin1Char(' ');
            else if (!fullWidthEnd)
                text += WritesFullWidthStops() ? QStringLiteral("。") : QStringLiteral(". ");
        }
        text += part;
    }
    return text;
}

} // namespace

// The notice is parented to the main window, which owns it; the filter on that window catches its
// activation for waiting words.
TAnnouncer::TAnnouncer(TPlayView& view) : m_view(view), m_notice(new TNotice(&view.Window())) {
    m_view.Window().installEventFilter(this);
}

QString TAnnouncer::Last() const {
    return m_notice->Last();
}

// Pattern slots run from 1 to PatternCount, so slot 0 of state and points is never filled. Points
// are kept only while a pattern is offered; a claimed one stores 0. dragStack is clamped to 0 and
// inHand left at 0 when nothing is lifted.
TAnnouncer::TSnapshot TAnnouncer::Take() const {
    const GameData& f = m_view.Game();
    TSnapshot s;
    s.valid = true;
    s.row = f.Row;
    s.stackCount = f.StackCount;
    for (int i = 1; i <= f.PatternCount; ++i) {
        s.state[size_t(i)] = static_cast<int>(f.PatternState[i]);
        s.points[size_t(i)] = IsOffered(f.PatternState[i]) ? ClaimValue(f, i) : 0;
    }
    s.gameState = f.GameState;
    s.score = f.Score;
    s.level = f.Level;
    s.dragging = m_view.Hand() >= 0;
    s.dragStack = std::max(m_view.Hand(), 0);
    if (s.dragging) s.inHand = f.TopCard(m_view.Hand());
    return s;
}

// A card lifted, dropped or put back.
void TAnnouncer::Moves(const TSnapshot& was, const TSnapshot& now, QStringList& said) const {
    // Any changed row position counts as a drop: the new card, its 1-based place and the card it
    // covered are said.
    bool dropped = false;
    for (int j = 0; j < RowSize; ++j) {
        if (now.row[size_t(j)] == was.row[size_t(j)]) continue;
        dropped = true;
        said << SpokenText(TSpokenText::Drop)
                    .arg(CardName(now.row[size_t(j)]))
                    .arg(j + 1)
                    .arg(CardName(was.row[size_t(j)]));
        Emit(BoardChild(m_view, FirstRowChild + j), QAccessible::NameChanged);
    }
    // A lift is a drag that has just begun or has moved to another stack.
    if (now.dragging && (!was.dragging || now.dragStack != was.dragStack)) {
        // Lifted by a key, the mark went to the row: where the card would go is said with it,
        // after the card, in one phrase.
        const TKeyboard* keys = m_view.Keyboard();
        if (keys && keys->CardInHand() && keys->MarkShown() && keys->Group() == TFocusGroup::Row)
            said << SpokenText(TSpokenText::InHandOverRow)
                        .arg(CardName(now.inHand))
                        .arg(now.dragStack + 1)
                        .arg(keys->Index() + 1)
                        .arg(CardName(now.row[size_t(keys->Index())]));
        else
            said << SpokenText(TSpokenText::InHand).arg(CardName(now.inHand)).arg(now.dragStack + 1);
        // The hand part stops being invisible with the lift, so the reader is told it appeared.
        Emit(BoardChild(m_view, HandChild), QAccessible::ObjectShow);
    } else if (was.dragging && !now.dragging && !dropped) {
        // A drag that ends without any row change means the card went back to its stack.
        said << SpokenText(TSpokenText::BackOnStack).arg(CardName(was.inHand)).arg(was.dragStack + 1);
    }
}

// The bonus wording depends on the earlier snapshot: OfferNowBonus only when the same pattern was
// a plain offer before; without an earlier snapshot every bonus offer uses OfferItemBonus.
QString TAnnouncer::StandingOffers(const TSnapshot& now, const TSnapshot* was) const {
    const GameData& game = m_view.Game();
    QStringList offers;
    for (int i = 1; i <= game.PatternCount; ++i) {
        const auto st = static_cast<TPatternState>(now.state[size_t(i)]);
        if (!IsOffered(st)) continue;
        TSpokenText form = TSpokenText::OfferItem;
        if (st == TPatternState::OfferedBonus)
            form = was && static_cast<TPatternState>(was->state[size_t(i)]) == TPatternState::Offered
                       ? TSpokenText::OfferNowBonus
                       : TSpokenText::OfferItemBonus;
        offers << SpokenText(form).arg(PatternNameAt(game, i)).arg(now.points[size_t(i)]);
    }
    return offers.isEmpty() ? QString()
                            : SpokenText(TSpokenText::Offers).arg(offers.join(QStringLiteral("; ")));
}

// Claims with the new score, and the offers: after a drop every one that stands, else the new
// ones.
void TAnnouncer::Offers(const TSnapshot& was, const TSnapshot& now, bool dropped, QStringList& said) const {
    const GameData& game = m_view.Game();
    bool anyBefore = false, anyNow = false, anyNew = false;
    for (int i = 1; i <= game.PatternCount; ++i) {
        const auto st = static_cast<TPatternState>(now.state[size_t(i)]);
        const auto before = static_cast<TPatternState>(was.state[size_t(i)]);
        anyBefore = anyBefore || IsOffered(before);
        anyNow = anyNow || IsOffered(st);
        anyNew = anyNew || (IsOffered(st) && st != before);
        if (st == TPatternState::Claimed && before != st)
            said << SpokenText(TSpokenText::Claimed)
                        .arg(PatternNameAt(game, i), QString::number(was.points[size_t(i)]),
                             ScoreText(m_view.Game()));
        // Each pattern whose state changed tells the reader its description is new, whether or not
        // any words were added for it.
        if (st != before)
            Emit(QAccessible::queryAccessibleInterface(m_view.PatternShape(i)),
                 QAccessible::DescriptionChanged);
    }
    // A listener cannot see which offers still glitter: after a drop they are all said again,
    // with their points as they are now.
    if (anyNow && (dropped || anyNew))
        said << StandingOffers(now, &was);
    else if (dropped && anyBefore)
        said << SpokenText(TSpokenText::NoOfferLeft);
}

// The first call only records the game, since the default snapshot is invalid. m_was is replaced
// before any words are built, so the next call compares against this look.
void TAnnouncer::Changed() {
    const TSnapshot now = Take();
    const TSnapshot was = m_was;
    m_was = now;
    if (!was.valid) return;

    QStringList said;
    // std::exchange consumes the DealLaid flag, so it counts for one look only. A level change or
    // any stack whose count rose is also taken as a new deal.
    bool newDeal = std::exchange(m_dealLaid, false) || now.level != was.level;
    for (int s = 0; s < StackTotal; ++s)
        if (now.stackCount[size_t(s)] > was.stackCount[size_t(s)]) newDeal = true;
    if (newDeal) {
        // A new deal replaces the move and offer news with the deal's number and every offer
        // standing.
        said << SpokenText(TSpokenText::NewDeal).arg(m_view.GameSession().Deal())
             << StandingOffers(now, nullptr);
    } else {
        Moves(was, now, said);
        // The row changing is what makes this a drop for the offer news.
        Offers(was, now, now.row != was.row, said);
    }
    // Stack events are sent for both branches, so a new deal also refreshes each stack that
    // changed.
    for (int s = 0; s < StackTotal; ++s)
        if (now.stackCount[size_t(s)] != was.stackCount[size_t(s)]) {
            Emit(BoardChild(m_view, FirstStackChild + s), QAccessible::NameChanged);
            Emit(BoardChild(m_view, FirstStackChild + s), QAccessible::DescriptionChanged);
        }
    if (now.gameState != was.gameState) {
        if (now.gameState == gsWon) said << SpokenText(TSpokenText::Won).arg(ScoreText(m_view.Game()));
        // A loss is said only when the game was running just before.
        if (now.gameState == gsLost && was.gameState == gsRunning)
            said << SpokenText(TSpokenText::Lost).arg(ScoreText(m_view.Game()));
        if (now.gameState == gsPaused) said << SpokenText(TSpokenText::Paused);
        if (was.gameState == gsPaused && now.gameState == gsRunning) said << SpokenText(TSpokenText::Resumed);
    }
    const QString text = Sentences(said);
    // Nothing is told when no compared part produced words.
    if (!text.isEmpty()) Tell(text);
}

void TAnnouncer::Tell(const QString& text) {
    m_notice->Say(text);
    Emit(BoardChild(m_view, StatusChild), QAccessible::NameChanged);
}

// Queued with a zero timer when the window already has the focus; otherwise the event filter
// starts it on the window's next activation.
void TAnnouncer::Greet(const QString& note) {
    m_startNote = note;
    m_greeting = true;
    if (m_view.Window().isActiveWindow()) QTimer::singleShot(0, this, [this] { TellPending(); });
}

void TAnnouncer::TellWhenBack(const QString& text) {
    m_pending = text;
    // Told at once only with the window active and no modal dialog open; otherwise the activation
    // and the half-second timer may both call TellPending, and the later call finds m_pending
    // already emptied and says nothing.
    if (m_view.Window().isActiveWindow() && !QApplication::activeModalWidget()) {
        TellPending();
        return;
    }
    // Without a window manager the window may never hear that it has the focus again.
    QTimer::singleShot(500, this, [this] { TellPending(); });
}

bool TAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    // Queued: the window's own news of its activation goes to the screen reader first.
    if (watched == &m_view.Window() && event->type() == QEvent::WindowActivate &&
        (m_greeting || !m_pending.isEmpty()))
        QTimer::singleShot(0, this, [this] { TellPending(); });
    // The event is never consumed; the window still gets its activation.
    return QObject::eventFilter(watched, event);
}

void TAnnouncer::TellPending() {
    // Not while another window (the start's language page) has the focus: the greeting waits
    // for the window's next activation.
    if (m_greeting && m_view.Window().isActiveWindow() && !QApplication::activeModalWidget()) {
        m_greeting = false;
        QStringList said{m_startNote};
        if (m_view.Game().GameState != gsPaused) {
            // Settle before the deal is said, so the offers come from the current game and the
            // next Changed does not report the deal a second time.
            Settle();
            said << SpokenText(TSpokenText::StartDeal).arg(m_view.GameSession().Deal())
                 << StandingOffers(m_was, nullptr);
        }
        Tell(Sentences(said));
    }
    // Pending words are told even while the greeting still waits; exchange empties them so they
    // are said only once.
    if (!m_pending.isEmpty()) Tell(std::exchange(m_pending, QString()));
}

TPlayView* PlayViewOf(QWidget* widget) {
    // The walk starts at the widget itself, so the play view finds itself too.
    for (QWidget* p = widget; p; p = p->parentWidget())
        if (auto* view = dynamic_cast<TPlayView*>(p)) return view;
    return nullptr;
}
