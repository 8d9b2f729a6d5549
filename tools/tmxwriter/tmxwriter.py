#!/usr/bin/env python3
"""Writes the TMX tile-map fixtures of the tile-map tests, the expected picture of
the small orthogonal map, the TGA tile maps (24 and 32 bits, and an 8-bit one
that is refused) with a 64-pixel item sheet, and the seed corpus of the TMX fuzzer.

    tools/tmxwriter/tmxwriter.py [fixtures-dir] [corpus-dir]

Defaults: tests/actions/fixtures/tilemaps and fuzz/corpus/fuzz_tmx.
"""
import base64
import gzip
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
H, V, D = 0x80000000, 0x40000000, 0x20000000

TILE = 4          # tile size of the picture tileset, pixels
TILESET_COLUMNS = 2


# ---- pictures ----

def png(width, height, rows):
    """rows: list of rows of (r, g, b, a); an 8-bit RGBA PNG."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def tile_pixel(k, x, y):
    """Pixel (x, y) (y down) of tile k: every tile differs and no tile is symmetric."""
    return (40 + 50 * k, 10 + 60 * x, 10 + 60 * y, 255)


def tileset_rows():
    size = TILE * TILESET_COLUMNS
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            k = (y // TILE) * TILESET_COLUMNS + x // TILE
            row.append(tile_pixel(k, x % TILE, y % TILE))
        rows.append(row)
    return rows


def flipped_pixel(k, flags, x, y):
    """The tile's pixel shown at (x, y) of a cell: diagonal (swap of axes) first,
    then the horizontal and vertical flips."""
    if flags & H:
        x = TILE - 1 - x
    if flags & V:
        y = TILE - 1 - y
    if flags & D:
        x, y = y, x
    return tile_pixel(k, x, y)


# The 4 x 3 picture map: gid | flags per cell, row 0 at the top.
PICTURE_CELLS = [
    [1, 2 | H, 3 | V, 4 | H | V],
    [1 | D, 2 | D | H, 3 | D | V, 4 | D | H | V],
    [0, 4, 3 | H, 2],
]


def expected_picture(target=16):
    """The target-sized picture the map draws at the origin, on opaque black; row 0 at the top."""
    rows = [[(0, 0, 0, 255)] * target for _ in range(target)]
    map_rows = len(PICTURE_CELLS)
    top = target - map_rows * TILE
    for r, cells in enumerate(PICTURE_CELLS):
        for c, cell in enumerate(cells):
            gid = cell & 0x1FFFFFFF
            if gid == 0:
                continue
            for y in range(TILE):
                for x in range(TILE):
                    rows[top + r * TILE + y][c * TILE + x] = flipped_pixel(gid - 1, cell & 0xE0000000, x, y)
    return rows


def tga(width, height, reds, bits):
    """An uncompressed TGA whose red bytes are `reds` (row 0 at the bottom, the
    format's own order): true colour at 24 or 32 bits, grey at 8 bits."""
    kind = 3 if bits == 8 else 2
    descriptor = 8 if bits == 32 else 0
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, kind, 0, 0, 0, 0, 0, width, height, bits, descriptor)
    body = bytearray()
    for red in reds:
        if bits == 8:
            body.append(red)
        elif bits == 24:
            body += bytes((7, 100, red))          # blue, green, red
        else:
            body += bytes((7, 100, red, 255))     # blue, green, red, alpha
    return header + bytes(body)


# Tile indices of the TGA tile maps: 4 x 3, the bottom row first.
TGA_REDS = [0, 1, 2, 3, 3, 2, 1, 0, 1, 0, 0, 2]
# 4 x 3 with red only at (1, 0) and (0, 2), for quad order and keys.
TGA_CORNER_REDS = [0, 6, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0]


