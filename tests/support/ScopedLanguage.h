#pragma once
// Speaks a language for the rest of a scope and the one before after it, also when a failed
// assertion leaves the test early: the next test must not start in this one's language.

#include "texts/Catalogue.h"

class TScopedLanguage {
  public:
    TScopedLanguage() : m_old(LanguageCode()) {}
    explicit TScopedLanguage(int code) : m_old(LanguageCode()) { SetLanguage(code); }
    ~TScopedLanguage() { SetLanguage(m_old); }
    TScopedLanguage(const TScopedLanguage&) = delete;
    TScopedLanguage& operator=(const TScopedLanguage&) = delete;

  private:
    int m_old;
};
