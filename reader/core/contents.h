#pragma once
// The contents tree as data: one pass over the content table in record order
// gives the nodes (key, text, tag), each child under the node of its parent's
// key, the failed additions, and the node chosen for the book in `booklink`.
// The widgets only mirror this model.
#include <cstdint>
#include <functional>
#include <memory>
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
    std::uint32_t record;  // the tag: record number (from 1)
    int parent;            // node index of the parent, 0 for a book
    bool book() const { return parent == 0; }

private:
    friend class ContentsTree;
    int key_slot;               // the key's six digits as a number; -1 - i for other_keys_[i]
    std::uint32_t text_offset;  // NAME, trimmed, in the tree's text store
    std::uint32_t text_length;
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

    // Room for `entries` nodes.
    void reserve(std::size_t entries);

    // Adds the entry of `record`; returns its node index (from 1), or 0 when
    // the addition failed (parent not in the tree yet, or the key taken).
    int add(std::uint32_t record, const ContentFields& fields);

    int size() const { return static_cast<int>(nodes_.size()); }
    bool empty() const { return nodes_.empty(); }
    // Node `index`, from 1 in the order of addition.
    const ContentsNode& node(int index) const { return nodes_[static_cast<std::size_t>(index - 1)]; }
    const std::vector<ContentsNode>& nodes() const { return nodes_; }
    // The node text (NAME without leading and trailing blanks) and key.
    std::string_view text(int index) const { return text(node(index)); }
    std::string_view text(const ContentsNode& n) const { return std::string_view(texts_).substr(n.text_offset, n.text_length); }
    std::string key(int index) const;
    const std::vector<FailedAddition>& failures() const { return failures_; }
    // Node index of a key, 0 when no node has it.
    int find(std::string_view key) const;

    // The first node of the book `booklink` names, else node 1; 0 when the
    // tree is empty.
    int chosen() const { return chosen_ ? chosen_ : (nodes_.empty() ? 0 : 1); }
    // Whether a node of the chosen book was found (else chosen() falls back to 1).
    bool book_found() const { return chosen_ != 0; }

private:
    // The slot of a number's key: its last six digits; -1 when the key is
    // not six digits (a negative number), which then goes by its text.
    static int slot_of(double number);
    int lookup(double number, std::string* key_text) const;

    bool booklink_set_;
    long long book_;
    int chosen_ = 0;
    std::vector<ContentsNode> nodes_;
    std::string texts_;
    std::vector<FailedAddition> failures_;
    // Node index by key slot; allocated zeroed and touched only where keys
    // fall, so a build costs no more than the slots it uses.
    struct FreeSlots {
        void operator()(int* p) const;
    };
    std::unique_ptr<int[], FreeSlots> slots_;
    std::unordered_map<std::string, int> other_;  // keys that are not six digits
    std::vector<std::string> other_keys_;
};

class Table;

// What the pass over the table reports.
struct ContentsPass {
    // A record that got no node (logged by the caller's error handler).
    std::function<void(const FailedAddition&)> failed;
    // After each record (progress, the cancel flag): true ends the pass.
    std::function<bool(std::uint32_t record)> after_record;
};

// The tree build: one pass over `table` from its first record to its last,
// adding each entry. Returns the record the table stands on afterwards: the
// one after the last record read (record count + 1 at the end).
std::uint32_t build_contents(ContentsTree& tree, const Table& table, const ContentsPass& pass);

}  // namespace kcore
