#pragma once
// The content table's entries and the Visual FoxPro table made of them. No
// Qt: the benchmark uses it too.
#include <cstdint>
#include <string>
#include <vector>

#include "table/vfp_writer.h"

namespace demo {

struct ContentEntry {
    int64_t code = 0;
    int64_t parent = 0;
    std::string name, dsc, subdsc, attach;  // windows-1256
    int idbook = 0;
};

// The content table's fields.
std::vector<VfpField> content_fields();
inline constexpr int kNameLength = 100;
inline constexpr int kAttachLength = 40;

// A writer holding `entries` as the content table.
VfpWriter content_table(const std::vector<ContentEntry>& entries);

}  // namespace demo
