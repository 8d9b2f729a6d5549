#!/usr/bin/env python3
"""Writes tiny TrueType fonts: the seed corpus of the TrueType fuzzer.

    tools/ttfwriter/ttfwriter.py [corpus-dir]

Default: fuzz/corpus/fuzz_truetype. Each font has a square glyph for "A" and a
triangle for "V" (plus one for U+4E00), a 'kern' pair A-V; the variants differ
in their character map (Unicode, GB2312 codes, none) and size in units. The
fuzzer reads the last byte as its choice of size and glyph style: each file ends
with one such byte after its tables.
"""
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def glyph(points):
    """A simple glyph: one closed contour of on-curve points."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    data = struct.pack(">hhhhh", 1, min(xs), min(ys), max(xs), max(ys))
    data += struct.pack(">H", len(points) - 1) + struct.pack(">H", 0)
    data += bytes([0x01] * len(points))
    last = (0, 0)
    coords_x = b""
    coords_y = b""
    for x, y in points:
        coords_x += struct.pack(">h", x - last[0])
        coords_y += struct.pack(">h", y - last[1])
        last = (x, y)
    data += coords_x + coords_y
    if len(data) % 2:
        data += b"\0"
    return data


def cmap_format4(mapping):
    """A format 4 subtable for code -> glyph, one segment per code."""
    codes = sorted(mapping) + [0xFFFF]
    seg = len(codes)
    ends = b"".join(struct.pack(">H", c) for c in codes)
    starts = b"".join(struct.pack(">H", c) for c in codes)
    deltas = b"".join(struct.pack(">h", ((mapping[c] - c + 0x8000) % 0x10000) - 0x8000) for c in codes[:-1]) + struct.pack(">h", 1)
    offsets = b"\0\0" * seg
    body = ends + b"\0\0" + starts + deltas + offsets
    search = 2 * (1 << (seg.bit_length() - 1))
    head = struct.pack(">HHHHHHH", 4, 14 + len(body), 0, seg * 2, search, (search // 2).bit_length() - 1, seg * 2 - search)
    return head + body


def font(units, cmaps, kern=True):
    glyphs = [b"", glyph([(0, 0), (0, units // 2), (units // 2, units // 2), (units // 2, 0)]),
              glyph([(0, units // 2), (units // 4, 0), (units // 2, units // 2)]),
              glyph([(0, units // 4), (units // 2, units // 4), (units // 2, units // 3), (0, units // 3)])]
    glyf = b"".join(glyphs)
    loca = b""
    offset = 0
    for g in glyphs:
        loca += struct.pack(">I", offset)
        offset += len(g)
    loca += struct.pack(">I", offset)
    tables = {}
    tables[b"head"] = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, units, 0, 0,
                                  0, 0, units // 2, units // 2, 0, 8, 2, 1, 0)
    tables[b"hhea"] = struct.pack(">Ihhh" + "H" + "hhh" + "hhh" + "hhhhh" + "H", 0x00010000, units * 4 // 5, -units // 5, 0,
                                  units // 2, 0, 0, units // 2, 1, 0, 0, 0, 0, 0, 0, 0, len(glyphs))
    tables[b"maxp"] = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, len(glyphs), 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    tables[b"hmtx"] = b"".join(struct.pack(">Hh", units // 2 + units // 10, 0) for _ in glyphs)
    tables[b"loca"] = loca
    tables[b"glyf"] = glyf
    tables[b"post"] = struct.pack(">IIhhIIIII", 0x00030000, 0, -units // 10, units // 20, 0, 0, 0, 0, 0)
    if cmaps:
        subtables = [cmap_format4(m) for _, _, m in cmaps]
        directory = struct.pack(">HH", 0, len(cmaps))
        offset = 4 + 8 * len(cmaps)
        for (platform, encoding, _), sub in zip(cmaps, subtables):
            directory += struct.pack(">HHI", platform, encoding, offset)
            offset += len(sub)
        tables[b"cmap"] = directory + b"".join(subtables)
    if kern:
        pairs = struct.pack(">HHh", 1, 2, -units // 10) + struct.pack(">HHh", 2, 1, -units // 20)
        tables[b"kern"] = struct.pack(">HH", 0, 1) + struct.pack(">HHHHHHH", 0, 14 + len(pairs), 0x0001, 2, 12, 1, 0) + pairs

    tags = sorted(tables)
    search = 16 * (1 << (len(tags).bit_length() - 1))
    out = struct.pack(">IHHHH", 0x00010000, len(tags), search, (search // 16).bit_length() - 1, len(tags) * 16 - search)
    offset = 12 + 16 * len(tags)
    body = b""
    for tag in tags:
        data = tables[tag]
        padded = data + b"\0" * (-len(data) % 4)
        checksum = sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF
        out += tag + struct.pack(">III", checksum, offset + len(body), len(data))
        body += padded
    return out + body


def main():
    corpus = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "fuzz/corpus/fuzz_truetype")
    os.makedirs(corpus, exist_ok=True)
    unicode_map = {0x41: 1, 0x56: 2, 0x4E00: 3}
    # Style byte: size 4 + 3 * (low 5 bits), 0x20 distance map, 0x40 outline,
    # 0x80 printable ASCII prepared up front.
    fonts = {
        "unicode.ttf": font(1000, [(3, 1, unicode_map)]) + b"\x04",
        "units2048.ttf": font(2048, [(0, 3, unicode_map), (3, 1, unicode_map)]) + b"\x48",
        "distance.ttf": font(1000, [(3, 1, unicode_map)]) + b"\x26",
        "gb2312.ttf": font(1000, [(3, 3, {0x41: 1, 0x56: 2, 0xD2BB: 3})]) + b"\x85",
        "no-cmap.ttf": font(1000, [], kern=False) + b"\x03",
    }
    for name, data in fonts.items():
        with open(os.path.join(corpus, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
