// Writes, one line each, what happens to the top-level windows of the
// display and where the screen is drawn on, from events the X server
// queues for it, so that nothing is missed however loaded the machine:
//   ready                     listening; start the program now
//   map WINDOW OVERRIDE       a window was shown; OVERRIDE 1 when no
//                             window manager may handle it
//   unmap WINDOW
//   reparent WINDOW PARENT    a window manager took the window into a frame
//   place WINDOW X Y W H      where a window now stands
//   drawn X Y W H             a rectangle of the screen was drawn on
// WINDOW and PARENT in hexadecimal. Runs until it is killed.
//
//   opening_watch
// Exits 2 when the display or its damage extension is missing.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "opening_watch: no display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "opening_watch: the display has no damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // Drawing into any window on the screen damages the root's picture.
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damageEvent + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(event);
            std::printf("drawn %d %d %d %d\n", d.area.x, d.area.y, d.area.width, d.area.height);
        } else if (event.type == MapNotify) {
            std::printf("map %lx %d\n", event.xmap.window, event.xmap.override_redirect ? 1 : 0);
        } else if (event.type == UnmapNotify) {
            std::printf("unmap %lx\n", event.xunmap.window);
        } else if (event.type == ReparentNotify) {
            std::printf("reparent %lx %lx\n", event.xreparent.window, event.xreparent.parent);
        } else if (event.type == ConfigureNotify) {
            const XConfigureEvent& c = event.xconfigure;
            std::printf("place %lx %d %d %d %d\n", c.window, c.x, c.y, c.width, c.height);
        } else {
            continue;
        }
        std::fflush(stdout);
    }
}
