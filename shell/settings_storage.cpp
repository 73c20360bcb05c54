#include "shell/settings_storage.h"

#include <wx/fileconf.h>
#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "platform/files.h"
#include "shell/private_profile.h"

namespace {

std::optional<MgWorkArea>& WorkAreaOverride() {
    static std::optional<MgWorkArea> area;
    return area;
}

// The directory and the file of the open profile.
std::string& ProfileDirectory() {
    static std::string directory;
    return directory;
}
std::string& ProfilePath() {
    static std::string path;
    return path;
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
    ProfilePath() = ProfileDirectory() + "/" + ProfileFileName(title).utf8_string();
    // What a save that was cut short left behind.
    platform::RemoveLeftoverTemporaries(ProfilePath());
    platform::RemoveLeftoverTemporaries(MgProfilePath("wconf.ini"));
    auto* config = new wxFileConfig(wxString::FromUTF8(title), kMgBrandName,
                                    wxString::FromUTF8(ProfilePath()), wxEmptyString,
                                    // The path is already absolute; this keeps the toolkit from looking up
                                    // its own standard directories.
                                    wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    config->SetExpandEnvVars(false);
    // Saving is ours alone (SaveSettings): the toolkit's own commit removes
    // the old file before it renames the new one, and its destructor would
    // write again after the application is gone.
    config->DisableAutoSave();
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
    auto* config = dynamic_cast<wxFileConfig*>(wxConfigBase::Get(false));
    if (!config) return;
    config->Write(EntryPath(gameId), wxString::FromAscii(EncodedText().c_str()));
    // Written whole or not at all; a failed write is ignored and the old
    // file stays as it was.
    wxMemoryOutputStream text;
    if (!config->Save(text, wxConvUTF8)) return;
    const size_t size = static_cast<size_t>(text.GetLength());
    std::string bytes(size, '\0');
    text.CopyTo(bytes.data(), size);
    if (MgEnsureDirectory(ProfileDirectory())) platform::ReplaceFileAtomically(ProfilePath(), bytes, 0600);
}
