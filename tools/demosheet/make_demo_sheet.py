#!/usr/bin/env python3
"""Writes the demo's sprite sheet: three solid 48 x 48 frames (red, green, blue)
in one PNG and its property list (format 2).

    python3 tools/demosheet/make_demo_sheet.py demo/images

Frames sit 4 pixels apart so filtering at a frame's edge never picks up the next
one. The output is deterministic; commit it.
"""
import os
import struct
import sys
import zlib

FRAME = 48
GAP = 4
FRAMES = [("demo_red.png", (255, 0, 0)), ("demo_green.png", (0, 255, 0)), ("demo_blue.png", (0, 0, 255))]
WIDTH = len(FRAMES) * FRAME + (len(FRAMES) - 1) * GAP
HEIGHT = FRAME


def frame_x(index):
    return index * (FRAME + GAP)


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def sheet_png():
    rows = []
    for _ in range(HEIGHT):
        row = bytearray(b"\x00")  # filter: none
        for x in range(WIDTH):
            pixel = (0, 0, 0, 0)
            for index, (_, rgb) in enumerate(FRAMES):
                if frame_x(index) <= x < frame_x(index) + FRAME:
                    pixel = rgb + (255,)
            row.extend(pixel)
        rows.append(bytes(row))
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + png_chunk(b"IEND", b""))


def sheet_plist(texture_name):
    frames = []
    for index, (name, _) in enumerate(FRAMES):
        frames.append(
            "        <key>%s</key>\n"
            "        <dict>\n"
            "            <key>frame</key>\n"
            "            <string>{{%d,0},{%d,%d}}</string>\n"
            "            <key>offset</key>\n"
            "            <string>{0,0}</string>\n"
            "            <key>rotated</key>\n"
            "            <false/>\n"
            "            <key>sourceColorRect</key>\n"
            "            <string>{{0,0},{%d,%d}}</string>\n"
            "            <key>sourceSize</key>\n"
            "            <string>{%d,%d}</string>\n"
            "        </dict>\n" % (name, frame_x(index), FRAME, FRAME, FRAME, FRAME, FRAME, FRAME))
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
        '<plist version="1.0">\n'
        "<dict>\n"
        "    <key>frames</key>\n"
        "    <dict>\n" + "".join(frames) + "    </dict>\n"
        "    <key>metadata</key>\n"
        "    <dict>\n"
        "        <key>format</key>\n"
        "        <integer>2</integer>\n"
        "        <key>size</key>\n"
        "        <string>{%d,%d}</string>\n"
        "        <key>textureFileName</key>\n"
        "        <string>%s</string>\n"
        "    </dict>\n"
        "</dict>\n"
        "</plist>\n" % (WIDTH, HEIGHT, texture_name))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_demo_sheet.py OUTPUT_DIR\n")
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "demo_sheet.png"), "wb") as f:
        f.write(sheet_png())
    with open(os.path.join(out, "demo_sheet.plist"), "w") as f:
        f.write(sheet_plist("demo_sheet.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
