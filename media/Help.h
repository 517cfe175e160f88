#pragma once
// The game's help: our own window over the HTML help file in the game's data folder.

#include <QString>

class QTextBrowser;
class QWidget;

// Which help the player reads: the file and the anchor where it begins. The one place that
// chooses: ZLVO1.html holds the German help (from "Das_Spiel") and then the English one (from
// "The_game"); the window shows only the chapter of the anchor.
struct THelpPage {
    QString File;
    QString Topic;
};
THelpPage HelpPageFor(const QString& dataDir, int language);

class THelp {
  public:
    explicit THelp(QWidget* owner);
    ~THelp();
    THelp(const THelp&) = delete;
    THelp& operator=(const THelp&) = delete;

    void SetHelpFile(const QString& path);
    QString HelpFile() const;
    // Closes the help window if this game opened one.
    void Quit();
    // Opens the help window on the chapter of the help file that holds the topic's anchor
    // ("Das_Spiel" or "The_game"), with the caret and the view at the anchor, and gives it the
    // focus. A missing file shows a clear message in the window.
    void ShowTopic(const QString& topic);
    // The page the player's language asks for.
    void Show(const THelpPage& page);
    bool IsOpen() const;
    // The open help window, or null.
    QTextBrowser* Browser() const;

  private:
    struct Impl;
    Impl* m_impl;
};
