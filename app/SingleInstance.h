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
class QTimer;

// One window per user and display. The first launch listens on a socket file
// in the user's private runtime folder; a later launch connects there and
// hands over its URL and the desktop's activation token in three steps (their
// bytes are HandoverMessage.h's):
//
//   1. The launch sends the handover (version 2).
//   2. The window answers "ok" and keeps the URL aside, acting on nothing yet.
//   3. The launch answers "taken" and exits 0; the window acts on the URL only
//      now. Should "taken" not come within the answer time (the launch gave up
//      and exited 1 while the window was stopped or busy, say), the window
//      drops the URL: a launch that reported failure never has its URL taken.
//      The other way round, a launch whose "taken" cannot be written, or that
//      sees the window close before it could write it (the launch was stopped
//      past the answer time, or the window closed), has not handed the URL
//      over: it says so and exits 1.
//
// After "taken" the window closes the connection, and the launch waits for
// that (within the answer time) before it exits. A version-1 handover, from a
// launch of an older version still running after an upgrade, is answered "ok"
// and acted on at once, as that version expects.
//
// The socket is a file, never in the abstract namespace, which anyone on the
// machine could connect to: the folder and the file are the user's own, and
// the window also checks the peer's user id before it reads a byte. Where no
// socket can be offered (no private runtime folder, a path too long for a
// socket address, a lock or a listen that fails), the window opens without
// one; Start says why.
//
// A socket file of its own rather than a name on the session bus (QtDBus): a
// launch must find the window where no session bus runs (a bare X session, a
// terminal over ssh); the window is one per display, while one bus is often
// shared by all of a user's displays; and the peer's user is checked on the
// socket itself, by SO_PEERCRED, not left to the bus's policy.
class TSingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class TRole {
        Primary,    // this launch opens the window and listens
        HandedOver, // the window already open took the URL
        Failed,     // a window is open but did not acknowledge; see Error
        Standalone, // a window without a channel for later launches; Error says why
    };

    // How long either side waits for the other.
    static constexpr int AnswerTimeOutMs = 1000;

    explicit TSingleInstance(QObject *Parent = nullptr);
    ~TSingleInstance() override;

    // The socket's path for this user and display; empty where no runtime
    // folder that belongs to this user is found, or XDG_RUNTIME_DIR is
    // relative (it would name another folder wherever a launch starts).
    static QString SocketPath();

    // Becomes the one window of this user and display, or hands Url to the
    // window that already is. Waits in an event loop, at most about two
    // seconds (the window's answer, then its close after "taken").
    TRole Start(const QString &Url, const QByteArray &ActivationToken, QString &Error);

    // Handovers are held from Start until this is called, and then passed on
    // in the order they came: the window may not exist yet when the first
    // arrives (a box shown while it is created runs the event loop).
    void Deliver();

    // Sends a handover to the socket at Path: true once the window answered
    // "ok" and was told "taken".
    static bool HandOver(const QString &Path, const QString &Url, const QByteArray &ActivationToken, QString &Error);

Q_SIGNALS:
    // A later launch handed over a URL (empty when it had none); from Deliver on.
    void UrlReceived(const QString &Url, const QByteArray &ActivationToken);
    // A later launch with a token said "taken": emitted before the window
    // closes the connection, so that the window comes to the front for that
    // launch before the launch, seeing the close, ends its startup sequence.
    // From Deliver on, and followed by UrlReceived.
    void Activating(const QByteArray &ActivationToken);

private:
    struct THandover;

    void Accept();
    void ReadFrom(QLocalSocket &Socket, QTimer &Timer, THandover &Handover);
    // The launch said "taken": the handover is acted on, and the connection closed.
    void Taken(QLocalSocket &Socket, THandover &Handover);
    void Act(const QString &Url, const QByteArray &ActivationToken);

    std::unique_ptr<QLocalServer> m_server;
    bool m_delivering = false;
    QList<std::pair<QString, QByteArray>> m_held;
};
