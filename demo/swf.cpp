/*
 * Builds an uncompressed SWF file in memory and reads one back for checking. write() turns pixels
 * into twips and collects all tags before the header, because the header holds the total length.
 * Bit-packed records go through Bits and come back padded to whole bytes, so they join the byte
 * fields by plain appending. parse() walks the same layout, gathers header fields, tag codes and
 * button URLs, and reports through ok whether the file held together.
 */
#include "swf.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace demo::swf {
namespace {

// Bit writer for SWF's bit-packed records: most significant bit first.
class Bits {
public:
    // Bits of value above count are dropped, and a count of 0 writes nothing.
    void put(std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            cur_ = static_cast<std::uint8_t>((cur_ << 1) | ((value >> i) & 1u));
            if (++n_ == 8) flush();
        }
    }
    // The cast keeps two's complement, so the low count bits are the field: -3 in 3 bits is 101.
    void put_signed(std::int32_t value, int count) { put(static_cast<std::uint32_t>(value), count); }
    // Pads the last byte with zero bits on the right and moves the buffer out, so this must be the
    // last call on a writer.
    std::string take() {
        if (n_) {
            cur_ = static_cast<std::uint8_t>(cur_ << (8 - n_));
            flush();
        }
        return std::move(out_);
    }

private:
    void flush() {
        out_ += static_cast<char>(cur_);
        cur_ = 0;
        n_ = 0;
    }
    std::string out_;
    std::uint8_t cur_ = 0;
    int n_ = 0;
};

// Bits needed for a signed value.
int sbits(std::int32_t v) {
    // Finds the smallest n with -2^(n-1) <= v < 2^(n-1): 0 needs 1 bit, 20 needs 6. The test n <
    // 32 comes first, so 1 << 31 is never evaluated.
    int n = 1;
    while (n < 32 && (v < -(1 << (n - 1)) || v >= (1 << (n - 1)))) ++n;
    return n;
}

void u8(std::string& s, unsigned v) { s += static_cast<char>(v & 0xFF); }
// Whole-byte numbers are stored low byte first, 0x1234 as 34 12, while bit fields run high bit
// first.
void u16(std::string& s, unsigned v) {
    u8(s, v);
    u8(s, v >> 8);
}
void u32(std::string& s, std::uint32_t v) {
    u16(s, v & 0xFFFF);
    u16(s, v >> 16);
}

// All four fields share the widest one's size. A 1024x768 stage has 20480 as its largest value, so
// n is 16 and the record takes 5 + 4 * 16 = 69 bits, padded to 9 bytes.
std::string rect(int x0, int x1, int y0, int y1) {  // twips
    int n = std::max({sbits(x0), sbits(x1), sbits(y0), sbits(y1)});
    Bits b;
    b.put(static_cast<std::uint32_t>(n), 5);
    for (int v : {x0, x1, y0, y1}) b.put_signed(v, n);
    return b.take();
}

// MATRIX with an optional uniform scale (16.16) and no translation.
std::string matrix(double scale = 0) {
    Bits b;
    if (scale != 0) {
        // A scale of 20 becomes 1310720, which needs 22 bits; the same value is written for x and
        // y.
        auto fixed = static_cast<std::int32_t>(scale * 65536);
        int n = sbits(fixed);
        b.put(1, 1);
        b.put(static_cast<std::uint32_t>(n), 5);
        b.put_signed(fixed, n);
        b.put_signed(fixed, n);
    } else {
        b.put(0, 1);
    }
    b.put(0, 1);  // no rotate
    b.put(0, 5);  // no translate
    return b.take();
}

// The header packs the code above a 6-bit length: code 9 with 3 bytes gives 9 << 6 | 3 = 0x243.
// Length 0x3F is reserved to announce a 32-bit length, so a body of exactly 63 bytes already takes
// the long form.
std::string tag(int code, const std::string& body) {
    std::string s;
    if (body.size() < 0x3F && code != 21) {  // bitmaps always take the long form
        u16(s, static_cast<unsigned>(code << 6 | static_cast<int>(body.size())));
    } else {
        u16(s, static_cast<unsigned>(code << 6 | 0x3F));
        u32(s, static_cast<std::uint32_t>(body.size()));
    }
    return s + body;
}

