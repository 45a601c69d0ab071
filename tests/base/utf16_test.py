"""The build step that writes the texts' wide literals with universal
character names.

Usage: utf16_test.py DIRECTORY_OF_utf16.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT_DIR = sys.argv.pop(1)
sys.path.insert(0, SCRIPT_DIR)
import utf16  # noqa: E402


def wide_literal_units(literal):
    """The UTF-16 code units a C++ compiler makes of a wide literal's body, as it reads escapes."""
    body, out, i = literal[2:-1], [], 0
    simple = {"n": 10, "r": 13, "t": 9, "0": 0, "\\": 92, "'": 39, '"': 34}
    while i < len(body):
        if body[i] != "\\":
            if not body[i].isascii():
                raise ValueError(f"{body[i]!r} left as it is")
            out.append(ord(body[i]))
            i += 1
        elif body[i + 1] in "uU":
            digits = 4 if body[i + 1] == "u" else 8
            code = int(body[i + 2:i + 2 + digits], 16)
            out.extend(memoryview(chr(code).encode("utf-16-le")).cast("H"))
            i += 2 + digits
        elif body[i + 1] == "x":
            end = i + 2
            while end < len(body) and body[end] in "0123456789abcdefABCDEF":
                end += 1
            out.append(int(body[i + 2:end], 16))
            i = end
        else:
            out.append(simple[body[i + 1]])
            i += 2
    return out


def units(text):
    return list(memoryview(text.encode("utf-16-le")).cast("H"))


class ConvertTest(unittest.TestCase):
    def test_wide_literals_carry_the_utf16_code_units(self):
        cases = [
            ('L"Выход"', "Выход"),
            # Digits and letters after a converted character stay characters of their own.
            ('L"Я1"', "Я1"),
            ('L"ЯaБF"', "ЯaБF"),
            ('L"Я\\x41"', "ЯA"),
            ('L"\\"Ф\\""', '"Ф"'),
            ('L"Ж\\n"', "Ж\n"),
            ("L'Ж'", "Ж"),
            ('L"ü €"', "ü €"),
            ('L"😀"', "😀"),
            ('L"plain"', "plain"),
        ]
        for source, text in cases:
            with self.subTest(source=source):
                converted = utf16.convert(source)
                self.assertTrue(converted.isascii(), converted)
                self.assertEqual(wide_literal_units(converted), units(text))

    def test_only_literals_change(self):
        cases = [
            ('L"\\"Ф\\"" L"Ж"', 'L"\\"\\u0424\\"" L"\\u0416"'),
            ("L'\\''; L\"Ж\"", "L'\\''; L\"\\u0416\""),
            ("int n = 1'000; const wchar_t s[] = L\"Ж\";", "int n = 1'000; const wchar_t s[] = L\"\\u0416\";"),
            ('"plain" u8"plain" R"(plain)"', '"plain" u8"plain" R"(plain)"'),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(utf16.convert(source), expected)

    def test_comments_are_copied_as_they_are(self):
        source = '// "× ½ Ж\n/* \'Ж\' */ L"Ж"\n'
        self.assertEqual(utf16.convert(source), '// "× ½ Ж\n/* \'Ж\' */ L"\\u0416"\n')

    def test_what_cannot_reach_windows_as_utf16_is_refused(self):
        cases = [
            ('"Ж"', "line 1: only a wide literal"),
            ('\nu8"Ж"', "line 2: only a wide literal"),
            ('u"Ж"', "line 1: only a wide literal"),
            ('LR"(Ж)"', "line 1: only a wide literal"),
            ("L'😀'", "line 1: L'😀' needs two UTF-16 code units"),
            ('int Ж;', "line 1: 'Ж' outside a literal or comment"),
            ('// a\nL"Ж\n"', "line 2: unterminated literal"),
            ('L"Ж', "line 1: unterminated literal"),
            ("/* Ж", "line 1: unterminated comment"),
        ]
        for source, message in cases:
            with self.subTest(source=source):
                with self.assertRaises(utf16.EncodingError) as caught:
                    utf16.convert(source)
                self.assertTrue(str(caught.exception).startswith(message), str(caught.exception))


class CommandTest(unittest.TestCase):
    def run_script(self, data):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        source = os.path.join(folder.name, "Texts.cpp")
        output = os.path.join(folder.name, "out.cpp")
        with open(source, "wb") as f:
            f.write(data)
        done = subprocess.run([sys.executable, os.path.join(SCRIPT_DIR, "utf16.py"), source, output],
                              capture_output=True, text=True)
        return done, source, output

    def test_writes_the_copy_with_a_line_directive_to_the_source(self):
        done, source, output = self.run_script('// Ж\r\nconst wchar_t k[] = L"Ж";\r\n'.encode("utf-8"))
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(output, "rb") as f:
            written = f.read()
        expected = '#line 1 "{}"\n// Ж\r\nconst wchar_t k[] = L"\\u0416";\r\n'.format(source.replace("\\", "/"))
        self.assertEqual(written, expected.encode("utf-8"))

    def test_a_refused_text_fails_the_step_and_names_the_file(self):
        for data, detail in [('const char k[] = "Ж";\n'.encode("utf-8"), "only a wide literal"),
                             ('const wchar_t k[] = L"Ж";\n'.encode("cp1251"), "is not UTF-8")]:
            with self.subTest(detail=detail):
                done, source, output = self.run_script(data)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(source, done.stderr)
                self.assertIn(detail, done.stderr)
                self.assertFalse(os.path.exists(output))


if __name__ == "__main__":
    unittest.main()
