#pragma once

#include <QCoreApplication>

#include "ui/shared/qt_translations.h"

// Speaks the language given while it lives, as the program does when started in it, and Russian
// again after: windows made meanwhile take their texts in that language.
class ScopedInterfaceLanguage {
 public:
  explicit ScopedInterfaceLanguage(InterfaceLanguage language)
      : loaded_(LoadTranslations(*QCoreApplication::instance(), language)) {}
  ~ScopedInterfaceLanguage() {
    LoadTranslations(*QCoreApplication::instance(), InterfaceLanguage::Russian);
  }
  ScopedInterfaceLanguage(const ScopedInterfaceLanguage&) = delete;
  ScopedInterfaceLanguage& operator=(const ScopedInterfaceLanguage&) = delete;

  bool Loaded() const { return loaded_; }

 private:
  bool loaded_;
};
