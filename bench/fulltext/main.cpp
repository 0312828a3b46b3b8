// kestorin-bench-fulltext TABLE WORKDIR [WORD]: prints the full-text search's
// figures, one "name: value" a line.
#include <cstdio>
#include <string>

#include "core/cp1256.h"
#include "core/table/table.h"
#include "fulltext_bench.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TABLE WORKDIR [WORD (UTF-8)]\n", argv[0]);
        return 2;
    }
    kcore::Table table;
    if (kcore::Status st = table.open(argv[1]); !st) {
        std::fprintf(stderr, "%s\n", st.message.c_str());
        return 1;
    }
    // The argument comes as UTF-8 but the search takes windows-1256 bytes. Without WORD the string
    // stays empty, which makes fulltext_figures pick a rare word itself, at the cost of extra
    // scans before the timed ones.
    const std::string word = argc > 3 ? kcore::utf8_to_cp1256(argv[3]) : std::string();
    for (const auto& [name, value] : kbench::fulltext_figures(table, argv[2], word))
        std::printf("%s: %s\n", name.c_str(), value.c_str());
    return 0;
}
