// A private shared-profile directory for one test, removed afterwards.
#pragma once
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/private_profile.h"

// Creates a unique directory under the system temporary folder and points the shared profile at a
// subfolder named kMgBrandName inside it, which it does not create. The destructor clears the
// override before removing the whole tree, and copying is deleted so only one object removes it.
class ScopedProfileDir {
public:
    ScopedProfileDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mgprofile.XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so the pattern string becomes the path.
        if (mkdtemp(pattern.data())) path_ = pattern;
        // A directory below the temporary one, so that creating it is tested too.
        dir_ = path_ + "/" + kMgBrandName;
        MgSetSharedProfileDirectory(dir_);
    }
    ~ScopedProfileDir() {
        MgSetSharedProfileDirectory("");
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScopedProfileDir(const ScopedProfileDir&) = delete;
    ScopedProfileDir& operator=(const ScopedProfileDir&) = delete;

    const std::string& dir() const { return dir_; }
    std::string File(const std::string& name) const { return dir_ + "/" + name; }

    std::string Read(const std::string& name) const {
        // Binary mode keeps CR bytes, so line ends can be checked exactly.
        std::ifstream in(File(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        // The subfolder may not exist yet, since the constructor never creates it.
        std::filesystem::create_directories(dir_);
        std::ofstream(File(name), std::ios::binary) << text;
    }
    // Names in the directory, to see that no temporary file was left.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        std::error_code ignored;
        // A missing directory gives an empty list rather than an exception, and sorting lets tests
        // compare against fixed vectors.
        for (const auto& e : std::filesystem::directory_iterator(dir_, ignored))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
    std::string dir_;
};
