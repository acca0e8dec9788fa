#include "desktop/XErrors.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace zorb::desktop {

namespace {

std::function<void(const char*)>& lostDisplay() {
    static std::function<void(const char*)> lost;
    return lost;
}

// A request that names a window the server no longer has (the game's window
// as it closes, or one a window manager just destroyed) changes nothing the
// player could see; anything else is reported on one line and the game goes on.
int protocolError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "zorbland: the X server refused a request (%s); playing on\n", text);
    return 0;
}

int connectionLost(Display* display) {
    // Nothing more can be drawn or read: said, what must be kept is kept,
    // and out at once.
    std::fprintf(stderr, "zorbland: lost the display %s\n", DisplayString(display));
    if (lostDisplay()) lostDisplay()(DisplayString(display));
    std::_Exit(1);
}

}  // namespace

void takeOverXErrors(std::function<void(const char* display)> lost) {
    lostDisplay() = std::move(lost);
    XSetErrorHandler(protocolError);
    XSetIOErrorHandler(connectionLost);
}

}  // namespace zorb::desktop
