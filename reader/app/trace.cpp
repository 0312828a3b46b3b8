/*
 * Appends event lines to the file named by KESTORIN_TRACE, opening and closing it for each line so
 * that a test can read them while the reader runs.
 */
#include "app/trace.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kreader {
namespace {

const char* trace_file() {
    // Looked up once, at first use; an empty value counts as unset.
    static const char* file = [] {
        const char* f = std::getenv("KESTORIN_TRACE");
        return f && *f ? f : nullptr;
    }();
    return file;
}

}  // namespace

bool tracing() { return trace_file() != nullptr; }

void trace(std::string_view line) {
    const char* file = trace_file();
    if (!file) return;
    if (std::FILE* f = std::fopen(file, "ab")) {
        std::string s(line);
        s += '\n';
        std::fwrite(s.data(), 1, s.size(), f);
        std::fclose(f);
    }
}

void trace(const QString& line) {
    if (tracing()) trace(std::string_view(line.toStdString()));
}

}  // namespace kreader
