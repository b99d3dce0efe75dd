// Build step: unpacks a WOFF font into the plain TrueType/OpenType file it wraps, so that the program
// registers its theme fonts at start without inflating them (the start's largest zlib cost).
//
//   kemora_woff_to_sfnt <in.woff> <out.ttf>
//
// WOFF 1.0 is a header, a directory of tables (each zlib-compressed when that made it smaller) and the
// tables; the plain file is an offset table, the table records and the tables, each on four bytes.
// Every length and offset is checked against the input: a damaged file fails the build, never yields
// a font with wrong tables.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t read32(const Bytes& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           b[at + 3];
}

std::uint16_t read16(const Bytes& b, std::size_t at) {
    return std::uint16_t((b[at] << 8) | b[at + 1]);
}

void put32(Bytes& b, std::uint32_t v) {
    for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<unsigned char>(v >> shift));
}

void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}

struct Table {
    std::uint32_t tag, offset, compressed, length, checksum;
};

int fail(const char* what, const char* file) {
    std::fprintf(stderr, "kemora_woff_to_sfnt: %s: %s\n", file, what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: kemora_woff_to_sfnt <in.woff> <out.ttf>", "arguments");
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes woff{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (woff.size() < 44 || read32(woff, 0) != 0x774F4646) return fail("not a WOFF file", argv[1]);  // "wOFF"
    const std::uint32_t flavor = read32(woff, 4);
    const std::uint16_t count = read16(woff, 12);
    if (count == 0 || 44 + std::size_t(count) * 20 > woff.size()) return fail("damaged table directory", argv[1]);

    std::vector<Table> tables;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 44 + i * 20;
        Table t{read32(woff, at), read32(woff, at + 4), read32(woff, at + 8), read32(woff, at + 12),
                read32(woff, at + 16)};
        if (std::size_t(t.offset) + t.compressed > woff.size() || t.compressed > t.length)
            return fail("a table lies outside the file", argv[1]);
        tables.push_back(t);
    }

    std::uint16_t power = 1, exponent = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++exponent;
    }
    Bytes out;
    put32(out, flavor);
    put16(out, count);
    put16(out, std::uint16_t(power * 16));
    put16(out, exponent);
    put16(out, std::uint16_t(count * 16 - power * 16));
    // The records are kept in the directory's order (sorted by tag, as both formats require).
    std::uint32_t offset = 12 + std::uint32_t(count) * 16;
    for (const Table& t : tables) {
        put32(out, t.tag);
        put32(out, t.checksum);
        put32(out, offset);
        put32(out, t.length);
        offset += (t.length + 3) & ~3u;
    }
    for (const Table& t : tables) {
        const std::size_t start = out.size();
        if (t.compressed == t.length) {
            out.insert(out.end(), woff.begin() + t.offset, woff.begin() + t.offset + t.length);
        } else {
            out.resize(start + t.length);
            uLongf unpacked = t.length;
            if (uncompress(out.data() + start, &unpacked, woff.data() + t.offset, t.compressed) != Z_OK ||
                unpacked != t.length)
                return fail("a table does not unpack to its length", argv[1]);
        }
        out.resize((out.size() + 3) & ~std::size_t(3), 0);
    }

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    if (!file) return fail("cannot be written", argv[2]);
    return 0;
}
