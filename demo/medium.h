#pragma once
// The demo medium: each asset family registers a writer with DEMO_ASSET and
// writes its files below the medium's root (the CD: setup.exe, CAB, System,
// Fonts). Paths are given with forward slashes, relative to the root.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

class Medium {
public:
    Medium(std::filesystem::path root, std::filesystem::path win32_bin)
        : root_(std::move(root)), win32_bin_(std::move(win32_bin)) {}

    const std::filesystem::path& root() const { return root_; }
    // Folder of the MinGW tree's programs (setup.exe and friends); may be empty.
    const std::filesystem::path& win32_bin() const { return win32_bin_; }
    std::filesystem::path path(std::string_view rel) const;  // creates parent folders

    void write(std::string_view rel, std::string_view bytes) const;
    void write_utf8_as_cp1256(std::string_view rel, std::string_view utf8) const;
    void copy(const std::filesystem::path& from, std::string_view rel) const;

private:
    std::filesystem::path root_;
    std::filesystem::path win32_bin_;
};

struct Asset {
    std::string name;
    std::function<void(const Medium&)> write;
};

std::vector<Asset>& assets();

struct AssetRegistrar {
    AssetRegistrar(const char* name, void (*fn)(const Medium&)) { assets().push_back({name, fn}); }
};

// The source tree's demo folder (fixed texts, font lists, ...).
std::filesystem::path source_dir();

}  // namespace demo

#define DEMO_ASSET_CAT2(a, b) a##b
#define DEMO_ASSET_CAT(a, b) DEMO_ASSET_CAT2(a, b)
// DEMO_ASSET(name) { ... m.write(...); } registers one asset writer.
#define DEMO_ASSET(name)                                                           \
    static void name(const ::demo::Medium& m);                                     \
    static ::demo::AssetRegistrar DEMO_ASSET_CAT(demo_asset_reg_, name)(#name, name); \
    static void name([[maybe_unused]] const ::demo::Medium& m)
