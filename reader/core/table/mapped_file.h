#pragma once
// A whole file, read-only and opened shared: mapped where the system can,
// otherwise read into memory. The bytes stay valid until close().
//
// A mapped file that another program cuts short (a copy over it, a drive
// that goes away) would end the reader with SIGBUS at the first touch of a
// page past its new end. The mapping is guarded instead: such a touch finds
// zeros, and cut_short() turns true, so the reader can tell the bytes from
// readable_size() on are no longer the file's.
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

    // True once a page of the mapping could not be read from the file, or
    // refresh() found the file shorter than its mapping. One atomic load:
    // cheap enough for every record and memo.
    bool cut_short() const;
    // How many bytes from the start are still the file's: all of them until
    // the file is cut short; then what the file still holds, never past the
    // first page that could not be read.
    uint64_t readable_size() const;
    // Asks the file's size now (a cut inside the last page faults nothing:
    // the lost bytes read as zeros).
    void refresh() const;

private:
    const char* data_ = nullptr;
    size_t size_ = 0;
    void* map_ = nullptr;  // the mapping, when mapped
    size_t map_size_ = 0;
    int fd_ = -1;          // kept open while mapped, to ask the file's size
    int slot_ = -1;        // the mapping's entry in the guard's table
    mutable uint64_t seen_size_ = UINT64_MAX;  // the smallest size refresh() found
    std::string buffer_;   // the bytes, when read
};

}  // namespace kcore
