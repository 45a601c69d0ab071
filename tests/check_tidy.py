#!/usr/bin/env python3
"""Runs clang-tidy, as the project's .clang-tidy sets it up, on every source
of the product (src/) that a build compiles, and prints what it finds.

Usage: check_tidy.py [--root ROOT] BUILD_DIR
  BUILD_DIR  a build with compile_commands.json: the clang build's, whose
             options clang-tidy reads as clang does;
  ROOT       the project's root, by default the folder above this script's.
The clang-tidy run is $CLANG_TIDY, by default clang-tidy on the PATH. Exits
with 1 when it finds anything, when a source cannot be analysed, or when the
build compiles no source of src/.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys


SOURCE_SUFFIXES = (".cpp", ".cc", ".c")


def product_sources(build, root):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    src = os.path.join(os.path.realpath(root), "src") + os.sep
    found = set()
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        # The resource scripts' commands are in the database too.
        if path.startswith(src) and path.endswith(SOURCE_SUFFIXES):
            found.add(path)
    return sorted(found)


def tidy(clang_tidy, build, root, path):
    """clang-tidy's answer on one source: whether it found nothing, and what it said."""
    # Which findings are errors, and in which headers, is .clang-tidy's.
    run = subprocess.run([clang_tidy, "-p", build, "--quiet", path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         text=True)
    return run.returncode == 0, run.stdout


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("build")
    args = parser.parse_args(argv[1:])
    clang_tidy = os.environ.get("CLANG_TIDY") or "clang-tidy"

    sources = product_sources(args.build, args.root)
    if not sources:
        print(f"{args.build} compiles no source of {os.path.join(args.root, 'src')}: nothing was checked")
        return 1
    try:
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
            answers = list(pool.map(lambda path: tidy(clang_tidy, args.build, args.root, path), sources))
    except FileNotFoundError:
        print(f"{clang_tidy} was not found: install clang-tidy (Debian's package clang-tidy)")
        return 1
    failed = 0
    for path, (clean, said) in zip(sources, answers):
        if not clean:
            failed += 1
            print(said, end="" if said.endswith("\n") else "\n")
    print(f"clang-tidy: {failed} of {len(sources)} sources have findings" if failed else
          f"clang-tidy: {len(sources)} sources, nothing found")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