def item_sheet_rows(size=64, item=16):
    """A 64 x 64 sheet of 16 x 16 items, each item one colour."""
    return [[(20 + 50 * (x // item), 20 + 50 * (y // item), 90, 255) for x in range(size)] for y in range(size)]


# ---- maps ----

def csv_cells(cells):
    return "\n" + ",\n".join(",".join(str(v) for v in row) for row in cells) + "\n"


def b64(cells, compression=None):
    raw = b"".join(struct.pack("<I", v) for row in cells for v in row)
    if compression == "zlib":
        raw = zlib.compress(raw)
    elif compression == "gzip":
        raw = gzip.compress(raw, mtime=0)
    return base64.b64encode(raw).decode()


def data(cells, encoding, compression=None):
    if encoding == "xml":
        tiles = "".join('\n   <tile gid="%d"/>' % v for row in cells for v in row)
        return "  <data>%s\n  </data>\n" % tiles
    if encoding == "csv":
        return '  <data encoding="csv">%s</data>\n' % csv_cells(cells)
    comp = ' compression="%s"' % compression if compression else ""
    return '  <data encoding="base64"%s>\n   %s\n  </data>\n' % (comp, b64(cells, compression))


def layer(name, w, h, body, extra=""):
    return ' <layer name="%s" width="%s" height="%s"%s>\n%s </layer>\n' % (name, w, h, extra, body)


def picture_tileset(firstgid=1, name="tiles"):
    size = TILE * TILESET_COLUMNS
    return (' <tileset firstgid="%d" name="%s" tilewidth="%d" tileheight="%d">\n'
            '  <image source="tiles.png" width="%d" height="%d"/>\n </tileset>\n' % (firstgid, name, TILE, TILE, size, size))


def tmx(body, width=4, height=3, tw=TILE, th=TILE, orientation="orthogonal", extra=""):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<map version="1.0" orientation="%s" width="%d" height="%d" tilewidth="%d" tileheight="%d"%s>\n%s</map>\n'
            % (orientation, width, height, tw, th, extra, body))


def fixtures():
    files = {}
    cells = [[1, 2, 3, 4], [4, 3, 2, 1], [1, 0, 0, 2]]
    # Orientations and stagger settings.
    files["orthogonal.tmx"] = tmx(picture_tileset() + layer("l", 4, 3, data(cells, "csv")))
    files["isometric.tmx"] = tmx(picture_tileset() + layer("l", 4, 3, data(cells, "csv")), orientation="isometric")
    files["staggered.tmx"] = tmx(picture_tileset() + layer("l", 4, 3, data(cells, "csv")), orientation="staggered",
                                 extra=' staggeraxis="y" staggerindex="odd"')
    for axis in ("x", "y"):
        for index in ("odd", "even"):
            files["hex_%s_%s.tmx" % (axis, index)] = tmx(
                picture_tileset() + layer("l", 4, 3, data(cells, "csv")), orientation="hexagonal",
                extra=' staggeraxis="%s" staggerindex="%s" hexsidelength="2.7"' % (axis, index))
    # Every encoding, each layer read by its own.
    files["encodings.tmx"] = tmx(
        picture_tileset() +
        layer("xml", 4, 3, data(cells + [[4, 4]], "xml")) +                        # two extra tiles
        layer("b64", 4, 3, data(cells, "base64")) +
        layer("csv", 4, 3, '  <data encoding="csv">\n1, ,3,4,\n4,,2,1,\n 1,0,0,2\n</data>\n') +
        layer("gzip", 4, 3, data(cells, "base64", "gzip")) +
        layer("zlib", 4, 3, data(cells, "base64", "zlib")) +
        layer("xml2", 4, 3, data(cells, "xml")))
    files["zlib.tmx"] = tmx(picture_tileset() + layer("a", 4, 3, data(cells, "base64", "zlib")) +
                            layer("b", 4, 3, data(cells, "base64", "zlib")))
    # Properties, objects and shapes (10 rows of 32 pixels).
    files["objects.tmx"] = tmx(
        ' <properties><property name="m" value="first"/><property name="m" value="second"/></properties>\n'
        ' <tileset firstgid="10" name="props" tilewidth="32" tileheight="32">\n'
        '  <tileoffset x="3" y="-5"/>\n'
        '  <image source="tiles.png" width="8" height="8"/>\n'
        '  <tile id="3"><properties><property name="p" value="a"/><property name="p" value="b"/></properties></tile>\n'
        ' </tileset>\n' +
        layer("props", 2, 2, '  <properties><property name="k" value="first"/><property name="k" value="second"/>'
              '</properties>\n' + data([[10, 13], [0, 0]], "csv"), extra=' opacity="0.5" x="1" y="2"') +
        ' <objectgroup name="things">\n'
        '  <properties><property name="g" value="first"/><property name="g" value="second"/></properties>\n'
        '  <object id="1" name="box" type="crate" x="32" y="64" width="8" height="16" rotation="45">\n'
        '   <properties><property name="o" value="a"/><property name="o" value="b"/></properties>\n'
        '  </object>\n'
        ' </objectgroup>\n'
        ' <objectgroup name="shapes" x="1" y="2">\n'
        '  <object id="2" name="poly" x="0" y="0"><polygon points="0,0 10,-5 3,7"/></object>\n'
        '  <object id="3" name="line" x="0" y="0"><polyline points="1,2 3,4"/></object>\n'
        ' </objectgroup>\n', width=10, height=10, tw=32, th=32)
    # External tilesets, a self-naming one and a chain deeper than the limit.
    files["ext.tsx"] = ('<?xml version="1.0"?>\n<tileset name="ext" tilewidth="4" tileheight="4" spacing="1" margin="2">\n'
                        ' <image source="tiles.png" width="8" height="8"/>\n</tileset>\n')
    files["external.tmx"] = tmx(' <tileset firstgid="5" source="ext.tsx"/>\n' + picture_tileset(20, "after") +
                                layer("l", 4, 3, data([[5, 6, 0, 0], [0] * 4, [20, 0, 0, 0]], "csv")))
    files["self.tsx"] = '<?xml version="1.0"?>\n<tileset firstgid="1" source="self.tsx"/>\n'
    files["self.tmx"] = tmx(' <tileset firstgid="1" source="self.tsx"/>\n' + picture_tileset(3, "kept") +
                            layer("l", 4, 3, data(cells, "csv")))
    for i in range(12):
        nxt = '<tileset firstgid="1" source="chain%d.tsx"/>' % (i + 1) if i < 11 else (
            '<tileset name="deep" tilewidth="4" tileheight="4"><image source="tiles.png"/></tileset>')
        files["chain%d.tsx" % i] = '<?xml version="1.0"?>\n' + nxt + "\n"
    files["chain_deep.tmx"] = tmx(' <tileset firstgid="1" source="chain0.tsx"/>\n' + layer("l", 4, 3, data(cells, "csv")))
    files["chain_short.tmx"] = tmx(' <tileset firstgid="7" source="chain9.tsx"/>\n' + layer("l", 4, 3, data(cells, "csv")))
    # Damaged maps.
    files["orphans.tmx"] = tmx(
        ' <tileoffset x="1" y="1"/>\n <image source="x.png"/>\n <data encoding="csv">1,2</data>\n'
        ' <object x="1" y="1"/>\n <polygon points="1,1"/>\n <polyline points="1,1"/>\n <tile id="1"/>\n' +
        picture_tileset() + layer("l", 2, 2, ' <tile gid="1"/>\n' + data([[1, 2], [3, 4]], "csv")) +
        layer("m", 2, 2, '  <data encoding="base64">A===</data>\n <tile gid="3"/>\n'), width=2, height=2)
    short = base64.b64encode(struct.pack("<III", 1, 2, 3) + b"\x04\x00").decode()
    files["short.tmx"] = tmx(picture_tileset() +
                             layer("csv", 4, 3, '  <data encoding="csv">1,2,3</data>\n') +
                             layer("b64", 4, 3, '  <data encoding="base64">%s</data>\n' % short) +
                             layer("zlib", 4, 3, '  <data encoding="base64" compression="zlib">%s</data>\n'
                                   % base64.b64encode(zlib.compress(struct.pack("<I", 4))).decode()))
    files["huge.tmx"] = tmx(picture_tileset() +
                            layer("huge", 8192, 4096, '  <data encoding="csv">1</data>\n') +
                            layer("negative", -4, 3, '  <data>\n <tile gid="1"/></data>\n') +
                            layer("nan", "nan", 3, '  <data encoding="csv">1</data>\n') +
                            layer("fine", 4, 3, data(cells, "csv")))
    # A 4096 x 4096 layer holding two tiles (the rest of its csv block is empty),
    # and a 5 x 4 layer whose zlib stream inflates to a megabyte.
    files["sparse4096.tmx"] = tmx(picture_tileset() + layer("sparse", 4096, 4096, '  <data encoding="csv">1,2</data>\n'),
                                  width=4096, height=4096)
    files["bomb.tmx"] = tmx(picture_tileset() +
                            layer("bomb", 5, 4, '  <data encoding="base64" compression="zlib">%s</data>\n'
                                  % base64.b64encode(zlib.compress(bytes(1 << 20), 9)).decode()) +
                            layer("kept", 5, 4, data([[1] * 5] * 4, "base64", "zlib")), width=5, height=4)
    files["broken.tmx"] = tmx(picture_tileset() + layer("l", 4, 3, data(cells, "csv")))[:-30]
    # The picture map and its expected drawing.
    files["picture.tmx"] = tmx(picture_tileset() + layer("picture", 4, 3, data(PICTURE_CELLS, "csv")))
    return files


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(content, bytes) else "w"
    with open(path, mode) as out:
        out.write(content)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "tests/actions/fixtures/tilemaps")
    corpus = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "fuzz/corpus/fuzz_tmx")
    files = fixtures()
    for name, text in files.items():
        write(os.path.join(out, name), text)
    size = TILE * TILESET_COLUMNS
    write(os.path.join(out, "tiles.png"), png(size, size, tileset_rows()))
    write(os.path.join(out, "picture_expected.png"), png(16, 16, expected_picture()))
    for bits in (24, 32, 8):
        write(os.path.join(out, "tilemap_%d.tga" % bits), tga(4, 3, TGA_REDS, bits))
    write(os.path.join(out, "tilemap_corners.tga"), tga(4, 3, TGA_CORNER_REDS, 24))
    write(os.path.join(out, "items64.png"), png(64, 64, item_sheet_rows()))
    for name, text in files.items():
        if name.endswith(".tmx") and name not in ("huge.tmx",):
            write(os.path.join(corpus, name), text)


if __name__ == "__main__":
    main()
