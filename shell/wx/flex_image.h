// One picture slot of the owner-drawn button: a bitmap with an optional
// transparent colour, or an icon.
#pragma once
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/icon.h>

#include "shell/flex_button_rules.h"

class CFlexImage {
public:
    wxBitmap bitmap;  // the bitmap as loaded
    ColorRef transparentColor = kNoTransparentColor;
    wxIcon icon;
    int32_t width = 0;
    int32_t height = 0;

    bool HasBitmap() const { return bitmap.IsOk(); }
    bool HasIcon() const { return icon.IsOk(); }

    // Loads bitmap resource id (a BMP in the program's resources); false
    // leaves the slot without a picture.
    bool LoadBitmap(uint32_t bitmapId, ColorRef transparent);
    // Loads icon resource id (PNG or ICO bytes).
    bool LoadIcon(uint32_t iconId);
    // Frees the picture and clears icon and size.
    void Clear();

    // The bitmap at (x, y); pixels of exactly the transparent colour keep
    // what dc already shows.
    void Draw(wxDC& dc, int x, int y) const;

    // The picture embossed in the system's disabled look at (x, y); the
    // transparent colour is not applied.
    void DrawDisabled(wxDC& dc, int x, int y) const;

private:
    wxBitmap masked_;  // bitmap with its transparent colour as mask
};
