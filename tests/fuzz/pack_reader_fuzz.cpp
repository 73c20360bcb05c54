// Feeds arbitrary bytes to the pack reader as the embedded pack and asks
// for a few names, among them one taken from the input.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/resources.h"
#include "runtime/pack_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        platform::SetDebugSink([](std::string_view) {});
        wzSetPackName("DATAFILE");
        return true;
    }();
    (void)once;
    // Exact-size copy so that any read past the end is caught.
    std::vector<uint8_t> pack(data, data + size);
    const platform::EmbeddedResource table[] = {{"ZQV", "DATAFILE", pack.data(), pack.size()}};
    platform::InstallResources(table);
    std::string fromInput(reinterpret_cast<const char*>(data), size < 16 ? size : 16);
    fromInput = fromInput.c_str();
    for (std::string name : {std::string("a"), std::string("palologo.bmp"), fromInput}) {
        std::vector<char> buf(name.begin(), name.end());
        buf.push_back(0);
        if (wzExtractPackFile(buf.data())) wzDeletePackFile();
    }
    platform::InstallResources({});
    return 0;
}
