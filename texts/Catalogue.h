#pragma once
// The language the game speaks, and its texts from the translation catalogues.
//
// Every text is written in the code in English, as the catalogues' source text, and looked up
// in the catalogue of the current language when it is shown; nothing is cached per language.
// The catalogues (translations/zelvano_<tag>.ts) are built into the program. English has one
// too, for its numerus forms ("1 card", "3 cards").
//
// The language is stored as a number ("tongue"): -1 not chosen yet, 0 English, 1 German, and
// the languages added later from 2 on, in the order of LanguageTable, which only ever grows at
// its end. An older version reads every number but 1 as English and writes it back as it was
// read; this one does the same with a number it does not know (99 stays 99).

#include <QObject>
#include <QString>

#include <array>
#include <memory>

struct TLanguageInfo {
    int Code;            // the stored number; never renumbered
    const char* Tag;     // the catalogue's and the help's name: "de", "pt_BR"
    const char* Bcp47;   // "de", "pt-BR"
    const char* OwnName; // in the language itself, as a speaker finds it in a list
};

inline constexpr int English = 0;
inline constexpr int German = 1;
inline constexpr int NotChosen = -1;

// Append only: a player's stored number must always name the same language.
inline constexpr std::array<TLanguageInfo, 14> LanguageTable = {{
    {0, "en", "en", "English"},
    {1, "de", "de", "Deutsch"},
    {2, "fr", "fr", "Français"},
    {3, "es", "es", "Español"},
    {4, "it", "it", "Italiano"},
    {5, "nl", "nl", "Nederlands"},
    {6, "pl", "pl", "Polski"},
    {7, "pt_BR", "pt-BR", "Português (Brasil)"},
    {8, "cs", "cs", "Čeština"},
    {9, "sv", "sv", "Svenska"},
    {10, "ru", "ru", "Русский"},
    {11, "uk", "uk", "Українська"},
    {12, "ja", "ja", "日本語"},
    {13, "zh_CN", "zh-CN", "简体中文"},
}};

// The language of a stored number; English for -1 and for a number no language has.
const TLanguageInfo& LanguageInfo(int code);
// The first of the system's languages (QLocale::system().uiLanguages()) that the game speaks,
// or -1 when it speaks none of them.
int SystemLanguage();

class QTranslator;

// The language the game speaks now. Asked to change, it loads the catalogues and says so;
// whatever shows texts follows Changed.
class TLanguage : public QObject {
    Q_OBJECT
  public:
    static TLanguage& Current();
    ~TLanguage() override;

    // As stored: -1 before a language is chosen; a number no language has is kept as it is.
    int Code() const { return m_code; }
    const TLanguageInfo& Info() const { return LanguageInfo(m_code); }
    bool Chosen() const { return m_code != NotChosen; }
    // Speaks the language of this number from now on.
    void Set(int code);

    // The catalogue in use (none when it could not be loaded: the English texts show).
    const QTranslator* Catalogue() const { return m_catalogue.get(); }

  signals:
    void Changed();

  private:
    TLanguage();
    void Load();

    int m_code = NotChosen;
    int m_loaded = -2;   // the number whose catalogue is in use
    int m_qtLoaded = -2; // and whose Qt catalogue
    std::unique_ptr<QTranslator> m_catalogue;
    std::unique_ptr<QTranslator> m_qt; // Qt's own texts (the name field's menu), once an app runs
};

inline int LanguageCode() {
    return TLanguage::Current().Code();
}
inline void SetLanguage(int code) {
    TLanguage::Current().Set(code);
}
// The store's own lines and the yes key J follow German alone.
inline bool IsGerman() {
    return LanguageCode() == German;
}

// A text of the game in the current language: its context and English source as the code
// writes them (marked with QT_TRANSLATE_NOOP for the catalogues). disambiguation tells apart
// two texts of one source in one context; n picks a numerus form and stands for %n.
QString Tr(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);
