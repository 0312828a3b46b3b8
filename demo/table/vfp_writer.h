#pragma once
// Writes a Visual FoxPro table (.dbf) with its memo file (.fpt), the layout
// of the product's content table. No Qt: the benchmark uses it too.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

struct VfpField {
    std::string name;  // at most 10 characters
    char type;         // C, N, I or M
    uint8_t length;    // C and N; I and M have 4
    uint8_t decimals = 0;
};

class VfpWriter {
public:
    // The code page mark 0x7E is Windows Arabic (windows-1256).
    explicit VfpWriter(std::vector<VfpField> fields, uint16_t block_size = 64, uint8_t code_page_mark = 0x7E);

    // One record; values by field, in field order. C values are cut or
    // blank-padded; N values are right-aligned decimal text; M values go to
    // the memo file (an empty one gets no memo block).
    struct Value {
        std::string_view text;
        int64_t number = 0;
        Value(std::string_view t) : text(t) {}
        Value(const std::string& t) : text(t) {}
        Value(const char* t) : text(t) {}
        Value(int64_t n) : number(n) {}
        Value(int n) : number(n) {}
    };
    void add(const std::vector<Value>& values, bool deleted = false);

    uint32_t record_count() const { return count_; }
    std::string dbf() const;                  // the table file's bytes
    const std::string& fpt() const { return memo_; }  // the memo file's bytes
    // Writes `stem`.dbf and `stem`.fpt.
    void save(const std::filesystem::path& stem) const;

private:
    std::vector<VfpField> fields_;
    std::vector<uint32_t> offsets_;
    uint16_t block_size_;
    uint8_t mark_;
    uint32_t record_length_ = 1;
    uint32_t count_ = 0;
    std::string records_;
    std::string memo_;
};

}  // namespace demo
