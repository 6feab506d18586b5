#pragma once
// The screen's pointer for window tests.

namespace fwtest
{
// Moves the pointer to the screen's bottom-right corner, away from the windows a test shows.
// The window tests of a display run one after another and leave the pointer where their clicks
// put it; a window shown beneath it gets mouse moves no test sent (a grid's header then takes
// the pointer for the start of a column resize, and ignores keys).
void ParkPointer();
} // namespace fwtest
