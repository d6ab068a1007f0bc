#!/usr/bin/env python3
"""Widens the record of what the splash runs (SplitProgram.cmake) to the small functions those
functions call directly, and the small ones those call, and so on. One run of the splash does not take
every branch: the same code formats a number of nine digits through other helpers than one of ten
(the random seed), and a function of the second part called before it has come costs the wait for
that whole part. The small callees of what ran cost little to keep in the first part.

The record is binaryen's: an 8-byte hash of the program, then one little-endian 32-bit number per
function the program defines, in order (the order of its first call, 0 for never). The calls come from
binaryen's call graph (wasm-opt --print-call-graph), which names functions as the program's name
section does.

    python3 WidenRecord.py PROGRAM.wasm RECORD CALLGRAPH.dot OUT [MAX_BYTES]
"""
import re
import struct
import sys


def leb(data: bytes, at: int):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def functions(path: str):
    """The size of each defined function's body and the name of each, by their index among the
    defined functions."""
    data = open(path, "rb").read()
    at, imported, sizes, names = 8, 0, [], {}
    while at < len(data):
        section = data[at]
        length, at = leb(data, at + 1)
        end = at + length
        if section == 2:  # imports: only the functions count in the index space
            count, i = leb(data, at)
            for _ in range(count):
                for _ in range(2):
                    n, i = leb(data, i)
                    i += n
                kind = data[i]
                i += 1
                if kind == 0:
                    _, i = leb(data, i)
                    imported += 1
                elif kind in (1, 2):  # table (element type first) or memory: limits
                    if kind == 1:
                        i += 1
                    flags, i = leb(data, i)
                    _, i = leb(data, i)
                    if flags & 1:
                        _, i = leb(data, i)
                elif kind == 3:  # global: type and mutability
                    i += 2
        elif section == 10:
            count, i = leb(data, at)
            for _ in range(count):
                n, i = leb(data, i)
                sizes.append(n)
                i += n
        elif section == 0:
            n, i = leb(data, at)
            if data[i:i + n] == b"name":
                i += n
                while i < end:
                    kind = data[i]
                    n, i = leb(data, i + 1)
                    if kind == 1:
                        count, j = leb(data, i)
                        for _ in range(count):
                            index, j = leb(data, j)
                            n2, j = leb(data, j)
                            names[data[j:j + n2].decode("utf-8", "replace")] = index - imported
                            j += n2
                    i += n
        at = end
    return sizes, names


def main() -> int:
    program, record_path, graph, out = sys.argv[1:5]
    max_bytes = int(sys.argv[5]) if len(sys.argv) > 5 else 64
    sizes, names = functions(program)
    if not names:
        sys.exit("WidenRecord: the program has no function names (link it with --profiling-funcs)")
    record = open(record_path, "rb").read()
    times = list(struct.unpack("<%dI" % len(sizes), record[8:]))
    unescape = lambda n: re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), n)
    calls = {}
    for line in open(graph, encoding="utf-8", errors="replace"):
        m = re.match(r'\s*"(.*)" -> "(.*)"', line)
        if not m:
            continue
        caller, callee = names.get(unescape(m.group(1))), names.get(unescape(m.group(2)))
        if caller is not None and callee is not None and callee >= 0 and caller >= 0:
            calls.setdefault(caller, set()).add(callee)
    if not calls:
        sys.exit("WidenRecord: no calls read from " + graph)
    last = max(times)
    ran = [f for f, t in enumerate(times) if t]
    added = 0
    while ran:
        callees = {c for f in ran for c in calls.get(f, ()) if not times[c] and sizes[c] <= max_bytes}
        for c in sorted(callees):
            last += 1
            times[c] = last
        added += len(callees)
        ran = list(callees)
    with open(out, "wb") as f:
        f.write(record[:8] + struct.pack("<%dI" % len(times), *times))
    print("WidenRecord: %d functions ran, %d small ones they call added" % (sum(1 for t in times if t) - added, added))
    return 0


if __name__ == "__main__":
    sys.exit(main())
