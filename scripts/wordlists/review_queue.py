#!/usr/bin/env python3
"""Writes the lines still to be read, for the reviewers, as files that are
themselves decision files once filled in (see decisions.py).

scripts/build-word-lists --review DIR builds the word files' lines as the
rules make them, saves them with what flags them in DIR/unreviewed.json and
writes the queues there. After adding decisions to reviewed/, run

    python3 scripts/wordlists/review_queue.py --state DIR/unreviewed.json --out DIR

to see what is left without building again (a few seconds). Each line lacking
a decision in force appears as comment lines with its translations, numbered,
what flags them and its queue ("flagged": the build fails without a
decision; "common": one of the commonest words' lines, read all the same),
then a row with the action and the reason left empty. The queues are split
into about four files of similar size, by queue, sorted by headword."""

import argparse
import json
import math
import os
import sys

import decisions as decisions_module

HERE = os.path.dirname(os.path.abspath(__file__))
PARTS = 4


def save_state(path, lines, flagged, common):
    state = {"lines": lines,
             "flagged": [[f, h, hits] for (f, h), hits in sorted(flagged.items())],
             "common": sorted([f, h] for f, h in common)}
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(state, out, ensure_ascii=False)


def load_state(path):
    with open(path, encoding="utf-8") as f:
        state = json.load(f)
    flagged = {(f, h): [tuple(x) for x in hits] for f, h, hits in state["flagged"]}
    common = {(f, h) for f, h in state["common"]}
    return state["lines"], flagged, common


def pending(lines, flagged, common, decided):
    """[(queue, file, headword)] of the lines lacking a decision in force;
    decided: the (file, headword) keys with one."""
    found = [("flagged", f, h) for (f, h) in flagged if (f, h) not in decided]
    found += [("common", f, h) for (f, h) in common
              if (f, h) not in decided and (f, h) not in flagged]
    return found


def entry_text(queue, file, head, translations, hits):
    numbered = " ÷ ".join(f"{n}. {t}" for n, t in enumerate(translations, 1))
    out = [f"# [{queue}] {file} {head}: {numbered}"]
    by_list = {}
    for n, name, word in hits:
        what = f'headword ({word})' if n == 0 else f'{n}. "{translations[n - 1]}" ({word})'
        by_list.setdefault(name, []).append(what)
    for name, items in sorted(by_list.items()):
        out.append(f"#   {name}: " + "; ".join(items))
    out.append(f"{file}\t{head}\t{translations[0]}\t\t")
    return "\n".join(out) + "\n"


def write_queues(folder, lines, flagged, common, decided):
    """Writes queue-*.tsv files (and removes those of an earlier run).
    Returns {queue: number of lines}."""
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith("queue-") and name.endswith(".tsv"):
            os.unlink(os.path.join(folder, name))
    todo = pending(lines, flagged, common, decided)
    sizes = {q: sum(1 for x in todo if x[0] == q) for q in ("flagged", "common")}
    total = sum(sizes.values())
    # The flagged lines are the harder read: they keep a file of their own
    # however few they are, and the common ones share the rest.
    flagged_parts = max(1, round(PARTS * sizes["flagged"] / total)) if sizes["flagged"] else 0
    for queue in ("flagged", "common"):
        items = sorted((x for x in todo if x[0] == queue), key=lambda x: (x[2], x[1]))
        if not items:
            continue
        parts = flagged_parts if queue == "flagged" else max(1, PARTS - flagged_parts)
        size = math.ceil(len(items) / parts)
        for p in range(parts):
            chunk = items[p * size:(p + 1) * size]
            if not chunk:
                continue
            name = f"queue-{queue}-{p + 1}.tsv" if parts > 1 else f"queue-{queue}.tsv"
            with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                out.write(f"# {len(chunk)} lines of the {queue} queue. Fill in the action and\n"
                          "# the reason of each row (see scripts/wordlists/decisions.py)\n"
                          "# and move the rows to scripts/wordlists/reviewed/*.tsv.\n\n")
                for q, f, h in chunk:
                    out.write(entry_text(q, f, h, lines[f][h], flagged.get((f, h), [])) + "\n")
    return sizes


def decided_keys(lines, reviewed):
    """The keys with a decision that is in force over the unreviewed lines;
    prints the stale ones."""
    found = decisions_module.read_decisions(reviewed)
    keys = set()
    for key, d in found.items():
        ts = lines[d.file].get(d.headword)
        if ts and ts[0] == d.first:
            keys.add(key)
        elif ts:
            print(f'{d.where}: stale: {d.file} "{d.headword}" now leads with "{ts[0]}",'
                  f' not "{d.first}"', file=sys.stderr)
        else:
            print(f'{d.where}: {d.file} has no headword "{d.headword}"', file=sys.stderr)
    return keys


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--state", required=True, help="unreviewed.json of a build with --review")
    ap.add_argument("--out", required=True, help="folder for the queue files")
    ap.add_argument("--reviewed", default=os.path.join(HERE, "reviewed"))
    args = ap.parse_args()
    lines, flagged, common = load_state(args.state)
    sizes = write_queues(args.out, lines, flagged, common, decided_keys(lines, args.reviewed))
    print(f"left to read: {sizes['flagged']} flagged, {sizes['common']} common lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
