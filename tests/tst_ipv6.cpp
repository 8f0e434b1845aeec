// IPv6: an address written out is used as it stands, and a name with no IPv4
// address is reached over IPv6. The service answers on [::1] from this thread:
// the client's waits run the event loop that serves it.
#include "FakeResolver.h"
#include "MsgClient.h"
#include "TestHome.h"
#include "UMain_Form.h"

#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cerrno>
#include <memory>

namespace {

const QByteArray Reply16 = "QUEUED #00000006";

// Answers every request of two frames (four-digit lengths) with Reply16.
class TService6 : public QObject
{
public:
    TService6()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *Socket = m_server.nextPendingConnection()) {
                connect(Socket, &QTcpSocket::disconnected, Socket, &QObject::deleteLater);
                connect(Socket, &QTcpSocket::readyRead, this, [this, Socket] { Serve(*Socket); });
            }
        });
        m_server.listen(QHostAddress::LocalHostIPv6, 0);
    }

    bool Listening() const { return m_server.isListening(); }
    quint16 Port() const { return m_server.serverPort(); }
    QList<QByteArray> Requests;

private:
    void Serve(QTcpSocket &Socket)
    {
        QByteArray &Buffer = m_buffers[&Socket];
        Buffer += Socket.readAll();
        const int Name = Buffer.left(4).toInt();
        if (Buffer.size() < 4 + Name + 4)
            return;
        const int Message = Buffer.mid(4 + Name, 4).toInt();
        if (Buffer.size() < 8 + Name + Message)
            return;
        Requests.append(Buffer);
        m_buffers.remove(&Socket);
        Socket.write(Reply16);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace

class TestIpv6 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hosts_data();
    void hosts();
    void windowAndSenderReachIpv6();
};

void TestIpv6::hosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QStringList>("lookedUp"); // what the fake resolver answers; empty: no lookup
    QTest::addColumn<QString>("outcome");      // the reply, or the error

    const QString Reply = QString::fromLatin1(Reply16);
    QTest::newRow("::1") << "::1" << QStringList() << Reply;
    QTest::newRow("[::1], as in URLs") << "[::1]" << QStringList() << Reply;
    QTest::newRow("written out in full") << "0:0:0:0:0:0:0:1" << QStringList() << Reply;
    QTest::newRow("name with IPv6 only") << "service.test" << QStringList{QStringLiteral("::1")} << Reply;
    // IPv4 stays first: nothing listens on 127.0.0.1 at the service's port.
    QTest::newRow("name with both, IPv4 first")
        << "service.test" << QStringList{QStringLiteral("::1"), QStringLiteral("127.0.0.1")}
        << QStringLiteral("Connection Failed (%1:Connection refused)").arg(ECONNREFUSED);
    QTest::newRow("unclosed bracket is a name") << "[::1" << QStringList() << "Null Remote Address";
}

void TestIpv6::hosts()
{
    QFETCH(QString, host);
    QFETCH(QStringList, lookedUp);
    QFETCH(QString, outcome);

    TService6 Service;
    if (!Service.Listening())
        QSKIP("[::1] cannot be bound here");
    TMsgClient Client;
    Client.SetHost(host);
    Client.SetPort(Service.Port());
    Client.SetTimeOut(2000);
    Client.SetFromName(QStringLiteral("pw"));
    auto Resolver = std::make_shared<TFakeResolver>(
        lookedUp.isEmpty() ? TFakeResolver::Fail : TFakeResolver::Succeed, lookedUp);
    Client.SetResolver(Resolver);

    QString Result;
    try {
        Result = Client.Post(QStringLiteral("http://x/"));
    } catch (const Exception &Error) {
        Result = Error.Message();
    }
    QCOMPARE(Result, outcome);
    // A written-out address never goes to the resolver.
    if (lookedUp.isEmpty() && outcome == QString::fromLatin1(Reply16))
        QCOMPARE(Resolver->Names, QStringList());
    if (outcome == QString::fromLatin1(Reply16))
        QCOMPARE(Service.Requests, QList<QByteArray>({"0002pw0009http://x/"}));
}

// The window and varnello-send take the same host forms as the client.
void TestIpv6::windowAndSenderReachIpv6()
{
    TService6 Service;
    if (!Service.Listening())
        QSKIP("[::1] cannot be bound here");
    TTestHome Home;

    TMain_Form Form;
    Form.findChild<QLineEdit *>(QStringLiteral("Host_Edit"))->setText(QStringLiteral("[::1]"));
    Form.findChild<QLineEdit *>(QStringLiteral("Port_Edit"))->setText(QString::number(Service.Port()));
    Form.findChild<QLineEdit *>(QStringLiteral("URL_Edit"))->setText(QStringLiteral("http://window/"));
    Form.findChild<QPushButton *>(QStringLiteral("SendURL_But"))->click();
    QCOMPARE(Form.findChild<QLabel *>(QStringLiteral("ServRep_Label"))->text(), QString::fromLatin1(Reply16));

    // The sender runs while this thread serves: wait for it in the event loop.
    QProcess Sender;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("HOME"), Home.Path());
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.Path() + QStringLiteral("/.config"));
    Env.remove(QStringLiteral("VARNELLO_PASSWORD"));
    Sender.setProcessEnvironment(Env);
    QSignalSpy Finished(&Sender, &QProcess::finished);
    for (const QString &Host : {QStringLiteral("::1"), QStringLiteral("[::1]")}) {
        Finished.clear();
        Sender.start(QStringLiteral(VARNELLO_SEND_PROGRAM),
            {QStringLiteral("--host"), Host, QStringLiteral("--port"), QString::number(Service.Port()),
                QStringLiteral("http://sender/")});
        QVERIFY(Finished.wait(10000));
        QCOMPARE(Sender.exitCode(), 0);
        QCOMPARE(Sender.readAllStandardOutput(), Reply16 + '\n');
    }
    QCOMPARE(Service.Requests.size(), 3);
}

QTEST_MAIN(TestIpv6)
#include "tst_ipv6.moc"
