#pragma once
// The screens' fixed texts, as windows-1256 bytes.

namespace icore {

// the program's title (taskbar button): "برنامه نصب "
inline constexpr const char kProgramTitle[] = "\xC8\xD1\xE4\xC7\xE3\xE5 \xE4\xD5\xC8 ";
// welcome screen caption: "نصب برنامه "
inline constexpr const char kCaptionWelcome[] = "\xE4\xD5\xC8 \xC8\xD1\xE4\xC7\xE3\xE5 ";
// install-path screen caption: "مسير نصب برنامه"
inline constexpr const char kCaptionInstallPath[] = "\xE3\xD3\xED\xD1 \xE4\xD5\xC8 \xC8\xD1\xE4\xC7\xE3\xE5";
// folder chooser caption: "تعيين مسير نصب "
inline constexpr const char kCaptionChooser[] = "\xCA\xDA\xED\xED\xE4 \xE3\xD3\xED\xD1 \xE4\xD5\xC8 ";
// exit confirmation caption: " "
inline constexpr const char kCaptionConfirm[] = " ";
// hint of [change program path]: "تغيير مسير نصب"
inline constexpr const char kHintChange[] = "\xCA\xDB\xED\xED\xD1 \xE3\xD3\xED\xD1 \xE4\xD5\xC8";
// hint of [next step]: "شروع نصب"
inline constexpr const char kHintNext[] = "\xD4\xD1\xE6\xDA \xE4\xD5\xC8";
// caption of the wait label: "سيستم در حال انتقال اطلاعات لطفا براي لحظاتي صبر کنيد"
inline constexpr const char kWaitText[] = "\xD3\xED\xD3\xCA\xE3 \xCF\xD1 \xCD\xC7\xE1 \xC7\xE4\xCA\xDE\xC7\xE1 \xC7\xD8\xE1\xC7\xDA\xC7\xCA \xE1\xD8\xDD\xC7 \xC8\xD1\xC7\xED \xE1\xCD\xD9\xC7\xCA\xED \xD5\xC8\xD1 \x98\xE4\xED\xCF";
// caption beside the drive's total size: "مقدار ظرفيت كل ديسك:"
inline constexpr const char kDiskTotalCaption[] = "\xE3\xDE\xCF\xC7\xD1 \xD9\xD1\xDD\xED\xCA \xDF\xE1 \xCF\xED\xD3\xDF:";
// caption beside the drive's free space: ":مقدار فضاي خالي"
inline constexpr const char kDiskFreeCaption[] = ":\xE3\xDE\xCF\xC7\xD1 \xDD\xD6\xC7\xED \xCE\xC7\xE1\xED";

// refusal of a medium without the source folder, around the folder's name:
// "پوشه " <CAB> " در ديسك نصب وجود ندارد. هيچ فايلي نصب نشد."
inline constexpr const char kNoSourceFolderBefore[] = "\x81\xE6\xD4\xE5 ";
inline constexpr const char kNoSourceFolderAfter[] =
    " \xCF\xD1 \xCF\xED\xD3\xDF \xE4\xD5\xC8 \xE6\xCC\xE6\xCF \xE4\xCF\xC7\xD1\xCF. \xE5\xED\x8D \xDD\xC7\xED\xE1\xED \xE4\xD5\xC8 \xE4\xD4\xCF.";
// refusal of a file of 2 GiB or more, around the file's path below the source folder:
// "حجم فايل " <path> " دو گيگابايت يا بيشتر است و برنامه نصب نمي تواند آن را نصب كند. هيچ فايلي نصب نشد."
inline constexpr const char kFileTooLargeBefore[] = "\xCD\xCC\xE3 \xDD\xC7\xED\xE1 ";
inline constexpr const char kFileTooLargeAfter[] =
    " \xCF\xE6 \x90\xED\x90\xC7\xC8\xC7\xED\xCA \xED\xC7 \xC8\xED\xD4\xCA\xD1 \xC7\xD3\xCA \xE6 \xC8\xD1\xE4\xC7\xE3\xE5 \xE4\xD5\xC8 "
    "\xE4\xE3\xED \xCA\xE6\xC7\xE4\xCF \xC2\xE4 \xD1\xC7 \xE4\xD5\xC8 \xDF\xE4\xCF. \xE5\xED\x8D \xDD\xC7\xED\xE1\xED \xE4\xD5\xC8 \xE4\xD4\xCF.";

// refusal of a folder of the install tree whose search fails, around its path on the medium:
// "پوشه " <CAB\path> " در ديسك نصب خوانده نمي شود. هيچ فايلي نصب نشد."
inline constexpr const char kFolderUnreadableBefore[] = "\x81\xE6\xD4\xE5 ";
inline constexpr const char kFolderUnreadableAfter[] =
    " \xCF\xD1 \xCF\xED\xD3\xDF \xE4\xD5\xC8 \xCE\xE6\xC7\xE4\xCF\xE5 \xE4\xE3\xED \xD4\xE6\xCF. \xE5\xED\x8D \xDD\xC7\xED\xE1\xED \xE4\xD5\xC8 \xE4\xD4\xCF.";
// refusal of a medium path longer than the system's path limit, around the full path:
// "مسير " <path> " در ديسك نصب بيش از حد طولاني است. هيچ فايلي نصب نشد."
inline constexpr const char kSourcePathTooLongBefore[] = "\xE3\xD3\xED\xD1 ";
inline constexpr const char kSourcePathTooLongAfter[] =
    " \xCF\xD1 \xCF\xED\xD3\xDF \xE4\xD5\xC8 \xC8\xED\xD4 \xC7\xD2 \xCD\xCF \xD8\xE6\xE1\xC7\xE4\xED \xC7\xD3\xCA. \xE5\xED\x8D \xDD\xC7\xED\xE1\xED \xE4\xD5\xC8 \xE4\xD4\xCF.";
// refusal of an install path longer than the system's path limit, around the full path:
// "مسير " <path> " در پوشه نصب بيش از حد طولاني است. هيچ فايلي نصب نشد."
inline constexpr const char kTargetPathTooLongBefore[] = "\xE3\xD3\xED\xD1 ";
inline constexpr const char kTargetPathTooLongAfter[] =
    " \xCF\xD1 \x81\xE6\xD4\xE5 \xE4\xD5\xC8 \xC8\xED\xD4 \xC7\xD2 \xCD\xCF \xD8\xE6\xE1\xC7\xE4\xED \xC7\xD3\xCA. \xE5\xED\x8D \xDD\xC7\xED\xE1\xED \xE4\xD5\xC8 \xE4\xD4\xCF.";
// refusal of a name that the ANSI code page cannot hold, around its path below the source
// folder as the search returns it ('?' where a character does not fit):
// "نام " <path> " با نويسه هاي اين ويندوز نوشته نمي شود و برنامه نصب نمي تواند آن را نصب كند. هيچ فايلي نصب نشد."
inline constexpr const char kNameNotInCodePageBefore[] = "\xE4\xC7\xE3 ";
inline constexpr const char kNameNotInCodePageAfter[] =
    " \xC8\xC7 \xE4\xE6\xED\xD3\xE5 \xE5\xC7\xED \xC7\xED\xE4 \xE6\xED\xE4\xCF\xE6\xD2 \xE4\xE6\xD4\xCA\xE5 \xE4\xE3\xED \xD4\xE6\xCF \xE6 "
    "\xC8\xD1\xE4\xC7\xE3\xE5 \xE4\xD5\xC8 \xE4\xE3\xED \xCA\xE6\xC7\xE4\xCF \xC2\xE4 \xD1\xC7 \xE4\xD5\xC8 \xDF\xE4\xCF. \xE5\xED\x8D \xDD\xC7\xED\xE1\xED \xE4\xD5\xC8 \xE4\xD4\xCF.";
// refusal of a start from a folder whose path the ANSI calls cannot hold:
// "مسير پوشه برنامه نصب بيش از 260 نويسه است و برنامه نصب نمي تواند فايلهاي ديسك نصب را پيدا كند.
//  ديسك نصب را در پوشه اي با مسير كوتاه تر قرار دهيد."
inline constexpr const char kStartFolderTooLong[] =
    "\xE3\xD3\xED\xD1 \x81\xE6\xD4\xE5 \xC8\xD1\xE4\xC7\xE3\xE5 \xE4\xD5\xC8 \xC8\xED\xD4 \xC7\xD2 260 \xE4\xE6\xED\xD3\xE5 \xC7\xD3\xCA \xE6 "
    "\xC8\xD1\xE4\xC7\xE3\xE5 \xE4\xD5\xC8 \xE4\xE3\xED \xCA\xE6\xC7\xE4\xCF \xDD\xC7\xED\xE1\xE5\xC7\xED \xCF\xED\xD3\xDF \xE4\xD5\xC8 \xD1\xC7 "
    "\x81\xED\xCF\xC7 \xDF\xE4\xCF. \xCF\xED\xD3\xDF \xE4\xD5\xC8 \xD1\xC7 \xCF\xD1 \x81\xE6\xD4\xE5 \xC7\xED \xC8\xC7 \xE3\xD3\xED\xD1 "
    "\xDF\xE6\xCA\xC7\xE5 \xCA\xD1 \xDE\xD1\xC7\xD1 \xCF\xE5\xED\xCF.";
// screen pictures that cannot be read or decoded, before and after the list of their paths:
// "تصوير صفحه هاي برنامه نصب خوانده نمي شود:" ... "برنامه نصب بسته مي شود. هيچ فايلي نصب نشد."
inline constexpr const char kPicturesUnreadableBefore[] =
    "\xCA\xD5\xE6\xED\xD1 \xD5\xDD\xCD\xE5 \xE5\xC7\xED \xC8\xD1\xE4\xC7\xE3\xE5 \xE4\xD5\xC8 \xCE\xE6\xC7\xE4\xCF\xE5 \xE4\xE3\xED \xD4\xE6\xCF:";
inline constexpr const char kPicturesUnreadableAfter[] =
    "\xC8\xD1\xE4\xC7\xE3\xE5 \xE4\xD5\xC8 \xC8\xD3\xCA\xE5 \xE3\xED \xD4\xE6\xCF. \xE5\xED\x8D \xDD\xC7\xED\xE1\xED \xE4\xD5\xC8 \xE4\xD4\xCF.";

}  // namespace icore
