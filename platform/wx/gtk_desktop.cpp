/*
 * Reaches GTK, GDK and GLib functions through dlsym on symbols already loaded in the process, so
 * each helper does nothing, or returns false, when a symbol is absent. The focus and
 * window-manager helpers act on a wxWindow's native handle; the screen reader resolves its
 * functions once into a static table and copies a pixbuf of the root window into the caller's
 * buffer.
 */
#include "platform/wx/gtk_desktop.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <algorithm>

#include <wx/gdicmn.h>
#include <wx/window.h>

namespace platform {
namespace {

struct GdkScreenRead {
    using GetRoot = void*();
    using FromWindow = void*(void* window, int x, int y, int width, int height);
    using PixbufInt = int(const void* pixbuf);
    using PixbufPixels = unsigned char*(const void* pixbuf);
    using Unref = void(void* object);
    // Each pointer is null when its symbol is not loaded; Complete requires all of them.
    GetRoot* root = reinterpret_cast<GetRoot*>(dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
    FromWindow* fromWindow =
        reinterpret_cast<FromWindow*>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    PixbufInt* width = reinterpret_cast<PixbufInt*>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_width"));
    PixbufInt* height = reinterpret_cast<PixbufInt*>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_height"));
    PixbufInt* rowstride =
        reinterpret_cast<PixbufInt*>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_rowstride"));
    PixbufInt* channels =
        reinterpret_cast<PixbufInt*>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_n_channels"));
    PixbufPixels* pixels =
        reinterpret_cast<PixbufPixels*>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
    Unref* unref = reinterpret_cast<Unref*>(dlsym(RTLD_DEFAULT, "g_object_unref"));

    bool Complete() const {
        return root && fromWindow && width && height && rowstride && channels && pixels && unref;
    }

    // Copies the screen's area into out (side wide) at (dx, dy).
    bool Read(const wxRect& area, std::vector<uint32_t>& out, int side, int dx, int dy) const {
        if (!Complete()) return false;
        void* window = root();
        if (!window) return false;
        void* pixbuf = fromWindow(window, area.x, area.y, area.width, area.height);
        if (!pixbuf) return false;
        // Clamped to the requested area, so the caller's out must hold (dy+h-1)*side+dx+w entries.
        const int w = std::min(width(pixbuf), area.width);
        const int h = std::min(height(pixbuf), area.height);
        const int stride = rowstride(pixbuf);
        const int n = channels(pixbuf);
        const unsigned char* base = pixels(pixbuf);
        // Bytes are taken as R, G, B, stepping n so a fourth alpha byte is skipped; fewer channels
        // leave out untouched and give false.
        if (n >= 3 && base) {
            for (int y = 0; y < h; ++y) {
                const unsigned char* p = base + static_cast<size_t>(y) * stride;
                uint32_t* row = &out[static_cast<size_t>(dy + y) * side + dx];
                for (int x = 0; x < w; ++x, p += n)
                    row[x] = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
            }
        }
        // Released on every path once a pixbuf was obtained, the false return included.
        unref(pixbuf);
        return n >= 3 && base;
    }
};

}  // namespace

// Overwrite flag 0 keeps a GDK_BACKEND the user already set.
void PreferX11Backend() { setenv("GDK_BACKEND", "x11", 0); }

void RefuseKeyboardFocus(wxWindow& window) {
    using SetFlag = void(void* gtkWindow, int setting);
    auto* acceptFocus = reinterpret_cast<SetFlag*>(dlsym(RTLD_DEFAULT, "gtk_window_set_accept_focus"));
    auto* focusOnMap = reinterpret_cast<SetFlag*>(dlsym(RTLD_DEFAULT, "gtk_window_set_focus_on_map"));
    // A window without a native handle gets nothing; each setting is applied only if its function
    // was found.
    if (void* handle = window.GetHandle()) {
        if (acceptFocus) acceptFocus(handle, 0);
        if (focusOnMap) focusOnMap(handle, 0);
    }
}

void KeepFromWindowManager(wxWindow& window) {
    using Realize = void(void* widget);
    using GetWindow = void*(void* widget);
    using SetOverride = void(void* gdkWindow, int overrideRedirect);
    auto* realize = reinterpret_cast<Realize*>(dlsym(RTLD_DEFAULT, "gtk_widget_realize"));
    auto* getWindow = reinterpret_cast<GetWindow*>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    auto* setOverride =
        reinterpret_cast<SetOverride*>(dlsym(RTLD_DEFAULT, "gdk_window_set_override_redirect"));
    void* handle = window.GetHandle();
    if (!handle || !realize || !getWindow || !setOverride) return;
    // Only a window that is not mapped yet can change this.
    realize(handle);
    // Override-redirect goes on the GDK window the realized widget now owns.
    if (void* gdkWindow = getWindow(handle)) setOverride(gdkWindow, 1);
}

bool ReadScreenWithGdk(const wxRect& area, std::vector<uint32_t>& out, int side, int dx, int dy) {
    // Built on first use, so the symbol lookups happen once per process.
    static const GdkScreenRead gdk;
    return gdk.Read(area, out, side, dx, dy);
}

}  // namespace platform
