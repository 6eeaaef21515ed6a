#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// One running program per user: a later start hands its files to the running one through a
// local socket in the user's runtime folder, and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);

    static QString socketPath();

    // Gives paths (absolute) to the program already running; true once it has taken them. False
    // when none answers, as after it was killed: then this start goes on by itself.
    static bool handOver(const QStringList &paths);

    // Takes later starts' files from now on. A socket left behind by a program that no longer
    // answers is replaced. False when the socket cannot be made (the program still runs).
    bool listen();

Q_SIGNALS:
    // A later start asked for these files (possibly none: it wants the window in front).
    void filesReceived(const QStringList &paths);

private:
    void receive(QLocalSocket *socket);

    QLocalServer *server;
};
