#pragma once

// What a leak would show in this process.
namespace ProcessStats {

// Open file descriptors of this process.
int OpenDescriptors();
// Resident memory of this process now, in KiB.
long ResidentKiB();

} // namespace ProcessStats
