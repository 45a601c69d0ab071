"""The clang-tidy check on small trees of its own, analysed natively with the
project's .clang-tidy: what it lets through and what it names.

Usage: check_tidy_test.py DIRECTORY_OF_check_tidy.py
The clang-tidy run is $CLANG_TIDY, as for the check itself.
"""
import contextlib
import io
import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = sys.argv.pop(1)
sys.path.insert(0, HERE)
import check_tidy  # noqa: E402

CONFIG = os.path.join(HERE, "..", ".clang-tidy")

# A source with nothing to find. Win32 hands pointers over in integers, and
# the check takes the cast back as it is.
CLEAN = """\
#include <cstdint>
int Deref(std::intptr_t lParam) { return *reinterpret_cast<int*>(lParam); }
"""
USE_AFTER_MOVE = """\
#include <string>
#include <utility>
inline std::size_t Moved() {
    std::string a = "text";
    std::string b = std::move(a);
    return a.size() + b.size();
}
"""
NULL_DEREFERENCE = """\
int Read(bool always) {
    int* p = nullptr;
    if (always) return *p;
    return 0;
}
"""


class CheckTidyTest(unittest.TestCase):
    def check(self, files, compiled):
        """Writes the files, compiles those named in `compiled` into a
        compile_commands.json, and runs the check on it: its exit code and
        what it printed."""
        with tempfile.TemporaryDirectory() as root:
            shutil.copy(CONFIG, os.path.join(root, ".clang-tidy"))
            for rel, text in files.items():
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            build = os.path.join(root, "build")
            os.makedirs(build)
            commands = [{"directory": build, "file": os.path.join(root, rel),
                         "arguments": ["clang++", "-std=c++20", "-I", os.path.join(root, "src"), "-c",
                                       os.path.join(root, rel)]} for rel in compiled]
            with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
                json.dump(commands, f)
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                code = check_tidy.main(["check_tidy.py", "--root", root, build])
            return code, printed.getvalue()

    def test_a_clean_source_with_a_win32_cast_passes(self):
        code, said = self.check({"src/app/Clean.cpp": CLEAN}, ["src/app/Clean.cpp"])
        self.assertEqual(code, 0, said)

    def test_a_finding_fails_and_is_named_with_its_file_and_check(self):
        cases = [
            ("a bug-prone use after a move", USE_AFTER_MOVE, "bugprone-use-after-move"),
            ("the static analyser's null dereference", NULL_DEREFERENCE, "clang-analyzer-core.NullDereference"),
            ("a source that does not compile", "int Broken( {\n", "clang-diagnostic-error"),
        ]
        for name, text, check in cases:
            with self.subTest(name):
                code, said = self.check({"src/app/Clean.cpp": CLEAN, "src/app/Found.cpp": text},
                                        ["src/app/Clean.cpp", "src/app/Found.cpp"])
                self.assertEqual(code, 1, said)
                self.assertIn("Found.cpp", said)
                self.assertIn(check, said)
                self.assertNotIn("Clean.cpp", said)

    def test_a_finding_in_a_header_of_the_product_is_named_with_the_header(self):
        code, said = self.check({"src/app/Moved.h": USE_AFTER_MOVE, "src/app/Uses.cpp": '#include "app/Moved.h"\n'},
                                ["src/app/Uses.cpp"])
        self.assertEqual(code, 1, said)
        self.assertIn("Moved.h:6:12", said)

    def test_the_commands_of_resource_scripts_are_left_out(self):
        code, said = self.check({"src/app/Clean.cpp": CLEAN, "src/res/Icons.rc": "1 ICON \"moon.ico\"\n"},
                                ["src/app/Clean.cpp", "src/res/Icons.rc"])
        self.assertEqual(code, 0, said)
        self.assertIn("1 sources, nothing found", said)

    def test_a_build_that_compiles_nothing_of_the_product_fails(self):
        code, said = self.check({"tests/app/Found.cpp": USE_AFTER_MOVE}, ["tests/app/Found.cpp"])
        self.assertEqual(code, 1)
        self.assertIn("nothing was checked", said)


if __name__ == "__main__":
    unittest.main()
