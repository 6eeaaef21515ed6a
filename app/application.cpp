#include "application.h"

#include "artwork.h"
#include "programinfo.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace Quillora {

namespace {

// The translators this file installs, told apart from any other by their name.
constexpr QLatin1StringView translatorName{"quilloraTranslator"};

// The first of uiLanguages that decides: Italian and C stop the search with no translation.
std::optional<QLocale> englishLocaleFor(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            return locale;
        if (locale.language() == QLocale::Italian || locale.language() == QLocale::C)
            break;
    }
    return std::nullopt;
}

void install(QTranslator *translator)
{
    translator->setObjectName(translatorName);
    QCoreApplication::installTranslator(translator);
}

} // namespace

QString translationFor(const QStringList &uiLanguages)
{
    return englishLocaleFor(uiLanguages) ? QStringLiteral("en") : QString();
}

void installTranslations(const QStringList &uiLanguages)
{
    QCoreApplication *app = QCoreApplication::instance();
    for (QTranslator *old : app->findChildren<QTranslator *>(translatorName, Qt::FindDirectChildrenOnly))
        delete old;   // which also uninstalls it

    if (const std::optional<QLocale> english = englishLocaleFor(uiLanguages)) {
        QLocale::setDefault(*english);
        auto *translator = new QTranslator(app);
        if (translator->load(QStringLiteral(":/i18n/quillora_en.qm")))
            install(translator);
        else
            delete translator;
        return;
    }
    // Qt's own texts are English: in an Italian program its dialogs and buttons need Qt's
    // Italian translation.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto *translator = new QTranslator(app);
    if (translator->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(translator);
    else
        delete translator;
}

void configureApplication(QApplication &app)
{
    // The configuration folder is named after the application.
    QCoreApplication::setApplicationName(Quillora::applicationName);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    // Ties the windows to the installed desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillora.Quillora"));
    installTranslations(QLocale::system().uiLanguages());
    app.setWindowIcon(Artwork::programIcon());
}

} // namespace Quillora
