#include "webenginemodule.h"

#include "webview.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QOpenGLContext>

// The context the web engine shares its pictures with the widgets through. The engine's
// library makes one while the application starts when it is linked into the program; loaded
// later, it needs one made before it loads, and fails without.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

using CreateView = WebView *(*)(QWidget *);

void ensureShareContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

// The module's entry point, loaded once; null, with why set, when it cannot be loaded.
CreateView entryPoint(QString &why)
{
    static QString failure;
    static const CreateView create = []() -> CreateView {
        const QString folder = QCoreApplication::applicationDirPath();
        QStringList tried;
        const QStringList candidates{folder + QStringLiteral("/lib/quillora/"),
                                     folder + QStringLiteral("/../lib/quillora/")};
        for (const QString &candidate : candidates) {
            const QString path = QFileInfo(candidate + QLatin1StringView(WebEngineModule::fileName)).absoluteFilePath();
            tried << path;
            if (!QFileInfo(path).isFile())
                continue;
            ensureShareContext();
            QLibrary module(path);
            if (auto entry = reinterpret_cast<CreateView>(module.resolve("quilloraCreateWebView")))
                return entry;   // the module stays loaded for the rest of the run
            failure = QCoreApplication::translate("WebEngineModule", "il modulo del motore web non si carica (%1).")
                          .arg(module.errorString());
            return nullptr;
        }
        failure = QCoreApplication::translate("WebEngineModule", "il modulo del motore web non è installato (%1).")
                      .arg(tried.join(QStringLiteral(", ")));
        return nullptr;
    }();
    why = failure;
    return create;
}

} // namespace

WebView *WebEngineModule::createView(QWidget *parent, QString &problem)
{
    if (const auto why = engineProblem()) {
        problem = *why;
        return nullptr;
    }
    const CreateView create = entryPoint(problem);
    return create ? create(parent) : nullptr;
}

std::optional<QString> WebEngineModule::engineProblem()
{
    // Where the web engine looks for its helper program, in its order.
    const QString helper = QStringLiteral("QtWebEngineProcess");
    const QString named = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    const QStringList candidates =
        named.isEmpty() ? QStringList{QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u'/' + helper,
                                      QCoreApplication::applicationDirPath() + u'/' + helper}
                        : QStringList{named};
    for (const QString &path : candidates) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return std::nullopt;
    }
    return QCoreApplication::translate("WebEngineModule", "il programma %1 del motore web non è installato (%2).")
        .arg(helper, candidates.first());
}

QString WebEngineModule::unavailableMessage(const QString &reason)
{
    return QCoreApplication::translate("WebEngineModule", "Anteprima non disponibile:\n%1").arg(reason);
}
