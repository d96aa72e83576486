#!/usr/bin/env python3
"""Measurements on a screenshot for scripts/smoke-x11-view (window at the screen's top-left).

  pair PNG              the centres "x1 x2 y" of the two vertex fills that share a row
  scrollbar PNG X Y0    the middle row of the horizontal scrollbar below the white
                        drawing area, looking down column X from row Y0
"""
import sys

from screenshot import load

CYAN = (128, 255, 255)    # vertex fill
PURPLE = (128, 0, 128)    # end vertex fill
YELLOW = (255, 255, 0)    # start vertex fill
FILLS = (CYAN, PURPLE, YELLOW)
WHITE = (255, 255, 255)


def fills(pixel, width, height):
    """Centres (x, y) of the connected vertex fills, larger than a few pixels."""
    seen = set()
    found = []
    for y0 in range(0, height, 2):
        for x0 in range(0, width, 2):
            if (x0, y0) in seen or pixel(x0, y0) not in FILLS:
                continue
            stack, xs, ys = [(x0, y0)], [], []
            seen.add((x0, y0))
            while stack:
                x, y = stack.pop()
                xs.append(x)
                ys.append(y)
                for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= n[0] < width and 0 <= n[1] < height and n not in seen and pixel(*n) in FILLS:
                        seen.add(n)
                        stack.append(n)
            if len(xs) > 20:
                found.append(((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2))
    return found


def scrollbar(pixel, height, x, y0):
    """The first row below the white drawing area, down column x from row y0, and
    half a scrollbar (8 pixels) further: the horizontal scrollbar's middle."""
    y = y0
    while y < height and pixel(x, y) == WHITE:
        y += 1
    if y == y0 or y >= height:
        return None
    return y + 8


def main():
    what, path = sys.argv[1], sys.argv[2]
    pixel, width, height = load(path)
    if what == "pair":
        found = fills(pixel, width, height)
        rows = [(a, b) for a in found for b in found if a[0] < b[0] and abs(a[1] - b[1]) <= 1]
        if len(rows) != 1:
            print(f"expected two vertices on one row, found {found}", file=sys.stderr)
            return 1
        (x1, y), (x2, _) = rows[0]
        print(f"{x1:.1f} {x2:.1f} {y:.1f}")
        return 0
    if what == "scrollbar":
        x, y0 = int(sys.argv[3]), int(sys.argv[4])
        row = scrollbar(pixel, height, x, y0)
        if row is None:
            print("no scrollbar below the drawing area", file=sys.stderr)
            return 1
        print(row)
        return 0
    print(f"unknown measurement {what}", file=sys.stderr)
    return 2


sys.exit(main())
