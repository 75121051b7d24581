#!/usr/bin/env python3
"""Writes large waypoint exports for the benchmarks.

gen_waypoints.py FORM OUT COUNT [SEED]
  gpx     Navitel-style GPX (UTF-8), one waypoint per line, CR LF line ends
  gpx-lf  the same waypoints with LF-only line ends (read as one single line)
  geo     XCTrack GEO export (UTF-8, CR LF): a header line, then one point per line
Every third waypoint has a description; names mix Cyrillic and Latin letters.
"""
import random
import sys

SYLLABLES_RU = ["ка", "ра", "чег", "ет", "юц", "бе", "шта", "гор", "ный", "дон", "эль", "брус"]
SYLLABLES_EN = ["ri", "dge", "nie", "sen", "al", "pe", "mont", "ber", "gen", "wa", "ld"]


def name(rng, i):
    syl = SYLLABLES_RU if rng.random() < 0.5 else SYLLABLES_EN
    return "".join(rng.choice(syl) for _ in range(rng.randint(2, 4))).capitalize() + f" {i}"


def gpx(out, count, rng, eol):
    out.write(f'<?xml version="1.0" encoding="UTF-8"?>{eol}'
              f'<gpx version="1.1" creator="Navitel" xmlns="http://www.topografix.com/GPX/1/1">{eol}')
    for i in range(count):
        lat, lon = rng.uniform(-80, 80), rng.uniform(-179, 179)
        desc = f"<desc>Старт &amp; посадка {i}</desc>" if i % 3 == 0 else ""
        out.write(f'<wpt lat="{lat:.6f}" lon="{lon:.6f}"><ele>{rng.randint(0, 3000)}</ele>'
                  f'<time>2024-05-01T10:00:00Z</time><name>{name(rng, i)}</name>{desc}'
                  f'<sym>Waypoint</sym></wpt>{eol}')
    out.write(f"</gpx>{eol}")


def dms(value, width):
    d = int(value)
    f = value - d
    m = int(f * 60)
    return f"{d:0{width}d} {m} {(f - m / 60) * 3600:05.2f}"


def geo(out, count, rng):
    out.write("$FormatGEO\r\n")
    for i in range(count):
        lat, lon = rng.uniform(0, 80), rng.uniform(0, 179)
        desc = f"Старт, посадка {i}" if i % 3 == 0 else ""
        out.write(f"{name(rng, i).replace(' ', '_')}    N {dms(lat, 2)}    E {dms(lon, 3)}"
                  f"   {rng.randint(0, 3000)}  {desc}\r\n")


def main():
    form, path, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    with open(path, "w", encoding="utf-8", newline="") as out:
        if form == "gpx":
            gpx(out, count, rng, "\r\n")
        elif form == "gpx-lf":
            gpx(out, count, rng, "\n")
        elif form == "geo":
            geo(out, count, rng)
        else:
            sys.exit(f"unknown form {form}")


if __name__ == "__main__":
    main()
