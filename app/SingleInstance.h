#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <QList>

#include <memory>
#include <utility>

class QLocalServer;
class QLocalSocket;

// One window per user and display. The first launch listens on a socket file
// in the user's private runtime folder; a later launch connects there, hands
// over its URL and the desktop's activation token, and waits for the window to
// acknowledge before it exits.
//
// The socket is a file, never in the abstract namespace, which anyone on the
// machine could connect to: the folder and the file are the user's own, and
// the window also checks the peer's user id before it reads a byte.
class TSingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class TRole {
        Primary,    // this launch opens the window and listens
        HandedOver, // the window already open took the URL
        Failed,     // a window is open but did not acknowledge; see Error
        Standalone, // no private runtime folder: a window without a channel
    };

    // A message larger than this is no handover; a URL longer than any frame
    // can carry fails when sent anyway.
    static constexpr int MaxMessageSize = 256 * 1024;
    // How long either side waits for the other.
    static constexpr int AnswerTimeOutMs = 1000;

    explicit TSingleInstance(QObject *Parent = nullptr);
    ~TSingleInstance() override;

    // The socket's path for this user and display; empty where Qt knows no
    // runtime folder that belongs to this user.
    static QString SocketPath();

    // Becomes the one window of this user and display, or hands Url to the
    // window that already is. Waits in an event loop, at most about a second.
    TRole Start(const QString &Url, const QByteArray &ActivationToken, QString &Error);

    // Handovers are held from Start until this is called, and then passed on
    // in the order they came: the window may not exist yet when the first
    // arrives (a box shown while it is created runs the event loop).
    void Deliver();

    // Sends a handover to the socket at Path: true once acknowledged.
    static bool HandOver(const QString &Path, const QString &Url, const QByteArray &ActivationToken, QString &Error);

Q_SIGNALS:
    // A later launch handed over a URL (empty when it had none); from Deliver on.
    void UrlReceived(const QString &Url, const QByteArray &ActivationToken);

private:
    void Accept();
    void ReadFrom(QLocalSocket *Socket);

    std::unique_ptr<QLocalServer> m_server;
    bool m_delivering = false;
    QList<std::pair<QString, QByteArray>> m_held;
};
