#pragma once
// Every path of the reader is built here. The reader names its files the
// Windows way, relative to the working folder ("FONT\\PRINTER.CFG",
// "html\\main.css"); on Windows they are built exactly so, elsewhere with the
// native separator ("<working folder>/html/main.css").
//
// Paths are byte strings in the file system's own encoding (UTF-8 on Linux,
// the ANSI code page on Windows). A path that goes into a windows-1256 text
// (a page header, a message) is converted by its user.
#include <string>
#include <string_view>

namespace kcore::paths {

// '\\' on Windows, '/' elsewhere.
char separator();

// `windows_path` with every backslash turned into the native separator.
std::string native(std::string_view windows_path);

// The working folder (the install folder), absolute, without a trailing separator.
std::string working_folder();

// `folder` + separator + `name`; `name` may itself be a Windows relative path.
// No separator is doubled when `folder` already ends in one.
std::string join(std::string_view folder, std::string_view name);

// A path relative to the working folder, made absolute: work("FONT\\ERROR.MSG").
// Outside Windows the names are found whatever their letter case (below).
std::string work(std::string_view windows_relative);

// `folder` joined with `windows_relative` as the folder holds it. The install
// tree comes from a Windows medium, where names ignore case: outside Windows
// a name that does not exist as written is looked up part by part, ignoring
// ASCII case; from the first part found in no spelling on, the rest stays as
// written (a file about to be created keeps its given name). work(x) is
// below(working_folder(), x).
std::string below(std::string_view folder, std::string_view windows_relative);

// The temporary folder of the reader, without a trailing separator.
//
// Where the system's temporary folder is shared between users, fixed or
// guessable names in it would let another user plant a link that the reader
// then writes through. So outside Windows this is a private folder
// "kestorin-<uid>" under the system's temporary folder ($TMPDIR or /tmp):
// created with owner-only rights; an existing one is used only when it is a
// real folder (not a link), owned by this user and closed to everyone else.
// Otherwise a fresh private folder "kestorin-<uid>-XXXXXX" is made for the run.
// On Windows the per-user temporary folder already is private and is used as is.
// Returns an empty text when no private folder can be had (nothing should
// then be written to the temporary folder).
std::string temp_folder();

// temp_folder() + separator + name.
std::string temp_file(std::string_view name);

// A path, or a message that carries paths (a library's or the system's
// error text), in the file system's encoding turned into a windows-1256
// text: from UTF-8 outside Windows; as it is on Windows, whose ANSI code
// page the reader requires to be Arabic.
std::string as_cp1256(std::string_view native);

// Whether a file or folder exists at `path`.
bool exists(const std::string& path);
// Whether `path` is a folder.
bool is_folder(const std::string& path);
// Creates the folder (one level); true when it exists afterwards.
bool make_folder(const std::string& path);
// Removes the file; true when it is gone afterwards.
bool remove_file(const std::string& path);

}  // namespace kcore::paths
