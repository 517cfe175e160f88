#pragma once
// The game's help: our own window over the HTML help file in the game's data folder.

#include <QString>

struct TLanguageInfo;
class QTextBrowser;
class QWidget;

// The help's file and topic for a language: German and English share ZLVO1.html (its topics
// "Das_Spiel" and "The_game"), where the window shows only the chapter of the topic's anchor;
// another language has ZLVO1_<tag>.html beside it, or else opens the English help. The one
// place that chooses.
inline constexpr const char* HelpFileName = "ZLVO1.html";
struct THelpPage {
    QString File;
    QString Topic;
};
THelpPage HelpPageFor(const QString& dataDir, const TLanguageInfo& language);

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
