"""The layout check on small trees of its own, with the project's
.clang-format: what it lets through, what it names and what --fix does.

Usage: check_format_test.py DIRECTORY_OF_check_format.py
The formatter is $CLANG_FORMAT, as for the check itself.
"""
import contextlib
import io
import os
import shutil
import stat
import sys
import tempfile
import unittest
from unittest import mock

HERE = sys.argv.pop(1)
sys.path.insert(0, HERE)
import check_format  # noqa: E402

CONFIG = os.path.join(HERE, "..", ".clang-format")

# In the project's layout. <commctrl.h> needs <windows.h> before it, so the
# includes keep their order.
LAID_OUT = """\
#include <windows.h>
#include <commctrl.h>

#include "window/Menu.h"

class Menu {
public:
    HWND Handle() const { return handle_; }

private:
    HWND handle_ = nullptr;
};

int Pick(int key) {
    switch (key) {
    case VK_LEFT: return -1;
    default: return 0;
    }
}
"""
# The same, but for one thing each.
MISLAID = [
    ("two-space indent", LAID_OUT.replace("    HWND handle_", "  HWND handle_")),
    ("pointer to the right", LAID_OUT.replace("HWND handle_ = nullptr;", "char *text = nullptr;")),
    ("brace on its own line", LAID_OUT.replace("int Pick(int key) {", "int Pick(int key)\n{")),
    ("a line past 120 columns", LAID_OUT.replace("default: return 0;", "default: return Pick(" + "1 + " * 40 + "1);")),
]


class CheckFormatTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copy(CONFIG, os.path.join(self.root, ".clang-format"))

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def read(self, rel):
        with open(os.path.join(self.root, rel), encoding="utf-8") as f:
            return f.read()

    def check(self, *options):
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            code = check_format.main(["check_format.py", *options, self.root])
        return code, printed.getvalue()

    def test_a_tree_in_the_layout_passes(self):
        for folder in check_format.FOLDERS:
            self.write(f"{folder}/app/Menu.cpp", LAID_OUT)
            self.write(f"{folder}/app/Menu.h", LAID_OUT)
        code, said = self.check()
        self.assertEqual(code, 0, said)
        self.assertEqual(said, "")

    def test_a_file_out_of_the_layout_fails_and_is_named(self):
        for name, text in MISLAID:
            for rel in ["src/window/Menu.cpp", "tests/support/Files.h", "bench/TrayWatch.cpp", "fuzz/Fuzz.cpp"]:
                with self.subTest(name, file=rel):
                    self.setUp()
                    self.write("src/window/Laid.cpp", LAID_OUT)
                    self.write(rel, text)
                    code, said = self.check()
                    self.assertEqual(code, 1, said)
                    self.assertIn(rel + "\n", said)
                    self.assertNotIn("Laid.cpp", said)

    def test_files_outside_the_project_sources_are_not_looked_at(self):
        self.write("src/window/Menu.cpp", LAID_OUT)
        for rel in ["build/mingw/src/base/generated/Texts.cpp", "docs/Example.cpp", "src/base/BuildSettings.h.in"]:
            self.write(rel, MISLAID[0][1])
        code, said = self.check()
        self.assertEqual(code, 0, said)

    def test_fix_lays_out_what_differs_and_keeps_the_include_order(self):
        for name, text in MISLAID[:3]:
            with self.subTest(name):
                self.write("src/window/Menu.cpp", text)
                code, said = self.check("--fix")
                self.assertEqual(code, 0, said)
                self.assertIn("laid out src/window/Menu.cpp", said)
                fixed = self.read("src/window/Menu.cpp")
                self.assertLess(fixed.index("<windows.h>"), fixed.index("<commctrl.h>"))
                self.assertEqual(self.check(), (0, ""))

    def test_a_tree_without_its_style_fails(self):
        os.remove(os.path.join(self.root, ".clang-format"))
        self.write("src/window/Menu.cpp", LAID_OUT)
        code, said = self.check()
        self.assertEqual(code, 1)
        self.assertIn(".clang-format is missing", said)

    def test_another_version_of_the_formatter_is_refused(self):
        fake = self.write("bin/clang-format", "#!/bin/sh\necho 'clang-format version 17.0.6'\n")
        os.chmod(fake, os.stat(fake).st_mode | stat.S_IEXEC)
        self.write("src/window/Menu.cpp", MISLAID[0][1])
        with mock.patch.dict(os.environ, {"CLANG_FORMAT": fake}):
            code, said = self.check("--fix")
        self.assertEqual(code, 1)
        self.assertIn("is not clang-format 14", said)
        self.assertEqual(self.read("src/window/Menu.cpp"), MISLAID[0][1])


if __name__ == "__main__":
    unittest.main()
