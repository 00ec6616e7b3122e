/*
 * Looks up the file name of Qt's own catalogue for a language and installs that catalogue in the
 * application.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString QtCatalogue(InterfaceLanguage language) {
  switch (language) {
    case InterfaceLanguage::Russian:
      return QStringLiteral("qtbase_ru");
  }
  return QString();
}

}  // namespace

bool LoadQtTranslations(QCoreApplication& application, InterfaceLanguage language) {
  // Lives as long as the application, whose child it is.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QtCatalogue(language),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The application owns the translator, so without this a failed load would keep a useless one
    // until exit.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
