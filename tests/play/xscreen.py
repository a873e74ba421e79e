"""The virtual display that the real-window play scripts open the game on, and its picture as they read it."""
import os
import struct
import subprocess
import zlib


def open_display(width, height):
    """Starts a virtual display of this size, points DISPLAY at it and returns its process, for the caller to end.
    The game's real window opens the desktop's system libraries (the message bus among them), which keep what they
    allocate, so the leak check is off for what runs on it."""
    display = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    os.environ["DISPLAY"] = ":" + display.stdout.readline().strip()
    os.environ["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return display


def capture():
    """The screen as (columns, lines, rows of (r, g, b) bytes)."""
    raw = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    header = struct.unpack(">25I", raw[:100])
    size, columns, lines, pixel_bits, line_bytes, colours = (header[0], header[4], header[5], header[11], header[12],
                                                             header[19])
    step = pixel_bits // 8
    start = size + colours * 12
    rows = []
    for y in range(lines):
        line = raw[start + y * line_bytes:start + y * line_bytes + columns * step]
        rgb = bytearray(columns * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::step], line[1::step], line[0::step]
        rows.append(bytes(rgb))
    return columns, lines, rows


def save_png(path, picture=None):
    """Writes a picture of capture() (the screen as it stands by default) as a PNG."""
    columns, lines, rows = picture or capture()

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", columns, lines, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows), 6)) + chunk(b"IEND", b""))
