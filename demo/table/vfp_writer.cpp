/*
 * Builds the table and its memo file in memory as two byte strings. The constructor fixes each
 * field's offset and lays down the memo header, add() appends a record and its memo blocks, and
 * dbf() puts a freshly made header before the records gathered so far. A record refers to a memo
 * by block number, so the .dbf and .fpt belong together and must come from the same state of the
 * writer.
 */
#include "table/vfp_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace demo {

namespace {

// Overwrites bytes in place, so `s` must already reach at + n. 0x1234 in 2 bytes becomes 34 12.
void put_le(std::string& s, size_t at, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
}
// The memo file's own numbers are big-endian, unlike the table's.
void put_be(std::string& s, size_t at, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * (n - 1 - i)));
}

constexpr size_t kMemoHeader = 512;
// Visual FoxPro reserves these bytes after the field list for the path of an owning database;
// zeros mean a free table.
constexpr size_t kBacklink = 263;

}  // namespace

VfpWriter::VfpWriter(std::vector<VfpField> fields, uint16_t block_size, uint8_t code_page_mark)
    : fields_(std::move(fields)), block_size_(block_size), mark_(code_page_mark) {
    if (block_size_ == 0) throw std::invalid_argument("memo block size 0");
    for (auto& f : fields_) {
        if (f.name.empty() || f.name.size() > 10) throw std::invalid_argument("bad field name " + f.name);
        if (f.type == 'I' || f.type == 'M') f.length = 4;
        if (f.length == 0) throw std::invalid_argument("field " + f.name + " of length 0");
        // Offsets start at 1, after the deletion flag. The content table gets 1, 7, 13, 113, 117,
        // 121 and 161, with records of 163 bytes.
        offsets_.push_back(record_length_);
        record_length_ += f.length;
    }
    // Rounds the header up to whole blocks: 512 bytes for blocks of 64, 600 for blocks of 100. The
    // first memo is therefore never block 0, which leaves 0 free to mean an empty memo.
    size_t first = (kMemoHeader + block_size_ - 1) / block_size_ * block_size_;
    memo_.assign(first, '\0');
    put_be(memo_, 0, memo_.size() / block_size_, 4);  // next free block
    put_be(memo_, 6, block_size_, 2);
}

void VfpWriter::add(const std::vector<Value>& values, bool deleted) {
    if (values.size() != fields_.size()) throw std::invalid_argument("wrong number of values");
    size_t at = records_.size();
    // Filling with blanks first gives C values their padding on the right and N values theirs on
    // the left.
    records_.append(record_length_, ' ');
    records_[at] = deleted ? '*' : ' ';
    for (size_t i = 0; i < fields_.size(); ++i) {
        const VfpField& f = fields_[i];
        size_t off = at + offsets_[i];
        const Value& v = values[i];
        switch (f.type) {
            case 'C': {
                auto t = v.text.substr(0, std::min<size_t>(v.text.size(), f.length));
                records_.replace(off, t.size(), t);
                break;
            }
            case 'N': {
                std::string digits = std::to_string(v.number);
                // Values are whole numbers, so the decimals are zeros: 5 with two decimals is
                // 5.00.
                if (f.decimals) digits += "." + std::string(f.decimals, '0');
                if (digits.size() > f.length) digits = std::string(f.length, '*');  // does not fit
                records_.replace(off + f.length - digits.size(), digits.size(), digits);
                break;
            }
            case 'I': put_le(records_, off, static_cast<uint32_t>(static_cast<int32_t>(v.number)), 4); break;
            case 'M': {
                uint32_t block = 0;
                if (!v.text.empty()) {
                    // The memo string is a whole number of blocks between calls, so this division
                    // is exact.
                    block = static_cast<uint32_t>(memo_.size() / block_size_);
                    size_t m = memo_.size();
                    memo_.append(8, '\0');
                    put_be(memo_, m, 1, 4);  // text
                    put_be(memo_, m + 4, v.text.size(), 4);
                    memo_.append(v.text);
                    // The outer remainder avoids adding a full block when the text ends on a
                    // boundary. With blocks of 64, a first text of 100 bytes takes 108 with its
                    // header and 20 of padding: blocks 8 and 9, next free 10.
                    memo_.append((block_size_ - memo_.size() % block_size_) % block_size_, '\0');
                    put_be(memo_, 0, memo_.size() / block_size_, 4);
                }
                put_le(records_, off, block, 4);
                break;
            }
            default: throw std::invalid_argument(std::string("unsupported field type ") + f.type);
        }
    }
    ++count_;
}

std::string VfpWriter::dbf() const {
    size_t header_length = 32 + 32 * fields_.size() + 1 + kBacklink;
    std::string h(header_length, '\0');
    h[0] = 0x30;
    h[1] = 127;  // last update 2027-01-01
    h[2] = 1;
    h[3] = 1;
    put_le(h, 4, count_, 4);
    put_le(h, 8, header_length, 2);
    put_le(h, 10, record_length_, 2);
    bool memo = std::any_of(fields_.begin(), fields_.end(), [](const VfpField& f) { return f.type == 'M'; });
    h[28] = memo ? 0x02 : 0x00;
    h[29] = static_cast<char>(mark_);
    for (size_t i = 0; i < fields_.size(); ++i) {
        size_t d = 32 + 32 * i;
        // A name of at most 10 bytes leaves a zero before the type at byte 11.
        h.replace(d, fields_[i].name.size(), fields_[i].name);
        h[d + 11] = fields_[i].type;
        put_le(h, d + 12, offsets_[i], 4);
        h[d + 16] = static_cast<char>(fields_[i].length);
        h[d + 17] = static_cast<char>(fields_[i].decimals);
    }
    h[32 + 32 * fields_.size()] = 0x0D;
    std::string out;
    out.reserve(h.size() + records_.size() + 1);
    out += h;
    out += records_;
    out += '\x1A';
    return out;
}

void VfpWriter::save(const std::filesystem::path& stem) const {
    auto write = [](const std::filesystem::path& p, std::string_view bytes) {
        if (!p.parent_path().empty()) std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + p.string());
    };
    // The extension is appended, not replaced, so a dot in the stem survives.
    write(std::filesystem::path(stem.string() + ".dbf"), dbf());
    write(std::filesystem::path(stem.string() + ".fpt"), memo_);
}

}  // namespace demo
