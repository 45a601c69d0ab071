#!/usr/bin/env python3
"""Checks that every #include "..." of the project points down its layers.

The product's folders, from the top:
  app                            the composition root: main, the holder, the handlers
  transparency, tray, settings   the subsystems, which never include one another
  window                         the window framework
  base                           plain values: no Windows header, only the C++ library

A product include names its folder ("window/Menu.h"); only the generated
BuildSettings.h stands alone. Tests may include any product folder, the test
support (tests/support) and their own folder, never another test folder;
tests/support includes no test folder. The benchmark may include the product
and the test support, the fuzz target only settings and base.

Inside a product folder the files point one way too: a header and its .cpp
are one unit, and no unit includes, by any path of includes inside the
folder, a unit that includes it back.

Usage: check_includes.py [ROOT]    (ROOT: the project's root, by default the
folder above this script's). Prints each arrow that does not point down,
with its file and line, and each loop with the includes that make it, and
exits with 1 when there is one.
"""
import os
import re
import sys

# What the files of each product folder may include besides their own.
PRODUCT = {
    "app": {"transparency", "tray", "settings", "window", "base"},
    "transparency": {"window", "base"},
    "tray": {"window", "base"},
    "settings": {"window", "base"},
    "window": {"base"},
    "base": set(),
}
GENERATED = {"BuildSettings.h"}
# Angle includes base may take: the C++ library's, which carry no ".h".
STANDARD_HEADER = re.compile(r"^[a-z_]+$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".cpp")


def sources(root, top):
    for folder, _, names in os.walk(os.path.join(root, top)):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def includes(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1) == "<", match.group(2)


def check_product(root, path, rel):
    folder = rel.split("/")[1]
    if folder not in PRODUCT:
        yield f"src/{folder} is no known layer"
        return
    for number, angle, name in includes(path):
        where = f"{rel}:{number}"
        if angle:
            if folder == "base" and not STANDARD_HEADER.match(name):
                yield f"{where}: base takes no header but the C++ library's, not <{name}>"
            continue
        if "/" not in name:
            if name not in GENERATED:
                yield f'{where}: "{name}" does not name its folder'
            continue
        target = name.split("/")[0]
        if not os.path.isfile(os.path.join(root, "src", name)):
            yield f'{where}: "{name}" is no file of the product'
        elif target != folder and target not in PRODUCT[folder]:
            yield f'{where}: {folder} may not include {target} ("{name}")'


def unit(rel):
    """A header and its .cpp are one unit: "src/window/Menu"."""
    return os.path.splitext(rel)[0]


def loops(root):
    """Each set of units inside one product folder that include one another,
    by any path of includes: the units by name, and the includes that tie
    them, each with its file and line."""
    arrows = {}  # unit -> {unit it includes: [where, ...]}
    for path in sources(root, "src"):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        folder = rel.split("/")[1]
        targets = arrows.setdefault(unit(rel), {})
        for number, angle, name in includes(path):
            if angle or name.split("/")[0] != folder or not os.path.isfile(os.path.join(root, "src", name)):
                continue
            target = unit("src/" + name)
            if target != unit(rel):
                targets.setdefault(target, []).append(f"{rel}:{number}")
    # Tarjan's strongly connected components: one of more than one unit is a
    # loop.
    index, low, stack, found = {}, {}, [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        for target in sorted(arrows.get(node, {})):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = stack[stack.index(node):]
            del stack[stack.index(node):]
            if len(component) > 1:
                ties = sorted(where for member in component for target, places in arrows[member].items()
                              if target in component for where in places)
                found.append((sorted(component), ties))

    for node in sorted(arrows):
        if node not in index:
            visit(node)
    return sorted(found)


def check_other(root, path, rel, allowed_src, own_tests):
    """A test, the benchmark or the fuzz target: `allowed_src` are the product
    folders it may include, `own_tests` the test folders."""
    here = os.path.dirname(path)
    for number, angle, name in includes(path):
        if angle:
            continue
        where = f"{rel}:{number}"
        if os.path.isfile(os.path.join(here, name)):
            continue  # beside it, in its own folder
        first = name.split("/")[0]
        if "/" in name and os.path.isfile(os.path.join(root, "tests", name)):
            if first not in own_tests:
                yield f'{where}: may not include the tests of {first} ("{name}")'
        elif "/" in name and os.path.isfile(os.path.join(root, "src", name)):
            if first not in allowed_src:
                yield f'{where}: may not include {first} ("{name}")'
        else:
            yield f'{where}: "{name}" is no file of the project'


def problems(root):
    for path in sources(root, "src"):
        yield from check_product(root, path, os.path.relpath(path, root).replace(os.sep, "/"))
    for members, ties in loops(root):
        yield f"{', '.join(members)} include one another ({', '.join(ties)})"
    every_folder = set(PRODUCT)
    for path in sources(root, "tests"):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        parts = rel.split("/")
        own = {"support"} | ({parts[1]} if len(parts) > 2 else set())
        yield from check_other(root, path, rel, every_folder, own)
    for path in sources(root, "bench"):
        yield from check_other(root, path, os.path.relpath(path, root).replace(os.sep, "/"), every_folder,
                               {"support"})
    for path in sources(root, "fuzz"):
        yield from check_other(root, path, os.path.relpath(path, root).replace(os.sep, "/"),
                               {"settings", "base"}, set())


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    found = list(problems(root))
    for problem in found:
        print(problem)
    if found:
        sys.exit(1)


if __name__ == "__main__":
    main(sys.argv)
