#pragma once
// Reads everything a table made of raw bytes offers: every record, every
// field, every memo, a forward search. Used by the fuzzer and by the test
// that replays the inputs it found.
//
// Input layout: byte 0 bit 0 set = there is a memo file; bytes 1-4 the
// length of the table file (little-endian, cut to what is there); then the
// table file's bytes, then the memo file's.
#include <string>
#include <string_view>

namespace kcore {

void probe_table_bytes(std::string_view input);

// The input that probe_table_bytes splits into these two files.
std::string make_probe_input(std::string_view dbf, const std::string* memo);

}  // namespace kcore
