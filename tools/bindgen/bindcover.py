#!/usr/bin/env python3
"""Compares the functions scripts reach at run time with the binding tables.

  bindcover.py NAMES   NAMES: one "<Lua table path> <function>" line per function a
                       script reaches ("_G <name>" for a global function)

Every name must have its line in a table under bindings/ (generated or hand-written)
and every table line must name a function that is there. Prints what differs and
exits 1; exits 0 when both agree.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bindgen import REPO, module_files  # noqa: E402
from bindgen_tables import TableError, load_modules  # noqa: E402


def script_path(module, cls):
    """Where scripts find the class table: a generated class sits under its name in the
    module's table (or the global table), whatever its Lua type is called; a table made by
    hand is named by its lua= word."""
    if cls.hand_written:
        return cls.lua
    return cls.name if module.words.get("global") else "%s.%s" % (module.lua_table, cls.name)


def table_names(modules):
    """{(Lua path, function name): where} over every class line, hand-written ones included."""
    names = {}
    for module in modules:
        for table in module.tables:
            for cls in table.classes + table.hand_written_classes:
                for func in cls.funcs + cls.hand_written_funcs:
                    names.setdefault((script_path(module, cls), func.name), func.where)
    return names


def read_reached(path):
    reached = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                reached.add((parts[0], parts[1]))
    return reached


def compare(reached, listed, out):
    missing = sorted(reached - set(listed))
    absent = sorted(set(listed) - reached)
    for lua, name in missing:
        out.write("%s.%s: reachable from scripts but named in no table\n" % (lua, name))
    for key in absent:
        out.write("%s: %s.%s is named in a table but scripts cannot reach it\n" % (listed[key], key[0], key[1]))
    if missing or absent:
        out.write("%d reachable functions without a table line, %d table lines without a function\n" %
                  (len(missing), len(absent)))
    return not missing and not absent


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    if len(argv) != 1:
        sys.stdout.write(__doc__)
        return 2
    try:
        modules = load_modules(REPO, module_files(REPO, ["bindings"]))
    except TableError as error:
        sys.stdout.write("\n".join(error.messages) + "\n")
        return 2
    return 0 if compare(read_reached(argv[0]), table_names(modules), sys.stdout) else 1


if __name__ == "__main__":
    sys.exit(main())
