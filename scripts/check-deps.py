#!/usr/bin/env python3
"""Proves that scripts/packages.txt names every Debian package the build reads from.

A fresh machine gets only what the install script installs, so a package that this machine
happens to have but the list does not name breaks the first build elsewhere while every
build here stays green. This check makes that visible:

1. configures the project in a scratch folder with CMake's JSON trace and collects every
   system file the configure step ran (package config files, modules, find scripts);
2. asks the compiler, for every translation unit of the compile database, which headers it
   reads (-M), and collects the absolute libraries and programs the build files name;
3. maps each of those files to the package that owns it (the dpkg file lists);
4. fails, naming them, for owners that are neither in the list nor pulled in by it through
   Depends or Pre-Depends (apt-cache depends --recurse, recommends not followed).

Usage: check-deps.py [--list FILE] [--verbose] [--keep]
"""

import argparse
import glob
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Packages every Debian C++ build has through the compiler itself; named so that a header of
# the C library or of the compiler's own runtime never counts as missing.
TOOLCHAIN = {"libc6", "libc6-dev", "linux-libc-dev", "libgcc-s1", "libstdc++6"}
TOOLCHAIN_PATTERNS = [re.compile(p) for p in (r"^gcc-\d+$", r"^g\+\+-\d+$", r"^cpp-\d+$",
                                               r"^libgcc-\d+-dev$", r"^libstdc\+\+-\d+-dev$")]


def read_list(path):
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                names.append(line)
    return names


def is_system(path, scratch):
    path = os.path.abspath(path)
    return not (path.startswith(ROOT + os.sep) or path.startswith(scratch + os.sep)
                or path.startswith("/tmp/") or path.startswith("/proc/"))


def configure(scratch):
    trace = os.path.join(scratch, "trace.json")
    cmd = ["cmake", "-S", ROOT, "-B", scratch, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
           "--trace-expand", "--trace-format=json-v1", "--trace-redirect=" + trace]
    result = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        sys.exit("check-deps: the configure step failed (see above)")
    files = set()
    with open(trace, encoding="utf-8", errors="replace") as f:
        for line in f:
            try:
                entry = json.loads(line)
            except ValueError:
                continue
            if "file" in entry:
                files.add(entry["file"])
    return files


def headers_of(entry):
    """The files the compiler reads for one translation unit, by its -M output."""
    source = entry["file"]
    if not os.path.exists(source):  # generated at build time (moc); its headers are Qt's
        return set()
    args = shlex.split(entry["command"])
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD"):
            continue
        out.append(a)
    out += ["-M", "-MG"]
    result = subprocess.run(out, cwd=entry["directory"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    deps = result.stdout.replace("\\\n", " ").split(":", 1)[-1].split()
    return {d for d in deps if d.startswith("/")}


def compiled(scratch):
    with open(os.path.join(scratch, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    files = set()
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for deps in pool.map(headers_of, entries):
            files |= deps
    return files


def linked_and_run(scratch):
    """Absolute libraries the build files link and programs the cache found.

    Libraries in the cache are left to the build files: a find module may record an
    optional library it came across (FindOpenGL's EGL and GLU) that nothing links."""
    files = set()
    for ninja in glob.glob(os.path.join(scratch, "**", "*.ninja"), recursive=True):
        with open(ninja, encoding="utf-8", errors="replace") as f:
            files |= set(re.findall(r"(/usr/[^\s:;$\"']+\.(?:so|a)(?:\.[0-9]+)*)\b", f.read()))
    with open(os.path.join(scratch, "CMakeCache.txt"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^[A-Za-z0-9_]+:FILEPATH=(/.+)$", line.strip())
            path = m.group(1) if m else ""
            if (path and os.path.isfile(path) and os.access(path, os.X_OK)
                    and not re.search(r"\.(?:so|a)(?:\.[0-9]+)*$", path)):
                files.add(path)
    return files


def owners_table():
    table = {}
    for lst in glob.glob("/var/lib/dpkg/info/*.list"):
        pkg = os.path.basename(lst)[:-5].split(":", 1)[0]
        with open(lst, encoding="utf-8", errors="replace") as f:
            for line in f:
                table.setdefault(line.rstrip("\n"), pkg)
    return table


def owner(path, table):
    candidates = [path, os.path.realpath(path)]
    for c in list(candidates):
        if c.startswith("/usr/"):
            candidates.append(c[4:])  # merged /usr: files registered under /lib or /bin
        else:
            candidates.append("/usr" + c)
    for c in candidates:
        if c in table:
            return table[c]
    return None


def closure(packages):
    cmd = ["apt-cache", "depends", "--recurse", "--installed", "--no-recommends",
           "--no-suggests", "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances"]
    result = subprocess.run(cmd + packages, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True)
    reached = set(packages)
    for line in result.stdout.splitlines():
        if line and not line[0].isspace():
            reached.add(line.strip().strip("<>").split(":", 1)[0])
        else:
            m = re.match(r"^\s+(?:\|)?(?:Depends|PreDepends|Pre-Depends):\s+<?([^>\s]+)>?", line)
            if m:
                reached.add(m.group(1).split(":", 1)[0])
            elif re.match(r"^\s{4}\S", line):  # a provider listed under a virtual package
                reached.add(line.strip().split(":", 1)[0])
    return reached


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", default=os.path.join(ROOT, "scripts", "packages.txt"))
    parser.add_argument("--verbose", action="store_true", help="name every package read")
    parser.add_argument("--keep", action="store_true", help="keep the scratch build folder")
    args = parser.parse_args()

    listed = read_list(args.list)
    scratch = tempfile.mkdtemp(prefix="korvamo-depcheck-")
    try:
        files = configure(scratch) | compiled(scratch) | linked_and_run(scratch)
        files = {f for f in files if is_system(f, scratch) and os.path.exists(f)}
        table = owners_table()
        needed, unowned = {}, []
        for f in sorted(files):
            pkg = owner(f, table)
            if pkg is None:
                unowned.append(f)
            else:
                needed.setdefault(pkg, f)
        allowed = closure(listed)
        missing = sorted(p for p in needed if p not in allowed and p not in TOOLCHAIN
                         and not any(r.match(p) for r in TOOLCHAIN_PATTERNS))
        if args.verbose:
            for p in sorted(needed):
                print(f"check-deps: reads from {p}: {needed[p]}")
        print(f"check-deps: {len(files)} system files read, from {len(needed)} packages; "
              f"the list names {len(listed)} and pulls in {len(allowed)}")
        for f in unowned:
            print(f"check-deps: owned by no package (not checked): {f}")
        if missing:
            print("check-deps: FAILED: the build reads files of packages that "
                  f"{os.path.relpath(args.list, ROOT)} neither names nor pulls in:")
            for p in missing:
                print(f"  {p}    (e.g. {needed[p]})")
            return 1
        print("check-deps: every package the build reads from is installed by the list")
        return 0
    finally:
        if args.keep:
            print(f"check-deps: scratch folder kept at {scratch}")
        else:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
