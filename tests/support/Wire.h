#pragma once

#include "MsgClient.h"

#include <QByteArray>

// The bytes between the client and the service, as tests, fuzz targets and
// benchmarks expect them. Written apart from the client's own encoder, so that
// a test states what belongs on the wire instead of asking the code it checks.
namespace Wire {

// A whole reply: exactly TMsgClient::ReplySize bytes.
inline const QByteArray Reply = "QUEUED #00000042";

// The longest message that fits a frame: its five digits take the rest of
// TMsgClient::MaxFrameSize.
constexpr int LargestMessage = TMsgClient::MaxFrameSize - 5;

// A frame: the byte count in at least four decimal digits, then the bytes.
QByteArray Frame(const QByteArray &Bytes);

// What a client sends for one message: the sender name's frame, then the message's.
QByteArray Request(const QByteArray &Name, const QByteArray &Message);

} // namespace Wire
