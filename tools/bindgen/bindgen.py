#!/usr/bin/env python3
"""Writes the Lua bindings of the engine and the game from the tables under bindings/.

A module folder holds "module.bind" (the module line, then the registration order,
one class per line) and one "<topic>.bind" table per group of classes. Every run
validates the tables first and stops with "file:line: message" errors.

  bindgen.py               regenerate every module
  bindgen.py --check       regenerate in memory; fail with a diff on any difference
  bindgen.py --root DIR    look for module folders under DIR (repeatable)
"""
import argparse
import difflib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bindgen_tables import TableError, load_modules  # noqa: E402
from bindgen_emit import emit_module  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_ROOTS = ["bindings", "tests/scripting/bindings"]
GENERATED_SUFFIXES = (".cpp", ".h", ".cmake")


def module_files(repo, roots):
    found = []
    for root in roots:
        base = os.path.join(repo, root)
        if not os.path.isdir(base):
            continue
        for name in sorted(os.listdir(base)):
            path = os.path.join(base, name, "module.bind")
            if os.path.isfile(path):
                found.append(path)
    return found


def generate(repo, roots):
    """{absolute output path: text} and the set of output folders."""
    modules = load_modules(repo, module_files(repo, roots))
    outputs = {}
    folders = set()
    for module in modules:
        folder = os.path.join(repo, module.out)
        folders.add(folder)
        for name, text in emit_module(module).items():
            outputs[os.path.join(folder, name)] = text
    return outputs, folders


def stale_files(outputs, folders):
    stale = []
    for folder in sorted(folders):
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name.endswith(GENERATED_SUFFIXES) and path not in outputs:
                stale.append(path)
    return stale


def check(repo, outputs, folders, out):
    failed = False
    for path in sorted(outputs):
        rel = os.path.relpath(path, repo)
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current == outputs[path]:
            continue
        failed = True
        if current is None:
            out.write("%s: missing; run `make bindings`\n" % rel)
            continue
        out.writelines(difflib.unified_diff(current.splitlines(True), outputs[path].splitlines(True),
                                            "a/" + rel, "b/" + rel))
    for path in stale_files(outputs, folders):
        failed = True
        out.write("%s: stale output that no table produces; run `make bindings`\n" % os.path.relpath(path, repo))
    return not failed


def write(outputs, folders):
    for path, text in sorted(outputs.items()):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except OSError:
            pass
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    for path in stale_files(outputs, folders):
        os.remove(path)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Lua binding generator")
    parser.add_argument("--check", action="store_true", help="fail when the committed output differs")
    parser.add_argument("--root", action="append", help="folder of module folders, relative to --repo")
    parser.add_argument("--repo", default=REPO, help="repository root")
    args = parser.parse_args(argv)
    repo = os.path.abspath(args.repo)
    roots = args.root or DEFAULT_ROOTS
    try:
        outputs, folders = generate(repo, roots)
    except TableError as error:
        for line in error.messages:
            sys.stderr.write(line + "\n")
        return 2
    if args.check:
        if not check(repo, outputs, folders, sys.stdout):
            sys.stderr.write("generated bindings are out of date: run `make bindings` and commit the result\n")
            return 1
        return 0
    write(outputs, folders)
    return 0


if __name__ == "__main__":
    sys.exit(main())
