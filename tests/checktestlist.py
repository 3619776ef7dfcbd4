#!/usr/bin/env python3
"""Checks that ctest runs exactly the tests the test programs hold.

Usage: checktestlist.py CTEST BUILD_DIR PROGRAM...

Each program lists its tests (--gtest_list_tests); ctest's registered tests that run a program
(--gtest_filter=Suite.Name) must be that list: none left out, none added, no name registered
twice. Prints what differs and exits 1, so a test that silently stopped running fails the run.
"""
import collections
import json
import subprocess
import sys


def listed_tests(program):
    """The tests a GoogleTest program holds, as Suite.Name."""
    out = subprocess.run([program, "--gtest_list_tests"], check=True, capture_output=True,
                         text=True, timeout=120).stdout
    tests, suite = [], None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        else:
            tests.append(suite + line.split("#")[0].strip())
    return tests


def registered_tests(ctest, build_dir):
    """ctest's registered test names, and for each program the filters ctest runs it with."""
    shown = subprocess.run([ctest, "--test-dir", build_dir, "-N", "--show-only=json-v1"],
                           check=True, capture_output=True, text=True, timeout=300).stdout
    names, filters = [], collections.defaultdict(list)
    for test in json.loads(shown)["tests"]:
        names.append(test["name"])
        command = test.get("command", [])
        prefix = "--gtest_filter="
        if len(command) > 1 and command[1].startswith(prefix):
            filters[command[0]].append(command[1][len(prefix):])
    return names, filters


def main(ctest, build_dir, programs):
    names, filters = registered_tests(ctest, build_dir)
    problems = [f"registered twice: {name}"
                for name, count in collections.Counter(names).items() if count > 1]
    total = 0
    for program in programs:
        listed = listed_tests(program)
        total += len(listed)
        run = filters.pop(program, [])
        for name in sorted(set(listed) - set(run)):
            problems.append(f"not registered: {name} ({program})")
        for name in sorted(set(run) - set(listed)):
            problems.append(f"registered but not in the program: {name} ({program})")
    for program in filters:
        problems.append(f"registered for a program not known as a test program: {program}")
    print(f"{len(programs)} test programs list {total} tests; ctest registers {len(names)} tests")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
