#include "core/table/mapped_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <system_error>

#include "core/errors.h"

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define KCORE_HAVE_MMAP 1
#else
#define KCORE_HAVE_MMAP 0
#endif

namespace kcore {

MappedFile& MappedFile::operator=(MappedFile&& o) noexcept {
    if (this == &o) return *this;
    close();
    map_ = o.map_;
    map_size_ = o.map_size_;
    buffer_ = std::move(o.buffer_);
    data_ = map_ ? o.data_ : buffer_.data();
    size_ = o.size_;
    o.map_ = nullptr;
    o.map_size_ = 0;
    o.data_ = nullptr;
    o.size_ = 0;
    o.buffer_.clear();
    return *this;
}

void MappedFile::close() {
#if KCORE_HAVE_MMAP
    if (map_) munmap(map_, map_size_);
#endif
    map_ = nullptr;
    map_size_ = 0;
    buffer_.clear();
    buffer_.shrink_to_fit();
    data_ = nullptr;
    size_ = 0;
}

void MappedFile::assign(std::string bytes) {
    close();
    buffer_ = std::move(bytes);
    data_ = buffer_.data();
    size_ = buffer_.size();
}

namespace {

Status open_error(int e, const std::string& path) {
    int number = number_for(std::error_code(e, std::generic_category()));
    std::string why = std::strerror(e);
    switch (e) {
        case ENOENT:
        case ENOTDIR:
            return Status::fail(TableError::missing, number, "file does not exist: " + path);
        case EACCES:
        case EPERM:
        case EBUSY:
#ifdef ETXTBSY
        case ETXTBSY:
#endif
            return Status::fail(TableError::in_use, number, "file cannot be opened (" + why + "): " + path);
        case ENOMEM:
        case EMFILE:
        case ENFILE:
        case EOVERFLOW:
        case EFBIG:
            return Status::fail(TableError::too_large, "file cannot be mapped (" + why + "): " + path);
        default:
            return Status::fail(TableError::io, number, "file cannot be read (" + why + "): " + path);
    }
}

}  // namespace

Status MappedFile::open(const std::string& path, uint64_t max_bytes, bool read_whole) {
    close();
#if KCORE_HAVE_MMAP
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return open_error(errno, path);
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return open_error(err, path);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Status::fail(TableError::missing, "not a file: " + path);
    }
    uint64_t size = static_cast<uint64_t>(st.st_size);
    if (size > max_bytes || size > static_cast<uint64_t>(SIZE_MAX / 2)) {
        ::close(fd);
        return Status::fail(TableError::too_large, "file too large (" + std::to_string(size) + " bytes): " + path);
    }
    if (size == 0) {
        ::close(fd);
        return Status::success();
    }
    if (!read_whole) {
        void* p = mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) {
            ::close(fd);
            map_ = p;
            map_size_ = static_cast<size_t>(size);
            data_ = static_cast<const char*>(p);
            size_ = map_size_;
            return Status::success();
        }
    }
    // Read the file whole.
    try {
        buffer_.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return Status::fail(TableError::too_large, "not enough memory for " + path);
    }
    size_t done = 0;
    while (done < buffer_.size()) {
        ssize_t n = ::read(fd, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    buffer_.resize(done);  // a file that shrank meanwhile: its bytes as read
    data_ = buffer_.data();
    size_ = buffer_.size();
    return Status::success();
#else
    (void)read_whole;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        std::ifstream probe(path);
        return open_error(probe ? EACCES : ENOENT, path);
    }
    auto end = in.tellg();
    if (end < 0) return Status::fail(TableError::io, "file cannot be read: " + path);
    uint64_t size = static_cast<uint64_t>(end);
    if (size > max_bytes || size > static_cast<uint64_t>(SIZE_MAX / 2))
        return Status::fail(TableError::too_large, "file too large (" + std::to_string(size) + " bytes): " + path);
    try {
        buffer_.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return Status::fail(TableError::too_large, "not enough memory for " + path);
    }
    in.seekg(0);
    in.read(buffer_.data(), static_cast<std::streamsize>(size));
    buffer_.resize(static_cast<size_t>(in.gcount()));
    data_ = buffer_.data();
    size_ = buffer_.size();
    return Status::success();
#endif
}

}  // namespace kcore
