#include "platform/wx/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <vector>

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

    bool Complete() const {
        return openDisplay && closeDisplay && setErrorHandler && getWindowAttributes &&
               internAtom && getWindowProperty && free && sendEvent && mapRaised &&
               raiseWindow && setInputFocus && defaultRootWindow && sync;
    }
};

// The other window may be gone by now; its errors must not end us.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The 32-bit items of a window property (empty when absent).
std::vector<unsigned long> PropertyItems(const Xlib& x, Display* display, Window window,
                                         Atom property, Atom type) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (x.getWindowProperty(display, window, property, 0, 64, False, type, &actualType,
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

}  // namespace platform
