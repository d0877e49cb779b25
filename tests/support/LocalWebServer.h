#pragma once

// A small web server on 127.0.0.1 for the tests: answers every GET with a
// short page and remembers the paths asked for.

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class TLocalWebServer : public QTcpServer
{
  public:
    TLocalWebServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                Serve(socket);
        });
    }

    QString Address(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    // The paths and queries asked for, in order of arrival. A browser asks
    // for more than the page (its favicon), and a request of an earlier
    // browser may arrive late: check for the request you mean with
    // WasRequested, and give each test an address of its own.
    QStringList Requested;

    bool WasRequested(const QString &pathAndQuery) const
    {
        return Requested.contains(pathAndQuery);
    }

  private:
    void Serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            Received[socket] += socket->readAll();
            const QByteArray &request = Received[socket];
            if (!request.contains("\r\n\r\n"))
                return;
            const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
            Requested << QString::fromLatin1(words.value(1));
            Received.remove(socket);
            const QByteArray body = "<!doctype html><title>Register</title>"
                                    "<body style='margin:0;height:100vh'><h1>Register</h1></body>";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                          "Content-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

    QHash<QTcpSocket *, QByteArray> Received;
};
