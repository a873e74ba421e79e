"""The virtual display's picture, as the real-window play scripts read it."""
import struct
import subprocess


def capture():
    """The screen as (columns, lines, rows of (r, g, b) bytes)."""
    raw = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    header = struct.unpack(">25I", raw[:100])
    size, columns, lines, line_bytes, colours = header[0], header[4], header[5], header[12], header[19]
    start = size + colours * 12
    rows = []
    for y in range(lines):
        line = raw[start + y * line_bytes:start + y * line_bytes + columns * 4]
        rgb = bytearray(columns * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    return columns, lines, rows
