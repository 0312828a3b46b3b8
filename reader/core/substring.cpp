/*
 * Finds the first place where a fixed byte string occurs in a text. The constructor picks two
 * bytes of the needle that are rare in page text, and find looks for places where both stand at
 * the right distance before it compares the whole needle. On x86-64 a block search made for the
 * processor does this for 16, 32 or 64 start positions at a time and leaves the last few to
 * find_scalar; elsewhere find_scalar does it all. The block searches rely on find having dealt
 * with needles that are empty, of one byte or longer than the text.
 */
#include "core/substring.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// SSE2 belongs to every x86-64 processor, so find_sse2 needs no test at run time. AVX2 does not,
// hence pick_find_block.
#define KCORE_SUBSTRING_X86 1
#endif

namespace kcore {

namespace {

// How often a byte shows up in windows-1256 Persian page text with some
// markup, on a rough scale: the blank and the commonest letters are poor
// probes, rare letters and punctuation good ones.
unsigned byte_weight(unsigned char c) {
    // Only the order and rough ratio of the weights matter, as they are compared and multiplied
    // but never summed. A byte that is not listed, such as a capital Latin letter, ends at 6 and
    // makes the best probe.
    switch (c) {
    case 0x20: return 1000;                        // blank
    case 0xC7: return 320;                         // alef
    case 0xED: return 260;                         // yeh
    case 0xE4: return 210;                         // noon
    case 0xE3: case 0xD1: return 190;              // meem, reh
    case 0xE5: case 0xCF: return 180;              // heh, dal
    case 0xC8: case 0xE6: return 160;              // beh, waw
    case 0xCA: return 140;                         // teh
    case 0xE1: return 120;                         // lam
    case 0xD3: return 100;                         // seen
    case 0xDF: return 90;                          // kaf
    case 0xD4: return 60;                          // sheen
    case 0xDD: return 55;                          // feh
    case 0xE2: case 0xD2: return 45;               // qaf, zain
    case 0x9D: return 40;                          // zero-width non-joiner
    case 0x90: case 0xDA: case 0xCE: return 32;    // gaf, ain, khah
    case 0x0D: case 0x0A: return 25;
    case 0x98: case 0xC2: case 0xCC: case 0xCD: return 22;
    case 0x81: case 0x8D: return 16;               // peh, tcheh
    default: break;
    }
    if (c >= 'a' && c <= 'z') return 30;           // markup
    if (c == '<' || c == '>' || c == '=' || c == '"') return 20;
    if (c >= '0' && c <= '9') return 12;
    return 6;
}

// The caller makes sure that needle.size() bytes can be read from `at`; nothing is checked here.
bool confirm(const char* at, const std::string& needle) {
    return std::memcmp(at, needle.data(), needle.size()) == 0;
}

// Start positions [from, last] tested one by one, led by memchr on probe 1.
std::size_t find_scalar(const char* hay, std::size_t from, std::size_t last, const std::string& needle,
                        std::size_t p1) {
    // Needs last + needle.size() to stay within the text, which the callers ensure by passing n -
    // m as last.
    const char b1 = needle[p1];
    std::size_t i = from;
    while (i <= last) {
        // The search runs over the probe's places, not the starts: start i has its probe at i +
        // p1, and last - i + 1 starts remain. A hit is turned back into a start by taking p1 off
        // again.
        const void* hit = std::memchr(hay + i + p1, static_cast<unsigned char>(b1), last - i + 1);
        if (!hit) return std::string_view::npos;
        const std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(hit) - hay) - p1;
        if (confirm(hay + pos, needle)) return pos;
        // Goes on just one byte further, because the next occurrence may overlap the failed
        // candidate.
        i = pos + 1;
    }
    return std::string_view::npos;
}

#ifdef KCORE_SUBSTRING_X86
// Compares 16 neighbouring starts at once. Bit k of the mask is set when start i + k has both
// probe bytes in place.
std::size_t find_sse2(const char* hay, std::size_t n, const std::string& needle, std::size_t p1, std::size_t p2) {
    const std::size_t m = needle.size();
    const __m128i v1 = _mm_set1_epi8(needle[p1]);
    const __m128i v2 = _mm_set1_epi8(needle[p2]);
    std::size_t i = 0;
    // p2 is the larger offset, so this one test keeps both 16-byte loads inside the text. With n =
    // 130 and "abcd" (probes 0 and 3) the loop stops at i = 112, and find_scalar tests starts 112
    // to 126.
    while (i + p2 + 16 <= n) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + p1));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + p2));
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, v1), _mm_cmpeq_epi8(b, v2))));
        while (mask) {
            const std::size_t pos = i + static_cast<std::size_t>(__builtin_ctz(mask));
            // The needle may reach beyond its second probe, so a candidate can run over the end.
            // Later candidates lie further right still, so the search is over.
            if (pos + m > n) return std::string_view::npos;
            if (confirm(hay + pos, needle)) return pos;
            // Clears the lowest set bit, so candidates come in rising order and the first one
            // confirmed is the first occurrence.
            mask &= mask - 1;
        }
        i += 16;
    }
    // Without this test n - m could lie before i, and find_scalar's count last - i + 1 could wrap
    // round.
    if (i + m > n) return std::string_view::npos;
    return find_scalar(hay, i, n - m, needle, p1);
}

