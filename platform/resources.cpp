/*
 * Looks up embedded resources by scanning, in order, a table that InstallResources hands over,
 * matching type and name without regard to case.
 */
#include "platform/resources.h"

#include <cctype>

namespace platform {
namespace {

// Only a view of the caller's entries; it stays empty until InstallResources runs, so lookups
// before that find nothing.
std::span<const EmbeddedResource> g_table;

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

void InstallResources(std::span<const EmbeddedResource> table) { g_table = table; }

std::optional<std::span<const std::uint8_t>> FindResource(std::string_view type,
                                                          std::string_view name) {
    // The first match wins when type and name repeat, and entries with a null type or name are
    // skipped.
    for (const EmbeddedResource& r : g_table) {
        if (r.type && r.name && EqualNoCase(r.type, type) && EqualNoCase(r.name, name))
            return std::span<const std::uint8_t>(r.data, r.size);
    }
    return std::nullopt;
}

}  // namespace platform
