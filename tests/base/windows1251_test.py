"""The build step that writes the texts as Windows-1251 escapes.

Usage: windows1251_test.py DIRECTORY_OF_windows1251.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT_DIR = sys.argv.pop(1)
sys.path.insert(0, SCRIPT_DIR)
import windows1251  # noqa: E402


def c_literal_bytes(literal):
    """The bytes a C++ compiler makes of a plain literal's body, as it reads escapes."""
    body, out, i = literal[1:-1], bytearray(), 0
    simple = {"n": 10, "r": 13, "t": 9, "0": 0, "\\": 92, "'": 39, '"': 34}
    while i < len(body):
        if body[i] != "\\":
            out += body[i].encode("ascii")
            i += 1
        elif body[i + 1] == "x":
            end = i + 2
            while end < len(body) and body[end] in "0123456789abcdefABCDEF":
                end += 1
            value = int(body[i + 2:end], 16)
            if value > 255:
                raise ValueError(f"hex escape {body[i:end]} is out of range")
            out.append(value)
            i = end
        elif body[i + 1] in "01234567":
            end = i + 1
            while end < min(i + 4, len(body)) and body[end] in "01234567":
                end += 1
            out.append(int(body[i + 1:end], 8))
            i = end
        else:
            out.append(simple[body[i + 1]])
            i += 2
    return bytes(out)


class ConvertTest(unittest.TestCase):
    def test_literals_carry_the_windows_1251_bytes(self):
        cases = [
            ('"Выход"', "Выход"),
            # Digits and letters after a converted character stay characters of their own.
            ('"Я1"', "Я1"),
            ('"ЯaБF"', "ЯaБF"),
            ('"Я\\x41"', "ЯA"),
            ('"\\"Ф\\""', '"Ф"'),
            ('"Ж\\n"', "Ж\n"),
            ("'Ж'", "Ж"),
            ('"plain"', "plain"),
        ]
        for source, text in cases:
            with self.subTest(source=source):
                converted = windows1251.convert(source)
                self.assertTrue(converted.isascii(), converted)
                self.assertEqual(c_literal_bytes(converted), text.encode("cp1251"))

    def test_only_literals_change(self):
        cases = [
            ('"\\"Ф\\"" "Ж"', '"\\"\\324\\"" "\\306"'),
            ("'\\''; \"Ж\"", "'\\''; \"\\306\""),
            ("int n = 1'000; const char s[] = \"Ж\";", "int n = 1'000; const char s[] = \"\\306\";"),
            ('L"plain" u8"plain"', 'L"plain" u8"plain"'),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(windows1251.convert(source), expected)

    def test_comments_are_copied_as_they_are(self):
        source = '// "× ½ Ж\n/* \'Ж\' */ "Ж"\n'
        self.assertEqual(windows1251.convert(source), '// "× ½ Ж\n/* \'Ж\' */ "\\306"\n')

    def test_what_cannot_become_windows_1251_bytes_is_refused(self):
        cases = [
            ('"ü"', "line 1: 'ü' (U+00FC) has no Windows-1251 byte"),
            ('L"Ж"', "line 1: only a plain literal"),
            ('\nu8"Ж"', "line 2: only a plain literal"),
            ('R"(Ж)"', "line 1: only a plain literal"),
            ('int Ж;', "line 1: 'Ж' outside a literal or comment"),
            ('// a\n"Ж\n"', "line 2: unterminated literal"),
            ('"Ж', "line 1: unterminated literal"),
            ("/* Ж", "line 1: unterminated comment"),
        ]
        for source, message in cases:
            with self.subTest(source=source):
                with self.assertRaises(windows1251.EncodingError) as caught:
                    windows1251.convert(source)
                self.assertTrue(str(caught.exception).startswith(message), str(caught.exception))


class CommandTest(unittest.TestCase):
    def run_script(self, text):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        source = os.path.join(folder.name, "Texts.cpp")
        output = os.path.join(folder.name, "out.cpp")
        with open(source, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        done = subprocess.run([sys.executable, os.path.join(SCRIPT_DIR, "windows1251.py"), source, output],
                              capture_output=True, text=True)
        return done, source, output

    def test_writes_the_copy_with_a_line_directive_to_the_source(self):
        done, source, output = self.run_script('// Ж\r\nconst char k[] = "Ж";\r\n')
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(output, "rb") as f:
            written = f.read()
        expected = '#line 1 "{}"\n// Ж\r\nconst char k[] = "\\306";\r\n'.format(source.replace("\\", "/"))
        self.assertEqual(written, expected.encode("utf-8"))

    def test_a_refused_text_fails_the_step_and_names_the_file(self):
        done, source, output = self.run_script('const char k[] = "ü";\n')
        self.assertNotEqual(done.returncode, 0)
        self.assertIn(source, done.stderr)
        self.assertIn("U+00FC", done.stderr)
        self.assertFalse(os.path.exists(output))


if __name__ == "__main__":
    unittest.main()
