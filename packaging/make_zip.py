#!/usr/bin/env python3
"""Packs files into a ZIP archive that depends on their bytes alone.

    make_zip.py <archive> <"YYYY-MM-DD HH:MM:SS"> <file>...

Each file becomes an entry at the top level, under its own name, in the order
given. Every entry carries the time given and the same attributes, so
neither the files' own times nor who built them nor where changes a byte.

Not CPack or `cmake -E tar`: they record the owner's ids, the local time and
the files' modes, so the same sources would give other bytes elsewhere."""
import datetime
import os
import sys
import zipfile


def main(archive, time, files):
    stamp = datetime.datetime.strptime(time, "%Y-%m-%d %H:%M:%S").timetuple()[:6]
    partial = archive + ".partial"
    with zipfile.ZipFile(partial, "w") as out:
        for path in files:
            entry = zipfile.ZipInfo(os.path.basename(path), date_time=stamp)
            # As from Windows: no Unix owner or mode, only the archive
            # attribute every newly written file has.
            entry.create_system = 0
            entry.external_attr = 0x20
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                out.writestr(entry, f.read(), compresslevel=9)
    # A failed run leaves no archive that looks complete.
    os.replace(partial, archive)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
