// Built once per game with that game's own descriptor: the about box's link
// keeps the template's width, so the address it shows must fit in it.
#include <gtest/gtest.h>

#include <wx/dcclient.h>

#include "runtime/game_descriptor.h"
#include "shell/wx/about_dialog.h"
#include "shell/wx/link_static.h"
#include "tests/shell/wx/bar_widget_env.h"
#include "tests/shell/wx/high_score_dialog_env.h"

namespace {

TEST(AboutLink, TheAddressShowsWholeInTheTemplatesWidth) {
    REQUIRE_DISPLAY();
    static const std::vector<uint8_t> picture = scoredialogs::SolidBmp(328, 120, 0x3070C0);
    static const platform::EmbeddedResource table[] = {{"BITMAP", "149", picture.data(), picture.size()}};
    platform::InstallResources(table);

    CMgAboutDlg about(nullptr, wzGame().info, MgSettings{});
    CMgLinkStatic& link = *about.homeLink;
    wxClientDC dc(&link);
    dc.SetFont(link.linkFont);
    const wxSize text = dc.GetTextExtent(link.GetLabel());
    EXPECT_EQ(link.GetSize().x, about.ConvertDialogToPixels(wxSize(83, 8)).x);
    EXPECT_LE(text.x, link.GetClientSize().x) << link.GetLabel().utf8_string();
    EXPECT_EQ(link.url, link.GetLabel().utf8_string());
    platform::InstallResources({});
}

}  // namespace
