#!/usr/bin/env python3
"""Counts which secrets a running process still holds in its readable memory.

Usage (as root): scan.py PID PASSWORDS_FILE [KEY_HEX]
Each password is looked for as UTF-8 (the records' bytes) and as UTF-16 (Qt's strings); the key
as its raw bytes. Prints name=value lines.
"""
import re
import sys


def regions(pid):
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            fields = line.split()
            start, end = (int(x, 16) for x in fields[0].split("-"))
            name = fields[5] if len(fields) > 5 else ""
            # Secrets live in writable memory and in anonymous memory (the guarded key page is
            # read-only); mapped files and code are the program's own.
            if "r" in fields[1] and ("w" in fields[1] or not name) and name != "[vvar]":
                yield start, end, name


def memory(pid):
    """The writable memory, and where each region starts in it: (offset, start, end, name)."""
    chunks = []
    places = []
    offset = 0
    with open(f"/proc/{pid}/mem", "rb", 0) as mem:
        for start, end, name in regions(pid):
            try:
                mem.seek(start)
                chunk = mem.read(end - start)
            except (OSError, ValueError):
                continue
            chunks.append(chunk)
            places.append((offset, start, end, name))
            offset += len(chunk) + 1
    return b"\0".join(chunks), places


def where(places, at):
    for offset, start, end, name in places:
        if offset <= at < offset + (end - start):
            return f"{name or 'anonymous'} {end - start} bytes"
    return "?"


def found(data, secrets):
    """Which of secrets (all of one length) occur in data: a pass per distinct leading 4 bytes."""
    wanted = set(secrets)
    length = len(secrets[0])
    hits = set()
    for prefix in {p[:4] for p in secrets}:
        at = data.find(prefix)
        while at >= 0:
            candidate = data[at:at + length]
            if candidate in wanted:
                hits.add(candidate)
            at = data.find(prefix, at + 1)
    return hits


def main():
    pid, passwords_file = sys.argv[1], sys.argv[2]
    # Passwords of one length, as the capacity file's are.
    key = bytes.fromhex(sys.argv[3]) if len(sys.argv) > 3 else None
    with open(passwords_file, "rb") as f:
        passwords = [p for p in f.read().split(b"\n") if p]
    data, places = memory(pid)
    utf8 = found(data, passwords)
    # Scrambled forms are not text: looked for as bytes only (their UTF-16 form stands for nothing).
    wide = {p.decode("latin-1").encode("utf-16-le"): p for p in passwords}
    utf16 = {wide[w] for w in found(data, list(wide))}
    if len(utf8 | utf16) <= 5:
        for p in sorted(utf8):
            print(f"utf8_in={where(places, data.find(p))}")
        for p in sorted(utf16):
            print(f"utf16_in={where(places, data.find(p.decode('latin-1').encode('utf-16-le')))}")
    either = len(utf8 | utf16)
    utf8, utf16 = len(utf8), len(utf16)
    print(f"passwords={len(passwords)}")
    print(f"found_utf8={utf8}")
    print(f"found_utf16={utf16}")
    print(f"found_any={either}")
    if key is not None:
        print(f"key_found={data.count(key)}")
        at = data.find(key)
        while at >= 0:
            print(f"key_in={where(places, at)}")
            at = data.find(key, at + 1)

    print(f"scanned_mib={len(data) / 1048576:.1f}")


main()
