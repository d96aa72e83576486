#!/usr/bin/env python3
"""Pixel checks on a screenshot for scripts/smoke-x11 (window at the screen's top-left)."""
import sys

from screenshot import load

# The program's colours as RGB.
VIOLET = (60, 0, 119)        # top bar, vertex outline
GREEN = (176, 255, 176)      # mode switch
MAGENTA = (255, 128, 255)    # selection bar
YELLOW = (255, 255, 185)     # left and right margins
CYAN = (128, 255, 255)       # vertex fill
BLUE = (0, 0, 255)           # edges
PURPLE = (128, 0, 128)       # end vertex fill
GREY = (128, 128, 128)       # selected vertex fill
LIME = (0, 255, 0)           # selected vertex outline


failures = []


def expect(pixel, x, y, colour, what, tolerance=0):
    got = pixel(x, y)
    if any(abs(g - c) > tolerance for g, c in zip(got, colour)):
        failures.append(f"{what} at ({x}, {y}): expected {colour}, found {got}")


def main():
    path, what = sys.argv[1], sys.argv[2]
    pixel, width, height = load(path)
    if what == "top":
        for y in range(height):
            if pixel(800, y) == VIOLET:
                print(y)
                return 0
        print("no dark violet top bar found", file=sys.stderr)
        return 1

    if what == "menus":
        # The menu bar, every row above the top bar, as in the other picture.
        other, top = sys.argv[3], int(sys.argv[4])
        pixel2, width2, height2 = load(other)
        if (width2, height2) != (width, height) or any(
                pixel(x, y) != pixel2(x, y) for y in range(top) for x in range(width)):
            print(f"{other} shows another menu bar", file=sys.stderr)
            return 1
        return 0

    top = int(sys.argv[3])
    pts = [int(v) for v in sys.argv[4:]]
    vertices = list(zip(pts[0::2], pts[1::2]))
    expect(pixel, 335, top + 5, VIOLET, "top bar")
    expect(pixel, 800, top + 47, VIOLET, "top bar below the selection bar")
    expect(pixel, 300, top + 38, GREEN, "mode switch", tolerance=8)  # the style shades it
    expect(pixel, 40, top + 300, YELLOW, "left margin")
    expect(pixel, 1600 - 40, top + 300, YELLOW, "right margin")
    expect(pixel, 96, top + 300, YELLOW, "left margin's right column")
    if what == "edges":
        (ax, ay), (bx, by), (cx, cy) = vertices
        expect(pixel, ax, ay, CYAN, "vertex A's fill")
        expect(pixel, ax + 50, ay, VIOLET, "vertex A's outline")
        # C was pressed last: the end vertex, with the rubber band from B ending
        # at its centre; the pointer's last move highlighted A-B, the edge nearest C.
        expect(pixel, cx, cy - 15, PURPLE, "end vertex C's fill")
        expect(pixel, bx, by - 15, (255, 255, 0), "start vertex B's fill")
        expect(pixel, (ax + bx) // 2, (ay + by) // 2, (255, 0, 0), "highlighted edge A-B")
        expect(pixel, (bx + cx) // 2, (by + cy) // 2, BLUE, "edge B-C")
        expect(pixel, 1000, top + 700, (255, 255, 255), "empty drawing area")
        if pixel(500, top + 25) == MAGENTA:
            failures.append("the selection bar is shown outside Select mode")
    elif what == "select":
        (ax, ay), (bx, by) = vertices
        expect(pixel, 500, top + 8, MAGENTA, "selection bar")
        expect(pixel, 1500, top + 25, MAGENTA, "selection bar stretched to the right")
        expect(pixel, ax, ay, GREY, "selected vertex A's fill")
        expect(pixel, ax, ay - 50, LIME, "selected vertex A's outline")
        expect(pixel, bx, by, CYAN, "vertex B's fill")
    for f in failures:
        print("smoke-x11:", f, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())
