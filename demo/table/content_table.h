#pragma once
// The content table's entries and the Visual FoxPro table made of them. No
// Qt: the benchmark uses it too.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "table/vfp_writer.h"

namespace demo {

struct ContentEntry {
    int64_t code = 0;
    int64_t parent = 0;
    std::string name, dsc, subdsc, attach;  // windows-1256
    int idbook = 0;
};

// A UTF-8 text as the publisher's tables store it: windows-1256 with Keheh
// as Kaf (0xDF) and Alef Maksura as Yeh (0xED), the letters both searches
// turn a query's letters into; Persian Yeh is Yeh (0xED) already. Every
// Persian text of the table and of the menu movie goes through it, so that a
// query typed on a Persian keyboard finds them.
std::string stored_text(std::string_view utf8);

// The content table's fields.
std::vector<VfpField> content_fields();
inline constexpr int kNameLength = 100;
inline constexpr int kAttachLength = 40;

// A writer holding `entries` as the content table.
VfpWriter content_table(const std::vector<ContentEntry>& entries);

}  // namespace demo
