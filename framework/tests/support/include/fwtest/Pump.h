#pragma once
// Message pumps for window tests.
#include <fw/WinTypes.h>

namespace fwtest
{
// Dispatches every message waiting for the thread (sent and posted, paints included), as a
// plain loop would: without the framework's pre-translation.
void PumpPending();
// The same through the framework thread's PumpMessage (pre-translation included), as long as
// messages are waiting.
void PumpThroughFramework();
} // namespace fwtest
