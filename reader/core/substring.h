#pragma once
// A literal byte substring test built for scanning many megabytes of page
// text: the needle is prepared once, every test is allocation-free.
//
// Candidates are found by comparing two probe bytes of the needle against 16
// or 32 positions of the haystack at once (SSE2, AVX2 when the processor has
// it); each candidate is then confirmed with memcmp. The probes are the two
// rarest bytes of the needle in windows-1256 page text, so that the blanks of
// a free-mode needle or a common letter do not flood the filter.
#include <cstddef>
#include <string>
#include <string_view>

namespace kcore {

class SubstringFinder {
public:
    explicit SubstringFinder(std::string needle);

    const std::string& needle() const { return needle_; }
    // True when the needle occurs in `haystack` (an empty needle always does).
    bool contains(std::string_view haystack) const;
    // Byte offset of the first occurrence, or npos.
    std::size_t find(std::string_view haystack) const;

    // A rough cost of the needle as a filter: lower is rarer in page text.
    unsigned rarity() const { return rarity_; }

private:
    std::string needle_;
    std::size_t probe1_ = 0;  // offsets of the two probe bytes, probe1_ < probe2_
    std::size_t probe2_ = 0;  // (equal when the needle has one byte)
    unsigned rarity_ = 0;
};

}  // namespace kcore
