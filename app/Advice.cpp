#include "app/Advice.h"

#include "assets/GameFont.h"
#include "texts/Language.h"
#include "texts/PlayTexts.h"

#include "game/Deal.h"

#include "app/Accessibility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

QString MoveText(const SolverMove& move, const GameData& game) {
    if (move.Type == SolverMove::Kind::Claim) return ClaimMoveText(PatternName(move.PatternId));
    const bool known = move.Stack >= 0 && move.Stack < StackTotal && game.StackCount[move.Stack] > 0;
    return DropMoveText(known ? CardName(game.TopCard(move.Stack)) : QString(), move.Stack + 1,
                        move.Target + 1);
}

QString HintText(const SolverMove& move, const GameData& game) {
    return HintMoveText(MoveText(move, game));
}

// ---- the mark ---------------------------------------------------------------------------

namespace {

// The words and their link, as one line.
QString Joined(const QString& text, const QString& link) {
    return link.isEmpty() ? text : text + QStringLiteral("   ") + link;
}

// Presses on the box of words that carries a link.
class TLinkArea : public QWidget {
  public:
    TLinkArea(QWidget* parent, THintMark& mark) : QWidget(parent), m_mark(mark) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && m_mark.OnLink) m_mark.OnLink();
    }

  private:
    THintMark& m_mark;
};

} // namespace

THintMark::THintMark(QWidget* parent) : QWidget(parent), m_linkArea(new TLinkArea(parent, *this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void THintMark::ShowHint(const QList<QRect>& places, const QString& text, const QString& link) {
    m_places = places;
    m_text = text;
    m_link = link;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    PlaceLinkArea();
    update();
}

void THintMark::Clear() {
    hide();
    m_places.clear();
    m_text.clear();
    m_link.clear();
    m_linkArea->hide();
}

void THintMark::SetTextRoom(const QRect& room, int height) {
    m_room = room;
    m_height = height;
    // Over the whole board, whatever size it has now (also when set before it was first shown).
    setGeometry(parentWidget()->rect());
    PlaceLinkArea();
    update();
}

QFont THintMark::TextFont() const {
    QFont font = GameFont(std::max(12, m_height * 3 / 5), true);
    // A long note in a long language, or the smallest window: smaller, down to a size still read
    // with ease, rather than cut off at the board's edge.
    const QString words = Joined(m_text, m_link);
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(words) + m_height > m_room.width())
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QRect THintMark::TextBox() const {
    if (m_text.isEmpty() || m_room.isEmpty()) return QRect();
    const int width = std::min(m_room.width(),
                               QFontMetrics(TextFont()).horizontalAdvance(Joined(m_text, m_link)) + m_height);
    int top = m_room.center().y() - m_height / 2;
    for (const QRect& place : m_places) {
        if (place.top() > m_room.bottom()) // a row card: the words go up, clear of its corners
            top = std::max(m_room.top(), m_room.bottom() + 1 - Reach - m_height);
        else if (place.bottom() < m_room.top()) // a pattern: the words go down
            top = std::min(m_room.top() + Reach, m_room.bottom() + 1 - m_height);
    }
    return QRect(m_room.center().x() - width / 2, top, width, m_height);
}

void THintMark::PlaceLinkArea() {
    const bool linked = isVisible() && !m_link.isEmpty() && !TextBox().isEmpty();
    if (linked) {
        m_linkArea->setGeometry(TextBox());
        m_linkArea->raise();
    }
    m_linkArea->setVisible(linked);
}

void THintMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The words first: where the gap between the patterns and the row is narrow, the marks
    // reach into the box's edge and must stay whole.
    if (const QRect box = TextBox(); !box.isEmpty()) {
        p.setFont(TextFont());
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(0, 0, 0, 215));
        p.drawRoundedRect(box, 6, 6);
        p.setPen(Qt::white);
        if (m_link.isEmpty()) {
            p.drawText(box, Qt::AlignCenter, m_text);
        } else {
            // The link in the colour the game's other links have, underlined.
            const QFontMetrics metrics(p.font());
            const QString lead = Joined(m_text, QString()) + QStringLiteral("   ");
            const int left = box.center().x() - metrics.horizontalAdvance(Joined(m_text, m_link)) / 2;
            p.drawText(QRect(left, box.top(), box.width(), box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       lead);
            QFont underlined = p.font();
            underlined.setUnderline(true);
            p.setFont(underlined);
            p.setPen(QColor(0xff, 0xd8, 0x6a));
            p.drawText(QRect(left + metrics.horizontalAdvance(lead), box.top(), box.width(), box.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, m_link);
        }
        p.setBrush(Qt::NoBrush);
    }
    for (const QRect& r : m_places) {
        // A black rim around a white one: it reads on every board colour and every card, for
        // every kind of colour vision. Corner brackets stand out from the keyboard's ring.
        // Reach: 4 for the frame, 5 more for the corners, and half of their 5-pixel lines.
        const QRect frame = r.adjusted(-4, -4, 4, 4);
        p.setPen(QPen(Qt::black, 7));
        p.drawRect(frame);
        p.setPen(QPen(Qt::white, 3));
        p.drawRect(frame);
        const int arm = std::max(8, r.width() / 4);
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::SquareCap));
        const QRect c = frame.adjusted(-5, -5, 5, 5);
        for (const QPoint corner : {c.topLeft(), c.topRight(), c.bottomLeft(), c.bottomRight()}) {
            const int dx = corner.x() == c.left() ? arm : -arm;
            const int dy = corner.y() == c.top() ? arm : -arm;
            p.drawLine(corner, corner + QPoint(dx, 0));
            p.drawLine(corner, corner + QPoint(0, dy));
        }
    }
}

