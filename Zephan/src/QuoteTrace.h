#pragma once
// Protocol errors of the quote client go to the process's trace log.

// Writes the trace line of an answer packet that was skipped (unknown kind or failed parser).
void TraceSkippedAnswer(int nWireType);
