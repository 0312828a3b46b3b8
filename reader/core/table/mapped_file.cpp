/*
 * Gives read access to a file's bytes, by mapping it where the platform can and by reading it into
 * a buffer otherwise. A mapped file may shrink while in use, and touching a lost page raises
 * SIGBUS. Each mapping is therefore entered in a slot of a global table, where the signal handler
 * finds it, puts zero pages in place of the lost ones and notes how far the data was good.
 * cut_short and readable_size report this to the caller afterwards. A slot is taken right after
 * mapping and given back before unmapping.
 */
#include "core/table/mapped_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <system_error>

#include "core/errors.h"

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define KCORE_HAVE_MMAP 1
#else
#define KCORE_HAVE_MMAP 0
#endif

namespace kcore {

#if KCORE_HAVE_MMAP
namespace {

// The guard over the mapped files. Each mapping has a slot; the SIGBUS
// handler finds the slot of the address that faulted, maps zero pages over
// the rest of that mapping (so the touch and every later one read zeros
// instead of faulting again) and notes the offset of the first page lost.
// The handler only reads atomics and calls mmap.
struct GuardSlot {
    // Claims the slot while its other fields are still being filled; the handler goes by begin,
    // not by this.
    std::atomic<bool> used{false};
    std::atomic<uintptr_t> begin{0};  // 0: the slot guards nothing
    std::atomic<uintptr_t> end{0};    // page-aligned end of the mapping
    // Byte offset from begin of the lowest page replaced by zeros; UINT64_MAX while nothing is
    // lost.
    std::atomic<uint64_t> first_lost{UINT64_MAX};
};
// Limits how many files can be mapped at once. When all slots are taken, open reads the file into
// memory instead.
constexpr int kGuardSlots = 64;
GuardSlot g_slots[kGuardSlots];
std::atomic<uintptr_t> g_page_size{4096};
// What handled SIGBUS before ours, kept so that faults outside our mappings can be handed on.
struct sigaction g_previous {};

void pass_on(int sig, siginfo_t* info, void* context) {
    // The two handler members may share storage, so the flag decides which of them may be read.
    if (g_previous.sa_flags & SA_SIGINFO) {
        if (g_previous.sa_sigaction) return g_previous.sa_sigaction(sig, info, context);
    } else if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN && g_previous.sa_handler) {
        return g_previous.sa_handler(sig);
    }
    // No handler before ours: the fault repeats on return and ends the
    // program as it would have.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGBUS, &dfl, nullptr);
}

// Runs inside the thread that faulted, possibly in the middle of any code. It returns normally
// after a repair, and the interrupted read then repeats and gets zeros.
void on_sigbus(int sig, siginfo_t* info, void* context) {
    // mmap may change errno, and the interrupted code must not notice that.
    const int saved_errno = errno;
    const uintptr_t at = reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr);
    // Rounds down to the start of the page; this works because page sizes are powers of two. With
    // 4096-byte pages, offset 9000 goes to 8192.
    const uintptr_t page = at & ~(g_page_size.load(std::memory_order_relaxed) - 1);
    for (auto& slot : g_slots) {
        const uintptr_t begin = slot.begin.load(std::memory_order_acquire);
        const uintptr_t end = slot.end.load(std::memory_order_acquire);
        if (begin == 0 || at < begin || at >= end) continue;
        // MAP_FIXED replaces the pages from the faulting one to the end of this mapping and no
        // others. Pages before it keep showing the file.
        void* p = mmap(reinterpret_cast<void*>(page), end - page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED,
                       -1, 0);
        if (p == MAP_FAILED) break;
        const uint64_t lost = page - begin;
        uint64_t seen = slot.first_lost.load(std::memory_order_relaxed);
        // Keeps the lowest offset when several threads fault at once. A failed exchange reloads
        // seen, so the loop ends as soon as a lower or equal value is stored.
        while (lost < seen && !slot.first_lost.compare_exchange_weak(seen, lost)) {
        }
        errno = saved_errno;
        return;
    }
    errno = saved_errno;
    pass_on(sig, info, context);
}

