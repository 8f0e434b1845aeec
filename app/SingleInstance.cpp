#include "SingleInstance.h"

#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A handover: this line, the activation token on a line of its own, the URL's
// length in bytes on another, then the URL in UTF-8. The length lets a URL
// hold any character, line breaks included, and the window take it whole.
const QByteArray Magic = "remote-varnello-client handover 1\n";
const QByteArray Acknowledgement = "ok\n";

enum class TOffer { NoWindow, Acknowledged, NoAnswer };

QByteArray Message(const QString &Url, const QByteArray &ActivationToken)
{
    const QByteArray Bytes = Url.toUtf8();
    // A token is printable ASCII; anything else is not passed on.
    QByteArray Token = ActivationToken;
    for (char Byte : Token) {
        if (Byte < 0x21 || Byte > 0x7e) {
            Token.clear();
            break;
        }
    }
    return Magic + Token + '\n' + QByteArray::number(Bytes.size()) + '\n' + Bytes;
}

// Parses a handover; Complete stays false while more bytes may come, and the
// result is false for anything malformed.
bool Parse(const QByteArray &Data, bool &Complete, QString &Url, QByteArray &Token)
{
    Complete = false;
    if (!Magic.startsWith(Data.left(Magic.size())))
        return false;
    const qsizetype TokenEnd = Data.indexOf('\n', Magic.size());
    const qsizetype LengthEnd = TokenEnd < 0 ? -1 : Data.indexOf('\n', TokenEnd + 1);
    if (LengthEnd < 0)
        return Data.size() < 1024; // a header is short
    bool Number = false;
    const QByteArray LengthText = Data.mid(TokenEnd + 1, LengthEnd - TokenEnd - 1);
    const qsizetype Length = LengthText.toLongLong(&Number);
    if (!Number || Length < 0 || Length > TSingleInstance::MaxMessageSize || LengthText.startsWith('+'))
        return false;
    const qsizetype Expected = LengthEnd + 1 + Length;
    if (Data.size() < Expected)
        return true;
    if (Data.size() > Expected)
        return false;
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    Url = Decoder.decode(QByteArrayView(Data).sliced(LengthEnd + 1));
    if (Decoder.hasError())
        return false;
    Token = Data.mid(Magic.size(), TokenEnd - Magic.size());
    Complete = true;
    return true;
}

