#include "singleinstance.h"

#include "commandline.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

namespace {
constexpr int connectTimeout = 2000;
// The running program answers once it has read the request, before it opens anything.
constexpr int answerTimeout = 10000;
constexpr char accepted = 'y';
// The request is a byte array (its length, then its bytes) holding a list of names (their
// count, then each name's length in bytes and its UTF-16). None longer than the longest list
// of the longest names is read.
constexpr qint64 requestLimit = 4 + Quillora::maxFileNames * (4 + 2 * Quillora::maxFileNameLength);
constexpr quint32 nullLength = 0xFFFFFFFF;

// The names of a request: a name too long is skipped, and so is every name after the first
// maxFileNames, each time with a note. The count is not trusted: the names end where the
// request does.
QStringList namesIn(const QByteArray &request)
{
    QDataStream in(request);
    quint32 count = 0;
    in >> count;
    QStringList names;
    for (quint32 i = 0; i < count; ++i) {
        quint32 bytes = 0;
        in >> bytes;
        if (in.status() != QDataStream::Ok || (bytes != nullLength && bytes > request.size() - in.device()->pos())) {
            qWarning("%s", qUtf8Printable(QCoreApplication::translate(
                               "SingleInstance", "quillora: richiesta di un secondo avvio incompleta: %1 nomi "
                                                 "annunciati, %2 letti").arg(count).arg(names.size())));
            break;
        }
        if (bytes == nullLength)
            continue;
        if (bytes / 2 > Quillora::maxFileNameLength) {
            Quillora::noteNameTooLong(bytes / 2, Quillora::NamesFrom::SecondStart);
            in.skipRawData(int(bytes));
            continue;
        }
        if (names.size() == Quillora::maxFileNames) {
            Quillora::noteTooManyNames(count, Quillora::NamesFrom::SecondStart);
            break;
        }
        const QByteArray utf16 = request.sliced(in.device()->pos(), bytes);
        in.skipRawData(int(bytes));
        names << QStringDecoder(QStringDecoder::Utf16BE).decode(utf16);
    }
    return names;
}
} // namespace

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
    // Only once the whole request is there is it read, and one said to be longer than any
    // request can be is not waited for.
    if (socket->bytesAvailable() < 4)
        return;
    const QByteArray head = socket->peek(4);
    quint32 length = qFromBigEndian<quint32>(head.constData());
    if (length == nullLength)
        length = 0;
    if (length > requestLimit) {
        qWarning("%s", qUtf8Printable(tr("quillora: una richiesta di %1 byte da un secondo avvio è stata ignorata "
                                         "(al massimo %2)").arg(length).arg(requestLimit)));
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < 4 + qint64(length))
        return;   // the rest is still on its way
    socket->skip(4);
    const QStringList paths = namesIn(socket->read(length));
    socket->putChar(accepted);
    socket->flush();
    socket->disconnectFromServer();
    // Opened from the event loop: a message about a file must not hold up the socket.
    QTimer::singleShot(0, this, [this, paths] { Q_EMIT filesReceived(paths); });
}
