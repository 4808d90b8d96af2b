#!/usr/bin/env python3
"""Draws Talvik's bundle icons and the default window icon from the product mark.

Run once by hand (needs ImageMagick's `convert`); the results are committed:
  icons/32x32.png icons/128x128.png icons/128x128@2x.png icons/icon.ico icons/icon.icns
  src/config/default_window_icon.inc (32 x 32 RGBA for the window icon)
"""
import math
import pathlib
import struct
import subprocess
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
SIZE = 512  # drawing size; the mark is laid out on a 64-unit grid
UNIT = SIZE / 64
NEAR_BLACK, WHITE, GREEN = "#0B0D12", "#FFFFFF", "#00C878"
SURFACE = "#F4F5F7"  # the window's background colour

# Two opposed arrows (shaft plus head) on the 64-unit grid, turned -14 degrees about the centre.
RIGHT_ARROW = [(12, 21), (36, 21), (36, 14), (49, 24), (36, 34), (36, 27), (12, 27)]
LEFT_ARROW = [(52, 37), (28, 37), (28, 30), (15, 40), (28, 50), (28, 43), (52, 43)]


def turned(points, degrees=-14.0):
    a = math.radians(degrees)
    out = []
    for x, y in points:
        dx, dy = x - 32, y - 32
        rx = 32 + dx * math.cos(a) - dy * math.sin(a)
        ry = 32 + dx * math.sin(a) + dy * math.cos(a)
        out.append(f"{rx * UNIT:.2f},{ry * UNIT:.2f}")
    return " ".join(out)


def mark_svg(square, upper, lower):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}">'
        f'<rect width="{SIZE}" height="{SIZE}" rx="{14 * UNIT}" ry="{14 * UNIT}" fill="{square}"/>'
        f'<polygon points="{turned(RIGHT_ARROW)}" fill="{upper}"/>'
        f'<polygon points="{turned(LEFT_ARROW)}" fill="{lower}"/>'
        "</svg>"
    )


def render(svg_text, size, out, fmt="PNG32"):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
    subprocess.run(
        ["convert", "-background", "none", f.name, "-resize", f"{size}x{size}", "-depth", "8",
         f"{fmt}:{out}"],
        check=True,
    )
    pathlib.Path(f.name).unlink()


def icns(pngs):
    """An .icns file of PNG entries: 'icns', total length, then (type, length, data) blocks."""
    body = b"".join(t + struct.pack(">I", 8 + len(d)) + d for t, d in pngs)
    return b"icns" + struct.pack(">I", 8 + len(body)) + body


def main():
    bundle = mark_svg(NEAR_BLACK, WHITE, GREEN)
    for name, size in [("32x32.png", 32), ("128x128.png", 128), ("128x128@2x.png", 256)]:
        render(bundle, size, HERE / name)
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        for size in (16, 32, 48, 128, 256, 512):
            render(bundle, size, tmp / f"{size}.png")
        subprocess.run(["convert", *(str(tmp / f"{s}.png") for s in (16, 32, 48, 256)),
                        str(HERE / "icon.ico")], check=True)
        entries = [(b"ic07", 128), (b"ic08", 256), (b"ic09", 512)]
        (HERE / "icon.icns").write_bytes(icns([(t, (tmp / f"{s}.png").read_bytes()) for t, s in entries]))

        window = mark_svg(SURFACE, NEAR_BLACK, GREEN)
        render(window, 32, tmp / "window.rgba", fmt="RGBA")
        rgba = (tmp / "window.rgba").read_bytes()
        assert len(rgba) == 32 * 32 * 4, len(rgba)
    rows = [", ".join(f"0x{b:02X}" for b in rgba[i:i + 16]) for i in range(0, len(rgba), 16)]
    (HERE.parent / "src" / "config" / "default_window_icon.inc").write_text(
        "// 32 x 32 RGBA, rows from the top. Drawn by desktop/icons/draw.py; do not edit.\n"
        + ",\n".join(rows) + "\n"
    )


if __name__ == "__main__":
    main()
