"""Reading the header of a PNG file (size and pixel format) without decoding it."""

from __future__ import annotations

import struct
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"


class PngError(ValueError):
    pass


def read_header(data: bytes) -> dict:
    if len(data) < 33 or data[:8] != SIGNATURE or data[12:16] != b"IHDR":
        raise PngError("not a PNG file")
    width, height, depth, colour_type = struct.unpack(">IIBB", data[16:26])
    return {"width": width, "height": height, "depth": depth, "colour_type": colour_type}


def size_of(path: Path) -> tuple[int, int]:
    with open(path, "rb") as f:
        header = read_header(f.read(33))
    return header["width"], header["height"]


def chunk_types(data: bytes) -> list[str]:
    """Every chunk type in file order; raises on a truncated file."""
    read_header(data)
    types, pos = [], 8
    while pos < len(data):
        if pos + 12 > len(data):
            raise PngError("truncated chunk")
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        types.append(data[pos + 4:pos + 8].decode("ascii", "replace"))
        pos += 12 + length
        if pos > len(data):
            raise PngError("truncated chunk")
    if not types or types[-1] != "IEND":
        raise PngError("no end chunk")
    return types


def decode_rgba(data: bytes) -> tuple[int, int, bytes]:
    """Decodes an 8-bit, non-interlaced RGBA or RGB PNG into RGBA bytes (what rsvg-convert writes).
    Meant for the checks, on pictures of modest size."""
    import zlib

    header = read_header(data)
    width, height = header["width"], header["height"]
    if header["depth"] != 8 or header["colour_type"] not in (2, 6):
        raise PngError(f"unsupported PNG format (depth {header['depth']}, colour type {header['colour_type']})")
    if data[28] != 0:
        raise PngError("interlaced PNG")
    channels = 4 if header["colour_type"] == 6 else 3
    idat, pos = bytearray(), 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        if data[pos + 4:pos + 8] == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(bytes(idat))
    stride = width * channels
    if len(raw) != height * (stride + 1):
        raise PngError("pixel data has the wrong length")
    out = bytearray(height * stride)
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predictor = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + predictor) & 0xFF
        elif kind != 0:
            raise PngError(f"unknown filter {kind}")
        out[y * stride:(y + 1) * stride] = line
        previous = line
    if channels == 3:
        rgba = bytearray(width * height * 4)
        rgba[0::4], rgba[1::4], rgba[2::4] = out[0::3], out[1::3], out[2::3]
        rgba[3::4] = b"\xff" * (width * height)
        out = rgba
    return width, height, bytes(out)
