#pragma once

#include <QString>
#include <QStringList>

class QApplication;

namespace Quillora {

// Names, the translations of the user interface, the icon, and the address scheme of local
// frames in the previews. Called once, before any window.
void configureApplication(QApplication &app);

// The translation of the program's texts for the desktop's languages, the most wanted first
// (as QLocale::uiLanguages() lists them): "en" when English comes before Italian and before
// the C locale, else empty, for the Italian the program is written in. A language without a
// translation is passed over.
QString translationFor(const QStringList &uiLanguages);

// Replaces the translators installed before with those of the language chosen for
// uiLanguages: the program's English, or Qt's own Italian for its dialogs and buttons; the
// default locale (numbers, dates) follows.
void installTranslations(const QStringList &uiLanguages);

} // namespace Quillora
