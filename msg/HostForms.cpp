/*
 * Holds socket addresses and sorts host text before any lookup. THostAddress keeps an IPv4 or IPv6
 * sockaddr in a zeroed sockaddr_storage and reads its port, scope, length and text by its family
 * field. HostForms refuses hosts holding a NUL, a line break or an IPv4 form other than four plain
 * decimal numbers, checked after trimming and again in the international form. Literal then turns
 * a written-out address into a THostAddress with numeric parsing only, so nothing touches the
 * network.
 */
#include "HostForms.h"

#include "TextSafety.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

// Only the family's own struct is copied; any other family leaves the storage zeroed, so ss_family
// stays AF_UNSPEC and the result IsNull().
THostAddress THostAddress::FromSockAddr(const sockaddr *Address)
{
    THostAddress Result;
    if (Address->sa_family == AF_INET)
        std::memcpy(&Result.m_address, Address, sizeof(sockaddr_in));
    else if (Address->sa_family == AF_INET6)
        std::memcpy(&Result.m_address, Address, sizeof(sockaddr_in6));
    return Result;
}

quint32 THostAddress::ScopeId() const
{
    if (Family() != AF_INET6)
        return 0;
    // sockaddr_storage is large and aligned enough to be read as either family's struct.
    return reinterpret_cast<const sockaddr_in6 &>(m_address).sin6_scope_id;
}

quint16 THostAddress::Port() const
{
    // The port is kept in network byte order, so 6711 is stored as the bytes 0x1A 0x37 and ntohs
    // turns it back.
    if (Family() == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(m_address).sin6_port);
    if (Family() == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(m_address).sin_port);
    return 0;
}

void THostAddress::SetPort(quint16 Port)
{
    if (Family() == AF_INET6)
        reinterpret_cast<sockaddr_in6 &>(m_address).sin6_port = htons(Port);
    else if (Family() == AF_INET)
        reinterpret_cast<sockaddr_in &>(m_address).sin_port = htons(Port);
}

socklen_t THostAddress::Length() const
{
    if (Family() == AF_INET6)
        return sizeof(sockaddr_in6);
    if (Family() == AF_INET)
        return sizeof(sockaddr_in);
    return 0;
}

QString THostAddress::ToString() const
{
    // Zero-filled, so a failed inet_ntop yields an empty string; INET6_ADDRSTRLEN also fits any
    // IPv4 text.
    char Text[INET6_ADDRSTRLEN] = {};
    if (Family() == AF_INET) {
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in &>(m_address).sin_addr, Text, sizeof Text);
        return QString::fromLatin1(Text);
    }
    if (Family() != AF_INET6)
        return QString();
    ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6 &>(m_address).sin6_addr, Text, sizeof Text);
    QString Result = QString::fromLatin1(Text);
    // The scope is written as its number, as in "fe80::1%2", never as an interface name.
    if (ScopeId() != 0)
        Result += QLatin1Char('%') + QString::number(ScopeId());
    return Result;
}

// Only address, port and IPv6 scope are compared, never the rest of the storage.
bool THostAddress::operator==(const THostAddress &Other) const
{
    if (Family() != Other.Family())
        return false;
    if (Family() == AF_INET) {
        const auto &Mine = reinterpret_cast<const sockaddr_in &>(m_address);
        const auto &Theirs = reinterpret_cast<const sockaddr_in &>(Other.m_address);
        return Mine.sin_addr.s_addr == Theirs.sin_addr.s_addr && Mine.sin_port == Theirs.sin_port;
    }
    if (Family() == AF_INET6) {
        const auto &Mine = reinterpret_cast<const sockaddr_in6 &>(m_address);
        const auto &Theirs = reinterpret_cast<const sockaddr_in6 &>(Other.m_address);
        return std::memcmp(&Mine.sin6_addr, &Theirs.sin6_addr, sizeof Mine.sin6_addr) == 0
            && Mine.sin6_port == Theirs.sin6_port && Mine.sin6_scope_id == Theirs.sin6_scope_id;
    }
    // Both are AF_UNSPEC here, so two null addresses are equal.
    return true;
}

namespace HostForms {

// The system's own reader accepts what inet_aton does; only what inet_pton
// also takes is four plain decimal numbers.
bool IsOtherNumericForm(const QByteArray &Host)
{
    in_addr Address{};
    return ::inet_aton(Host.constData(), &Address) != 0 && ::inet_pton(AF_INET, Host.constData(), &Address) != 1;
}

bool IsRefused(const QString &Host)
{
    bool Ascii = true;
    // Scans the untrimmed text, so a NUL or line break anywhere, even in surrounding blanks,
    // refuses the host.
    for (QChar Char : Host) {
        if (Char.isNull() || TextSafety::IsLineBreak(Char.unicode()))
            return true;
        Ascii = Ascii && Char.unicode() < 0x80;
    }
    const QString Trimmed = Host.trimmed();
    if (IsOtherNumericForm(Trimmed.toUtf8()))
        return true;
    // The international form only lowers the case of a name in ASCII, which
    // the system's reader ignores; it is worth its cost for the rest alone.
    return !Ascii && IsOtherNumericForm(QUrl::toAce(Trimmed));
}

QString RefusedText(const QString &Host)
{
    //: %1 is the host field's text, which looks like an IPv4 address written in another form.
    return QCoreApplication::translate(
        "MessageClient", "Invalid host address \"%1\": write it as four decimal numbers without leading zeros")
        .arg(Host);
}

THostAddress Literal(const QString &Host)
{
    // A character outside Latin-1 does not survive the round trip, so such a host is a name, never
    // a literal.
    const QByteArray Latin1 = Host.toLatin1();
    if (QString::fromLatin1(Latin1) != Host)
        return {};
    sockaddr_in V4{};
    // Only four dotted decimal parts pass here; "127.1" also fails the IPv6 parse below and gives
    // no address.
    if (::inet_pton(AF_INET, Latin1.constData(), &V4.sin_addr) == 1) {
        V4.sin_family = AF_INET;
        return THostAddress::FromSockAddr(reinterpret_cast<const sockaddr *>(&V4));
    }
    QByteArray Bare = Latin1;
    // Brackets go only in pairs: "[::1" keeps its bracket and fails to parse.
    if (Bare.startsWith('[') && Bare.endsWith(']'))
        Bare = Bare.mid(1, Bare.size() - 2);
    addrinfo Hints{};
    Hints.ai_family = AF_INET6;
    Hints.ai_flags = AI_NUMERICHOST; // never a lookup; takes a scope ("fe80::1%eth0") too
    addrinfo *Found = nullptr;
    // "[]" leaves an empty string, refused before getaddrinfo sees it.
    if (Bare.isEmpty() || ::getaddrinfo(Bare.constData(), nullptr, &Hints, &Found) != 0)
        return {};
    // Taken whole: the scope is part of the address, and without it a
    // link-local address names no interface.
    const THostAddress Result = THostAddress::FromSockAddr(Found->ai_addr);
    ::freeaddrinfo(Found);
    return Result;
}

} // namespace HostForms
