#include "singleinstance.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace {
constexpr int connectTimeout = 2000;
// The running program answers once it has read the request, before it opens anything.
constexpr int answerTimeout = 10000;
constexpr char accepted = 'y';
// More than any list of paths a command line can hold: the rest is not read.
constexpr qint64 requestLimit = 16 * 1024 * 1024;
}

SingleInstance::SingleInstance(QObject *parent) : QObject(parent), server(new QLocalServer(this))
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { receive(socket); });
        }
    });
}

QString SingleInstance::socketPath()
{
    // The runtime folder belongs to the user alone.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/quillora.socket");
}

bool SingleInstance::handOver(const QStringList &paths)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(connectTimeout))
        return false;
    QByteArray request;
    {
        QDataStream packed(&request, QIODevice::WriteOnly);
        packed << paths;
    }
    QDataStream out(&socket);
    out << request;
    if (!socket.waitForBytesWritten(connectTimeout))
        return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(answerTimeout))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == accepted;
}

bool SingleInstance::listen()
{
    const QString path = socketPath();
    if (server->listen(path))
        return true;
    // Someone answers there: that program is the running one.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(connectTimeout))
        return false;
    QLocalServer::removeServer(path);
    return server->listen(path);
}

void SingleInstance::receive(QLocalSocket *socket)
{
    if (socket->bytesAvailable() > requestLimit) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    in.startTransaction();
    QByteArray request;
    in >> request;
    if (!in.commitTransaction())
        return;   // the rest is still on its way
    QStringList paths;
    QDataStream unpacked(request);
    unpacked >> paths;
    socket->putChar(accepted);
    socket->flush();
    socket->disconnectFromServer();
    // Opened from the event loop: a message about a file must not hold up the socket.
    QTimer::singleShot(0, this, [this, paths] { Q_EMIT filesReceived(paths); });
}
