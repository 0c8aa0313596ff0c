/*
 * Loads Qt's German translation from a folder and installs it on the running application.
 */
#include "qt/program/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorwiderstand {

QString QtTranslationsFolder() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallGermanQtTexts(const QString& folder) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return false;
  // The application as parent deletes the translator at its own end; after a failed load or
  // install it is deleted below.
  auto* translator = new QTranslator(application);
  if (translator->load(QStringLiteral("qtbase_de"), folder) &&
      QCoreApplication::installTranslator(translator)) {
    return true;
  }
  delete translator;
  return false;
}

}  // namespace vorwiderstand
