#include "platform/wx/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <thread>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/window.h>

namespace platform {
namespace {

// The toolkit has already loaded GTK, GDK and Xlib into the process; their
// functions are looked up there, so the program needs no link dependency
// on the window system's libraries of its own.
template <class Function>
Function* Resolve(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

using GtkWidgetRealize = void(void* widget);
using GtkWidgetGetWindow = void*(void* widget);
using GdkX11WindowGetXid = unsigned long(void* gdkWindow);
using GdkDisplayGetDefault = void*();
using GdkX11DisplayGetType = unsigned long();
using GTypeCheckInstanceIsA = int(void* instance, unsigned long type);

struct Xlib {
    decltype(&XOpenDisplay) openDisplay = Resolve<decltype(XOpenDisplay)>("XOpenDisplay");
    decltype(&XCloseDisplay) closeDisplay = Resolve<decltype(XCloseDisplay)>("XCloseDisplay");
    decltype(&XSetErrorHandler) setErrorHandler =
        Resolve<decltype(XSetErrorHandler)>("XSetErrorHandler");
    decltype(&XGetWindowAttributes) getWindowAttributes =
        Resolve<decltype(XGetWindowAttributes)>("XGetWindowAttributes");
    decltype(&XInternAtom) internAtom = Resolve<decltype(XInternAtom)>("XInternAtom");
    decltype(&XGetWindowProperty) getWindowProperty =
        Resolve<decltype(XGetWindowProperty)>("XGetWindowProperty");
    decltype(&XFree) free = Resolve<decltype(XFree)>("XFree");
    decltype(&XSendEvent) sendEvent = Resolve<decltype(XSendEvent)>("XSendEvent");
    decltype(&XMapRaised) mapRaised = Resolve<decltype(XMapRaised)>("XMapRaised");
    decltype(&XRaiseWindow) raiseWindow = Resolve<decltype(XRaiseWindow)>("XRaiseWindow");
    decltype(&XSetInputFocus) setInputFocus = Resolve<decltype(XSetInputFocus)>("XSetInputFocus");
    decltype(&XDefaultRootWindow) defaultRootWindow =
        Resolve<decltype(XDefaultRootWindow)>("XDefaultRootWindow");
    decltype(&XSync) sync = Resolve<decltype(XSync)>("XSync");
    decltype(&XFlush) flush = Resolve<decltype(XFlush)>("XFlush");
    decltype(&XSetWMNormalHints) setNormalHints =
        Resolve<decltype(XSetWMNormalHints)>("XSetWMNormalHints");
    decltype(&XMoveWindow) moveWindow = Resolve<decltype(XMoveWindow)>("XMoveWindow");

    bool Complete() const {
        return openDisplay && closeDisplay && setErrorHandler && getWindowAttributes &&
               internAtom && getWindowProperty && free && sendEvent && mapRaised &&
               raiseWindow && setInputFocus && defaultRootWindow && sync && flush &&
               setNormalHints && moveWindow;
    }
};

constexpr unsigned long kMostExtent = 4096;

// The other window may be gone by now; its errors must not end us.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The 32-bit items of a window property, at most `most` (empty when
// absent).
std::vector<unsigned long> PropertyItems(const Xlib& x, Display* display, Window window,
                                         Atom property, Atom type, long most = 64) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (x.getWindowProperty(display, window, property, 0, most, False, type, &actualType,
                            &actualFormat, &count, &remaining, &data) == Success &&
        data && actualFormat == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) x.free(data);
    return items;
}

bool IsMinimised(const Xlib& x, Display* display, Window window) {
    const Atom wmState = x.internAtom(display, "WM_STATE", False);
    const auto state = PropertyItems(x, display, window, wmState, wmState);
    if (!state.empty() && state[0] == IconicState) return true;
    const Atom hidden = x.internAtom(display, "_NET_WM_STATE_HIDDEN", False);
    for (unsigned long atom :
         PropertyItems(x, display, window, x.internAtom(display, "_NET_WM_STATE", False), XA_ATOM))
        if (atom == hidden) return true;
    return false;
}

// Asks the window manager to activate the window, as a pager would.
void RequestActivation(const Xlib& x, Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.internAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    x.sendEvent(display, x.defaultRootWindow(display), False,
                SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// True when a window manager runs that answers _NET_REQUEST_FRAME_EXTENTS:
// its check window is there and names itself, and it lists the request.
bool ManagerTakesExtentRequests(const Xlib& x, Display* display) {
    const Window root = x.defaultRootWindow(display);
    const auto check = PropertyItems(
        x, display, root, x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW);
    if (check.empty()) return false;
    // A manager that has gone leaves its property behind on the root.
    const auto self = PropertyItems(x, display, check[0],
                                    x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                                    XA_WINDOW);
    if (self.empty() || self[0] != check[0]) return false;
    const Atom request = x.internAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    for (unsigned long atom : PropertyItems(
             x, display, root, x.internAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 4096))
        if (atom == request) return true;
    return false;
}

bool ToolkitOnX11() {
    auto* displayGetDefault = Resolve<GdkDisplayGetDefault>("gdk_display_get_default");
    auto* x11DisplayType = Resolve<GdkX11DisplayGetType>("gdk_x11_display_get_type");
    auto* isA = Resolve<GTypeCheckInstanceIsA>("g_type_check_instance_is_a");
    if (!displayGetDefault || !x11DisplayType || !isA) return false;
    void* display = displayGetDefault();
    return display && isA(display, x11DisplayType());
}

}  // namespace

uint32_t X11WindowIdOf(wxWindow* topLevel) {
    auto* realize = Resolve<GtkWidgetRealize>("gtk_widget_realize");
    auto* getWindow = Resolve<GtkWidgetGetWindow>("gtk_widget_get_window");
    auto* getXid = Resolve<GdkX11WindowGetXid>("gdk_x11_window_get_xid");
    if (!topLevel || !topLevel->GetHandle() || !realize || !getWindow || !getXid ||
        !ToolkitOnX11())
        return 0;
    realize(topLevel->GetHandle());
    void* gdkWindow = getWindow(topLevel->GetHandle());
    return gdkWindow ? static_cast<uint32_t>(getXid(gdkWindow)) : 0;
}

bool BringX11WindowForward(uint32_t windowId) {
    static const Xlib x;
    if (!x.Complete() || windowId == 0) return false;
    Display* display = x.openDisplay(nullptr);
    if (!display) return false;
    auto* previous = x.setErrorHandler(IgnoreXError);
    const Window window = windowId;
    XWindowAttributes attributes{};
    const bool exists = x.getWindowAttributes(display, window, &attributes) != 0;
    if (exists) {
        if (IsMinimised(x, display, window)) {
            x.mapRaised(display, window);
            RequestActivation(x, display, window);
        } else {
            RequestActivation(x, display, window);
            x.raiseWindow(display, window);
            if (attributes.map_state == IsViewable)
                x.setInputFocus(display, window, RevertToParent, CurrentTime);
        }
    }
    x.sync(display, False);
    x.setErrorHandler(previous);
    x.closeDisplay(display);
    return exists;
}

std::optional<FrameExtents> RequestFrameExtents(wxWindow* topLevel, const wxRect& client,
                                                std::chrono::milliseconds limit) {
    static const Xlib x;
    const Window window = X11WindowIdOf(topLevel);
    if (!x.Complete() || window == 0 || client.width <= 0 || client.height <= 0)
        return std::nullopt;
    Display* display = x.openDisplay(nullptr);
    if (!display) return std::nullopt;
    auto* previous = x.setErrorHandler(IgnoreXError);
    std::optional<FrameExtents> extents;
    if (ManagerTakesExtentRequests(x, display)) {
        // The manager's answer depends on the size hints (a window that
        // cannot be resized gets no grips), which the toolkit sets only
        // when it shows the window: they are set as it will set them.
        XSizeHints hints{};
        hints.flags = PMinSize | PMaxSize | PWinGravity;
        hints.min_width = hints.max_width = client.width;
        hints.min_height = hints.max_height = client.height;
        hints.win_gravity = NorthWestGravity;
        x.setNormalHints(display, window, &hints);
        const Atom property = x.internAtom(display, "_NET_FRAME_EXTENTS", False);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = x.internAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        event.xclient.format = 32;
        x.sendEvent(display, x.defaultRootWindow(display), False,
                    SubstructureRedirectMask | SubstructureNotifyMask, &event);
        x.flush(display);
        // The manager sets the property on the window as its answer.
        const auto until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto items = PropertyItems(x, display, window, property, XA_CARDINAL);
            if (items.size() == 4) {
                // A frame wider than any screen is no answer to go by.
                if (std::all_of(items.begin(), items.end(),
                                [](unsigned long v) { return v <= kMostExtent; }))
                    extents = FrameExtents{static_cast<int>(items[0]), static_cast<int>(items[1]),
                                           static_cast<int>(items[2]), static_cast<int>(items[3])};
                break;
            }
            if (std::chrono::steady_clock::now() >= until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A manager may move the hidden window while it works out its
        // answer (openbox puts it into a frame at the screen's corner):
        // it goes back to where it is to open, before the toolkit hears
        // of the move.
        x.moveWindow(display, window, client.x, client.y);
    }
    x.sync(display, False);
    x.setErrorHandler(previous);
    x.closeDisplay(display);
    return extents;
}

}  // namespace platform
