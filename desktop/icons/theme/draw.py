#!/usr/bin/env python3
"""Draws the light and dark window icons (256 x 256, 8-bit RGBA) from the product mark.

Run once by hand (needs ImageMagick's `convert`); the results are committed:
  icons/theme/light.png icons/theme/dark.png
  src/theme_icon_pngs.inc (both PNG files as byte arrays compiled into the program)
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from draw import mark_svg, render  # noqa: E402  (the shared mark geometry)

# square, upper arrow, lower arrow
VARIANTS = {
    "light": ("#F4F5F7", "#0B0D12", "#008251"),
    "dark": ("#15181D", "#ECEEF2", "#00C878"),
}


def byte_array(name, data):
    rows = [", ".join(f"0x{b:02X}" for b in data[i:i + 16]) for i in range(0, len(data), 16)]
    return f"inline constexpr unsigned char {name}[] = {{\n" + ",\n".join(rows) + "\n};\n"


def main():
    parts = ["// The light and dark window icons as PNG files. Drawn by desktop/icons/theme/draw.py;"
             " do not edit.\n#pragma once\n"]
    for variant, colours in VARIANTS.items():
        out = HERE / f"{variant}.png"
        render(mark_svg(*colours), 256, out)
        parts.append(byte_array(f"k{variant.capitalize()}IconPng", out.read_bytes()))
    (HERE.parent.parent / "src" / "theme_icon_pngs.inc").write_text("\n".join(parts))


if __name__ == "__main__":
    main()
