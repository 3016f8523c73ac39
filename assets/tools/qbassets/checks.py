"""What the content checks share: the list of problems a check finds, and the type tests of values read from
JSON (where true and false are not numbers)."""

from __future__ import annotations


class Problems:
    """The problems found, in order, and how many checks were made."""

    def __init__(self):
        self.items: list[str] = []
        self.checks = 0

    @property
    def found(self) -> list[str]:
        return self.items

    def need(self, ok, message) -> bool:
        """Records `message` unless `ok` holds; returns whether it held."""
        self.checks += 1
        if not ok:
            self.items.append(message)
        return bool(ok)


def is_int(v) -> bool:
    return isinstance(v, int) and not isinstance(v, bool)


def is_number(v) -> bool:
    return isinstance(v, (int, float)) and not isinstance(v, bool)
