#pragma once

#include "FakeService.h"
#include "Wire.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QStringList>

#include <memory>

// The fake service's repertoire: the ways a service can treat a connection,
// each named once, with how a client's exchange against it ends. The message
// client's tests, the fault matrix through the window and the soak all draw
// on this one table.
//
// To script a new fake service for one test, hand TFakeService a lambda that
// takes a TServiceConnection and uses its calls, all bounded in time:
//     TFakeService Service([](TServiceConnection &Connection) {
//         Connection.ReadExactly(Wire::Request("pw", "abc").size());
//         Connection.Send(Wire::Reply);
//         Connection.WaitForClientClose();
//     });
// ReplyScript covers the usual "read the request, answer" case. When a second
// test needs the same behaviour, give it a TServiceAct here instead: a line in
// the enum, its script in ServiceScript and its row in ServiceCases.

// The exchange a script plays its part in: what the client sends, and how long
// the client waits, which the scripts about timing measure themselves by.
struct TExchange
{
    QByteArray Name = "pw";
    QByteArray Message = "http://example.org/file.iso";
    int TimeOutMs = 3000;

    QByteArray Request() const { return Wire::Request(Name, Message); }
};

// Reads the request (RequestSize bytes, or when it is -1 two frames of four
// digits each), waits DelayMs, sends Reply and waits until the client closes.
TFakeService::TScript ReplyScript(const QByteArray &Reply = Wire::Reply, int DelayMs = 0, int RequestSize = -1);

// What the service does. Unless the name says otherwise, it reads the whole
// request first, so that how the exchange ends depends on the act alone and
// not on how the packets fall.
enum class TServiceAct {
    Refused,            // nothing listens on the port
    CloseAtOnce,        // accepts and closes without reading
    CloseAfterName,     // reads the sender name's frame only, then closes
    CloseBeforeReply,   // closes without a byte of reply
    ShortReply,         // five bytes of reply, then closes
    AllButLastByte,     // the reply but its last byte, then closes
    ResetBeforeReply,   // a reset instead of the reply
    ResetDuringReply,   // four bytes of reply, then a reset
    ResetAfterReply,    // the whole reply, then a reset
    Reply,              // the reply, then waits for the client to close
    ReplyAndMore,       // the reply and more bytes than anyone reads
    HugeReply,          // the reply within 1 MiB of bytes
    TrickleInTime,      // the reply a byte at a time, all of it within the time-out
    TricklePastTimeOut, // the reply a byte at a time, too slowly for the time-out
    ReplyLate,          // the reply half a time-out late
    NeverReply,         // no reply; waits for the client to close
    StopReading,        // never reads: a large message fills its small buffers
    SlowClose,          // the reply, then keeps the connection without reading
};

Q_DECLARE_METATYPE(TServiceAct)

// How soon the exchange ends, against the client's time-out.
enum class TEnds { Promptly, WithinTimeOut, AtTimeOut };

struct TServiceCase
{
    TServiceAct Act;
    const char *Name; // a data row's name
    // The error TMsgClient::Post raises, or any one of them where the client
    // may see either as the packets fall; none: Post returns Wire::Reply.
    QStringList Errors;
    TEnds Ends = TEnds::Promptly;
    // The service receives the whole request before it acts.
    bool TakesRequest = true;
    // The act shows only with a message far larger than the service's buffers
    // (see TExchange For).
    bool LargeMessage = false;

    // The messages Post may raise: each of Errors, followed by the system's
    // reason where the client gives one ("Connection Failed (111:Connection
    // refused)"); a box shows Errors, with the reason beneath.
    QStringList Messages() const;

    // The exchange to play this case with: Message, made large where the case needs it.
    TExchange For(const QByteArray &FromName, const QByteArray &Message, int TimeOutMs) const;
};

// Every act, once.
const QList<TServiceCase> &ServiceCases();
const TServiceCase &ServiceCase(TServiceAct Act);

// The script that acts out Act with a client sending Exchange.
TFakeService::TScript ServiceScript(TServiceAct Act, const TExchange &Exchange);

// A service on loopback acting out Act: a fake service, or for Refused a port
// that nothing listens on.
class TScriptedService
{
public:
    TScriptedService(TServiceAct Act, const TExchange &Exchange);

    quint16 Port() const { return m_port; }
    // The fake service behind the port; none for Refused.
    TFakeService *Service() const { return m_service.get(); }

private:
    std::unique_ptr<TFakeService> m_service;
    quint16 m_port = 0;
};
