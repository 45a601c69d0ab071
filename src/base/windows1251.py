#!/usr/bin/env python3
"""Copies a UTF-8 C++ source, writing the non-ASCII characters of its string
and character literals as Windows-1251 bytes in octal escapes.

The ANSI API takes the texts in the ANSI code page, and no compiler option
for the execution character set works with every compiler. An octal escape
has at most three digits, so it never takes in the character after it, as a
hex escape would. Comments are copied as they are.

Usage: windows1251.py SOURCE OUTPUT
"""
import sys


class EncodingError(Exception):
    pass


def escape_literal(text, line, prefix):
    if text.isascii():
        return text
    if prefix:
        raise EncodingError(f"line {line}: only a plain literal can carry Windows-1251 bytes, not {prefix}\"...\"")
    out = []
    for ch in text:
        if ch.isascii():
            out.append(ch)
            continue
        try:
            data = ch.encode("cp1251")
        except UnicodeEncodeError:
            raise EncodingError(f"line {line}: {ch!r} (U+{ord(ch):04X}) has no Windows-1251 byte") from None
        out.extend(f"\\{byte:03o}" for byte in data)
    return "".join(out)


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
    with open(source_path, encoding="utf-8", newline="") as f:
        source = f.read()
    try:
        converted = convert(source)
    except EncodingError as e:
        sys.exit(f"{source_path}: {e}")
    with open(output_path, "w", encoding="utf-8", newline="") as f:
        # Diagnostics then point at the file a developer edits.
        f.write('#line 1 "{}"\n'.format(source_path.replace("\\", "/")))
        f.write(converted)


if __name__ == "__main__":
    main(sys.argv)
