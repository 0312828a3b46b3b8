#pragma once
// Figures of the full-text search over a content table, beside grep's over
// the same page texts.
#include <string>
#include <utility>
#include <vector>

namespace kcore {
class Table;
}

namespace kbench {

using Figures = std::vector<std::pair<std::string, std::string>>;

// One-word searches in the three modes, and `LC_ALL=C grep -F -c` over the
// page texts flattened into `work_dir`/pages.txt (one page a line). `word`
// (windows-1256) empty: a word of the table that few pages hold is chosen.
// Figures: search_free_s, search_combined_s, search_exact_s, grep_s, data_mb
// (and the word's hit counts).
Figures fulltext_figures(const kcore::Table& table, const std::string& work_dir, std::string word = {});

}  // namespace kbench
