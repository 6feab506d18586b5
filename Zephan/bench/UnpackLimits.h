#pragma once
// The bench's limits case: the largest legal packet of each message kind, unpacked in both
// forms, each in a process of its own so that every peak working set is that one unpacking's.

// The argument that makes the bench one such process: limit-run PACKET-FILE FORM RESULT-FILE.
extern const char UnpackLimitRunArg[];

// Makes the packets, runs one process per kind, shape and form, and prints a table.
int RunLimits();
// One unpacking: writes the records the message holds (or "skipped"), the seconds, the working
// set before and the peak working set after to the result file.
int RunOneLimit(int argc, char** argv);
