#include "core/contents.h"

#include <cmath>
#include <limits>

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
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

ContentsTree::ContentsTree(std::string_view booklink)
    : booklink_set_(!booklink.empty()), book_(booklink_book(booklink)), digits_(1000000, 0) {}

int ContentsTree::slot(const std::string& key) const {
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        char c = key[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

int ContentsTree::find(std::string_view key) const {
    std::string k(key);
    if (k.size() == 7 && k[6] == '_') {
        int s = slot(k);
        if (s >= 0) return digits_[static_cast<std::size_t>(s)];
    }
    auto it = other_.find(k);
    return it == other_.end() ? 0 : it->second;
}

int ContentsTree::add(std::uint32_t record, const ContentFields& f) {
    std::string key = node_key(f.code);
    int parent = 0;
    std::string parent_key;
    if (f.parent != 0) {
        parent_key = node_key(f.parent);
        parent = find(parent_key);
        if (parent == 0) {
            failures_.push_back({record, std::move(key), std::move(parent_key), AddFailure::ParentMissing});
            return 0;
        }
    }
    if (find(key) != 0) {
        failures_.push_back({record, std::move(key), std::move(parent_key), AddFailure::DuplicateKey});
        return 0;
    }
    int index = size() + 1;
    int s = slot(key);
    if (s >= 0)
        digits_[static_cast<std::size_t>(s)] = index;
    else
        other_.emplace(key, index);
    nodes_.push_back({std::move(key), std::string(trimmed_view(f.name)), record, parent});
    if (booklink_set_ && chosen_ == 0 && static_cast<double>(book_) == f.idbook) chosen_ = index;
    return index;
}

}  // namespace kcore
