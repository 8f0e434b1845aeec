#pragma once

// What varnello-send and varnello-browser-host set up first thing in main,
// before any file or descriptor of their own is opened: one home, so that both
// start alike.
namespace ProcessSetup {

// A write past the file-size limit fails instead of killing the process
// (IgnoreFileSizeSignal); a reader that has gone makes a write fail with
// EPIPE instead of killing it with SIGPIPE; closed standard descriptors are
// held (StandardStreams::HoldStandardDescriptors). Returns 0 when standard
// output is open, else the error a write to it meets.
int StartWithoutWindow();

} // namespace ProcessSetup
