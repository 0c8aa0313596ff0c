/*
 * Passes the executable's path to the form's title rule as UTF-16 and converts the answer back, so
 * the rule works on standard strings.
 */
#include "qt/program/application_title.h"

#include <QCoreApplication>

#include "form/application_title.h"

namespace vorwiderstand {

QString ApplicationTitleFromFileName(const QString& fileName) {
  return QString::fromStdU16String(form::ApplicationTitleFromFileName(fileName.toStdU16String()));
}

QString ApplicationTitle() {
  return ApplicationTitleFromFileName(QCoreApplication::applicationFilePath());
}

}  // namespace vorwiderstand
