#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <sys/socket.h>

// An address a socket can connect to: IPv4, or IPv6 with its scope, held as the
// socket calls take it. A lookup delivers these, and a host written out as an
// address becomes one without a lookup.
class THostAddress
{
public:
    // No address: IsNull().
    THostAddress() = default;
    // A copy of an AF_INET or AF_INET6 address; no address for any other family.
    static THostAddress FromSockAddr(const sockaddr *Address);

    bool IsNull() const { return Family() == AF_UNSPEC; }
    // AF_INET, AF_INET6, or AF_UNSPEC for no address.
    int Family() const { return m_address.ss_family; }
    // The interface an IPv6 link-local address belongs to; 0 for none.
    quint32 ScopeId() const;
    quint16 Port() const;
    void SetPort(quint16 Port);

    const sockaddr *SockAddr() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    socklen_t Length() const;

    // Four decimal numbers, or IPv6 in its shortest form followed by "%" and the
    // scope's number when it has one; empty for no address. Without the port.
    QString ToString() const;

    bool operator==(const THostAddress &Other) const;
    bool operator!=(const THostAddress &Other) const { return !(*this == Other); }

private:
    sockaddr_storage m_address{};
};

// What the transport takes a host for, before any lookup: refused, an address
// written out, or a name for the resolver. Nothing here touches the network.
namespace HostForms {

// True for the forms of an IPv4 address that the system reads besides four
// plain decimal numbers: "127.1", "10.0.1", "0x7f.0.0.1", one 32-bit number,
// and parts with a leading zero, which it reads as octal ("010" is 8).
bool IsOtherNumericForm(const QByteArray &Host);

// True for a host that must not reach a lookup: one holding a NUL or a line
// break (the system would cut the name there), or another numeric form, also
// behind blanks or in full-width digits (which become plain ones on their way
// to the system). A slip of the finger would otherwise send the password to
// another machine.
bool IsRefused(const QString &Host);

// The error a refused host fails with.
QString RefusedText(const QString &Host);

// The address a host names by being written out: four plain decimal numbers,
// or an IPv6 address, bare or in brackets (as in URLs), with or without a
// scope ("fe80::1%eth0", "[fe80::1%2]"). No address for anything else, which
// is a name to look up.
THostAddress Literal(const QString &Host);

} // namespace HostForms
