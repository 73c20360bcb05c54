// Resources embedded into each program at build time, looked up by type and
// name. Numeric Windows ids are written as their decimal text ("147").
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

struct EmbeddedResource {
    const char* type;  // "ZQV", "BITMAP", "STRING", "HTML", ...
    const char* name;  // "DATAFILE", "147", ...
    const std::uint8_t* data;
    std::size_t size;
};

// Installs the table a program was built with (the generated source does
// this at start-up) or a test's own table. The table must outlive its use.
void InstallResources(std::span<const EmbeddedResource> table);

// Type and name compare without regard to ASCII case, like the platform's
// resource lookup. nullopt when absent.
std::optional<std::span<const std::uint8_t>> FindResource(std::string_view type,
                                                          std::string_view name);

}  // namespace platform
