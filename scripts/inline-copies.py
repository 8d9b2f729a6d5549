#!/usr/bin/env python3
"""Which copy of the product's inline functions a test program runs.

An inline function (a header's member function, a template) is compiled into
every object that uses it, and the linker keeps one copy. The product's objects
are built with every UndefinedBehaviorSanitizer check; a copy compiled with
checks left out (-fno-sanitize=...) that the linker kept instead would run the
product's code unchecked. For each program this lists the inline functions the
product libraries define (weak text symbols of their objects) and, through the
program's debug information (address ranges to compilation units, and each
unit's recorded compiler options), where the kept copy was compiled.

    scripts/inline-copies.py BUILD PROGRAM...      (BUILD: the test tree, build/test)

Prints, per program, how many product inline functions it holds, how many of the
kept copies were compiled with the test's own sources, and how many without some
check of the product's (every -fno-sanitize= option of the unit counts, read in
order with its -fsanitize= ones), with a few examples and the checks they lack;
the status is 1 when any is. scripts/test_inline_copies.py is its fixture.
"""
import bisect
import os
import re
import subprocess
import sys

PRODUCT_LIBRARIES = ["libcdf.a", "libcde.a", "libgx.a", "libgx_lua.a", "libtolvik_game.a", "libpublisher_sdk.a"]
# GCC's groups of checks, as -fsanitize= and -fno-sanitize= take them.
GROUPS = {
    "undefined": ["shift-exponent", "shift-base", "integer-divide-by-zero", "unreachable", "vla-bound", "null",
                  "return", "signed-integer-overflow", "bounds", "alignment", "object-size", "nonnull-attribute",
                  "returns-nonnull-attribute", "bool", "enum", "vptr", "pointer-overflow", "builtin"],
    "shift": ["shift-exponent", "shift-base"],
}
# The checks the product is compiled with (cmake/Toolchain.cmake): a copy kept
# without any of them runs the product's code without it.
PRODUCT_CHECKS = frozenset(["address", "float-cast-overflow"] + GROUPS["undefined"])


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, errors="replace").stdout


def product_inline_symbols(build):
    found = {}
    for folder, _, files in os.walk(build):
        for name in files:
            if name in PRODUCT_LIBRARIES and name not in found:
                found[name] = os.path.join(folder, name)
    missing = [name for name in PRODUCT_LIBRARIES if name not in found]
    if missing:
        sys.exit("inline-copies: %s not built in %s" % (", ".join(missing), build))
    symbols = set()
    for path in found.values():
        for line in run("nm", "--defined-only", path).splitlines():
            parts = line.split()
            if len(parts) == 3 and parts[1] == "W":
                symbols.add(parts[2])
    return symbols


def unit_options(program):
    """Compilation unit offset -> (source name, compiler options)."""
    units, offset, name, producer = {}, None, "", ""
    text = run("readelf", "--debug-dump=info", "--dwarf-depth=1", program)
    for line in text.splitlines():
        match = re.match(r"\s*Compilation Unit @ offset (0x[0-9a-f]+|\d+):", line)
        if match:
            if offset is not None:
                units[offset] = (name, producer)
            offset, name, producer = int(match.group(1), 0), "", ""
            continue
        if "DW_AT_producer" in line:
            producer = line.rsplit(": ", 1)[-1]
        elif "DW_AT_name" in line and not name:
            name = line.rsplit(": ", 1)[-1]
    if offset is not None:
        units[offset] = (name, producer)
    return units


def unit_ranges(program):
    """Sorted (start, end, unit offset) of the program's code."""
    ranges, unit = [], None
    for line in run("readelf", "--debug-dump=aranges", program).splitlines():
        match = re.match(r"\s*Offset into .debug_info:\s*(0x[0-9a-f]+|\d+)", line)
        if match:
            unit = int(match.group(1), 0)
            continue
        match = re.match(r"\s*([0-9a-f]{8,})\s+([0-9a-f]{8,})\s*$", line)
        if match and unit is not None:
            start, length = int(match.group(1), 16), int(match.group(2), 16)
            if start and length:
                ranges.append((start, start + length, unit))
    ranges.sort()
    return ranges


def expand(names):
    checks = set()
    for name in names.split(","):
        checks.update(GROUPS.get(name, [name]))
    return checks


def dropped_checks(producer):
    """The product's checks a unit was compiled without, its options read in order
    (a later -fsanitize= gives back what an earlier -fno-sanitize= took)."""
    enabled = set()
    for option in producer.split():
        if option.startswith("-fsanitize="):
            enabled |= expand(option[len("-fsanitize="):])
        elif option.startswith("-fno-sanitize="):
            names = option[len("-fno-sanitize="):]
            enabled = set() if "all" in names.split(",") else enabled - expand(names)
    return sorted(PRODUCT_CHECKS - enabled)


def examine(program, product):
    units = unit_options(program)
    ranges = unit_ranges(program)
    starts = [r[0] for r in ranges]
    held, from_tests, bad = 0, 0, []
    for line in run("nm", "--defined-only", program).splitlines():
        parts = line.split()
        if len(parts) != 3 or parts[1] not in "tTwW" or parts[2] not in product:
            continue
        held += 1
        address = int(parts[0], 16)
        at = bisect.bisect_right(starts, address) - 1
        if at < 0 or not (ranges[at][0] <= address < ranges[at][1]):
            continue
        name, producer = units.get(ranges[at][2], ("?", ""))
        from_tests += bool(re.search(r"(^|/)tests/", name))
        dropped = dropped_checks(producer)
        if dropped:
            bad.append((parts[2], name, dropped))
    return held, from_tests, bad


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    product = product_inline_symbols(sys.argv[1])
    status = 0
    for program in sys.argv[2:]:
        held, from_tests, bad = examine(program, product)
        print("%s: %d product inline functions, %d of them the copies of test sources, %d compiled without checks"
              % (program, held, from_tests, len(bad)))
        for symbol, unit, dropped in bad[:5]:
            demangled = run("c++filt", symbol).strip()
            print("  %s  (from %s, without %s)" % (demangled[:120], unit, ",".join(dropped)))
        status = status or (1 if bad else 0)
    return status


if __name__ == "__main__":
    sys.exit(main())
