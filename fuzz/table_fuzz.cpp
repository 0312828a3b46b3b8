// Fuzzes the table and memo parsers: the input is split into a table file
// and a memo file (see core/table/table_probe.h) and everything is read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/table/table_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kcore::probe_table_bytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