// Only this user's own programs may hand a URL to the window.
bool SameUser(QLocalSocket &Socket)
{
    ucred Peer{};
    socklen_t Size = sizeof Peer;
    return ::getsockopt(static_cast<int>(Socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &Peer, &Size) == 0
        && Peer.uid == ::geteuid();
}

TOffer Offer(const QString &Path, const QString &Url, const QByteArray &ActivationToken, QString &Error)
{
    QLocalSocket Socket;
    QEventLoop Loop;
    QTimer Timer;
    Timer.setSingleShot(true);
    bool Answered = false;
    bool Refused = false;
    QObject::connect(&Timer, &QTimer::timeout, &Loop, &QEventLoop::quit);
    QObject::connect(&Socket, &QLocalSocket::connected, &Loop,
                     [&] { Socket.write(Message(Url, ActivationToken)); });
    QObject::connect(&Socket, &QLocalSocket::readyRead, &Loop, [&] {
        if (Socket.bytesAvailable() >= Acknowledgement.size()) {
            Answered = Socket.read(Acknowledgement.size()) == Acknowledgement;
            Loop.quit();
        }
    });
    QObject::connect(&Socket, &QLocalSocket::errorOccurred, &Loop, [&](QLocalSocket::LocalSocketError Reason) {
        // Nobody listening there: the socket, if any, was left by a window that
        // has gone.
        if (Socket.state() != QLocalSocket::ConnectedState
            && (Reason == QLocalSocket::ServerNotFoundError || Reason == QLocalSocket::ConnectionRefusedError))
            Refused = true;
        Loop.quit();
    });
    Socket.connectToServer(Path);
    if (!Refused && !Answered) {
        Timer.start(TSingleInstance::AnswerTimeOutMs);
        Loop.exec();
    }
    if (Refused)
        return TOffer::NoWindow;
    if (Answered)
        return TOffer::Acknowledged;
    Error = QStringLiteral("The window already open did not answer within a second (%1).").arg(Path);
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
    const QString Folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (Folder.isEmpty())
        return QString();
    QString Display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (Display.isEmpty()) {
        Display = qEnvironmentVariable("DISPLAY");
        // ":0", ":0.0" and "unix:0" name the same X display: one window for all.
        const qsizetype Colon = Display.lastIndexOf(QLatin1Char(':'));
        const qsizetype Screen = Display.indexOf(QLatin1Char('.'), Colon + 1);
        if (Colon >= 0 && Screen > Colon)
            Display.truncate(Screen);
        if (Display.startsWith(QLatin1String("unix:")))
            Display.remove(0, 4);
    }
    if (Display.isEmpty())
        Display = QStringLiteral("none");
    // A display name may hold a path or a colon; the file name takes neither.
    for (QChar &Character : Display) {
        if (!Character.isLetterOrNumber() && Character != u'.' && Character != u'-')
            Character = u'_';
    }
    return Folder + QStringLiteral("/remote-varnello-client.") + Display + QStringLiteral(".socket");
}

bool TSingleInstance::HandOver(const QString &Path, const QString &Url, const QByteArray &ActivationToken, QString &Error)
{
    return Offer(Path, Url, ActivationToken, Error) == TOffer::Acknowledged;
}

TSingleInstance::TRole TSingleInstance::Start(const QString &Url, const QByteArray &ActivationToken, QString &Error)
{
    const QString Path = SocketPath();
    if (Path.isEmpty())
        return TRole::Standalone;

    // Looking for a window, clearing a socket it left behind and listening
    // are one step: two launches at the same moment must not both listen.
    QLockFile Lock(Path + QStringLiteral(".lock"));
    Lock.setStaleLockTime(5000);
    if (!Lock.tryLock(3 * AnswerTimeOutMs))
        return TRole::Standalone;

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
    if (!Server->listen(Path))
        return TRole::Standalone;
    m_server = std::move(Server);
    return TRole::Primary;
}

void TSingleInstance::Accept()
{
    while (QLocalSocket *Socket = m_server->nextPendingConnection()) {
        connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
        if (!SameUser(*Socket)) {
            Socket->abort();
            Socket->deleteLater();
            continue;
        }
        // A handover takes a moment; a peer that sends nothing is dropped.
        auto *Timer = new QTimer(Socket);
        Timer->setSingleShot(true);
        connect(Timer, &QTimer::timeout, Socket, [Socket] {
            Socket->abort();
            Socket->deleteLater();
        });
        Timer->start(AnswerTimeOutMs);
        connect(Socket, &QLocalSocket::readyRead, this, [this, Socket] { ReadFrom(Socket); });
        ReadFrom(Socket);
    }
}

void TSingleInstance::ReadFrom(QLocalSocket *Socket)
{
    if (Socket->state() != QLocalSocket::ConnectedState)
        return;
    const QByteArray Data = Socket->peek(MaxMessageSize + 1024);
    bool Complete = false;
    QString Url;
    QByteArray Token;
    if (!Parse(Data, Complete, Url, Token)) {
        Socket->abort();
        Socket->deleteLater();
        return;
    }
    if (!Complete)
        return;
    Socket->readAll();
    // Acknowledged before the window acts on it: that may show a box, and the
    // launch that handed the URL over should not wait for the user.
    Socket->write(Acknowledgement);
    Socket->flush();
    Socket->disconnectFromServer();
    if (m_delivering)
        Q_EMIT UrlReceived(Url, Token);
    else
        m_held.append({Url, Token});
}

void TSingleInstance::Deliver()
{
    m_delivering = true;
    const auto Held = std::exchange(m_held, {});
    for (const auto &[Url, Token] : Held)
        Q_EMIT UrlReceived(Url, Token);
}
