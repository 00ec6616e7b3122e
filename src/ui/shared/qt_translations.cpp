#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The name the translators of this file go by among the application's children.
constexpr char kTranslatorName[] = "velmor1-translator";

// Installs the catalogue from the folder; a translator lives as long as the application, whose
// child it is, or until the next call takes it away.
bool Install(QCoreApplication& application, const QString& catalogue, const QString& folder) {
  auto* translator = new QTranslator(&application);
  translator->setObjectName(QLatin1String(kTranslatorName));
  if (!translator->load(catalogue, folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace

bool LoadTranslations(QCoreApplication& application, InterfaceLanguage language) {
  // A translator removes itself from the application when it is deleted.
  for (QTranslator* earlier : application.findChildren<QTranslator*>(QLatin1String(kTranslatorName),
                                                                     Qt::FindDirectChildrenOnly)) {
    delete earlier;
  }
  switch (language) {
    case InterfaceLanguage::Russian:
      return Install(application, QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    case InterfaceLanguage::English:
      return Install(application, QStringLiteral("velmor1_en"), QStringLiteral(":/i18n"));
  }
  return false;
}
