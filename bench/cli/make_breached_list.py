#!/usr/bin/env python3
"""Writes a sorted breached-password list of about SIZE bytes: lines "SHA1HEX:count" in rising
hash order, the hashes spread evenly with random gaps, so no sort is needed. The SHA-1 hashes of
the passwords given after SIZE are put in at their places."""
import hashlib
import random
import sys


def main():
    path, size = sys.argv[1], int(sys.argv[2])
    wanted = sorted(hashlib.sha1(p.encode()).hexdigest().upper() for p in sys.argv[3:])
    line_size = 40 + 1 + 3 + 2
    lines = max(1, size // line_size)
    step = (1 << 160) // lines
    rng = random.Random(1)
    value = 0
    with open(path, "w", newline="") as out:
        chunk = []
        for _ in range(lines):
            value += rng.randrange(1, step)
            text = "%040X" % value
            while wanted and wanted[0] < text:
                chunk.append("%s:%d\r\n" % (wanted.pop(0), 7))
            chunk.append("%s:%d\r\n" % (text, rng.randrange(1, 999)))
            if len(chunk) >= 100000:
                out.write("".join(chunk))
                chunk = []
        chunk.extend("%s:7\r\n" % w for w in wanted)
        out.write("".join(chunk))


if __name__ == "__main__":
    main()
