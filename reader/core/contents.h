#pragma once
// The contents tree as data: one pass over the content table in record order
// gives the nodes (key, text, tag), each child under the node of its parent's
// key, the failed additions, and the node chosen for the book in `booklink`.
// The widgets only mirror this model.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kcore {

// Tree node key: the whole number cut to its last six characters,
// right-aligned in six places, blanks turned into "0", then "_".
std::string node_key(double code);

// The book number a menu argument names: every "menu" removed (case counts),
// the number at the start of the rest (leading blanks skipped) and its whole
// part; 0 when there is none. "menu5", "5" and "menu05" all give 5.
long long booklink_book(std::string_view booklink);

// Text of an entry without its leading and trailing blanks (blanks only).
std::string_view trimmed_view(std::string_view text);

// The fields of one content entry that the tree needs.
struct ContentFields {
    double code = 0;
    double parent = 0;
    std::string_view name;  // blank-padded as stored
    double idbook = 0;
};

struct ContentsNode {
    std::string key;        // node key of CODE
    std::string text;       // NAME without leading and trailing blanks
    std::uint32_t record;   // the tag: record number (from 1)
    int parent;             // node index of the parent, 0 for a book
    bool book() const { return parent == 0; }
};

enum class AddFailure { ParentMissing, DuplicateKey };

struct FailedAddition {
    std::uint32_t record;
    std::string key;
    std::string parent_key;  // empty for a book
    AddFailure why;
};

class ContentsTree {
public:
    explicit ContentsTree(std::string_view booklink = {});

    // Adds the entry of `record`; returns its node index (from 1), or 0 when
    // the addition failed (parent not in the tree yet, or the key taken).
    int add(std::uint32_t record, const ContentFields& fields);

    int size() const { return static_cast<int>(nodes_.size()); }
    bool empty() const { return nodes_.empty(); }
    // Node `index`, from 1 in the order of addition.
    const ContentsNode& node(int index) const { return nodes_[static_cast<std::size_t>(index - 1)]; }
    const std::vector<ContentsNode>& nodes() const { return nodes_; }
    const std::vector<FailedAddition>& failures() const { return failures_; }
    // Node index of a key, 0 when no node has it.
    int find(std::string_view key) const;

    // The first node of the book `booklink` names, else node 1; 0 when the
    // tree is empty.
    int chosen() const { return chosen_ ? chosen_ : (nodes_.empty() ? 0 : 1); }
    // Whether a node of the chosen book was found (else chosen() falls back to 1).
    bool book_found() const { return chosen_ != 0; }

private:
    int slot(const std::string& key) const;

    bool booklink_set_;
    long long book_;
    int chosen_ = 0;
    std::vector<ContentsNode> nodes_;
    std::vector<FailedAddition> failures_;
    // Keys of six digits index a flat table; any other key (a negative code)
    // goes to the map.
    std::vector<int> digits_;
    std::unordered_map<std::string, int> other_;
};

}  // namespace kcore
