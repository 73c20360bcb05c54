// The shell's string table: texts keyed by their Windows string ids, the
// same in all four programs.
#pragma once
#include <cstdint>
#include <string_view>

// Shell string ids that code refers to by name.
enum : uint32_t {
    IDS_HOME_PAGE = 1008,          // the maker's home-page address
    IDS_HOME_PAGE_TIP = 1010,      // tooltip of the about box's link
    IDS_SEND_RANKING_TIP = 1101,   // tooltip of the high-score table's Send
    IDS_RANKING_CGI = 1103,        // default ranking CGI path
};

// UTF-8 text of the entry; empty when the id has none.
std::string_view MgLoadString(uint32_t id);
