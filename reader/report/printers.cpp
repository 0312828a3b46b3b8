/*
 * Answers questions about installed printers by joining two sources: Qt gives the printer names
 * and paper sizes, CUPS gives the device URIs and paper sources. Names arrive and leave as
 * windows-1256 and are turned into UTF-8 for each lookup. Capability answers are packed into byte
 * buffers of fixed-size entries, where entry i of the numbers belongs to entry i of the names.
 * Callers reach the services through one replaceable pointer, which falls back to a single system
 * object that also remembers the current printer.
 */
#include "report/printers.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <cstdio>
#include <cstring>

#include "core/cp1256.h"

namespace kreader {

namespace {

std::string to1256(const QString& s) { return kcore::utf8_to_cp1256(s.toStdString()); }
QString from1256(const std::string& s) { return QString::fromStdString(kcore::cp1256_to_utf8(s)); }

// Two bytes, low one first: 259 becomes 03 01. Higher bits are dropped, so values must fit in 16
// bits.
void put_number(std::string& buf, int v) {
    buf += static_cast<char>(v & 0xff);
    buf += static_cast<char>((v >> 8) & 0xff);
}

// Cuts or zero-fills the name to exactly `slot` bytes, so that entry i starts at i * slot. "auto"
// in a 24-byte slot is followed by 20 zeros; a name that fills its slot has no closing zero.
void put_name(std::string& buf, const std::string& name, std::size_t slot) {
    std::string s = name.substr(0, slot);
    s.resize(slot, '\0');
    buf += s;
}

// The CUPS destinations for one query; freed with the object.
class Dests {
public:
    Dests() { n_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_); }
    ~Dests() { cupsFreeDests(n_, dests_); }
    // A copy would free the same CUPS array a second time, so copying is ruled out.
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;
    // The result points into this object's array and is valid only as long as the object lives.
    // Null when the list is empty or has no such name.
    cups_dest_t* find(const std::string& utf8_name) {
        return n_ > 0 ? cupsGetDest(utf8_name.c_str(), nullptr, n_, dests_) : nullptr;
    }

private:
    cups_dest_t* dests_ = nullptr;
    int n_ = 0;
};

// The media-source keywords of a printer and its default one.
struct Sources {
    // Kept in the order CUPS lists them, because the position decides the code of an unlisted
    // keyword and matches the PPD's choices.
    std::vector<std::string> keywords;
    // Stays empty when the default was not asked for or could not be found.
    std::string default_keyword;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// The default InputSlot of a PPD queue as its media-source keyword. CUPS
// reports no source default for such queues; it lists their sources in the
// order of the PPD's InputSlot choices, so the default choice's place names
// its keyword. Empty when the queue has no PPD or no such option.
std::string ppd_default_source(const std::string& utf8_name, const std::vector<std::string>& keywords) {
    const char* file = cupsGetPPD2(CUPS_HTTP_DEFAULT, utf8_name.c_str());
    if (!file) return {};
    // CUPS returns the name in a static buffer, so it is copied before other calls can overwrite
    // it.
    const std::string path = file;  // a temporary copy, ours to remove
    std::string keyword;
    if (ppd_file_t* ppd = ppdOpenFile(path.c_str())) {
        const ppd_option_t* slot = ppdFindOption(ppd, "InputSlot");
        // Positions can be matched only when both lists are equally long. If the PPD's default is
        // its second choice, keywords[1] is the answer; with different lengths the result stays
        // empty.
        if (slot && slot->num_choices == static_cast<int>(keywords.size()))
            for (int i = 0; i < slot->num_choices; ++i)
                if (std::strcmp(slot->choices[i].choice, slot->defchoice) == 0) keyword = keywords[i];
        ppdClose(ppd);
    }
    // Runs even when the PPD could not be opened, so the temporary file does not stay behind.
    std::remove(path.c_str());
    return keyword;
}
#pragma GCC diagnostic pop

// The default source: the printer's media-source default, else the source
// of its default media (media-col-default), else the PPD's default input
// slot, else automatic selection when the printer offers it.
std::string default_source_keyword(cups_dest_t* d, cups_dinfo_t* info, const std::vector<std::string>& keywords) {
    if (ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d, info, "media-source"))
        if (const char* k = ippGetString(a, 0, nullptr)) return k;
    if (ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d, info, "media-col"))
        if (ipp_t* col = ippGetCollection(a, 0))
            if (ipp_attribute_t* src = ippFindAttribute(col, "media-source", IPP_TAG_ZERO))
                if (const char* k = ippGetString(src, 0, nullptr)) return k;
    if (keywords.empty()) return {};
    std::string k = ppd_default_source(d->name, keywords);
    // "auto" is returned without looking whether the list holds it; default_source does that check
    // by searching the list and gives 0 when it is absent.
    return k.empty() ? "auto" : k;
}

