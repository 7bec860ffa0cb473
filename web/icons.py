#!/usr/bin/env python3
"""Draws the installable page's icons: a white map pin over a hunter's
track on the page's green, as PNG files with nothing but their pixels (no
time or text chunk), so that every build makes the same bytes.

    python3 web/icons.py OUTPUT_FOLDER

writes icon-192.png and icon-512.png (rounded, for any use),
icon-maskable-512.png (full bleed, its drawing inside the middle circle
that every mask keeps) and apple-touch-icon.png (the same at 180 pixels:
iOS rounds its corners itself and shows no transparency)."""
import math
import struct
import sys
import zlib
from pathlib import Path

GREEN = (0x1D, 0x5C, 0x3A)
WHITE = (0xFF, 0xFF, 0xFF)
AMBER = (0xF2, 0xC1, 0x4E)

# The track, in the unit square, drawn under the pin.
TRACK = [(0.16, 0.86), (0.30, 0.74), (0.44, 0.82), (0.58, 0.70), (0.72, 0.78), (0.86, 0.62)]
TRACK_HALF_WIDTH = 0.035
PIN_CENTRE = (0.5, 0.36)
PIN_RADIUS = 0.2
PIN_TIP = (0.5, 0.74)
HOLE_RADIUS = 0.075


def segment_distance(p, a, b):
    ax, ay = p[0] - a[0], p[1] - a[1]
    bx, by = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, (ax * bx + ay * by) / (bx * bx + by * by)))
    return math.hypot(ax - t * bx, ay - t * by)


def track_distance(p):
    return min(segment_distance(p, a, b) for a, b in zip(TRACK, TRACK[1:])) - TRACK_HALF_WIDTH


def pin_distance(p):
    """Signed distance to the pin: a circle and the two lines from its tip
    that touch it."""
    cx, cy = PIN_CENTRE
    circle = math.hypot(p[0] - cx, p[1] - cy) - PIN_RADIUS
    tx, ty = PIN_TIP
    reach = ty - cy
    half = math.asin(PIN_RADIUS / reach)  # the angle at the tip between axis and tangent
    # The cone below the circle's touching points, as distance to its sides.
    dx, dy = abs(p[0] - tx), ty - p[1]
    side = dx * math.cos(half) - dy * math.sin(half)
    touch = reach * math.cos(half)  # along each side from the tip to the touching point
    along = dx * math.sin(half) + dy * math.cos(half)
    cone = side if 0 <= along <= touch else math.hypot(dx, dy) if along < 0 else circle
    return min(circle, cone)


def hole_distance(p):
    return math.hypot(p[0] - PIN_CENTRE[0], p[1] - PIN_CENTRE[1]) - HOLE_RADIUS


def rounded_square_distance(p, radius):
    qx = abs(p[0] - 0.5) - (0.5 - radius)
    qy = abs(p[1] - 0.5) - (0.5 - radius)
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius


def coverage(distance, size):
    """How much of a pixel a shape covers, from the signed distance in the
    unit square to the pixel's centre: a one-pixel soft edge."""
    return max(0.0, min(1.0, 0.5 - distance * size))


def blend(under, over, amount):
    return tuple(u + (o - u) * amount for u, o in zip(under, over))


def drawing_reach():
    """How far the drawing reaches from the square's middle: the track's
    ends with its half width, or the pin's top."""
    track = max(math.hypot(x - 0.5, y - 0.5) for x, y in TRACK) + TRACK_HALF_WIDTH
    pin = math.hypot(PIN_CENTRE[0] - 0.5, PIN_CENTRE[1] - 0.5) + PIN_RADIUS
    return max(track, pin)


# Every mask keeps the middle circle of 80 % of the width: the drawing is
# shrunk to fit inside it, with a pixel to spare for its soft edge.
def maskable_scale(size):
    return (0.4 - 1.5 / size) / drawing_reach()


def pixel(x, y, size, maskable):
    if maskable:
        shrink = maskable_scale(size)
        p = (0.5 + (x - 0.5) / shrink, 0.5 + (y - 0.5) / shrink)
        scale = size * shrink
        alpha = 1.0
    else:
        p = (x, y)
        scale = size
        alpha = coverage(rounded_square_distance(p, 0.2), size)
    colour = GREEN
    colour = blend(colour, AMBER, coverage(track_distance(p), scale))
    colour = blend(colour, WHITE, coverage(pin_distance(p), scale))
    colour = blend(colour, GREEN, coverage(hole_distance(p), scale))
    return bytes(round(c) for c in colour) + bytes([round(alpha * 255)])


def png(size, maskable):
    rows = bytearray()
    for row in range(size):
        rows.append(0)  # no filter
        y = (row + 0.5) / size
        for column in range(size):
            rows += pixel((column + 0.5) / size, y, size, maskable)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(bytes(rows), 9))
            + chunk(b'IEND', b''))


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, size, maskable in [('icon-192.png', 192, False), ('icon-512.png', 512, False),
                                 ('icon-maskable-512.png', 512, True), ('apple-touch-icon.png', 180, True)]:
        (folder / name).write_bytes(png(size, maskable))


if __name__ == '__main__':
    main()
