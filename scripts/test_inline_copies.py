"""The fixture of inline-copies.py: which of the product's checks a unit's
recorded compiler options leave out (python3 -m unittest test_inline_copies)."""
import importlib.util
import os
import unittest

_spec = importlib.util.spec_from_file_location(
    "inline_copies", os.path.join(os.path.dirname(os.path.abspath(__file__)), "inline-copies.py"))
inline_copies = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(inline_copies)

PRODUCT = "GNU C++17 12.2.0 -mtune=generic -march=x86-64 -g1 -Og -fsanitize=address,undefined,float-cast-overflow " \
          "-fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer"


class DroppedChecksTest(unittest.TestCase):
    def test_each_option_and_each_check_it_drops(self):
        cases = [
            ("", []),
            (" -fno-sanitize=shift", ["shift-base", "shift-exponent"]),
            (" -fno-sanitize=signed-integer-overflow", ["signed-integer-overflow"]),
            (" -fno-sanitize=vptr -fno-sanitize=bool,enum", ["bool", "enum", "vptr"]),
            (" -fno-sanitize=address", ["address"]),
            (" -fno-sanitize=float-cast-overflow", ["float-cast-overflow"]),
            # Given back by a later option; left out by a later one.
            (" -fno-sanitize=null -fsanitize=null", []),
            (" -fsanitize=null -fno-sanitize=null", ["null"]),
            # Checks the product never had are nothing lost.
            (" -fno-sanitize=float-divide-by-zero,leak", []),
        ]
        for extra, dropped in cases:
            with self.subTest(extra=extra):
                self.assertEqual(inline_copies.dropped_checks(PRODUCT + extra), dropped)

    def test_whole_groups_and_units_without_sanitizers(self):
        everything = sorted(inline_copies.PRODUCT_CHECKS)
        self.assertEqual(inline_copies.dropped_checks(PRODUCT + " -fno-sanitize=all"), everything)
        self.assertEqual(inline_copies.dropped_checks("GNU C++17 12.2.0 -O2"), everything)
        undefined = inline_copies.dropped_checks(PRODUCT + " -fno-sanitize=undefined")
        self.assertEqual(len(undefined), len(inline_copies.GROUPS["undefined"]))
        self.assertNotIn("address", undefined)
        self.assertNotIn("float-cast-overflow", undefined)


if __name__ == "__main__":
    unittest.main()
