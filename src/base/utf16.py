#!/usr/bin/env python3
"""Copies a UTF-8 C++ source, writing the non-ASCII characters of its wide
literals (L"..." and L'...') as universal character names, \\uXXXX.

The texts reach the wide (W) functions as UTF-16. A universal character name
gives the same UTF-16 code units from every compiler, however it reads the
source file; it also never takes in the character after it, as a hex escape
would. Only a wide literal may carry such a character: a plain, u8, u or U
literal would reach Windows in some other encoding, and a raw one takes no
escapes. Comments are copied as they are.

Usage: utf16.py SOURCE OUTPUT
"""
import sys


class EncodingError(Exception):
    pass


def universal_name(ch):
    code = ord(ch)
    return f"\\u{code:04X}" if code <= 0xFFFF else f"\\U{code:08X}"


def escape_literal(text, line, prefix):
    if text.isascii():
        return text
    if prefix != "L":
        kind = f"{prefix}\"...\"" if prefix else "a plain literal"
        raise EncodingError(f"line {line}: only a wide literal, L\"...\", can carry {text!r}, not {kind}")
    if text[0] == "'" and any(ord(ch) > 0xFFFF for ch in text):
        raise EncodingError(f"line {line}: L{text} needs two UTF-16 code units, more than one wchar_t holds")
    return "".join(ch if ch.isascii() else universal_name(ch) for ch in text)


def convert(source):
    out = []
    i, n, line = 0, len(source), 1
    while i < n:
        ch = source[i]
        if source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            if end < 0:
                raise EncodingError(f"line {line}: unterminated comment")
            end += 2
        elif ch in "\"'":
            # A literal's prefix (L, u8, R, ...) is the identifier just before it.
            start = i
            while start > 0 and (source[start - 1].isalnum() or source[start - 1] == "_"):
                start -= 1
            prefix = source[start:i]
            if ch == "'" and prefix[:1].isdigit():  # a digit separator, 1'000
                out.append(ch)
                i += 1
                continue
            end = i + 1
            while end < n and source[end] != ch:
                if source[end] == "\n":
                    raise EncodingError(f"line {line}: unterminated literal")
                end += 2 if source[end] == "\\" else 1
            if end >= n:
                raise EncodingError(f"line {line}: unterminated literal")
            end += 1
            out.append(escape_literal(source[i:end], line, prefix))
            i = end
            continue
        else:
            if not ch.isascii():
                raise EncodingError(f"line {line}: {ch!r} outside a literal or comment")
            end = i + 1
        out.append(source[i:end])
        line += source.count("\n", i, end)
        i = end
    return "".join(out)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    source_path, output_path = argv[1], argv[2]
    try:
        with open(source_path, encoding="utf-8", newline="") as f:
            source = f.read()
        converted = convert(source)
    except UnicodeDecodeError as e:
        sys.exit(f"{source_path}: byte {e.start} is not UTF-8")
    except EncodingError as e:
        sys.exit(f"{source_path}: {e}")
    with open(output_path, "w", encoding="utf-8", newline="") as f:
        # Diagnostics then point at the file a developer edits.
        f.write('#line 1 "{}"\n'.format(source_path.replace("\\", "/")))
        f.write(converted)


if __name__ == "__main__":
    main(sys.argv)