// Each failed step returns what has been gathered so far, so an unknown printer simply has no
// sources. The default is looked up only on request, since it may mean fetching a PPD file.
Sources media_sources(const std::string& utf8_name, bool with_default) {
    Sources s;
    Dests dests;
    cups_dest_t* d = dests.find(utf8_name);
    if (!d) return s;
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, d);
    if (!info) return s;
    if (ipp_attribute_t* a = cupsFindDestSupported(CUPS_HTTP_DEFAULT, d, info, "media-source")) {
        for (int i = 0; i < ippGetCount(a); ++i)
            if (const char* k = ippGetString(a, i, nullptr)) s.keywords.emplace_back(k);
    }
    if (with_default) s.default_keyword = default_source_keyword(d, info, s.keywords);
    // The attributes read above belong to `info`; their strings are already copied into `s`, so it
    // can be freed here.
    cupsFreeDestInfo(info);
    return s;
}

class SystemPrinters : public PrinterServices {
public:
    std::vector<kcore::print::PrinterRow> installed() override {
        std::vector<kcore::print::PrinterRow> rows;
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (names.isEmpty()) return rows;
        Dests dests;
        for (const QString& n : names) {
            kcore::print::PrinterRow r;
            r.name = to1256(n);
            // CUPS is searched with the UTF-8 name, not the converted one in the row. A printer it
            // does not know, or one without a URI, keeps an empty port.
            if (cups_dest_t* d = dests.find(n.toStdString()))
                if (const char* uri = cupsGetOption("device-uri", d->num_options, d->options)) r.port = uri;
            rows.push_back(std::move(r));
        }
        return rows;
    }

    std::string default_printer_name() override { return to1256(QPrinterInfo::defaultPrinterName()); }

    // The count is the same with or without `out`, so a caller can ask for it first and fetch the
    // buffers afterwards. An unknown printer or index gives -1, while a known printer without
    // entries gives 0. The port is not used.
    int DeviceCapabilities(const std::string& name, const std::string&, int index, std::string* out) override {
        if (index == dc::papers || index == dc::paper_names) {
            const QPrinterInfo info = QPrinterInfo::printerInfo(from1256(name));
            if (info.isNull()) return -1;
            const QList<QPageSize> sizes = info.supportedPageSizes();
            if (out) {
                out->clear();
                for (const QPageSize& p : sizes) {
                    if (index == dc::papers) put_number(*out, p.windowsId());
                    else put_name(*out, to1256(p.name()), kcore::print::kPaperNameSlot);
                }
            }
            return static_cast<int>(sizes.size());
        }
        if (index == dc::bins || index == dc::bin_names) {
            if (QPrinterInfo::printerInfo(from1256(name)).isNull()) return -1;
            const Sources s = media_sources(kcore::cp1256_to_utf8(name), false);
            if (out) {
                out->clear();
                for (std::size_t i = 0; i < s.keywords.size(); ++i) {
                    // The list position goes into the code here just as in default_source, so both
                    // give the same number for the same source.
                    if (index == dc::bins) put_number(*out, bin_code(s.keywords[i], static_cast<int>(i)));
                    else put_name(*out, s.keywords[i], kcore::print::kBinNameSlot);
                }
            }
            return static_cast<int>(s.keywords.size());
        }
        return -1;
    }

    int default_paper(const std::string& name) override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(from1256(name));
        if (info.isNull()) return 0;
        return info.defaultPageSize().windowsId();
    }

    // Gives the code of the default keyword's place in the list. With "main" and "tray-4" and the
    // default "tray-4", the result is 256 + 1 = 257. 0 when nothing matches.
    int default_source(const std::string& name) override {
        const Sources s = media_sources(kcore::cp1256_to_utf8(name), true);
        for (std::size_t i = 0; i < s.keywords.size(); ++i)
            if (s.keywords[i] == s.default_keyword) return bin_code(s.keywords[i], static_cast<int>(i));
        return 0;
    }
};

// Null means the system printers. The object pointed to is not owned here and must outlive its
// use.
PrinterServices* g_services = nullptr;

}  // namespace

// Until a name is set the system is asked at each call, so a changed default shows up. The flag,
// not an empty name, tells whether one was set.
std::string PrinterServices::current_printer() {
    if (!current_set_) return default_printer_name();
    return current_;
}

// Several keywords may share a code: "main", "top" and "tray-1" all give 1. The comparison is
// exact, including case.
int bin_code(const std::string& k, int position) {
    struct Row { const char* keyword; int code; };
    static const Row rows[] = {
        {"main", 1}, {"top", 1}, {"tray-1", 1}, {"bottom", 2}, {"lower", 2}, {"tray-2", 2},
        {"middle", 3}, {"tray-3", 3}, {"manual", 4}, {"envelope", 5}, {"auto", 7},
        {"large-capacity", 11}, {"cassette", 14},
    };
    for (const Row& r : rows)
        if (k == r.keyword) return r.code;
    // Starts above every code in the table, so an unlisted keyword cannot collide with a listed
    // one: "tray-4" in fourth place gives 259.
    return 256 + position;
}

PrinterServices& system_printers() {
    // Built at the first call and kept, so the current printer set on it lasts from one call to
    // the next.
    static SystemPrinters printers;
    return printers;
}

PrinterServices& printer_services() { return g_services ? *g_services : system_printers(); }

// Null goes back to the system printers. The result is null when nothing had been installed, so
// passing it back in restores the earlier state either way.
PrinterServices* install_printer_services(PrinterServices* services) {
    PrinterServices* old = g_services;
    g_services = services;
    return old;
}

}  // namespace kreader
