#include "application.h"

#include "artwork.h"
#include "programinfo.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Quillora {

void configureApplication(QApplication &app)
{
    // The configuration folder is named after the application.
    QCoreApplication::setApplicationName(Quillora::applicationName);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    // Ties the windows to the installed desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillora.Quillora"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    QApplication::setWindowIcon(Artwork::programIcon());
}

} // namespace Quillora
