#pragma once
// The help window's page: a document to read with the keys as with the eyes. A caret walks the
// text (the arrow keys, Page Up and Down, Home and End), H and Shift+H jump to the next and the
// previous heading, Tab and Shift+Tab to the next and the previous link, and Enter follows the
// link under the caret. A screen reader sees a read-only document with a caret, reads the line
// the caret moves to, and hears each heading and link jumped to.

#include <QTextBrowser>

class TNotice;

class THelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit THelpBrowser(QWidget* parent = nullptr);

    // Shows one chapter of an HTML file: from the top heading that holds the anchor topic to
    // the next top heading, with the caret at the anchor. A file that is one chapter shows
    // whole; without the anchor the whole file shows from its top.
    void ShowChapter(const QString& file, const QString& topic);

    // The caret to the next heading (step 1) or the previous one (-1); false when there is none.
    bool JumpToHeading(int step);
    // The caret to an anchor of the page, scrolled to the top of the window.
    bool GoToAnchor(const QString& name);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void FollowLink(const QUrl& url);
    void SayHeadingAtCaret();

    TNotice* m_notice;
};

// Installs the screen reader's view of the help page (once per process).
void InstallHelpAccessibility();
