/*
 * Serves HTTP on a free local port and logs the bytes that arrive. Each new connection goes to
 * serve(), which gathers data until the request header is complete and then calls answer(). The
 * log covers all connections together, and requestLines() and received(path) search it afterwards.
 * Everything runs through Qt signals, so an event loop must be running for requests to be
 * answered.
 */
#pragma once

// A tiny web server on 127.0.0.1 for the preview tests: it records every request as it came
// and answers a few fixed paths with a picture and a style sheet.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// The picture is encoded once and kept as PNG bytes. No port is given to listen(), so the system
// picks one, and base() is meaningful only when isListening() is true.
class LocalWebServer : public QObject
{
public:
    static constexpr int pictureWidth = 11;   // of the picture served at /foto.png

    LocalWebServer()
    {
        QImage picture(pictureWidth, 3, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
        listening = server.listen(QHostAddress::LocalHost);
    }

    ~LocalWebServer() override
    {
        // The connections go before the record they write to.
        for (QTcpSocket *socket : server.findChildren<QTcpSocket *>()) {
            // Sockets are children of the server, which is declared first and so destroyed last,
            // after pending. Without this cut, deleting an open socket could run the disconnected
            // handler on members already gone.
            socket->disconnect();
            delete socket;
        }
    }

    bool isListening() const { return listening; }
    QByteArray base() const { return "http://127.0.0.1:" + QByteArray::number(server.serverPort()); }

    // Everything received so far, on every connection.
    QByteArray received() const { return all; }
    // The request lines ("GET /path HTTP/1.1") received so far.
    QList<QByteArray> requestLines() const
    {
        QList<QByteArray> lines;
        // Lines end in CR LF: the split takes the LF and trimmed() the CR.
        for (const QByteArray &line : all.split('\n'))
            if (line.startsWith("GET ") || line.startsWith("POST ") || line.startsWith("HEAD "))
                lines << line.trimmed();
        return lines;
    }
    // Matches by prefix: "/foto" is also found by a request for "/foto.png".
    bool received(const QByteArray &path) const
    {
        for (const QByteArray &line : requestLines())
            if (line.split(' ').value(1).startsWith(path))
                return true;
        return false;
    }

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A request may arrive in several pieces, so each socket has its own buffer, created
            // empty on first use.
            QByteArray &request = pending[socket];
            const QByteArray data = socket->readAll();
            all += data;
            request += data;
            // The blank line ends the header; until it is there, wait for more data.
            const qsizetype end = request.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // The second word of the first line: "GET /foto.png HTTP/1.1" gives "/foto.png".
            const QByteArray path = request.left(request.indexOf('\r')).split(' ').value(1);
            // The connection stays open, and the next request on it starts from an empty buffer.
            request.clear();
            answer(socket, path);
        });
        connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            pending.remove(socket);
            // The socket is still emitting its signal here, so it must not be deleted directly.
            socket->deleteLater();
        });
    }

    // A path not listed still gets status 200, with an empty plain text body. The length tells the
    // client where the answer ends, as the connection is not closed, and no-store keeps a cache
    // from swallowing a later request.
    void answer(QTcpSocket *socket, const QByteArray &path)
    {
        QByteArray type = "text/plain";
        QByteArray body;
        if (path == "/foto.png") {
            type = "image/png";
            body = png;
        } else if (path == "/remoto.css") {
            type = "text/css";
            body = "#remoto { color: rgb(4, 5, 6); }";
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: "
                      + QByteArray::number(body.size())
                      + "\r\nCache-Control: no-store\r\n\r\n" + body);
    }

    QTcpServer server;
    bool listening = false;
    QByteArray png;
    QByteArray all;
    QHash<QTcpSocket *, QByteArray> pending;
};
