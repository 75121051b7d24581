#!/usr/bin/env python3
"""Writes a large text point list (Windows-1251, CR LF) for the benchmarks.

gen_points.py OUT COUNT [SEED]: COUNT points with Cyrillic and Latin names, filter
groups, section titles every 50 points and one to three comment lines, some with links.
"""
import random
import sys

SYLLABLES_RU = ["ка", "ра", "чег", "ет", "юц", "бе", "шта", "гор", "ный", "дон", "эль", "брус"]
SYLLABLES_EN = ["ri", "dge", "nie", "sen", "al", "pe", "mont", "ber", "gen", "wa", "ld"]
WORDS = ["N", "NW", "W", "SW", "S", "SE", "E", "NE", "лес", "поле"]


def main():
    out, count = sys.argv[1], int(sys.argv[2])
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    with open(out, "wb") as f:
        for i in range(count):
            lines = []
            if i % 50 == 0:
                lines.append(f": Раздел {i // 50} [https://example.org/s{i}|обзор]")
            syl = SYLLABLES_RU if rng.random() < 0.5 else SYLLABLES_EN
            name = "".join(rng.choice(syl) for _ in range(rng.randint(2, 4))).capitalize()
            group = " ".join(rng.sample(WORDS, rng.randint(1, 3)))
            lines.append(f"{name} {i} <{group}>")
            lines.append(f"{rng.uniform(-80, 80):.6f} {rng.uniform(-179, 179):.6f}")
            for c in range(rng.randint(1, 3)):
                if c == 1:
                    lines.append(f"Телефон {{+7 (495) {rng.randint(100, 999)}-12-34|звонок}}")
                else:
                    lines.append(f"Старт, посадка у реки, [https://example.org/p{i}|фото] {c}")
            lines.append("")
            f.write(("\r\n".join(lines) + "\r\n").encode("cp1251"))


if __name__ == "__main__":
    main()
