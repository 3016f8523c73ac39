"""Sound effects synthesised with sox from recipes.

A recipe is a list of parts played one after another; a part is the pieces of one sox synthesis
command (what follows `sox -n out.wav`), such as ["synth", "0.08", "sine", "660-880", "fade", "q", "0.005", "0.08", "0.05"].
Every effect is rendered at 44.1 kHz mono, normalised to the same peak and encoded to mp3 at a fixed bit rate.
Helpers below build the usual shapes: right answers rise, wrong answers fall.
"""

from __future__ import annotations

RATE = 44100
PEAK_DB = -6.0
BITRATE_KBPS = 128


def _s(value: float) -> str:
    return f"{value:.4f}".rstrip("0").rstrip(".")


def tone(freq: float, duration: float, wave: str = "sine", fade_in: float = 0.005, fade_out: float | None = None,
         gain_db: float = 0.0) -> list[str]:
    """One note; by default it fades out over most of its length, which keeps it soft."""
    fade_out = duration * 0.7 if fade_out is None else fade_out
    return ["synth", _s(duration), wave, _s(freq), "fade", "q", _s(fade_in), _s(duration), _s(fade_out),
            "gain", _s(gain_db)]


def glide(f1: float, f2: float, duration: float, wave: str = "sine", fade_in: float = 0.005,
          fade_out: float | None = None) -> list[str]:
    """A note sliding from f1 to f2 Hz."""
    fade_out = duration * 0.7 if fade_out is None else fade_out
    return ["synth", _s(duration), wave, f"{_s(f1)}-{_s(f2)}", "fade", "q", _s(fade_in), _s(duration), _s(fade_out)]


def chord(freqs, duration: float, wave: str = "sine", fade_out: float | None = None) -> list[str]:
    """Several notes at once, mixed to one channel."""
    fade_out = duration * 0.8 if fade_out is None else fade_out
    pieces = ["synth", _s(duration)]
    for i, f in enumerate(freqs):
        pieces += [wave, "mix", _s(f)] if i else [wave, _s(f)]
    return pieces + ["fade", "q", "0.005", _s(duration), _s(fade_out)]


def silence(duration: float) -> list[str]:
    return ["trim", "0", _s(duration)]


def click(freq: float = 1800, duration: float = 0.03) -> list[str]:
    """A short, dull tap."""
    return ["synth", _s(duration), "sine", f"{_s(freq)}-{_s(freq * 0.5)}", "fade", "q", "0.001", _s(duration),
            _s(duration * 0.9)]


def right(base: float = 660, steps=(1.0, 1.25, 1.5), note: float = 0.09) -> list[list[str]]:
    """A rising run of notes: the sound of a right answer."""
    return [tone(base * s, note) for s in steps[:-1]] + [tone(base * steps[-1], note * 2.2)]


def wrong(base: float = 330, note: float = 0.12) -> list[list[str]]:
    """Two falling notes on a softer wave: the sound of a wrong answer."""
    return [tone(base, note, wave="triangle"), glide(base * 0.84, base * 0.62, note * 1.8, wave="triangle")]


def as_parts(recipe) -> list[list[str]]:
    """Accepts one part (a list of strings) or a list of parts."""
    if recipe and all(isinstance(piece, str) for piece in recipe):
        return [list(recipe)]
    parts = [list(part) for part in recipe]
    if not parts or not all(parts) or not all(isinstance(p, str) for part in parts for p in part):
        raise ValueError(f"bad sound recipe {recipe!r}")
    return parts
