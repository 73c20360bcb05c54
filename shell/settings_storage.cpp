#include "shell/settings_storage.h"

#include <wx/config.h>
#include <wx/gdicmn.h>
#include <wx/log.h>

#include "shell/private_profile.h"

namespace {

std::optional<MgWorkArea>& WorkAreaOverride() {
    static std::optional<MgWorkArea> area;
    return area;
}

// The directory of the open profile's file.
std::string& ProfileDirectory() {
    static std::string directory;
    return directory;
}

wxString EntryPath(const char* gameId) {
    return wxString::Format("/%s/%s", kMgSettingsSection, wxString::FromUTF8(gameId));
}

// A file name from the title that stays inside the shared directory.
wxString ProfileFileName(const std::string& title) {
    wxString name = wxString::FromUTF8(title);
    name.Replace("/", "_");
    if (name.empty() || name == "." || name == "..") name = "_";
    return name + ".conf";
}

}  // namespace

void MgOpenProfile(const std::string& title) {
    // A damaged file must not bring up the toolkit's error messages.
    wxLogNull quiet;
    ProfileDirectory() = MgSharedProfileDirectory();
    auto* config = new wxConfig(wxString::FromUTF8(title), kMgBrandName,
                                wxString::FromUTF8(ProfileDirectory()) + "/" + ProfileFileName(title), wxEmptyString,
                                // The path is already absolute; this keeps the toolkit from looking up
                                // its own standard directories.
                                wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    config->SetExpandEnvVars(false);
    delete wxConfigBase::Set(config);
}

void MgCloseProfile() {
    wxLogNull quiet;
    delete wxConfigBase::Set(nullptr);
}

MgWorkArea MgGetWorkArea() {
    if (WorkAreaOverride()) return *WorkAreaOverride();
    const wxRect rect = wxGetClientDisplayRect();
    return MgWorkArea{rect.x, rect.y, rect.width, rect.height};
}

void MgSetWorkAreaForTest(std::optional<MgWorkArea> area) { WorkAreaOverride() = area; }

void MgSettings::LoadSettings(const char* gameId) {
    std::string text;
    try {
        wxLogNull quiet;
        wxString value;
        if (wxConfigBase* config = wxConfigBase::Get(false); config && config->Read(EntryPath(gameId), &value))
            text = value.utf8_string();
    } catch (...) {
        text.clear();
    }
    LoadFromText(text, gameId, MgGetWorkArea);
}

void MgSettings::SaveSettings(const char* gameId) {
    wxLogNull quiet;
    wxConfigBase* config = wxConfigBase::Get(false);
    if (!config) return;
    // The toolkit writes the file through a temporary file and a rename.
    MgEnsureDirectory(ProfileDirectory());
    config->Write(EntryPath(gameId), wxString::FromAscii(EncodedText().c_str()));
    config->Flush();
}
