#include "table/content_table.h"

namespace demo {

std::vector<VfpField> content_fields() {
    return {
        {"CODE", 'N', 6, 0},   {"PARENT", 'N', 6, 0}, {"NAME", 'C', kNameLength, 0},
        {"DSC", 'M', 4, 0},    {"SUBDSC", 'M', 4, 0}, {"ATTACH", 'C', kAttachLength, 0},
        {"IDBOOK", 'N', 2, 0},
    };
}

VfpWriter content_table(const std::vector<ContentEntry>& entries) {
    VfpWriter w(content_fields());
    for (const auto& e : entries) w.add({e.code, e.parent, e.name, e.dsc, e.subdsc, e.attach, e.idbook});
    return w;
}

}  // namespace demo
