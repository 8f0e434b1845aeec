// What the transport takes a host for, as a string rule: refused, an address
// written out, or a name to look up. The same rows through a whole exchange are
// in tst_msgclient (numericHostOtherThanDottedQuadIsRefused) and tst_ipv6.
#include "HostForms.h"

#include <QTest>

#include <net/if.h>
#include <netinet/in.h>
#include <sys/un.h>

namespace {

enum class TForm { Refused, Address, Name };

// "%lo" as the system numbers it here.
QString LoopbackScope()
{
    return QStringLiteral("%") + QString::number(::if_nametoindex("lo"));
}

} // namespace

Q_DECLARE_METATYPE(TForm)

class TestHostForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostForms_data();
    void hostForms();
    void refusedTextNamesTheHost();
    void addressValue();
};

void TestHostForms::hostForms_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<TForm>("form");
    QTest::addColumn<QString>("address"); // the literal's address, as ToString gives it
    QTest::addColumn<int>("family");

    // Each of these is read by the system as some IPv4 address other than the
    // one a reader would take it for, or is cut short on its way there.
    const auto Refused = [](const char *Name, const QString &Host) {
        QTest::newRow(Name) << Host << TForm::Refused << QString() << 0;
    };
    Refused("leading zero", QStringLiteral("127.0.0.010"));
    Refused("leading zeros, private", QStringLiteral("192.168.001.010"));
    Refused("three parts", QStringLiteral("10.0.1"));
    Refused("two parts", QStringLiteral("127.1"));
    Refused("typo with three parts", QStringLiteral("192.168.11"));
    Refused("hexadecimal part", QStringLiteral("0x7f.0.0.1"));
    Refused("hexadecimal last part", QStringLiteral("1.2.3.0x4"));
    Refused("one decimal number", QStringLiteral("2130706433"));
    Refused("one octal number", QStringLiteral("017700000001"));
    Refused("one hexadecimal number", QStringLiteral("0x7f000001"));
    Refused("full-width digits", QStringLiteral("\uff11\uff12\uff17\uff0e\uff11"));
    Refused("surrounded by blanks", QStringLiteral(" 127.1 "));
    Refused("trailing text after a blank", QStringLiteral("127.0.0.1 x"));
    Refused("line feed", QStringLiteral("127.0.0.1\n"));
    Refused("carriage return", QStringLiteral("127.0.0.1\r"));
    Refused("line feed after a name", QStringLiteral("files.lan\n"));
    Refused("vertical tab in a name", QStringLiteral("files\v.lan"));
    Refused("next line (U+0085)", QStringLiteral("files.lan\u0085"));
    Refused("line separator (U+2028)", QStringLiteral("files.lan\u2028x"));
    Refused("NUL", QString::fromLatin1("127.0.0.1\0.example", 18));
    Refused("NUL after a name", QString::fromLatin1("files.lan\0x", 11));

    const auto Address = [](const char *Name, const QString &Host, const QString &Text, int Family) {
        QTest::newRow(Name) << Host << TForm::Address << Text << Family;
    };
    Address("dotted quad", QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"), AF_INET);
    Address("lowest", QStringLiteral("0.0.0.0"), QStringLiteral("0.0.0.0"), AF_INET);
    Address("highest", QStringLiteral("255.255.255.255"), QStringLiteral("255.255.255.255"), AF_INET);
    Address("IPv6", QStringLiteral("::1"), QStringLiteral("::1"), AF_INET6);
    Address("IPv6 in brackets, as in URLs", QStringLiteral("[::1]"), QStringLiteral("::1"), AF_INET6);
    Address("IPv6 written out in full", QStringLiteral("0:0:0:0:0:0:0:1"), QStringLiteral("::1"), AF_INET6);
    Address("IPv6 in capitals", QStringLiteral("FE80::ABCD"), QStringLiteral("fe80::abcd"), AF_INET6);
    // IPv4 behind an IPv6 prefix stays IPv6: the socket must be of that family.
    Address("IPv4-mapped IPv6", QStringLiteral("::ffff:127.0.0.1"), QStringLiteral("::ffff:127.0.0.1"), AF_INET6);
    Address("scope by name", QStringLiteral("fe80::1%lo"), QStringLiteral("fe80::1") + LoopbackScope(), AF_INET6);
    Address("scope by name, in brackets", QStringLiteral("[fe80::1%lo]"), QStringLiteral("fe80::1") + LoopbackScope(),
        AF_INET6);
    Address("scope by number", QStringLiteral("fe80::1%7"), QStringLiteral("fe80::1%7"), AF_INET6);

    // Everything else goes to the resolver as it stands.
    const auto Name = [](const char *RowName, const QString &Host) {
        QTest::newRow(RowName) << Host << TForm::Name << QString() << 0;
    };
    Name("a name", QStringLiteral("files.lan"));
    Name("an international name", QStringLiteral("\u4f8b\u3048.jp"));
    Name("empty", QString());
    // Not four numbers the system reads in any form: a name, which fails to look up.
    Name("a part above 255", QStringLiteral("256.0.0.1"));
    // The system reads these as the address a reader sees in them.
    Name("dotted quad behind a blank", QStringLiteral("127.0.0.1 "));
    Name("dotted quad in full-width digits", QStringLiteral("\uff11\uff12\uff17\uff0e\uff10\uff0e\uff10\uff0e\uff11"));
    Name("unclosed bracket", QStringLiteral("[::1"));
    Name("closing bracket only", QStringLiteral("::1]"));
    Name("empty brackets", QStringLiteral("[]"));
    Name("IPv4 in brackets", QStringLiteral("[127.0.0.1]"));
    Name("unknown interface", QStringLiteral("fe80::1%no-such-interface"));
}

