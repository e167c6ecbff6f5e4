"""Writes the programs' small text files: code page 1250, every line ended by
CR LF, the file replaced whole."""
import os
import tempfile


def write_lines(path, lines):
    data = b"".join(line.encode("cp1250") + b"\r\n" for line in lines)
    folder = os.path.dirname(path) or "."
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)


def switch(on):
    """A 0/1 switch as the programs print a number into a text file."""
    return number(1 if on else 0)


def number(value):
    """A whole number as the programs print it into a text file: a blank for
    its sign and one after it."""
    return " %d " % value if value >= 0 else "%d " % value
