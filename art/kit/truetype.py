"""Just enough of TrueType to turn Latin letters into outlines."""
import struct
from typing import NamedTuple

ON_CURVE, X_IS_BYTE, Y_IS_BYTE, REPEATS, X_SAME_OR_POSITIVE, Y_SAME_OR_POSITIVE = 1, 2, 4, 8, 16, 32
OFFSETS_ARE_WORDS, IS_TRANSFORMED, MORE_COMPONENTS = 0x01, 0xC8, 0x20
WINDOWS_UNICODE = (3, 1)


class Point(NamedTuple):
    x: float
    y: float
    on_curve: bool


class Glyph(NamedTuple):
    """Measured in ems, y pointing down from the baseline."""
    contours: list
    advance: float


class Reader:
    def __init__(self, data, position):
        self.data, self.position = data, position

    def read(self, layout):
        values = struct.unpack_from(">" + layout, self.data, self.position)
        self.position += struct.calcsize(">" + layout)
        return values

    def one(self, layout):
        return self.read(layout)[0]


class Font:
    def __init__(self, file):
        self.data = file.read_bytes()
        directory = Reader(self.data, 0)
        self.tables = dict(directory.read("4s4xI4x") for _ in range(directory.one("4xH6x")))
        self.units_per_em, self.has_long_offsets = self._table(b"head").read("18xH30xh")
        self.advance_count = self._table(b"hhea").one("34xH")

    def glyph(self, character):
        index, em = self._glyph_index(character), self.units_per_em
        contours = [[Point(p.x / em, -p.y / em, p.on_curve) for p in contour] for contour in self._contours(index)]
        return Glyph(contours, self._table(b"hmtx", 4 * min(index, self.advance_count - 1)).one("H") / em)

    def _table(self, name, offset=0):
        return Reader(self.data, self.tables[name] + offset)

    def _glyph_index(self, character):
        header = self._table(b"cmap")
        records = [header.read("HHI") for _ in range(header.one("2xH"))]
        table = self._table(b"cmap", next(record[2] for record in records if record[:2] == WINDOWS_UNICODE))
        count = table.one("6xH6x") // 2
        ends, starts, deltas = table.read(f"{count}H2x"), table.read(f"{count}H"), table.read(f"{count}H")
        code = ord(character)
        for start, end, delta in zip(starts, ends, deltas):
            here, offset = table.position, table.one("H")
            if start <= code <= end:
                base = Reader(self.data, here + offset + 2 * (code - start)).one("H") if offset else code
                return (base + delta) & 0xFFFF
        raise ValueError(f"the font has no {character!r}")

    def _contours(self, index):
        if self.has_long_offsets:
            start, end = self._table(b"loca", 4 * index).read("II")
        else:
            start, end = (2 * half for half in self._table(b"loca", 2 * index).read("HH"))
        if start == end:
            return []
        reader = self._table(b"glyf", start)
        count = reader.one("h8x")
        return _simple_contours(reader, count) if count >= 0 else self._composite_contours(reader)

    def _composite_contours(self, reader):
        contours, flags = [], MORE_COMPONENTS
        while flags & MORE_COMPONENTS:
            flags, index = reader.read("HH")
            if flags & IS_TRANSFORMED:
                raise ValueError("scaled glyph components are not supported")
            dx, dy = reader.read("hh" if flags & OFFSETS_ARE_WORDS else "bb")
            contours += [[Point(p.x + dx, p.y + dy, p.on_curve) for p in part] for part in self._contours(index)]
        return contours


def _simple_contours(reader, count):
    ends = [last + 1 for last in reader.read(f"{count}H")]
    reader.read(f"{reader.one('H')}x")  # hinting instructions
    flags = []
    while len(flags) < ends[-1]:
        flag = reader.one("B")
        flags += [flag] * (1 + (reader.one("B") if flag & REPEATS else 0))
    xs = list(_coordinates(reader, flags, X_IS_BYTE, X_SAME_OR_POSITIVE))
    ys = list(_coordinates(reader, flags, Y_IS_BYTE, Y_SAME_OR_POSITIVE))
    points = [Point(x, y, bool(flag & ON_CURVE)) for x, y, flag in zip(xs, ys, flags)]
    return [points[start:end] for start, end in zip([0] + ends, ends)]


def _coordinates(reader, flags, is_byte, same_or_positive):
    value = 0
    for flag in flags:
        if flag & is_byte:
            value += reader.one("B") * (1 if flag & same_or_positive else -1)
        elif not flag & same_or_positive:
            value += reader.one("h")
        yield value
