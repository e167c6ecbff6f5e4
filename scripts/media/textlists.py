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
    return " 1 " if on else " 0 "
