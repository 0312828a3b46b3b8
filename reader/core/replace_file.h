#pragma once
// Writing a whole file so that a failure never leaves it cut short: the new
// content goes into a new file beside it, which takes the old one's place only
// once every byte is written and the file is closed.
#include <string>
#include <string_view>

namespace kcore {

// Makes `bytes` the content of `path`. False when the new file cannot be
// created, written or closed, or cannot take the old one's place; the old
// file (if any) then stays as it was and no new file is left behind, and
// `why` (when given) receives the system's reason (errno), 0 when it gave none.
//
// An existing file is replaced only when the user may write it (else
// EACCES), as a write into it would be, and the new file keeps its mode. A
// symbolic link is followed: the file it names is replaced, the link stays.
bool replace_file(const std::string& path, std::string_view bytes, int* why = nullptr);

// The same, for callers that report through the error hook: a failure throws
// kcore::Failure with the system's reason (a read/write failure when it gave
// none).
void replace_file_or_fail(const std::string& path, std::string_view bytes);

}  // namespace kcore
