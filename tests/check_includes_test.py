"""The include check on small trees of its own: what it lets through and
what it names.

Usage: check_includes_test.py DIRECTORY_OF_check_includes.py
"""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1))
import check_includes  # noqa: E402

# A tree whose every arrow points down, written file by file.
GOOD = {
    "src/base/Decimal.h": "#include <array>\n",
    "src/window/Menu.h": '#include <windows.h>\n#include "base/Decimal.h"\n',
    "src/window/Menu.cpp": '#include "window/Menu.h"\n',
    "src/window/Window.h": '#include <windows.h>\n',
    "src/window/Window.cpp": '#include "window/Window.h"\n#include "window/Menu.h"\n',
    "src/window/Timer.h": '#include "window/Window.h"\n',
    "src/window/Timer.cpp": '#include "window/Timer.h"\n#include "window/Menu.h"\n',
    "src/tray/TrayIcon.h": '#include "window/Menu.h"\n#include "BuildSettings.h"\n',
    "src/settings/SettingsFile.h": '#include "base/Decimal.h"\n',
    "src/app/Form1.h": '#include "tray/TrayIcon.h"\n#include "settings/SettingsFile.h"\n',
    "tests/support/Files.h": '#include "window/Menu.h"\n',
    "tests/tray/TrayTesting.h": '#include "support/Files.h"\n',
    "tests/tray/TrayIconTest.cpp": '#include "app/Form1.h"\n#include "TrayTesting.h"\n#include "tray/TrayTesting.h"\n',
    "bench/Watch.cpp": '#include "Watch.h"\n#include "support/Files.h"\n',
    "bench/Watch.h": "",
    "fuzz/Fuzz.cpp": '#include "settings/SettingsFile.h"\n',
}

# The files changed, and what the check must say about them.
WRONG = [
    ("a subsystem reaching up", {"src/tray/TrayIcon.h": '#include "app/Form1.h"\n'},
     'src/tray/TrayIcon.h:1: tray may not include app ("app/Form1.h")'),
    ("a subsystem reaching sideways",
     {"src/settings/SettingsFile.h": '#include "base/Decimal.h"\n#include "tray/TrayIcon.h"\n'},
     'src/settings/SettingsFile.h:2: settings may not include tray ("tray/TrayIcon.h")'),
    ("the framework reaching up", {"src/window/Menu.cpp": '#include "tray/TrayIcon.h"\n'},
     'src/window/Menu.cpp:1: window may not include tray ("tray/TrayIcon.h")'),
    ("plain values reaching up", {"src/base/Decimal.h": '#include "window/Menu.h"\n'},
     'src/base/Decimal.h:1: base may not include window ("window/Menu.h")'),
    ("plain values taking a Windows header", {"src/base/Decimal.h": "#include <array>\n#include <windows.h>\n"},
     "src/base/Decimal.h:2: base takes no header but the C++ library's, not <windows.h>"),
    ("an include without its folder", {"src/window/Menu.cpp": '#include "Menu.h"\n'},
     'src/window/Menu.cpp:1: "Menu.h" does not name its folder'),
    ("an include of no file", {"src/app/Form1.h": '#include "tray/Gone.h"\n'},
     'src/app/Form1.h:1: "tray/Gone.h" is no file of the product'),
    ("a test taking another folder's helper",
     {"tests/settings/SettingsTesting.h": "", "tests/tray/TrayIconTest.cpp": '#include "settings/SettingsTesting.h"\n'},
     'tests/tray/TrayIconTest.cpp:1: may not include the tests of settings ("settings/SettingsTesting.h")'),
    ("the test support taking a folder's helper", {"tests/support/Files.h": '#include "tray/TrayTesting.h"\n'},
     'tests/support/Files.h:1: may not include the tests of tray ("tray/TrayTesting.h")'),
    ("the fuzz target taking the framework", {"fuzz/Fuzz.cpp": '#include "window/Menu.h"\n'},
     'fuzz/Fuzz.cpp:1: may not include window ("window/Menu.h")'),
    ("two files of a folder including each other",
     {"src/window/Menu.cpp": '#include "window/Menu.h"\n#include "window/Window.h"\n'},
     "src/window/Menu, src/window/Window include one another (src/window/Menu.cpp:2, src/window/Window.cpp:2)"),
    ("a header that closes a loop",
     {"src/window/Menu.h": '#include "window/Timer.h"\n', "src/window/Timer.cpp": '#include "window/Timer.h"\n'},
     "src/window/Menu, src/window/Timer, src/window/Window include one another "
     "(src/window/Menu.h:1, src/window/Timer.h:1, src/window/Window.cpp:2)"),
    ("a loop of three where no two include each other",
     {"src/window/Menu.cpp": '#include "window/Menu.h"\n#include "window/Timer.h"\n',
      "src/window/Timer.cpp": '#include "window/Timer.h"\n'},
     "src/window/Menu, src/window/Timer, src/window/Window include one another "
     "(src/window/Menu.cpp:2, src/window/Timer.h:1, src/window/Window.cpp:2)"),
    ("an unknown folder", {"src/extra/Thing.h": ""}, "src/extra is no known layer"),
]


def write_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


class CheckIncludesTest(unittest.TestCase):
    def problems(self, files):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            return list(check_includes.problems(root))

    def test_a_tree_whose_arrows_point_down_passes(self):
        self.assertEqual(self.problems(GOOD), [])

    def test_every_wrong_arrow_is_named_with_its_file_and_line(self):
        for name, changed, expected in WRONG:
            with self.subTest(name):
                self.assertEqual(self.problems(dict(GOOD, **changed)), [expected])

    def test_the_command_exits_with_one_on_a_wrong_arrow_and_zero_otherwise(self):
        for files, code in [(GOOD, 0), (dict(GOOD, **{"src/base/Decimal.h": '#include "app/Form1.h"\n'}), 1)]:
            with tempfile.TemporaryDirectory() as root:
                write_tree(root, files)
                printed = io.StringIO()
                with contextlib.redirect_stdout(printed):
                    if code == 0:
                        check_includes.main(["check_includes.py", root])
                    else:
                        with self.assertRaises(SystemExit) as ended:
                            check_includes.main(["check_includes.py", root])
                        self.assertEqual(ended.exception.code, code)
                self.assertEqual(printed.getvalue() != "", code != 0)


if __name__ == "__main__":
    unittest.main()
