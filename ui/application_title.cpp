/*
 * Turns the program's path into a title: folders and extensions go, the first character keeps its
 * case, the rest becomes lower case.
 */
#include "ui/application_title.h"

#include <QCoreApplication>
#include <algorithm>

namespace vorwiderstand {

QString ApplicationTitleFromFileName(const QString& fileName) {
  constexpr qsizetype kMaxFileName = 255;
  const QString read = fileName.left(kMaxFileName);
  // With no separator both searches give -1, so the name starts at 0.
  const qsizetype separator =
      std::max(read.lastIndexOf(QLatin1Char('/')), read.lastIndexOf(QLatin1Char('\\')));
  QString title = read.mid(separator + 1);
  // The first dot ends the title: "/opt/LED.v2.exe" gives "Led", ".exe" an empty one.
  const qsizetype dot = title.indexOf(QLatin1Char('.'));
  if (dot >= 0) title.truncate(dot);
  if (title.isEmpty()) return title;
  const qsizetype first = title.at(0).isHighSurrogate() ? 2 : 1;  // one whole character
  return title.left(first) + title.mid(first).toLower();
}

QString ApplicationTitle() {
  return ApplicationTitleFromFileName(QCoreApplication::applicationFilePath());
}

}  // namespace vorwiderstand