// A rectangle shape with one fill style (its bytes after FillStyleArray's count).
std::string rectangle_records(int x, int y, int w, int h) {
    Bits b;
    b.put(1, 4);  // NumFillBits
    b.put(0, 4);  // NumLineBits
    // StyleChangeRecord: move to (x, y), FillStyle1 = 1.
    b.put(0, 1);
    b.put(0b00101, 5);  // new styles 0, line 0, fill1 1, fill0 0, move 1
    // The move and the style index must follow in the order of the flags above, since a reader
    // finds the fields by position alone.
    int mb = std::max(sbits(x), sbits(y));
    b.put(static_cast<std::uint32_t>(mb), 5);
    b.put_signed(x, mb);
    b.put_signed(y, mb);
    b.put(1, 1);  // FillStyle1
    // Four straight edges: right, down, left, up (general lines).
    auto edge = [&](std::int32_t dx, std::int32_t dy) {
        // The size is stored less 2 in four bits, so an edge has 2 to 17 bits and may span at most
        // 65535 twips, about 3276 pixels.
        int nb = std::max({sbits(dx), sbits(dy), 2});
        b.put(1, 1);
        b.put(1, 1);
        b.put(static_cast<std::uint32_t>(nb - 2), 4);
        b.put(1, 1);  // general line
        b.put_signed(dx, nb);
        b.put_signed(dy, nb);
    };
    edge(w, 0);
    edge(0, h);
    edge(-w, 0);
    edge(0, -h);
    b.put(0, 6);  // EndShapeRecord
    return b.take();
}

// DefineShape3 (RGBA solid fill) rectangle, twips.
std::string solid_rect(int id, int x, int y, int w, int h, Rgba c) {
    std::string s;
    u16(s, static_cast<unsigned>(id));
    s += rect(x, x + w, y, y + h);
    u8(s, 1);     // one fill style
    u8(s, 0x00);  // solid
    for (unsigned v : {c.r, c.g, c.b, c.a}) u8(s, v);
    u8(s, 0);     // no line styles
    s += rectangle_records(x, y, w, h);
    // DefineShape3 is used because the colours of the earlier shape tags have no alpha, which the
    // tints need.
    return tag(32, s);
}

std::string button_record(unsigned states, int character, int depth) {
    std::string s;
    u8(s, states);
    u16(s, static_cast<unsigned>(character));
    u16(s, static_cast<unsigned>(depth));
    s += matrix();
    u8(s, 0);  // CXFORMWITHALPHA with neither add nor multiply terms
    return s;
}

}  // namespace

std::string write(const Movie& movie) {
    const int tw = movie.width * 20, th = movie.height * 20;
    std::string tags;
    tags += tag(9, std::string{static_cast<char>(movie.background.r), static_cast<char>(movie.background.g),
                               static_cast<char>(movie.background.b)});
    // Ids and depths count up through the whole movie. With a background, the bitmap is 1 and its
    // shape 2 at depth 1; the first button then uses 3 to 5 for its shapes and 6 for itself, at
    // depth 2, above the picture.
    int next_id = 1, depth = 1;
    if (!movie.background_jpeg.empty()) {
        const int bitmap = next_id++;
        std::string bits;
        u16(bits, static_cast<unsigned>(bitmap));
        bits += movie.background_jpeg;
        tags += tag(21, bits);
        // DefineShape2 filled with the clipped bitmap, one pixel = 20 twips.
        std::string shape;
        const int id = next_id++;
        u16(shape, static_cast<unsigned>(id));
        shape += rect(0, tw, 0, th);
        u8(shape, 1);
        u8(shape, 0x41);  // clipped bitmap fill
        u16(shape, static_cast<unsigned>(bitmap));
        shape += matrix(20.0);
        u8(shape, 0);
        shape += rectangle_records(0, 0, tw, th);
        tags += tag(22, shape);
        std::string place;
        u8(place, 0x06);  // has matrix, has character
        u16(place, static_cast<unsigned>(depth++));
        u16(place, static_cast<unsigned>(id));
        place += matrix();
        tags += tag(26, place);
    }
    for (const Button& b : movie.buttons) {
        const int x = b.x * 20, y = b.y * 20, w = b.width * 20, h = b.height * 20;
        const int hit = next_id++, over = next_id++, down = next_id++;
        tags += solid_rect(hit, x, y, w, h, Rgba{0, 0, 0, 0});
        tags += solid_rect(over, x, y, w, h, b.over);
        tags += solid_rect(down, x, y, w, h, b.down);
        const int id = next_id++;
        std::string body;
        u16(body, static_cast<unsigned>(id));
        u8(body, 0);  // not a menu button
        std::string records;
        // There is no record for the up state (0x01), so an idle button shows only what lies
        // beneath it. The hit shape is never drawn; only its area counts.
        records += button_record(0x08, hit, 1);   // hit test
        records += button_record(0x02, over, 2);  // over
        records += button_record(0x04, down, 3);  // down
        records += '\0';                          // CharacterEndFlag
        std::string action;
        u16(action, 0);  // last BUTTONCONDACTION
        u8(action, 0x08);  // CondOverDownToOverUp: released over the button
        u8(action, 0x00);
        // The FSCommand: prefix makes the player pass the command and argument to its host instead
        // of loading a page.
        std::string url = "FSCommand:" + b.command;
        std::string get;
        get += url;
        get += '\0';
        get += b.argument;
        get += '\0';
        u8(action, 0x83);
        // The length covers both strings with their terminating zeros, but not the action code or
        // the length field itself.
        u16(action, static_cast<unsigned>(get.size()));
        action += get;
        u8(action, 0x00);  // ActionEndFlag
        // Three records of 7 bytes and the end flag make 22, so the offset is 24; parse() adds it
        // to the field's own position.
        u16(body, static_cast<unsigned>(2 + records.size()));  // ActionOffset from this field
        body += records;
        body += action;
        tags += tag(34, body);
        std::string place;
        u8(place, 0x06);
        u16(place, static_cast<unsigned>(depth++));
        u16(place, static_cast<unsigned>(id));
        place += matrix();
        tags += tag(26, place);
    }
    // The brace list keeps the zero byte that ends the actions; a plain string literal would be
    // cut off there.
    tags += tag(12, std::string{'\x07', '\0'});  // DoAction: stop
    tags += tag(1, "");                          // ShowFrame
    tags += tag(0, "");                          // End

    std::string head;
    head += rect(0, tw, 0, th);
    u16(head, 12 << 8);  // 12 frames a second (8.8 fixed)
    u16(head, 1);        // one frame
    std::string file = "FWS";
    u8(file, static_cast<unsigned>(movie.version));
    // The 8 counts the signature, the version and this length field.
    u32(file, static_cast<std::uint32_t>(8 + head.size() + tags.size()));
    return file + head + tags;
}