// Installs the handler, or installs it again when someone replaced it
// (the web engine sets up its own handlers after the reader starts).
void ensure_handler() {
    struct sigaction now {};
    if (sigaction(SIGBUS, nullptr, &now) != 0) return;
    // Stops when our handler is already in place. Otherwise g_previous would become on_sigbus
    // itself, and pass_on would call it without end.
    if ((now.sa_flags & SA_SIGINFO) && now.sa_sigaction == on_sigbus) return;
    long ps = sysconf(_SC_PAGESIZE);
    // Stored before the handler is installed, as the handler rounds addresses with it.
    if (ps > 0) g_page_size.store(static_cast<uintptr_t>(ps));
    struct sigaction mine {};
    mine.sa_sigaction = on_sigbus;
    mine.sa_flags = SA_SIGINFO;
    sigemptyset(&mine.sa_mask);
    if (sigaction(SIGBUS, &mine, &g_previous) != 0) return;
}

// Returns the index of the slot now guarding the mapping, or -1 when all are in use.
int take_slot(const void* p, size_t size) {
    ensure_handler();
    const uintptr_t ps = g_page_size.load();
    const uintptr_t begin = reinterpret_cast<uintptr_t>(p);
    for (int i = 0; i < kGuardSlots; ++i) {
        bool expected = false;
        // The exchange succeeds for one thread only, so two threads opening files never share a
        // slot.
        if (!g_slots[i].used.compare_exchange_strong(expected, true)) continue;
        g_slots[i].first_lost.store(UINT64_MAX);
        // The end is rounded up to a whole page, so 5000 bytes from a page start guard 8192. begin
        // is stored last, since a begin other than 0 is what makes the handler look at the slot.
        g_slots[i].end.store((begin + size + ps - 1) & ~(ps - 1), std::memory_order_release);
        g_slots[i].begin.store(begin, std::memory_order_release);
        return i;
    }
    return -1;
}

void free_slot(int i) {
    // begin goes first, so that the handler skips the slot, and used goes last, so that nobody
    // takes it half cleared.
    g_slots[i].begin.store(0, std::memory_order_release);
    g_slots[i].end.store(0, std::memory_order_release);
    g_slots[i].used.store(false);
}

}  // namespace
#endif

// A loss shows in two ways: refresh saw a smaller file, or the handler had to replace a page. This
// asks the system nothing, so a shrink that neither has met yet is not reported.
bool MappedFile::cut_short() const {
#if KCORE_HAVE_MMAP
    return seen_size_ < size_ ||
           (slot_ >= 0 && g_slots[slot_].first_lost.load(std::memory_order_relaxed) != UINT64_MAX);
#else
    return false;
#endif
}

