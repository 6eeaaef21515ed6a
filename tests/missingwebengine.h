#pragma once

// While it lives, the web engine's helper program is looked for where there is none, as on a
// machine where it is not installed. Only the program's own check reads it before the engine
// starts, so a test that uses it must not have started the engine through the program yet.

#include <QByteArray>
#include <QString>

class MissingWebEngine
{
public:
    explicit MissingWebEngine(const QString &folder)
        : path(folder + QStringLiteral("/nessun motore/QtWebEngineProcess")),
          saved(qgetenv(variable))
    {
        qputenv(variable, path.toUtf8());
    }
    ~MissingWebEngine()
    {
        if (saved.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, saved);
    }
    MissingWebEngine(const MissingWebEngine &) = delete;
    MissingWebEngine &operator=(const MissingWebEngine &) = delete;

    const QString path;   // where it is looked for

private:
    static constexpr char variable[] = "QTWEBENGINEPROCESS_PATH";
    const QByteArray saved;
};
