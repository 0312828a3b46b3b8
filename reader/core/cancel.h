#pragma once
// The cancel flag `addam` of a long loop (the tree build, the title search,
// the full-text search) and the Escape routine `run_esc`.
//
//   kcore::Cancel addam;              // false; Escape now runs run_esc
//   for (...) {
//       ...one record or one node...
//       if (addam.check()) break;     // lets Escape in, then tests the flag
//   }                                 // leaving the scope unbinds Escape
//
// The error handler raises the flag of the loop that is running through
// Cancel::raise_running(); with no loop running that has no effect.
namespace kcore {

class Cancel {
public:
    Cancel();
    ~Cancel();
    Cancel(const Cancel&) = delete;
    Cancel& operator=(const Cancel&) = delete;

    // Lets pending input reach run_esc, then returns the flag.
    bool check();
    // The flag, without polling.
    bool raised() const { return addam_; }
    void raise() { addam_ = true; }

    // The flag of the innermost loop that is running, or null.
    static Cancel* running();
    static void raise_running();

private:
    bool addam_ = false;
    Cancel* outer_ = nullptr;
};

// Escape during a long loop: shows "cancelled" in the transient notice window
// without waiting, and raises the running loop's flag.
void run_esc();

// The notice run_esc shows, windows-1256.
extern const char* const kCancelledNotice;

}  // namespace kcore
