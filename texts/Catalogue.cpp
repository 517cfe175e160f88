#include "texts/Catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

const TLanguageInfo& LanguageInfo(int code) {
    for (const TLanguageInfo& l : LanguageTable)
        if (l.Code == code) return l;
    return LanguageTable[English];
}

int SystemLanguage() {
    // "pt-BR", "de-AT", "zh-Hans-CN": the game's own tag first, then the language alone
    // (Austrian German is German; Brazilian Portuguese is the only Portuguese there is here).
    for (QString tag : QLocale::system().uiLanguages()) {
        tag.replace(QLatin1Char('_'), QLatin1Char('-'));
        const QLocale locale(tag);
        for (const TLanguageInfo& l : LanguageTable) {
            const QLocale ours(QString::fromLatin1(l.Bcp47));
            if (ours.language() != locale.language()) continue;
            // Chinese written in traditional characters is not the simplified Chinese we have.
            if (ours.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalChineseScript)
                continue;
            return l.Code;
        }
    }
    return NotChosen;
}

TLanguage& TLanguage::Current() {
    static TLanguage language;
    return language;
}

TLanguage::TLanguage() {
    Load();
}

TLanguage::~TLanguage() = default;

void TLanguage::Set(int code) {
    const int before = LanguageInfo(m_code).Code;
    m_code = code;
    Load();
    // -1 and English speak alike, as do two numbers of one language: only a new language's
    // texts call for the texts to be set again.
    if (LanguageInfo(code).Code != before) emit Changed();
}

void TLanguage::Load() {
    const TLanguageInfo& info = Info();
    const QString tag = QString::fromLatin1(info.Tag);
    if (m_loaded != info.Code) {
        m_loaded = info.Code;
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(QStringLiteral(":/i18n/zelvano_") + tag))
            m_catalogue = std::move(catalogue);
        else
            m_catalogue.reset(); // the English source texts show
    }
    // Qt's own words (the name field's context menu, the standard buttons) in the same language,
    // from the system's Qt catalogues where they are installed. They need a running program.
    if (!QCoreApplication::instance() || m_qtLoaded == info.Code) return;
    m_qtLoaded = info.Code;
    if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
    m_qt.reset();
    auto qt = std::make_unique<QTranslator>();
    if (info.Code != English &&
        qt->load(QStringLiteral("qtbase_") + tag, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
}

QString Tr(const char* context, const char* source, const char* disambiguation, int n) {
    QString text;
    if (const QTranslator* catalogue = TLanguage::Current().Catalogue())
        text = catalogue->translate(context, source, disambiguation, n);
    if (text.isEmpty()) text = QString::fromUtf8(source);
    if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}
