#include "shell/settings_file.h"

#include "platform/files.h"
#include "shell/private_profile.h"

namespace {

// The shared directory and the file of the open profile.
std::string& ProfileDirectory() {
    static std::string directory;
    return directory;
}
std::string& ProfilePath() {
    static std::string path;
    return path;
}

// A file name from the title that stays inside the shared directory.
std::string ProfileFileName(const std::string& title) {
    std::string name = title;
    for (char& c : name)
        if (c == '/') c = '_';
    if (name.empty() || name == "." || name == "..") name = "_";
    return name + ".conf";
}

}  // namespace

void MgOpenProfile(const std::string& title) {
    ProfileDirectory() = MgSharedProfileDirectory();
    const std::string& directory = ProfileDirectory();
    ProfilePath() = directory.empty() ? std::string() : directory + "/" + ProfileFileName(title);
    if (ProfilePath().empty()) return;
    // What a save that was cut short left behind.
    platform::RemoveLeftoverTemporaries(ProfilePath());
    platform::RemoveLeftoverTemporaries(MgProfilePath("wconf.ini"));
}

void MgCloseProfile() { ProfilePath().clear(); }

const std::string& MgProfileFile() { return ProfilePath(); }

std::string MgReadProfileValue(const char* gameId) {
    std::string text;
    if (ProfilePath().empty() || platform::ReadWholeFile(ProfilePath(), &text) != platform::ReadResult::Ok)
        return {};
    return MgProfileFind(MgProfileTidy(text), kMgSettingsSection, gameId).value_or(std::string());
}

bool MgWriteProfileValue(const char* gameId, const std::string& value) {
    if (ProfilePath().empty()) return false;
    if (!MgEnsureDirectory(ProfileDirectory())) return false;
    std::string text;
    // A file that exists but cannot be read is left alone rather than lost.
    if (platform::ReadWholeFile(ProfilePath(), &text) == platform::ReadResult::Failed) return false;
    const auto updated = MgProfileSet(MgProfileTidy(text), kMgSettingsSection, gameId, value);
    return updated && platform::ReplaceFileAtomically(ProfilePath(), *updated, 0600);
}
