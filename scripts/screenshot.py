"""Reading a screenshot for the X11 checks: its pixels as RGB tuples."""
import subprocess


def load(path):
    """(pixel(x, y), width, height) of the picture at path, read through ImageMagick."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    # P6 header: magic, width, height, maxval, each followed by whitespace.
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