// ---- par and hints -----------------------------------------------------------------------

namespace {
// A deal as its game begins, its first offers evaluated: where the par's search starts.
GameData Opening(const Table& dealt, int level) {
    GameData start;
    ::SetLevel(start, level);
    StartDeal(start, dealt);
    EvaluatePatterns(start);
    return start;
}
} // namespace

TAdvice::TAdvice(const GameData& game, QWidget* parent)
    : QObject(parent), m_game(game), m_mark(new THintMark(parent)) {}

void TAdvice::DealLaid(const Table& dealt, int level, std::int32_t number) {
    m_mark->Clear();
    m_dealt = dealt;
    m_dealtLevel = level;
    m_dealtNumber = number;
    ++m_deal;
    m_hintRunner.Cancel();
}

void TAdvice::GameEnded(int score, int points) {
    m_hintRunner.Cancel();
    m_par.reset();
    m_endScore = score;
    m_endPoints = points;
    const GameData start = Opening(m_dealt, m_dealtLevel);
    const int level = m_dealtLevel;
    const std::int32_t number = m_dealtNumber;
    m_parRunner.Start(start, [this, score, level, number, start](const SolverResult& found) {
        m_par = found.Points;
        m_parFound = found;
        m_parStart = start;
        m_parLevel = level;
        m_parDeal = number;
        if (OnPar) OnPar(found.Points, score);
    });
}

void TAdvice::BestPlayOf(std::int32_t deal, int level,
                         std::function<void(const GameData& start, const SolverResult& found)> done) {
    if (m_par && m_parDeal == deal && m_parLevel == level) {
        m_lineRunner.Cancel();
        done(m_parStart, m_parFound);
        return;
    }
    // The search is the par's own, so the line it finds is the one the par was found with.
    const GameData start = Opening(DealByNumber(deal), level);
    m_lineRunner.Start(start,
                       [start, done = std::move(done)](const SolverResult& found) { done(start, found); });
}

void TAdvice::AskHint() {
    const TGameState state = m_game.GameState;
    if (state != gsNotStarted && state != gsRunning) return;
    if (JudgeEnd(m_game) != EndVerdict::Playing) return;
    const GameData asked = m_game;
    const int deal = m_deal;
    m_hintRunner.Start(
        asked,
        [this, asked, deal](const SolverResult& found) {
            // The board moved on while the solver was thinking: the answer is for another position.
            if (deal != m_deal || m_game.Row != asked.Row || m_game.StackCount != asked.StackCount ||
                m_game.PatternState != asked.PatternState || found.Moves.empty())
                return;
            const TGameState now = m_game.GameState;
            if (now != gsNotStarted && now != gsRunning) return;
            const SolverMove& move = found.Moves.front();
            m_hinted = m_game;
            if (PlacesFor) m_mark->ShowHint(PlacesFor(move), HintText(move, m_game));
            if (OnHint) OnHint(move);
        },
        HintSettings()); // a hint must come at once: the quick search, not the par's
}

void TAdvice::BoardChanged() {
    if (!m_mark->Showing()) return;
    // The next move, a new deal or the end of the game: the hint was for another position.
    if (m_game.Row != m_hinted.Row || m_game.StackCount != m_hinted.StackCount ||
        m_game.PatternState != m_hinted.PatternState || m_game.GameState != m_hinted.GameState ||
        m_game.Level != m_hinted.Level)
        m_mark->Clear();
}

void TAdvice::ShowNote(const QString& text, const QString& link, std::function<void()> onLink) {
    m_hinted = m_game;
    m_mark->OnLink = std::move(onLink);
    m_mark->ShowHint({}, text, link);
}
