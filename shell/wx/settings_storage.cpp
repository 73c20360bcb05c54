#include "shell/wx/settings_storage.h"

#include <wx/gdicmn.h>

namespace {

std::optional<MgWorkArea>& WorkAreaOverride() {
    static std::optional<MgWorkArea> area;
    return area;
}

}  // namespace

MgWorkArea MgGetWorkArea() {
    if (WorkAreaOverride()) return *WorkAreaOverride();
    const wxRect rect = wxGetClientDisplayRect();
    return MgWorkArea{rect.x, rect.y, rect.width, rect.height};
}

void MgSetWorkAreaForTest(std::optional<MgWorkArea> area) { WorkAreaOverride() = area; }

void MgSettings::LoadSettings(const char* gameId) {
    std::string text;
    try {
        text = MgReadProfileValue(gameId);
    } catch (...) {
        text.clear();
    }
    LoadFromText(text, gameId, MgGetWorkArea);
}

void MgSettings::SaveSettings(const char* gameId) {
    // Written whole or not at all; a failed write is ignored and the old
    // file stays as it was.
    MgWriteProfileValue(gameId, EncodedText());
}