void MappedFile::refresh() const {
#if KCORE_HAVE_MMAP
    // The descriptor is kept only for mapped files. Bytes held in the buffer cannot be cut, so
    // there is nothing to ask.
    if (fd_ < 0) return;
    struct stat st {};
    // If the size cannot be learned it counts as 0, and the file as lost.
    const uint64_t now = fstat(fd_, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
    // The seen size only goes down. A file that shrinks and grows again still counts as cut.
    seen_size_ = std::min(seen_size_, now);
#endif
}

uint64_t MappedFile::readable_size() const {
#if KCORE_HAVE_MMAP
    // The usual case answers without a system call.
    if (!cut_short()) return size_;
    refresh();
    uint64_t n = std::min<uint64_t>(size_, seen_size_);
    // The smallest of the three bounds wins. For a file mapped at 20000 bytes and cut to 9000, the
    // first fault with 4096-byte pages can come at 12288; the file size then gives the sharper
    // limit, 9000.
    if (slot_ >= 0) n = std::min<uint64_t>(n, g_slots[slot_].first_lost.load());
    return n;
#else
    return size_;
#endif
}

MappedFile& MappedFile::operator=(MappedFile&& o) noexcept {
    if (this == &o) return *this;
    // Gives up this object's own mapping, slot and descriptor before their values are overwritten.
    close();
    map_ = o.map_;
    map_size_ = o.map_size_;
    fd_ = o.fd_;
    slot_ = o.slot_;
    seen_size_ = o.seen_size_;
    buffer_ = std::move(o.buffer_);
    // A short string's bytes lie inside the string object and move to a new address with it, so
    // the pointer is taken anew from buffer_. A mapping stays where it is.
    data_ = map_ ? o.data_ : buffer_.data();
    size_ = o.size_;
    // The source must forget what it handed over, or its own close would free the slot and unmap
    // the bytes in use here.
    o.map_ = nullptr;
    o.map_size_ = 0;
    o.fd_ = -1;
    o.slot_ = -1;
    o.data_ = nullptr;
    o.size_ = 0;
    o.buffer_.clear();
    return *this;
}

// Returns the object to its empty state. It may be called again at once, because each resource is
// tested before its release.
void MappedFile::close() {
#if KCORE_HAVE_MMAP
    // The slot is freed before munmap. The address range may be reused straight after, and the
    // handler must not put zero pages over somebody else's memory.
    if (slot_ >= 0) free_slot(slot_);
    if (map_) munmap(map_, map_size_);
    if (fd_ >= 0) ::close(fd_);
#endif
    fd_ = -1;
    slot_ = -1;
    seen_size_ = UINT64_MAX;
    map_ = nullptr;
    map_size_ = 0;
    buffer_.clear();
    buffer_.shrink_to_fit();
    data_ = nullptr;
    size_ = 0;
}

// Holds bytes that came from memory. There is no descriptor and no slot, so cut_short stays false.
void MappedFile::assign(std::string bytes) {
    close();
    buffer_ = std::move(bytes);
    data_ = buffer_.data();
    size_ = buffer_.size();
}

namespace {

// Sorts an errno value into the error kinds callers tell apart: no such file, denied or busy, too
// big or out of some resource, and everything else. The system's own text goes into the message
// for all but the first.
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

// Whatever was open before is closed first, so after a failure the object is empty. An empty file
// is a success with size 0. read_whole asks for a private copy instead of a mapping.
Status MappedFile::open(const std::string& path, uint64_t max_bytes, bool read_whole) {
    close();
#if KCORE_HAVE_MMAP
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return open_error(errno, path);
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        // Saved first, because close may change errno.
        int err = errno;
        ::close(fd);
        return open_error(err, path);
    }
    // Opening a folder read-only succeeds on POSIX systems, so it has to be turned away here.
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Status::fail(TableError::missing, "not a file: " + path);
    }
    uint64_t size = static_cast<uint64_t>(st.st_size);
    if (size > max_bytes || size > static_cast<uint64_t>(SIZE_MAX / 2)) {
        ::close(fd);
        return Status::fail(TableError::too_large, "file too large (" + std::to_string(size) + " bytes): " + path);
    }
    // mmap refuses a length of 0, and there is nothing to read either.
    if (size == 0) {
        ::close(fd);
        return Status::success();
    }
    if (!read_whole) {
        void* p = mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_SHARED, fd, 0);
        const int slot = p == MAP_FAILED ? -1 : take_slot(p, static_cast<size_t>(size));
        // With no slot free, a shrinking file would end the program. The mapping is dropped and
        // the code below reads the file through the descriptor, which is still open.
        if (p != MAP_FAILED && slot < 0) munmap(p, static_cast<size_t>(size));  // unguarded: read instead
        if (slot >= 0) {
            // The descriptor stays open after mapping, since refresh asks it for the current size.
            fd_ = fd;
            slot_ = slot;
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
    // read may deliver less than asked, so each round continues at done, and a call interrupted by
    // a signal is simply repeated. Bytes added to the file after fstat are not taken.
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
    // Opened at its end, so that tellg below gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        // The stream gives no error number, so a second try to open the file chooses between
        // denied and missing.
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
    // gcount is what really arrived, so the buffer never keeps unread filler bytes at its end.
    buffer_.resize(static_cast<size_t>(in.gcount()));
    data_ = buffer_.data();
    size_ = buffer_.size();
    return Status::success();
#endif
}

}  // namespace kcore
