/*
 * Fills a table with pseudo-random Persian prose from a fixed word list and a fixed seed, so that
 * a rebuild gives the same rows. ensure_table first looks for both table files and a matching
 * stamp, and returns at once when they are there. Otherwise it converts the words to their stored
 * form, hands books, chapters and pages to one writer, saves, and writes the stamp last. Rows
 * depend on the order of the random draws, so adding or moving one changes the rows after it and
 * calls for a new kStamp.
 */
#include "data.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "table/content_table.h"
#include "table/vfp_writer.h"

namespace bench {

const char* const kLastTitle = "پایان کتابخانه";
const char* const kRareWord = "کیمیاگری";
const char* const kNoSuchWord = "ناپیداترین";

namespace {

// Bump when the generated table changes.
constexpr const char* kStamp = "bench-table v2 100000 entries 200MB";

// Neither kRareWord nor kNoSuchWord is part of a word here, and words are parted by spaces, so
// chance cannot form them. A word added to the list must keep that true.
const char* const kWords[] = {
    "کتاب", "دانش", "روز", "شب", "آب", "آسمان", "زمین", "باران", "درخت", "خانه", "مردم", "شهر", "راه",
    "سخن", "دل", "جان", "نور", "سایه", "کوه", "دریا", "گل", "باغ", "پرنده", "ستاره", "ماه", "خورشید",
    "اندیشه", "زبان", "فرهنگ", "تاریخ", "شعر", "داستان", "پدر", "مادر", "کودک", "دوست", "سفر", "نامه",
    "است", "بود", "شد", "می‌رود", "می‌آید", "گفت", "دید", "و", "از", "به", "در", "با", "که", "این", "آن",
    "را", "هر", "همه", "چون", "اگر", "نیز", "بسیار", "زیبا", "کهن", "تازه", "روشن", "آرام", "بلند",
};
constexpr size_t kWordCount = sizeof kWords / sizeof kWords[0];

// An xorshift generator: the state must not be 0, since shifts and XOR would keep it 0 for good.
struct Rng {
    uint64_t s = 0x9E3779B97F4A7C15ull;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<uint32_t>(s >> 11);
    }
};

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

std::filesystem::path ensure_table(const std::filesystem::path& dir) {
    auto stem = dir / "list";
    auto stamp = dir / "stamp";
    // A missing stamp reads as an empty string, which differs from kStamp, so the table is written
    // again.
    if (std::filesystem::exists(stem.string() + ".dbf") && std::filesystem::exists(stem.string() + ".fpt") &&
        read_file(stamp) == kStamp)
        return stem;
    std::fprintf(stderr, "kestorin-bench: writing the benchmark table to %s ...\n", dir.string().c_str());
    std::filesystem::create_directories(dir);

    std::vector<std::string> words;
    for (auto w : kWords) words.push_back(demo::stored_text(w));
    Rng rng;
    auto sentence = [&](std::string& out, int n) {
        for (int i = 0; i < n; ++i) {
            if (i) out += ' ';
            out += words[rng.next() % kWordCount];
        }
        out += '.';
    };
    // Entries per book: 1 book + chapters * (1 + pages).
    constexpr uint32_t kBooks = 18, kChapters = 60;
    // The division leaves 10 entries over (18 * 5555 = 99990), and the last book takes them: it
    // has 5565.
    const uint32_t per_book = kEntries / kBooks;  // 5555
    const uint64_t page_bytes = kTextBytes / (kEntries - kBooks * (kChapters + 1));  // per page, on average

    demo::VfpWriter w(demo::content_fields());
    std::string name, dsc, sub;
    uint32_t code = 0;
    auto add = [&](int64_t parent, const std::string& n, const std::string& d, const std::string& s,
                   const std::string& attach, int book) {
        ++code;
        w.add({static_cast<int64_t>(code), parent, n, d, s, attach, book});
        return static_cast<int64_t>(code);
    };
    const std::string chapter_word = demo::stored_text("فصل "), page_word = demo::stored_text("صفحه ");
    for (uint32_t b = 1; b <= kBooks; ++b) {
        uint32_t budget = b == kBooks ? kEntries - code : per_book;
        uint32_t book_end = code + budget;
        name = demo::stored_text("کتاب ") + std::to_string(b) + " ";
        sentence(name, 3);
        int64_t book = add(0, name, "", "", "", static_cast<int>(b));
        // code already counts the book's own entry, so book 1 has 5555 - 1 - 60 = 5494 pages.
        uint32_t pages_left = book_end - code - kChapters;
        for (uint32_t c = 1; c <= kChapters && code < book_end; ++c) {
            name = chapter_word + std::to_string(c) + " ";
            sentence(name, 2);
            int64_t chapter = add(book, name, "", "", "", static_cast<int>(b));
            // Dividing what is left by the chapters still to come spreads the remainder: 5494
            // pages make 26 chapters of 91, then 34 of 92.
            uint32_t pages = pages_left / (kChapters - c + 1);
            pages_left -= pages;
            for (uint32_t p = 1; p <= pages && code < book_end; ++p) {
                // code is the number given out last, so this looks one ahead, to the entry about
                // to be added.
                bool last = code + 1 == kEntries;
                name = last ? demo::stored_text(kLastTitle) : page_word + std::to_string(p) + " ";
                if (!last) sentence(name, 2);
                dsc.clear();
                // With page_bytes at 2022 this is 505 to 3537 bytes, about 2022 on average. Whole
                // sentences are added, so a text runs a little past it.
                uint64_t want = page_bytes / 4 + rng.next() % (page_bytes * 3 / 2);
                while (dsc.size() < want) {
                    sentence(dsc, 8 + static_cast<int>(rng.next() % 12));
                    dsc += (rng.next() % 4 == 0) ? "\r\n" : " ";
                }
                if (last) dsc += " " + demo::stored_text(kRareWord) + ".";
                sub.clear();
                if (rng.next() % 10 == 0) sentence(sub, 6);
                add(chapter, name, dsc, sub, rng.next() % 50 == 0 ? "pic.jpg" : "", static_cast<int>(b));
            }
        }
    }
    w.save(stem);
    std::ofstream(stamp, std::ios::binary | std::ios::trunc) << kStamp;
    std::fprintf(stderr, "kestorin-bench: %u entries, memo file %.0f MB\n", w.record_count(), w.fpt().size() / 1e6);
    return stem;
}

}  // namespace bench
