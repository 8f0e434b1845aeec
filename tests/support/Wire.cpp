/*
 * Encodes frames and requests apart from the client's own encoder.
 */
#include "Wire.h"

namespace Wire {

QByteArray Frame(const QByteArray &Bytes)
{
    // "pw" becomes "0002pw".
    return QByteArray::number(Bytes.size()).rightJustified(4, '0') + Bytes;
}

QByteArray Request(const QByteArray &Name, const QByteArray &Message)
{
    return Frame(Name) + Frame(Message);
}

} // namespace Wire
