/*
 * Sets aside the file-size signal and SIGPIPE, then holds closed standard descriptors.
 */
#include "ProcessSetup.h"

#include "ProfileFile.h"
#include "StandardStreams.h"

#include <csignal>

namespace ProcessSetup {

int StartWithoutWindow()
{
    IgnoreFileSizeSignal();
    std::signal(SIGPIPE, SIG_IGN);
    return StandardStreams::HoldStandardDescriptors();
}

} // namespace ProcessSetup