// Fills in what it can and leaves ok false when it stops early, so check ok before relying on the
// rest.
Parsed parse(const std::string& f) {
    Parsed p;
    // Indexes past the end read as 0, which lets the field readers below skip their own bounds
    // checks.
    auto byte = [&](size_t i) -> unsigned { return i < f.size() ? static_cast<unsigned char>(f[i]) : 0u; };
    auto le16 = [&](size_t i) { return byte(i) | byte(i + 1) << 8; };
    auto le32 = [&](size_t i) { return static_cast<std::uint32_t>(le16(i) | le16(i + 2) << 16); };
    if (f.size() < 21 || f.compare(0, 3, "FWS") != 0) return p;
    p.version = static_cast<int>(byte(3));
    p.file_length = le32(4);
    // RECT: 5 bits of size, then four fields, MSB first.
    size_t bitpos = 8 * 8;
    auto bits = [&](int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i, ++bitpos) v = v << 1 | ((byte(bitpos / 8) >> (7 - bitpos % 8)) & 1u);
        return v;
    };
    auto sfield = [&](int n) {
        std::uint32_t v = bits(n);
        // Copies the sign bit into the upper bits: 101 in 3 bits becomes -3. The test of n avoids
        // a shift by -1 for empty fields.
        if (n && (v >> (n - 1) & 1)) v |= ~0u << n;
        return static_cast<std::int32_t>(v);
    };
    int n = static_cast<int>(bits(5));
    // Declarators are initialised from left to right, and each call advances bitpos, so this order
    // must match the file's.
    int x0 = sfield(n), x1 = sfield(n), y0 = sfield(n), y1 = sfield(n);
    p.stage_width = (x1 - x0) / 20;
    p.stage_height = (y1 - y0) / 20;
    // Rounds up to the next whole byte, where the RECT's padding ends.
    size_t pos = (bitpos + 7) / 8 + 2;  // skip the frame rate
    p.frame_count = static_cast<int>(le16(pos));
    pos += 2;
    while (pos + 2 <= f.size()) {
        unsigned h = le16(pos);
        pos += 2;
        int code = static_cast<int>(h >> 6);
        size_t len = h & 0x3F;
        if (len == 0x3F) {
            len = le32(pos);
            pos += 4;
        }
        // A tag that claims more bytes than remain ends the walk, and its code is not recorded.
        if (pos + len > f.size()) return p;
        p.tags.push_back(code);
        if (code == 34 && len > 5) {  // DefineButton2: read the actions
            // The offset field lies 3 bytes in, after the button's id and flag byte; an offset of
            // 0 means there are no actions.
            size_t body = pos, off = le16(body + 3);
            size_t a = body + 3 + off;
            if (off) {
                a += 4;  // CondActionSize, conditions
                while (a < body + len && byte(a) != 0) {
                    unsigned action = byte(a);
                    // Only action codes from 0x80 up carry a 16-bit length and data; lower ones
                    // are a single byte.
                    size_t alen = action >= 0x80 ? le16(a + 1) : 0;
                    if (action == 0x83) {
                        // The first string starts after the code and length, 3 bytes on; the
                        // second starts one further, past the first's terminating zero.
                        std::string url(f.c_str() + a + 3), target(f.c_str() + a + 4 + url.size());
                        p.get_urls.push_back(url + "|" + target);
                    }
                    a += 1 + (action >= 0x80 ? 2 + alen : 0);
                }
            }
        }
        pos += len;
        if (code == 0) break;
    }
    // A walk that runs out of bytes without meeting the End tag fails here, as does a header
    // length that differs from the real size.
    p.ok = p.file_length == f.size() && !p.tags.empty() && p.tags.back() == 0;
    return p;
}

}  // namespace demo::swf
