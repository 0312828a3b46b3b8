/*
 * Defines the content table's columns and fills a VfpWriter from entries.
 */
#include "table/content_table.h"

#include "core/cp1256.h"
#include "core/text.h"

namespace demo {

std::string stored_text(std::string_view utf8) { return kcore::sp2(kcore::utf8_to_cp1256(utf8)); }

std::vector<VfpField> content_fields() {
    return {
        {"CODE", 'N', 6, 0},   {"PARENT", 'N', 6, 0}, {"NAME", 'C', kNameLength, 0},
        {"DSC", 'M', 4, 0},    {"SUBDSC", 'M', 4, 0}, {"ATTACH", 'C', kAttachLength, 0},
        {"IDBOOK", 'N', 2, 0},
    };
}

VfpWriter content_table(const std::vector<ContentEntry>& entries) {
    VfpWriter w(content_fields());
    // Values are matched to fields by position, so this order must follow content_fields(). The
    // writer copies the bytes, so `entries` need not outlive it.
    for (const auto& e : entries) w.add({e.code, e.parent, e.name, e.dsc, e.subdsc, e.attach, e.idbook});
    return w;
}

}  // namespace demo
