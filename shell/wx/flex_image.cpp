/*
 * Loads button pictures from the program's resources into a CFlexImage, either as a bitmap with an
 * optional colour-keyed masked copy or as an icon, and draws them normally or embossed for the
 * disabled look. Each load starts with Clear, so a failed load leaves the image empty.
 */
#include "shell/wx/flex_image.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/settings.h>

#include <string>

#include "platform/resources.h"

namespace {

// Icon loads use wxBITMAP_TYPE_ANY, so PNG and ICO handlers are registered on first use when
// missing; they are added once and then found on later calls.
bool ImageFromResource(const char* type, uint32_t id, wxBitmapType format, wxImage* out) {
    const auto bytes = platform::FindResource(type, std::to_string(id));
    if (!bytes || bytes->empty()) return false;
    if (format == wxBITMAP_TYPE_ANY && !wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (format == wxBITMAP_TYPE_ANY && !wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler);
    wxLogNull quiet;  // a damaged resource is a failed load, not a dialog
    wxMemoryInputStream in(bytes->data(), bytes->size());
    return out->LoadFile(in, format) && out->IsOk();
}

// The disabled look: every pixel that is not white (after compositing on
// white) is ink; ink is drawn in the highlight colour one pixel right and
// down, then in the shadow colour in place.
void DrawEmbossed(wxDC& dc, const wxImage& source, int x, int y) {
    const int w = source.GetWidth();
    const int h = source.GetHeight();
    wxImage ink(w, h);
    ink.InitAlpha();
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            bool opaque = true;
            // Alpha below 128 counts as transparent, and so does a pixel that matches the mask
            // colour.
            if (source.HasAlpha()) opaque = source.GetAlpha(px, py) >= 128;
            if (source.HasMask() && source.GetRed(px, py) == source.GetMaskRed() &&
                source.GetGreen(px, py) == source.GetMaskGreen() &&
                source.GetBlue(px, py) == source.GetMaskBlue())
                opaque = false;
            const bool white = source.GetRed(px, py) == 255 && source.GetGreen(px, py) == 255 &&
                               source.GetBlue(px, py) == 255;
            ink.SetAlpha(px, py, opaque && !white ? 255 : 0);
        }
    }
    auto paint = [&](const wxColour& c, int ox, int oy) {
        // Each layer copies the ink's alpha and sets every pixel to one colour, so only the ink's
        // shape shows.
        wxImage layer = ink.Copy();
        layer.SetRGB(wxRect(0, 0, w, h), c.Red(), c.Green(), c.Blue());
        dc.DrawBitmap(wxBitmap(layer), x + ox, y + oy, true);
    };
    paint(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT), 1, 1);
    paint(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 0, 0);
}

}  // namespace

bool CFlexImage::LoadBitmap(uint32_t bitmapId, ColorRef transparent) {
    Clear();
    wxImage image;
    if (!ImageFromResource("BITMAP", bitmapId, wxBITMAP_TYPE_BMP, &image)) return false;
    bitmap = wxBitmap(image);
    transparentColor = transparent;
    width = image.GetWidth();
    height = image.GetHeight();
    // The masked copy is made only when a transparent colour was given, and Draw prefers it over
    // the plain bitmap.
    if (transparent != kNoTransparentColor) {
        wxImage keyed = image.Copy();
        keyed.SetMaskColour(ColorRefR(transparent), ColorRefG(transparent), ColorRefB(transparent));
        masked_ = wxBitmap(keyed);
    }
    return true;
}

bool CFlexImage::LoadIcon(uint32_t iconId) {
    Clear();
    wxImage image;
    if (!ImageFromResource("ICON", iconId, wxBITMAP_TYPE_ANY, &image)) return false;
    icon.CopyFromBitmap(wxBitmap(image));
    width = image.GetWidth();
    height = image.GetHeight();
    // The result depends on whether the copied icon is valid, while width and height are already
    // set from the decoded image.
    return icon.IsOk();
}

void CFlexImage::Clear() {
    bitmap = wxNullBitmap;
    masked_ = wxNullBitmap;
    icon = wxNullIcon;
    transparentColor = kNoTransparentColor;
    width = 0;
    height = 0;
}

// An icon comes first, then the masked copy, then the plain bitmap; an empty image draws nothing.
void CFlexImage::Draw(wxDC& dc, int x, int y) const {
    if (HasIcon()) {
        dc.DrawIcon(icon, x, y);
    } else if (masked_.IsOk()) {
        dc.DrawBitmap(masked_, x, y, true);
    } else if (bitmap.IsOk()) {
        dc.DrawBitmap(bitmap, x, y, false);
    }
}

// The embossed look is rebuilt from a fresh conversion on every call, using the icon when there is
// one and otherwise the plain bitmap.
void CFlexImage::DrawDisabled(wxDC& dc, int x, int y) const {
    if (HasIcon()) {
        DrawEmbossed(dc, wxBitmap(icon).ConvertToImage(), x, y);
    } else if (bitmap.IsOk()) {
        DrawEmbossed(dc, bitmap.ConvertToImage(), x, y);
    }
}