// The attribute lets the compiler use AVX2 in this function alone, so it may only be called once
// the processor is known to have it. The method is that of find_sse2 with wider blocks.
__attribute__((target("avx2"))) std::size_t find_avx2(const char* hay, std::size_t n, const std::string& needle,
                                                      std::size_t p1, std::size_t p2) {
    const std::size_t m = needle.size();
    const __m256i v1 = _mm256_set1_epi8(needle[p1]);
    const __m256i v2 = _mm256_set1_epi8(needle[p2]);
    std::size_t i = 0;
    // Two blocks a round: the common case (no candidate) costs one branch per 64 bytes.
    while (i + p2 + 64 <= n) {
        const char* s = hay + i;
        const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + p1));
        const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + p2));
        const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + p1 + 32));
        const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + p2 + 32));
        const __m256i e0 = _mm256_and_si256(_mm256_cmpeq_epi8(a0, v1), _mm256_cmpeq_epi8(b0, v2));
        const __m256i e1 = _mm256_and_si256(_mm256_cmpeq_epi8(a1, v1), _mm256_cmpeq_epi8(b1, v2));
        // testz gives 1 when no bit is set, so the body is entered only if at least one of the 64
        // starts is a candidate.
        if (!_mm256_testz_si256(_mm256_or_si256(e0, e1), _mm256_or_si256(e0, e1))) {
            // Each movemask result is an int whose top bit may be set. Going through uint32_t
            // stops sign extension from filling the upper half with false candidates.
            std::uint64_t mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(e0)) |
                                 (static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(e1)))
                                  << 32);
            while (mask) {
                const std::size_t pos = i + static_cast<std::size_t>(__builtin_ctzll(mask));
                if (pos + m > n) return std::string_view::npos;
                if (confirm(hay + pos, needle)) return pos;
                mask &= mask - 1;
            }
        }
        i += 64;
    }
    // Takes one more block of 32 when the rest is too short for 64, which leaves fewer starts to
    // the slower scalar search.
    while (i + p2 + 32 <= n) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + p1));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + p2));
        unsigned mask = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, v1), _mm256_cmpeq_epi8(b, v2))));
        while (mask) {
            const std::size_t pos = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (pos + m > n) return std::string_view::npos;
            if (confirm(hay + pos, needle)) return pos;
            mask &= mask - 1;
        }
        i += 32;
    }
    if (i + m > n) return std::string_view::npos;
    return find_scalar(hay, i, n - m, needle, p1);
}

using FindFn = std::size_t (*)(const char*, std::size_t, const std::string&, std::size_t, std::size_t);
FindFn pick_find_block() {
    // Fills the processor data that __builtin_cpu_supports reads. It is called here because this
    // function runs during static initialisation.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? find_avx2 : find_sse2;
}
// Chosen once at start-up, so a search pays for an indirect call but not for a processor test.
const FindFn find_block = pick_find_block();
#endif

}  // namespace

SubstringFinder::SubstringFinder(std::string needle) : needle_(std::move(needle)) {
    const std::size_t m = needle_.size();
    // An empty needle keeps both probes and the rarity at 0; find answers it before any probe is
    // used.
    if (m == 0) return;
    // The two rarest bytes at two different offsets; on a tie the later
    // offset wins for probe 2, which keeps the probes apart.
    std::size_t best = 0;
    // The strict comparison keeps the first of several equally rare bytes. For "abc", all of
    // weight 30, best stays 0 and the second probe ends at 2.
    for (std::size_t k = 1; k < m; ++k)
        if (byte_weight(static_cast<unsigned char>(needle_[k])) <
            byte_weight(static_cast<unsigned char>(needle_[best])))
            best = k;
    // second == best stands for "none chosen yet", so the first other offset is accepted whatever
    // its weight.
    std::size_t second = best;
    for (std::size_t k = 0; k < m; ++k) {
        if (k == best) continue;
        if (second == best || byte_weight(static_cast<unsigned char>(needle_[k])) <=
                                  byte_weight(static_cast<unsigned char>(needle_[second])))
            second = k;
    }
    // The block searches test their bounds with probe 2 alone, so it must be the larger offset.
    probe1_ = std::min(best, second);
    probe2_ = std::max(best, second);
    // One byte counts with its own weight, two with their product over 32, rounded down. Two Latin
    // letters give 30*30/32 = 28, a blank with alef 1000*320/32 = 10000.
    rarity_ = byte_weight(static_cast<unsigned char>(needle_[probe1_]));
    if (probe2_ != probe1_) rarity_ = rarity_ * byte_weight(static_cast<unsigned char>(needle_[probe2_])) / 32;
}

std::size_t SubstringFinder::find(std::string_view haystack) const {
    const std::size_t m = needle_.size();
    const std::size_t n = haystack.size();
    // Tested before the length check, so an empty needle is found at 0 even in an empty text.
    if (m == 0) return 0;
    if (m > n) return std::string_view::npos;
    const char* hay = haystack.data();
    // With one byte both probes are the same, and memchr alone gives the answer with nothing left
    // to confirm.
    if (m == 1) {
        const void* hit = std::memchr(hay, static_cast<unsigned char>(needle_[0]), n);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - hay) : std::string_view::npos;
    }
#ifdef KCORE_SUBSTRING_X86
    return find_block(hay, n, needle_, probe1_, probe2_);
#else
    return find_scalar(hay, 0, n - m, needle_, probe1_);
#endif
}

bool SubstringFinder::contains(std::string_view haystack) const {
    return find(haystack) != std::string_view::npos;
}

}  // namespace kcore
