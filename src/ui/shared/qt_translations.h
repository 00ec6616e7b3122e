#pragma once

#include "ui/shared/interface_language.h"

class QCoreApplication;

// Loads the translations the language needs into the application, in place of those an earlier
// call loaded. Russian: Qt's own Russian texts (the file and print dialogs, the context menus of
// the text boxes, the buttons of message boxes), whatever the locale, so that a Russian window has
// no English dialog inside it; the program's own texts are Russian as written. English: the
// program's English texts, built into it; Qt's own texts are English as written. Returns false
// when a translation could not be loaded (Qt's translation files are not installed, say), and the
// texts it would have translated stay as written.
bool LoadTranslations(QCoreApplication& application, InterfaceLanguage language);
