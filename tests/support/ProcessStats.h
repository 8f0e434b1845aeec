#pragma once

// What a leak would show in this process.
namespace ProcessStats {

// Whether resident memory grows when something leaks: AddressSanitizer holds
// freed memory back on purpose, and finds leaks itself.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentMemoryTellsLeaks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ResidentMemoryTellsLeaks = false;
#else
constexpr bool ResidentMemoryTellsLeaks = true;
#endif
#else
constexpr bool ResidentMemoryTellsLeaks = true;
#endif

// Open file descriptors of this process.
int OpenDescriptors();
// Resident memory of this process now, in KiB.
long ResidentKiB();

} // namespace ProcessStats
