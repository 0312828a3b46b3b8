#pragma once
// Small helpers shared by the tests (not part of the library).
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"

namespace kcore::test {

// A whole file's bytes; empty when it cannot be read.
inline std::string read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// While it lives, every file this process writes is limited to `bytes`, as a
// full disk would cut it: a write past the limit fails.
class DiskFullAfter {
public:
    explicit DiskFullAfter(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiskFullAfter() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_signal_);
    }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    rlimit old_{};
    void (*old_signal_)(int) = nullptr;
};

// Runs the block as an ordinary user (nobody) when the tests run as root (who
// reads and writes every file whatever its mode): the paths given are opened
// to all first. ok() is false when the rights cannot be dropped.
class OrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;
    explicit OrdinaryUser(const std::vector<std::filesystem::path>& open_to_all) {
        if (geteuid() != 0) return;
        for (const auto& p : open_to_all) std::filesystem::permissions(p, std::filesystem::perms::all);
        dropped_ = seteuid(kNobody) == 0;
        ok_ = dropped_;
    }
    ~OrdinaryUser() {
        if (dropped_ && seteuid(0) != 0) std::abort();
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    bool ok() const { return ok_; }

private:
    bool dropped_ = false, ok_ = true;
};

// While it lives, the error hook's platform: its questions are answered Yes
// (go on), so that a failure does not end the test program; `questions`
// counts the system boxes the hook shows.
class GoOn : public TrapPlatform {
public:
    GoOn() : old_(install_trap_platform(this)) {}
    ~GoOn() override { install_trap_platform(old_); }
    GoOn(const GoOn&) = delete;
    GoOn& operator=(const GoOn&) = delete;
    int system_msgbox(std::string_view, int type, std::string_view) override {
        ++questions;
        return type == kYesNoExclamationNoDefault ? kAnswerYes : 1;
    }
    void notice(std::string_view, bool) override {}
    bool printer_ready() override { return true; }
    int questions = 0;

private:
    TrapPlatform* old_;
};

}  // namespace kcore::test
