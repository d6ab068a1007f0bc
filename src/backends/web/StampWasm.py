#!/usr/bin/env python3
"""Writes the build's version into the program's WebAssembly as a custom section at its end
("dressup-version", the version's ASCII text), which the browser skips when it runs the program and
the page reads once the program is compiled, to know that it is of the page's own version. A stamp
left by an earlier run is replaced (the file is written only if that changes it). Without a version,
prints the SHA-256 of the program as linked (without any stamp), of which the build's version is made.

    python3 StampWasm.py dressup.wasm [VERSION]
"""
import hashlib
import sys

NAME = b"dressup-version"


def section(version: bytes) -> bytes:
    body = bytes([len(NAME)]) + NAME + version
    assert len(body) < 128, "one byte of LEB128 for the section's size"
    return bytes([0, len(body)]) + body


def main() -> int:
    path = sys.argv[1]
    version = sys.argv[2].encode("ascii") if len(sys.argv) > 2 else b""
    with open(path, "rb") as f:
        original = f.read()
    program = original
    # An earlier stamp: the section's id and size, then the name, then a version to the end.
    at = program.rfind(bytes([len(NAME)]) + NAME)
    if at >= 2 and program[at - 2] == 0 and program[at - 1] == len(program) - at:
        program = program[: at - 2]
    if not version:
        print(hashlib.sha256(program).hexdigest())
        return 0
    stamped = program + section(version)
    if stamped == original:
        return 0
    with open(path, "wb") as f:
        f.write(stamped)
    return 0


if __name__ == "__main__":
    sys.exit(main())
