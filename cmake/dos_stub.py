#!/usr/bin/env python3
"""Writes the MS-DOS program at the front of the clang build's executable:
64 bytes, the MS-DOS header with a program of its own inside it, in place of
the linker's 120-byte one. With it the PE header starts at byte 64, and the
headers of four sections end at byte 472, within the image's first 512 bytes
(the linker's stub left them 16 bytes over, costing a 512-byte block).

Under MS-DOS the program says that it needs Windows and ends with exit code
1, as the usual stub does. Windows reads only the header's first two bytes
and the offset of the PE header at byte 60 (e_lfanew), which the linker
fills in.

Usage: dos_stub.py OUTPUT"""
import struct
import sys

SIZE = 64
# The MS-DOS header (IMAGE_DOS_HEADER) takes its first 32 bytes; the program
# follows in the reserved fields, up to e_lfanew at byte 60.
HEADER_PARAGRAPHS = 2
PROGRAM_START = 16 * HEADER_PARAGRAPHS
LFANEW_OFFSET = 60
MESSAGE = b"Win32 only\r\n$"  # "$" ends a text for int 21h's function 9


def program():
    # Offsets are from the program's first byte, which MS-DOS loads at CS:0.
    code_length = 14
    code = bytes([
        0x0E,                                    # push cs
        0x1F,                                    # pop ds: the text is in the code's segment
        0xBA, *struct.pack("<H", code_length),   # mov dx, offset of the text
        0xB4, 0x09,                              # mov ah, 9: write the text to standard output
        0xCD, 0x21,                              # int 21h
        0xB8, 0x01, 0x4C,                        # mov ax, 4C01h: end with exit code 1
        0xCD, 0x21,                              # int 21h
    ])
    assert len(code) == code_length
    return code + MESSAGE


def stub():
    image = bytearray(SIZE)
    body = program()
    memory_paragraphs = 16  # for the stack, beyond the image
    struct.pack_into(
        "<2s13H", image, 0,
        b"MZ",
        SIZE % 512,          # e_cblp: bytes in the last 512-byte page
        1,                   # e_cp: pages in the file
        0,                   # e_crlc: no relocations
        HEADER_PARAGRAPHS,   # e_cparhdr
        memory_paragraphs,   # e_minalloc
        0xFFFF,              # e_maxalloc
        0,                   # e_ss, relative to the program
        16 * memory_paragraphs + SIZE - PROGRAM_START,  # e_sp: the top of that memory
        0,                   # e_csum
        0,                   # e_ip
        0,                   # e_cs
        0x40,                # e_lfarlc: 0x40, which marks a header with e_lfanew
        0,                   # e_ovno
    )
    if PROGRAM_START + len(body) > LFANEW_OFFSET:
        sys.exit("dos_stub.py: the program does not fit before e_lfanew")
    image[PROGRAM_START:PROGRAM_START + len(body)] = body
    struct.pack_into("<I", image, LFANEW_OFFSET, SIZE)
    return bytes(image)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as f:
        f.write(stub())


if __name__ == "__main__":
    main()
