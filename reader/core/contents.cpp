#include "core/contents.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <limits>

#include "core/table/table.h"

namespace kcore {

namespace {

std::string whole_number_text(double value) {
    if (!std::isfinite(value)) value = 0;
    // Written as the nearest whole number, without decimals.
    constexpr double limit = 9.0e18;
    if (value > limit) value = limit;
    if (value < -limit) value = -limit;
    return std::to_string(std::llround(value));
}

}  // namespace

std::string node_key(double code) {
    std::string digits = whole_number_text(code);
    if (digits.size() > 6) digits.erase(0, digits.size() - 6);
    std::string key(6 - digits.size(), '0');
    key += digits;
    for (char& c : key)
        if (c == ' ') c = '0';
    key += '_';
    return key;
}

long long booklink_book(std::string_view booklink) {
    std::string rest;
    rest.reserve(booklink.size());
    for (std::size_t i = 0; i < booklink.size();) {
        if (booklink.substr(i, 4) == "menu") {
            i += 4;
        } else {
            rest += booklink[i++];
        }
    }
    std::size_t i = 0;
    while (i < rest.size() && rest[i] == ' ') ++i;
    bool negative = false;
    if (i < rest.size() && (rest[i] == '-' || rest[i] == '+')) negative = rest[i++] == '-';
    long long value = 0;
    for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
        if (value > std::numeric_limits<long long>::max() / 10 - 10) break;  // absurd lengths: no book
        value = value * 10 + (rest[i] - '0');
    }
    return negative ? -value : value;
}

std::string_view trimmed_view(std::string_view text) {
    // C fields are mostly padding: skip trailing blanks eight at a time.
    static constexpr char kBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::size_t e = text.size();
    while (e >= 8 && std::memcmp(text.data() + e - 8, kBlanks, 8) == 0) e -= 8;
    while (e > 0 && text[e - 1] == ' ') --e;
    std::size_t b = 0;
    while (b < e && text[b] == ' ') ++b;
    return text.substr(b, e - b);
}

namespace {
constexpr int kSlots = 1000000;
}

void ContentsTree::FreeSlots::operator()(int* p) const { std::free(p); }

ContentsTree::ContentsTree(std::string_view booklink)
    : booklink_set_(!booklink.empty()),
      book_(booklink_book(booklink)),
      slots_(static_cast<int*>(std::calloc(kSlots, sizeof(int)))) {
    if (!slots_) throw std::bad_alloc();
}

void ContentsTree::reserve(std::size_t entries) {
    // Only a hint: a damaged header can claim far more records than the
    // tree will ever hold, and must not make the reservation fail.
    entries = std::min<std::size_t>(entries, std::size_t{1} << 20);
    nodes_.reserve(entries);
    texts_.reserve(entries * 32);
}

int ContentsTree::slot_of(double number) {
    if (!std::isfinite(number)) number = 0;
    // Beyond the key text's limit the text is the limit's, whose last six
    // digits are zeros.
    if (number > 9.0e18) return 0;
    if (number <= -0.5) return -1;
    // Rounded half away from zero, as the key's text is.
    return static_cast<int>(static_cast<long long>(number + 0.5) % kSlots);
}

std::string ContentsTree::key(int index) const {
    const ContentsNode& n = node(index);
    if (n.key_slot < 0) return other_keys_[static_cast<std::size_t>(-1 - n.key_slot)];
    std::string k = std::to_string(n.key_slot);
    return std::string(6 - k.size(), '0') + k + '_';
}

int ContentsTree::find(std::string_view key) const {
    if (key.size() == 7 && key[6] == '_') {
        int n = 0;
        bool digits = true;
        for (int i = 0; i < 6; ++i) {
            char c = key[static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            n = n * 10 + (c - '0');
        }
        if (digits) return slots_[n];
    }
    auto it = other_.find(std::string(key));
    return it == other_.end() ? 0 : it->second;
}

// The node index of a number's key (0 when none); `key_text` gets the key
// when it goes by its text.
int ContentsTree::lookup(double number, std::string* key_text) const {
    int s = slot_of(number);
    if (s >= 0) return slots_[s];
    *key_text = node_key(number);
    auto it = other_.find(*key_text);
    return it == other_.end() ? 0 : it->second;
}

int ContentsTree::add(std::uint32_t record, const ContentFields& f) {
    std::string parent_text, key_text;
    int parent = 0;
    if (f.parent != 0) {
        parent = lookup(f.parent, &parent_text);
        if (parent == 0) {
            failures_.push_back({record, node_key(f.code), node_key(f.parent), AddFailure::ParentMissing});
            return 0;
        }
    }
    if (lookup(f.code, &key_text) != 0) {
        failures_.push_back({record, node_key(f.code), f.parent != 0 ? node_key(f.parent) : std::string(),
                             AddFailure::DuplicateKey});
        return 0;
    }
    const int index = size() + 1;
    int slot = slot_of(f.code);
    if (slot >= 0) {
        slots_[slot] = index;
    } else {
        other_.emplace(key_text, index);
        other_keys_.push_back(key_text);
        slot = -static_cast<int>(other_keys_.size());
    }
    const std::string_view name = trimmed_view(f.name);
    ContentsNode n;
    n.record = record;
    n.parent = parent;
    n.key_slot = slot;
    n.text_offset = static_cast<std::uint32_t>(texts_.size());
    n.text_length = static_cast<std::uint32_t>(name.size());
    texts_ += name;
    nodes_.push_back(n);
    if (booklink_set_ && chosen_ == 0 && static_cast<double>(book_) == f.idbook) chosen_ = index;
    return index;
}

std::uint32_t build_contents(ContentsTree& tree, const Table& table, const ContentsPass& pass) {
    const std::uint32_t count = table.is_open() ? table.record_count() : 0;
    tree.reserve(count);
    // Numbers as stored (a key rounds CODE to the nearest whole number).
    const auto& cf = table.content_fields();
    auto number = [](const Record& r, const Field* f) {
        if (!f) return 0.0;
        // Whole numbers are read as such (cheaper than a decimal parse).
        if (f->type == 'I' || ((f->type == 'N' || f->type == 'F') && f->decimals == 0))
            return static_cast<double>(r.integer(*f));
        return r.number(*f);
    };
    std::uint32_t rec = 1;
    while (rec <= count) {
        const Record r = table.record(rec);
        const ContentFields f{number(r, cf.code), number(r, cf.parent), r.name(), number(r, cf.idbook)};
        if (tree.add(rec, f) == 0 && pass.failed) pass.failed(tree.failures().back());
        ++rec;
        if (pass.after_record && pass.after_record(rec - 1)) break;
    }
    return rec;
}

}  // namespace kcore
