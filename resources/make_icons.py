#!/usr/bin/env python3
"""Draws the two icons of durud32 and writes them as .ico files.

    durud32.ico  application icon (resource 128): a page with an arrow
    maker.ico    logo in the info box (resource 129): a ring with a diamond

Each file holds a 32x32 and a 16x16 image in 16 colours (4 bits per pixel,
the standard 16-colour palette) with an AND mask for transparency, drawn
pixel by pixel. For screens at 144-192 DPI each also holds a 48x48 image in
32 bits (with alpha) and a 256x256 image stored as PNG, as the .ico format
allows; these are drawn from the same shapes, smoothed by supersampling. Only
the Python standard library is used; the files are written byte by byte.

Run from any directory:  python3 resources/make_icons.py
"""

import os
import struct
import zlib

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 dark red
    (0x00, 0x80, 0x00),  # 2 dark green
    (0x80, 0x80, 0x00),  # 3 olive
    (0x00, 0x00, 0x80),  # 4 navy
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0xC0, 0xC0, 0xC0),  # 7 silver
    (0x80, 0x80, 0x80),  # 8 grey
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 lime
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 magenta
    (0x00, 0xFF, 0xFF),  # 14 cyan
    (0xFF, 0xFF, 0xFF),  # 15 white
]
BLACK, NAVY, TEAL, SILVER, GREY = 0, 4, 6, 7, 8
YELLOW, BLUE, CYAN, WHITE = 11, 12, 14, 15

CLEAR = None  # a transparent pixel


