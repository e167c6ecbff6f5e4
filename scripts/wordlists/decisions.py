"""The reviewed decisions on single lines of the word files: the last word
after every rule of the build.

The folder reviewed/ beside this script holds UTF-8 tab-separated files
(*.tsv; "#" starts a comment line, empty lines are ignored), one decision a
row:

    file<TAB>headword<TAB>first<TAB>action<TAB>why

- file: "am" or "ma";
- headword: exactly as in the built file;
- first: the first translation the reviewer saw in the line as the rules
  built it. Where the rules now give another first, the line has changed
  under the decision, which is then stale: it is not applied and the line
  needs reading again;
- action: "keep"; "keep: X ÷ Y" (these stay: a word a list flags further
  down the line, read and found plain, as "cock" for "kakas"); "lead: X" (X
  becomes first, added if absent, the rest keep their order); "order: X ÷ Y ÷ Z" (these first in this order, added if
  absent, the rest follow); "drop: X ÷ Y" (these leave the line); "drop
  line"; or several of these joined with " ; ", applied left to right;
- why: a short reason, in English.

A decision naming a headword or a translation to drop that the built file
does not hold is an error, and so is a malformed row: the build stops with
every such row listed."""

import glob
import os

from wordfile import encodable

DIVIDER = "÷"
FILES = ("am", "ma")


class DecisionError(Exception):
    """Rows of the reviewed files that cannot be applied, one a line."""


class Decision:
    def __init__(self, file, headword, first, actions, why, where):
        self.file, self.headword, self.first = file, headword, first
        self.actions, self.why, self.where = actions, why, where

    def kept(self):
        """The translations that the decision keeps by name."""
        return {w for kind, words in self.actions if kind == "keep" for w in words}


def parse_action(text):
    """ "drop: a ÷ b ; lead: c" -> [("drop", ["a", "b"]), ("lead", ["c"])].
    Raises ValueError with the reason."""
    steps = []
    for part in text.split(" ; "):
        part = part.strip()
        if part in ("keep", "drop line"):
            steps.append((part, []))
            continue
        kind, colon, rest = part.partition(":")
        kind = kind.strip()
        if not colon or kind not in ("lead", "order", "drop", "keep"):
            raise ValueError(f'unknown action "{part}"')
        words = [w.strip() for w in rest.split(DIVIDER)]
        if not all(words) or (kind == "lead" and len(words) != 1):
            raise ValueError(f'"{part}" names no translation or an empty one')
        for w in words:
            if ":" in w or not encodable(w):
                raise ValueError(f'"{w}" cannot stand in a word file (":" or not code page 1250)')
        steps.append((kind, words))
    return steps


def read_decisions(folder):
    """(file, headword) -> Decision from every *.tsv of the folder (none if
    the folder is missing). Raises DecisionError listing every bad row."""
    found, errors = {}, []
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        # A byte order mark, which some editors write, is no part of "am".
        with open(path, encoding="utf-8-sig") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\r\n")
                where = f"{os.path.basename(path)}:{number}"
                if not line.strip() or line.lstrip().startswith("#"):
                    continue
                cells = line.split("\t")
                if len(cells) != 5:
                    errors.append(f"{where}: {len(cells)} fields instead of 5"
                                  " (file, headword, first, action, why)")
                    continue
                file, headword, first, action, why = cells
                if file not in FILES:
                    errors.append(f'{where}: file "{file}" is neither am nor ma')
                    continue
                if not headword or not first or not why.strip():
                    errors.append(f"{where}: headword, first and why must not be empty")
                    continue
                try:
                    actions = parse_action(action)
                except ValueError as e:
                    errors.append(f"{where}: {e}")
                    continue
                key = (file, headword)
                if key in found:
                    errors.append(f'{where}: a second decision on {file} "{headword}"'
                                  f" (the first is at {found[key].where})")
                    continue
                found[key] = Decision(file, headword, first, actions, why.strip(), where)
    if errors:
        raise DecisionError("\n".join(errors))
    return found


def apply_actions(translations, actions):
    """The line's translations after the actions, or None where the line
    goes. Raises ValueError where a translation to drop is not there."""
    ts = list(translations)
    for kind, words in actions:
        if kind == "keep":
            missing = [w for w in words if w not in ts]
            if missing:
                raise ValueError("no translation " + ", ".join(f'"{w}"' for w in missing)
                                 + " to keep")
            continue
        if kind == "drop line":
            return None
        if kind == "drop":
            missing = [w for w in words if w not in ts]
            if missing:
                raise ValueError("no translation " + ", ".join(f'"{w}"' for w in missing)
                                 + " to drop")
            ts = [t for t in ts if t not in words]
        else:  # lead, order
            ts = words + [t for t in ts if t not in words]
    if not ts:
        raise ValueError('the line is left with no translation (use "drop line")')
    return ts


def apply_decisions(lines, decisions):
    """Applies the decisions to lines = {"am": {headword: [translations]},
    "ma": {...}} in place. Returns the stale decisions (their first is no
    longer the line's first; not applied). Raises DecisionError listing
    every decision that names a missing headword or translation."""
    stale, errors = [], []
    for d in sorted(decisions.values(), key=lambda d: d.where):
        entries = lines[d.file]
        if d.headword not in entries:
            errors.append(f'{d.where}: {d.file} has no headword "{d.headword}"')
            continue
        current = entries[d.headword]
        if current[0] != d.first:
            stale.append(d)
            continue
        try:
            result = apply_actions(current, d.actions)
        except ValueError as e:
            errors.append(f'{d.where}: {d.file} "{d.headword}": {e}')
            continue
        if result is None:
            del entries[d.headword]
        else:
            entries[d.headword] = result
    if errors:
        raise DecisionError("\n".join(errors))
    return stale


def undecided(flagged, decisions, stale):
    """The flagged (file, headword) keys that lack a decision still in
    force, in file order."""
    stale_keys = {(d.file, d.headword) for d in stale}
    return sorted(k for k in flagged if k not in decisions or k in stale_keys)


def vulgar_further_down(lines, flagger, decisions, stale):
    """[(file, headword, translation, words)] of the lines after the
    decisions where a list hits a translation past the first that no
    decision in force keeps by name: a child reads the whole line, so a
    vulgar word or a slur there must be dropped, or read and kept."""
    stale_keys = {(d.file, d.headword) for d in stale}
    found = []
    for file, entries in lines.items():
        for head, ts in entries.items():
            d = decisions.get((file, head))
            kept = d.kept() if d and (file, head) not in stale_keys else set()
            for t in ts[1:]:
                if t in kept:
                    continue
                words = flagger.translation_hits(file, t)
                if words:
                    found.append((file, head, t, words))
    return sorted(found)
