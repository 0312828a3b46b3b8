#pragma once
// A whole file, read-only and opened shared: mapped where the system can,
// otherwise read into memory. The bytes stay valid until close().
#include <cstdint>
#include <string>
#include <string_view>

#include "core/table/table.h"

namespace kcore {

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile() { close(); }
    MappedFile(MappedFile&& o) noexcept { *this = std::move(o); }
    MappedFile& operator=(MappedFile&& o) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    Status open(const std::string& path, uint64_t max_bytes, bool read_whole);
    // Takes bytes already in memory.
    void assign(std::string bytes);
    void close();

    std::string_view bytes() const { return {data_, size_}; }

private:
    const char* data_ = nullptr;
    size_t size_ = 0;
    void* map_ = nullptr;  // the mapping, when mapped
    size_t map_size_ = 0;
    std::string buffer_;   // the bytes, when read
};

}  // namespace kcore
