#pragma once

class QCoreApplication;

// The language the program's windows speak. Its own texts are Russian; Qt's own (the file and
// print dialogs, the context menus of the text boxes, the buttons of message boxes) follow it.
enum class InterfaceLanguage { Russian };

// Loads Qt's own translations into the language, whatever the locale: a Russian window has no
// English dialog inside it. Returns false when Qt's translation files are not installed (the
// dialogs then stay in English).
bool LoadQtTranslations(QCoreApplication& application, InterfaceLanguage language);
