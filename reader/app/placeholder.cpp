// Keeps the reader's library non-empty until the screens arrive.
namespace kreader {
int placeholder() { return 0; }
}  // namespace kreader
