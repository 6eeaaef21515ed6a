/*
 * Runs Xvfb for the object's lifetime: the constructor waits for its display number, which
 * environment() passes to child programs.
 */
#include "virtualscreen.h"

VirtualScreen::VirtualScreen()
{
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server writes the number of the display it chose to the descriptor given.
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1920x1080x24"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // "99" gives ":99"; after a timeout the name stays empty, so started() is false.
    if (server.waitForReadyRead(20000))
        display = u':' + QString::fromLatin1(server.readLine().trimmed());
}

VirtualScreen::~VirtualScreen()
{
    // Destroying a running QProcess kills it, so the server first gets five seconds to exit.
    server.terminate();
    server.waitForFinished(5000);
}

QProcessEnvironment VirtualScreen::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both override inherited values, such as a desktop session's own display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}
