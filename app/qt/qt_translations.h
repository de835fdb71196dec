#ifndef TETRAEDER_APP_QT_QT_TRANSLATIONS_H
#define TETRAEDER_APP_QT_QT_TRANSLATIONS_H

#include <QLocale>

namespace tetraeder {

// Qt's own texts (the fields' context menus) in the language of `locale`:
// installs Qt's translation catalogue for it from Qt's translations folder
// on the running application. The window's texts, "&Close" and the error
// dialog's texts are the program's own and stay as they are; the window
// stays left to right whatever the language. Returns whether a catalogue
// was installed; without one Qt's texts stay English.
bool InstallQtTranslations(const QLocale& locale);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_QT_TRANSLATIONS_H
