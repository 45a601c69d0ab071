#!/usr/bin/env python3
"""Checks that every C++ file of the project (src, tests, bench, fuzz) is laid
out as its .clang-format says.

Usage: check_format.py [--fix] [ROOT]
  ROOT   the project's root, by default the folder above this script's;
  --fix  lays out the files that differ instead (scripts/format does this).
The formatter is $CLANG_FORMAT, by default clang-format on the PATH. It must
be clang-format 14: the sources are in its layout, which other versions do
not keep. Prints each file whose layout differs, and exits with 1 when there
is one or when the formatter cannot be run.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

FOLDERS = ("src", "tests", "bench", "fuzz")
SUFFIXES = (".cpp", ".h")
VERSION = 14


def sources(root):
    for top in FOLDERS:
        for folder, subfolders, names in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(names):
                if name.endswith(SUFFIXES):
                    yield os.path.join(folder, name)


def version_problem(clang_format):
    """Why this formatter cannot be used, or None."""
    try:
        said = subprocess.run([clang_format, "--version"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True).stdout
    except OSError:
        return f"{clang_format} was not found: install clang-format {VERSION} (Debian's package clang-format)"
    match = re.search(r"version (\d+)\.", said)
    if not match or int(match.group(1)) != VERSION:
        return (f"{clang_format} is not clang-format {VERSION} ({said.strip()}): the sources are in the layout of "
                f"version {VERSION}; install it, or name it in CLANG_FORMAT")
    return None


def laid_out(clang_format, style, path):
    """The file as the formatter lays it out, or its complaint."""
    run = subprocess.run([clang_format, f"--style=file:{style}", path], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    if run.returncode != 0:
        return None, run.stderr.decode(errors="replace").strip()
    return run.stdout, None


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fix", action="store_true")
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args(argv[1:])
    clang_format = os.environ.get("CLANG_FORMAT") or "clang-format"
    problem = version_problem(clang_format)
    if problem:
        print(problem)
        return 1
    style = os.path.join(args.root, ".clang-format")
    if not os.path.isfile(style):
        print(f"{style} is missing")
        return 1

    paths = list(sources(args.root))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        answers = list(pool.map(lambda path: laid_out(clang_format, style, path), paths))
    differ = []
    failed = False
    for path, (text, complaint) in zip(paths, answers):
        rel = os.path.relpath(path, args.root).replace(os.sep, "/")
        if complaint is not None:
            print(f"{rel}: {complaint}")
            failed = True
            continue
        with open(path, "rb") as f:
            if f.read() == text:
                continue
        if args.fix:
            with open(path, "wb") as f:
                f.write(text)
            print(f"laid out {rel}")
        else:
            differ.append(rel)
    for rel in differ:
        print(rel)
    if differ:
        print(f"{len(differ)} of {len(paths)} files are not laid out as .clang-format says: scripts/format lays "
              "them out")
    return 1 if differ or failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