void TestHostForms::hostForms()
{
    QFETCH(QString, host);
    QFETCH(TForm, form);
    QFETCH(QString, address);
    QFETCH(int, family);

    QCOMPARE(HostForms::IsRefused(host), form == TForm::Refused);
    if (form == TForm::Refused)
        return;
    const THostAddress Literal = HostForms::Literal(host);
    QCOMPARE(Literal.IsNull(), form == TForm::Name);
    QCOMPARE(Literal.ToString(), address);
    QCOMPARE(Literal.Family(), form == TForm::Name ? AF_UNSPEC : family);
}

void TestHostForms::refusedTextNamesTheHost()
{
    QCOMPARE(HostForms::RefusedText(QStringLiteral("127.1")),
        QStringLiteral("Invalid host address \"127.1\": write it as four decimal numbers without leading zeros"));
}

void TestHostForms::addressValue()
{
    THostAddress None;
    QVERIFY(None.IsNull());
    QCOMPARE(None.Length(), socklen_t(0));
    QCOMPARE(None.ToString(), QString());

    THostAddress V4 = HostForms::Literal(QStringLiteral("127.0.0.1"));
    QCOMPARE(V4.Length(), socklen_t(sizeof(sockaddr_in)));
    V4.SetPort(55443);
    QCOMPARE(V4.Port(), quint16(55443));
    QCOMPARE(reinterpret_cast<const sockaddr_in *>(V4.SockAddr())->sin_port, htons(55443));

    THostAddress V6 = HostForms::Literal(QStringLiteral("fe80::1%7"));
    QCOMPARE(V6.Length(), socklen_t(sizeof(sockaddr_in6)));
    QCOMPARE(V6.ScopeId(), quint32(7));
    V6.SetPort(6711);
    QCOMPARE(reinterpret_cast<const sockaddr_in6 *>(V6.SockAddr())->sin6_port, htons(6711));
    QCOMPARE(reinterpret_cast<const sockaddr_in6 *>(V6.SockAddr())->sin6_scope_id, quint32(7));

    // The same address on another interface is another address.
    QVERIFY(HostForms::Literal(QStringLiteral("fe80::1%7")) != HostForms::Literal(QStringLiteral("fe80::1%8")));
    QVERIFY(HostForms::Literal(QStringLiteral("[::1]")) == HostForms::Literal(QStringLiteral("0:0::1")));
    QVERIFY(HostForms::Literal(QStringLiteral("::1")) != V4);

    // A family the transport cannot connect to is no address.
    sockaddr_un Local{};
    Local.sun_family = AF_UNIX;
    QVERIFY(THostAddress::FromSockAddr(reinterpret_cast<const sockaddr *>(&Local)).IsNull());
}

QTEST_GUILESS_MAIN(TestHostForms)
#include "tst_hostforms.moc"
