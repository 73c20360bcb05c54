/*
 * Builds a control's tooltip from its string-table entry, cut to at most 79 code page 932 bytes
 * without splitting a character, and returns it as UTF-8.
 */
#include "shell/high_score_tip.h"

#include "shell/cp932.h"
#include "shell/string_table.h"

namespace {

constexpr size_t kTipBytes = 79;

}  // namespace

std::string MgControlTipText(int controlId) {
    if (controlId <= 0) return {};
    const std::string_view text = MgLoadString(static_cast<uint32_t>(controlId));
    if (text.empty()) return {};
    const std::optional<std::string> bytes = MgUtf8ToCp932(text);
    // Text that does not convert to code page 932 is returned whole and uncut.
    if (!bytes) return std::string(text);
    return MgCp932ToUtf8Lossy(MgCp932Prefix(*bytes, kTipBytes));
}
