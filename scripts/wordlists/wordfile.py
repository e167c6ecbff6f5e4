"""Shared helpers of the word-list builders: the family's text files are code
page 1250 with CR LF line ends, and every sorted list is ordered by plain
code point, which is what Python's str comparison does (never a locale)."""

import os
import tempfile

ENCODING = "cp1250"


def encodable(text):
    try:
        text.encode(ENCODING)
    except UnicodeEncodeError:
        return False
    return True


def write_lines(path, lines):
    """Writes the whole file or nothing, so a failed run never leaves a
    half-written list in the data folder."""
    data = b"".join(line.encode(ENCODING) + b"\r\n" for line in lines)
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    try:
        with os.fdopen(fd, "wb") as out:
            out.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise
    return len(data)


def read_cp1250_lines(path):
    with open(path, "rb") as f:
        text = f.read().decode(ENCODING, errors="replace")
    return text.replace("\r\n", "\n").split("\n")


def read_table(path, fits, form):
    """The rows of a UTF-8 tab-separated list of ours ("#" a comment, empty
    lines ignored), each as its cells. Raises ValueError naming the line of
    a row that `fits` refuses, and the `form` a row should take."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if not fits(cells):
                raise ValueError(f"{path}:{number}: not {form}")
            rows.append(cells)
    return rows
