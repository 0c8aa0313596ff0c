#pragma once

#include <QString>

namespace vorwiderstand {

// The folder of Qt's own translations on this system.
QString QtTranslationsFolder();

// Puts the texts that Qt itself supplies (the fields' and the scroll bars' context menus, the
// names of keys in them, ...) into German, whatever the system's locale: the window is German
// by design. Reads Qt's German translation from `folder`; where it is missing or unreadable
// (a build on another system), Qt's English texts stay and nothing is said. Needs the
// application object, which keeps the translation for its life; call it before the window is
// built. Returns whether the translation is in force.
bool InstallGermanQtTexts(const QString& folder = QtTranslationsFolder());

}  // namespace vorwiderstand