class Canvas:
    """A square picture of palette indices; None is transparent."""

    def __init__(self, size):
        self.size = size
        self.px = [[CLEAR] * size for _ in range(size)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        """Bresenham line, both ends included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, points, fill, outline=None):
        """Fills the pixels whose centres lie inside the polygon, then draws
        its edges in the outline colour."""
        for y in range(self.size):
            cy = y + 0.5
            for x in range(self.size):
                if _inside(points, x + 0.5, cy):
                    self.put(x, y, fill)
        if outline is not None:
            for i, (xa, ya) in enumerate(points):
                xb, yb = points[(i + 1) % len(points)]
                self.line(xa, ya, xb, yb, outline)

    def disc(self, cx, cy, r, colour):
        """Fills the pixels whose centres lie within r of (cx, cy)."""
        for y in range(self.size):
            for x in range(self.size):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, colour)


def _inside(points, x, y):
    inside = False
    n = len(points)
    for i in range(n):
        xa, ya = points[i]
        xb, yb = points[(i + 1) % n]
        # Pixel centres use the corner-based coordinates of the points + 0.5,
        # so shift the polygon onto pixel centres as well.
        xa, ya, xb, yb = xa + 0.5, ya + 0.5, xb + 0.5, yb + 0.5
        if (ya > y) != (yb > y):
            xc = xa + (y - ya) * (xb - xa) / (yb - ya)
            if x <= xc:
                inside = not inside
    return inside


# ---------------------------------------------------------------------------
# The pictures


def application_icon(size):
    """A sheet of paper with a dog-ear and text lines, and a blue arrow
    leaving it to the right: a source file being converted."""
    c = Canvas(size)
    if size == 32:
        left, top, right, bottom, ear = 3, 1, 21, 30, 6
        lines = [(6, 9, 14), (6, 12, 17), (6, 15, 17), (6, 18, 12)]
        shaft = (11, 20, 22, 25)
        head = [(22, 15), (30, 22), (30, 23), (22, 30)]
    else:
        left, top, right, bottom, ear = 1, 0, 11, 15, 3
        lines = [(3, 5, 7), (3, 7, 8), (3, 9, 6)]
        shaft = (5, 10, 10, 12)
        head = [(10, 7), (14, 11), (10, 15)]
    page = [(left, top), (right - ear, top), (right, top + ear),
            (right, bottom), (left, bottom)]
    c.polygon(page, WHITE, BLACK)
    c.polygon([(right - ear, top), (right - ear, top + ear), (right, top + ear)],
              SILVER, BLACK)
    for x0, y, x1 in lines:
        c.line(x0, y, x1, y, GREY)
    x0, y0, x1, y1 = shaft
    c.rect(x0, y0, x1, y1, BLUE)
    c.line(x0, y0 - 1, x1, y0 - 1, NAVY)
    c.line(x0, y1 + 1, x1, y1 + 1, NAVY)
    c.line(x0, y0 - 1, x0, y1 + 1, NAVY)
    c.polygon(head, BLUE, NAVY)
    return c


def maker_logo(size):
    """A teal ring on a navy disc with a yellow diamond in the middle."""
    c = Canvas(size)
    half = size / 2
    c.disc(half, half, half - 0.2, BLACK)
    c.disc(half, half, half - 1.2, TEAL)
    c.disc(half, half, half * 0.62, NAVY)
    d = round(size * 0.25)
    m = size // 2
    c.polygon([(m, m - d), (m + d - 1, m), (m, m + d - 1), (m - d, m)] if size == 16
              else [(m, m - d), (m + d, m), (m, m + d), (m - d, m)],
              YELLOW, WHITE)
    return c


# ---------------------------------------------------------------------------
# The large, smooth images: the same pictures drawn in 32-pixel units, then
# scaled to any size and averaged over a 4x4 grid of samples per pixel.

SAMPLES = 4


class SmoothCanvas:
    """Colour samples at SAMPLES x SAMPLES per pixel; None is transparent.
    Shapes are given in units of the 32-pixel design."""

    def __init__(self, size):
        self.size = size
        self.n = size * SAMPLES
        self.scale = self.n / 32.0
        self.px = [[None] * self.n for _ in range(self.n)]

    def _fill(self, box, inside, colour):
        x0, y0, x1, y1 = (max(0, min(self.n, int(v * self.scale) + d))
                          for v, d in zip(box, (-1, -1, 2, 2)))
        rgb = PALETTE[colour]
        for sy in range(y0, y1):
            y = (sy + 0.5) / self.scale
            row = self.px[sy]
            for sx in range(x0, x1):
                if inside((sx + 0.5) / self.scale, y):
                    row[sx] = rgb

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self._fill((min(xs), min(ys), max(xs), max(ys)),
                   lambda x, y: _inside_continuous(points, x, y), colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def disc(self, cx, cy, r, colour):
        self._fill((cx - r, cy - r, cx + r, cy + r),
                   lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def rgba_rows(self):
        """Rows top-down of (r, g, b, a) pixels, averaged over their samples."""
        rows = []
        for y in range(self.size):
            row = []
            for x in range(self.size):
                r = g = b = a = 0
                for sy in range(y * SAMPLES, (y + 1) * SAMPLES):
                    for sx in range(x * SAMPLES, (x + 1) * SAMPLES):
                        p = self.px[sy][sx]
                        if p is not None:
                            r, g, b, a = r + p[0], g + p[1], b + p[2], a + 1
                if a:
                    row.append((r // a, g // a, b // a, a * 255 // (SAMPLES * SAMPLES)))
                else:
                    row.append((0, 0, 0, 0))
            rows.append(row)
        return rows


def _inside_continuous(points, x, y):
    inside = False
    n = len(points)
    for i in range(n):
        xa, ya = points[i]
        xb, yb = points[(i + 1) % n]
        if (ya > y) != (yb > y):
            if x <= xa + (y - ya) * (xb - xa) / (yb - ya):
                inside = not inside
    return inside


def _outlined(c, points, fill, outline, width):
    """A polygon with an outline: the outline colour, then the fill inset."""
    c.polygon(points, outline)
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    inset = []
    for px, py in points:
        dx, dy = cx - px, cy - py
        inset.append((px + (width if dx > 0 else -width if dx < 0 else 0),
                      py + (width if dy > 0 else -width if dy < 0 else 0)))
    c.polygon(inset, fill)


def smooth_application_icon(size):
    """The page and arrow of application_icon, drawn for large sizes."""
    c = SmoothCanvas(size)
    w = 0.75  # outline width in design units
    left, top, right, bottom, ear = 3, 1, 22, 31, 6
    _outlined(c, [(left, top), (right - ear, top), (right, top + ear), (right, bottom),
                  (left, bottom)], WHITE, BLACK, w)
    _outlined(c, [(right - ear, top), (right - ear, top + ear), (right, top + ear)],
              SILVER, BLACK, w / 2)
    for x0, y, x1 in [(6, 9, 15), (6, 12, 18), (6, 15, 18), (6, 18, 13)]:
        c.rect(x0, y, x1, y + 0.8, GREY)
    c.rect(10.5, 19.5, 23, 26.5, NAVY)
    c.rect(11.3, 20.3, 23, 25.7, BLUE)
    c.polygon([(21.5, 14.5), (31, 22.5), (21.5, 30.5)], NAVY)
    c.polygon([(22.3, 16.3), (29.8, 22.5), (22.3, 28.7)], BLUE)
    return c


def smooth_maker_logo(size):
    """The ring and diamond of maker_logo, drawn for large sizes."""
    c = SmoothCanvas(size)
    c.disc(16, 16, 15.8, BLACK)
    c.disc(16, 16, 14.8, TEAL)
    c.disc(16, 16, 9.9, NAVY)
    c.polygon([(16, 7.5), (24.5, 16), (16, 24.5), (7.5, 16)], WHITE)
    c.polygon([(16, 8.7), (23.3, 16), (16, 23.3), (8.7, 16)], YELLOW)
    return c


def _rgba_image_bytes(canvas):
    """BITMAPINFOHEADER, 32-bit BGRA rows bottom-up, and an AND mask that
    is clear where the image is fully transparent."""
    n = canvas.size
    rows = canvas.rgba_rows()
    and_stride = ((n + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(and_stride)
        for x, (r, g, b, a) in enumerate(row):
            xor += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, n, 2 * n, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def _png_bytes(canvas):
    """The image as a PNG file (8-bit RGBA, no filtering)."""
    raw = bytearray()
    for row in canvas.rgba_rows():
        raw.append(0)
        for px in row:
            raw += bytes(px)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))

    n = canvas.size
    return (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', n, n, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(bytes(raw), 9)) +
            chunk(b'IEND', b''))


# ---------------------------------------------------------------------------
# The .ico format


def _image_bytes(canvas):
    """BITMAPINFOHEADER, palette, XOR bitmap (4 bpp) and AND mask (1 bpp),
    rows bottom-up, each row padded to a multiple of four bytes."""
    n = canvas.size
    xor_stride = ((n * 4 + 31) // 32) * 4
    and_stride = ((n + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(n)):
        row = canvas.px[y]
        nibbles = [0 if p is CLEAR else p for p in row]
        packed = bytearray((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, n, 2))
        xor += packed + bytes(xor_stride - len(packed))
        bits = bytearray(and_stride)
        for x, p in enumerate(row):
            if p is CLEAR:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII',
                         40,          # biSize
                         n, 2 * n,    # width, height of XOR and AND together
                         1, 4,        # planes, bits per pixel
                         0,           # BI_RGB
                         len(xor) + len(mask),
                         0, 0, 0, 0)  # resolution, colours used / important
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bytes(xor) + bytes(mask)


def write_ico(path, canvases, smooth=()):
    """The 16-colour canvases first, then the smooth ones: 256 pixels as PNG,
    smaller ones as 32-bit bitmaps."""
    entries = [(c.size, 16, 4, _image_bytes(c)) for c in canvases]
    for c in smooth:
        data = _png_bytes(c) if c.size >= 256 else _rgba_image_bytes(c)
        entries.append((c.size, 0, 32, data))
    images = [data for _, _, _, data in entries]
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))  # ICONDIR
    offset = 6 + 16 * len(images)
    for size, colours, bits, data in entries:
        out += struct.pack('<BBBBHHII',
                           size % 256, size % 256,  # width, height (0 is 256)
                           colours, 0,              # colours, reserved
                           1, bits,                 # planes, bits per pixel
                           len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, 'wb') as f:
        f.write(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_ico(os.path.join(here, 'durud32.ico'),
              [application_icon(32), application_icon(16)],
              [smooth_application_icon(48), smooth_application_icon(256)])
    write_ico(os.path.join(here, 'maker.ico'),
              [maker_logo(32), maker_logo(16)],
              [smooth_maker_logo(48), smooth_maker_logo(256)])


if __name__ == '__main__':
    main()
