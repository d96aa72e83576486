#!/usr/bin/env python3
"""Measurements on a screenshot for scripts/smoke-x11-view (window at the screen's top-left).

  centres PNG Y X0 X1   the centres of the vertex fills crossed by row Y between X0 and X1
  scrollbar PNG X Y0    the middle row of the horizontal scrollbar below the white
                        drawing area, looking down column X from row Y0
"""
import subprocess
import sys

CYAN = (128, 255, 255)    # vertex fill
PURPLE = (128, 0, 128)    # end vertex fill
YELLOW = (255, 255, 0)    # start vertex fill
WHITE = (255, 255, 255)


def load(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(ppm[start:pos])
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    data = ppm[pos:]

    def pixel(x, y):
        i = 3 * (y * width + x)
        return tuple(data[i:i + 3])
    return pixel, width, height


def centres(pixel, y, x0, x1):
    """Middles of the runs of fill colour along the row, longer than a few pixels."""
    runs, start = [], None
    for x in range(x0, x1 + 1):
        inside = x < x1 and pixel(x, y) in (CYAN, PURPLE, YELLOW)
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            if x - start > 4:
                runs.append((start + x - 1) / 2)
            start = None
    return runs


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
    if what == "centres":
        y, x0, x1 = (int(v) for v in sys.argv[3:6])
        found = centres(pixel, y, max(x0, 0), min(x1, width))
        print(" ".join(f"{c:.1f}" for c in found))
        return 0 if found else 1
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
