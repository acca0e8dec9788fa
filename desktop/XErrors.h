#pragma once

#include <functional>

namespace zorb::desktop {

// Xlib's own handlers end the program from inside Xlib: a protocol error
// (a window already gone at shutdown, say) prints a report and exits 1, and
// a lost connection to the X server exits with no chance to finish the
// recording. These take their place once SDL has opened the display:
// protocol errors about windows already gone are let pass, and a lost
// display is said on one line, `lost` is called with the display's name,
// and the program ends with status 1.
// Xlib's handlers serve the whole process, so the last `lost` given holds.
void takeOverXErrors(std::function<void(const char* display)> lost);

}  // namespace zorb::desktop
