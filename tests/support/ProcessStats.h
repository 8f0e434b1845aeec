#pragma once

#include <QByteArray>

// What a leak would show in this process, and the frame format a fake peer speaks.
namespace ProcessStats {

// Open file descriptors of this process.
int OpenDescriptors();
// Resident memory of this process now, in KiB.
long ResidentKiB();

} // namespace ProcessStats

// A frame as the client sends it: the byte count in at least four digits, then the bytes.
QByteArray WireFrame(const QByteArray &Bytes);
