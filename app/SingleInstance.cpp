#include "SingleInstance.h"

#include "DisplayName.h"
#include "HandoverMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <memory>

namespace {

enum class TOffer { NoWindow, Acknowledged, NoAnswer };

// Only this user's own programs may hand a URL to the window.
bool SameUser(QLocalSocket &Socket)
{
    ucred Peer{};
    socklen_t Size = sizeof Peer;
    return ::getsockopt(static_cast<int>(Socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &Peer, &Size) == 0
        && Peer.uid == ::geteuid();
}

// Whether the launch's "taken" waits to be read, whole, in Qt's buffer and the
// kernel's together; nothing is taken from either.
bool TakenWaiting(QLocalSocket &Socket)
{
    QByteArray Data = Socket.peek(HandoverTaken.size());
    const qsizetype Missing = HandoverTaken.size() - Data.size();
    if (Missing > 0) {
        QByteArray Rest(Missing, Qt::Uninitialized);
        const ssize_t Got = ::recv(
            static_cast<int>(Socket.socketDescriptor()), Rest.data(), size_t(Missing), MSG_PEEK | MSG_DONTWAIT);
        if (Got > 0)
            Data += Rest.left(Got);
    }
    return Data == HandoverTaken;
}

// Whether Path fits a socket address, its terminating zero included.
bool FitsSocketAddress(const QString &Path)
{
    return size_t(QFile::encodeName(Path).size()) < sizeof(sockaddr_un::sun_path);
}

QString RuntimeFolder()
{
    // A relative folder would be made under wherever the launch was started,
    // another channel each time. The program drops such a variable before Qt
    // starts (see StartApplication), so that Qt falls back to a folder of its
    // own; here it names no folder at all.
    const QString Variable = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!Variable.isEmpty() && QDir::isRelativePath(Variable))
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

TOffer Offer(const QString &Path, const QString &Url, const QByteArray &ActivationToken, QString &Error)
{
    const QByteArray Handover =
        THandoverMessage{THandoverMessage::TVersion::AwaitsTaken, ActivationToken, Url}.Encode();
    QLocalSocket Socket;
    QEventLoop Loop;
    QTimer Timer;
    Timer.setSingleShot(true);
    bool Answered = false;  // the window said "ok"
    bool Confirmed = false; // and "taken" went out whole while it was there
    bool Refused = false;
    QObject::connect(&Timer, &QTimer::timeout, &Loop, &QEventLoop::quit);
    QObject::connect(&Socket, &QLocalSocket::connected, &Loop, [&] { Socket.write(Handover); });
    QObject::connect(&Socket, &QLocalSocket::readyRead, &Loop, [&] {
        if (Answered || Socket.bytesAvailable() < HandoverAcknowledgement.size())
            return;
        if (Socket.read(HandoverAcknowledgement.size()) != HandoverAcknowledgement) {
            Loop.quit();
            return;
        }
        Answered = true;
        // A window that has closed meanwhile (it gave up waiting for this
        // launch, or was closed) fails the write, or has already been seen to
        // close: it dropped the URL.
        Confirmed = Socket.state() == QLocalSocket::ConnectedState
            && Socket.write(HandoverTaken) == HandoverTaken.size() && Socket.flush()
            && Socket.state() == QLocalSocket::ConnectedState && Socket.bytesToWrite() == 0;
        if (!Confirmed) {
            Loop.quit();
            return;
        }
        // The window closes once it has read "taken"; until then, or for the
        // answer time at most, the launch stays.
        Timer.start(TSingleInstance::AnswerTimeOutMs);
    });
    QObject::connect(&Socket, &QLocalSocket::disconnected, &Loop, &QEventLoop::quit);
    QObject::connect(&Socket, &QLocalSocket::errorOccurred, &Loop, [&](QLocalSocket::LocalSocketError Reason) {
        // Nobody listening there: the socket, if any, was left by a window that
        // has gone.
        if (Socket.state() != QLocalSocket::ConnectedState
            && (Reason == QLocalSocket::ServerNotFoundError || Reason == QLocalSocket::ConnectionRefusedError))
            Refused = true;
        Loop.quit();
    });
    Socket.connectToServer(Path);
    if (!Refused && Socket.state() != QLocalSocket::UnconnectedState) {
        Timer.start(TSingleInstance::AnswerTimeOutMs);
        Loop.exec();
    }
    if (Refused)
        return TOffer::NoWindow;
    if (Confirmed)
        return TOffer::Acknowledged;
    if (Answered) {
        //: %1 is the path of the socket the window listens on.
        Error = QCoreApplication::translate("SingleInstance",
            "The window already open closed the connection before it took the URL, which was not handed over (%1).")
                    .arg(Path);
        return TOffer::NoAnswer;
    }
    //: %1 is the path of the socket the window listens on.
    Error = QCoreApplication::translate(
        "SingleInstance", "The window already open did not answer within a second (%1).")
                .arg(Path);
    return TOffer::NoAnswer;
}

} // namespace

TSingleInstance::TSingleInstance(QObject *Parent)
    : QObject(Parent)
{
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::SocketPath()
{
    const QString Folder = RuntimeFolder();
    if (Folder.isEmpty())
        return QString();
    const QString Display = DisplayName(qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY"),
        qEnvironmentVariable("XDG_RUNTIME_DIR"));
    return Folder + QStringLiteral("/remote-varnello-client.") + Display + QStringLiteral(".socket");
}

bool TSingleInstance::HandOver(
    const QString &Path, const QString &Url, const QByteArray &ActivationToken, QString &Error)
{
    return Offer(Path, Url, ActivationToken, Error) == TOffer::Acknowledged;
}

TSingleInstance::TRole TSingleInstance::Start(const QString &Url, const QByteArray &ActivationToken, QString &Error)
{
    const QString Path = SocketPath();
    if (Path.isEmpty()) {
        Error = QCoreApplication::translate(
            "SingleInstance", "no runtime folder of this user's own was found (XDG_RUNTIME_DIR).");
        return TRole::Standalone;
    }
    // Too long a path would be cut short, or refused, by the socket calls.
    if (!FitsSocketAddress(Path)) {
        //: %1 is a path, %2 a number of bytes.
        Error = QCoreApplication::translate(
            "SingleInstance", "the socket path %1 is longer than the %2 bytes a socket address holds.")
                    .arg(Path, QString::number(sizeof(sockaddr_un::sun_path) - 1));
        return TRole::Standalone;
    }

    // Looking for a window, clearing a socket it left behind and listening
    // are one step: two launches at the same moment must not both listen.
    QLockFile Lock(Path + QStringLiteral(".lock"));
    Lock.setStaleLockTime(5000);
    if (!Lock.tryLock(3 * AnswerTimeOutMs)) {
        //: %1 is the path of a lock file.
        Error = QCoreApplication::translate("SingleInstance", "the lock %1 could not be taken.").arg(Lock.fileName());
        return TRole::Standalone;
    }

    switch (Offer(Path, Url, ActivationToken, Error)) {
    case TOffer::Acknowledged:
        return TRole::HandedOver;
    case TOffer::NoAnswer:
        // It is there but busy or hung: never remove a socket that answers.
        return TRole::Failed;
    case TOffer::NoWindow:
        break;
    }

    QLocalServer::removeServer(Path);
    auto Server = std::make_unique<QLocalServer>();
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(Server.get(), &QLocalServer::newConnection, this, &TSingleInstance::Accept);
    if (!Server->listen(Path)) {
        //: %1 is the path of a socket, %2 the system's reason.
        Error =
            QCoreApplication::translate("SingleInstance", "cannot listen on %1: %2").arg(Path, Server->errorString());
        return TRole::Standalone;
    }
    m_server = std::move(Server);
    return TRole::Primary;
}

// One connection's handover as the window reads it.
struct TSingleInstance::THandover
{
    bool Answered = false; // "ok" went out; "taken" is awaited
    bool Done = false;     // acted on or dropped: nothing more is read
    THandoverMessage Message;
};

void TSingleInstance::Accept()
{
    while (QLocalSocket *Socket = m_server->nextPendingConnection()) {
        connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
        if (!SameUser(*Socket)) {
            Socket->abort();
            Socket->deleteLater();
            continue;
        }
        auto Handover = std::make_shared<THandover>();
        // A handover takes a moment, and so does "taken" after "ok": a peer
        // that is silent longer is dropped, and so is its URL.
        auto *Timer = new QTimer(Socket);
        Timer->setSingleShot(true);
        connect(Timer, &QTimer::timeout, Socket, [this, Socket, Handover] {
            if (Handover->Done)
                return;
            // "taken" may have come as the time ran out, not yet read: the
            // launch that wrote it reports the URL handed over.
            if (Handover->Answered && TakenWaiting(*Socket)) {
                Taken(*Socket, *Handover);
                return;
            }
            Handover->Done = true;
            Socket->abort();
            Socket->deleteLater();
        });
        Timer->start(AnswerTimeOutMs);
        connect(Socket, &QLocalSocket::readyRead, this,
            [this, Socket, Timer, Handover] { ReadFrom(*Socket, *Timer, *Handover); });
        ReadFrom(*Socket, *Timer, *Handover);
    }
}

void TSingleInstance::ReadFrom(QLocalSocket &Socket, QTimer &Timer, THandover &Handover)
{
    if (Handover.Done)
        return;
    const auto Drop = [&] {
        Handover.Done = true;
        Socket.abort();
        Socket.deleteLater();
    };
    if (!Handover.Answered) {
        // A peer that closed before its answer gave up: nothing it sent counts.
        if (Socket.state() != QLocalSocket::ConnectedState)
            return;
        const QByteArray Data = Socket.peek(THandoverMessage::MaxUrlSize + THandoverMessage::MaxHeaderSize);
        switch (THandoverMessage::Parse(Data, Handover.Message)) {
        case THandoverMessage::TRead::Malformed:
            Drop();
            return;
        case THandoverMessage::TRead::Incomplete:
            return;
        case THandoverMessage::TRead::Complete:
            break;
        }
        Socket.readAll();
        Handover.Answered = true;
        // Answered before the window acts on it: that may show a box, and the
        // launch that handed the URL over should not wait for the user.
        Socket.write(HandoverAcknowledgement);
        Socket.flush();
        if (Handover.Message.Version == THandoverMessage::TVersion::ActedOnAtOnce) {
            Handover.Done = true;
            Socket.disconnectFromServer();
            Act(Handover.Message.Url, Handover.Message.Token);
            return;
        }
        Timer.start(AnswerTimeOutMs);
    }
    switch (ReadHandoverWord(Socket.peek(HandoverTaken.size()), HandoverTaken)) {
    case THandoverMessage::TRead::Malformed:
        Drop();
        return;
    case THandoverMessage::TRead::Incomplete:
        return;
    case THandoverMessage::TRead::Complete:
        break;
    }
    Timer.stop();
    Taken(Socket, Handover);
}

void TSingleInstance::Taken(QLocalSocket &Socket, THandover &Handover)
{
    Handover.Done = true;
    if (m_delivering && !Handover.Message.Token.isEmpty())
        Q_EMIT Activating(Handover.Message.Token);
    // Closed first: the launch exits as soon as it sees that, not after
    // whatever the window does with the URL. Nothing more is read.
    Socket.abort();
    Socket.deleteLater();
    Act(Handover.Message.Url, Handover.Message.Token);
}

void TSingleInstance::Act(const QString &Url, const QByteArray &ActivationToken)
{
    if (m_delivering)
        Q_EMIT UrlReceived(Url, ActivationToken);
    else
        m_held.append({Url, ActivationToken});
}

void TSingleInstance::Deliver()
{
    m_delivering = true;
    const auto Held = std::exchange(m_held, {});
    for (const auto &[Url, Token] : Held)
        Q_EMIT UrlReceived(Url, Token);
}
