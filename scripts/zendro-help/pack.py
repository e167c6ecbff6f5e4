#!/usr/bin/env python3
"""Packs a collection's help pages into MHTML.

    pack.py <source folder> <output folder> [<collection>]

The collection ("Zendro", the default, or "Forgolin") names the pages'
sender and their part boundaries.

Every <name>.html of the source folder becomes <name>.mht: one
multipart/related message whose first part is the page and whose further
parts are the pictures it shows. The page's stylesheet is written into it,
its pictures are referred to by Content-ID, and a link to another page of
the folder (<other>.html) becomes a link to <other>.mht. The page part has no
Content-Location, so a browser resolves such a link beside the file it
opened. A page that links or shows something missing stops the build.

The output is the same bytes for the same sources: fixed boundary, no dates.
"""
import base64
import email.header
import html.parser
import os
import quopri
import re
import sys

STYLESHEET = "sugo.css"
# Pages that open under a second name as well: the category chooser's
# settings dialog asks for "katva.mht" while its game asks for "katval.mht".
ALSO_AS = {"katval": ["katva"]}
IMAGE_TYPES = {".png": "image/png", ".jpg": "image/jpeg", ".jpeg": "image/jpeg", ".gif": "image/gif"}


class Refs(html.parser.HTMLParser):
    """Collects a page's title, picture sources and link targets."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.title, self.images, self.links, self._in_title = "", [], [], False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "img" and a.get("src"):
            self.images.append(a["src"])
        elif tag == "a" and a.get("href"):
            self.links.append(a["href"])
        self._in_title = tag == "title"

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False

    def handle_data(self, data):
        if self._in_title:
            self.title += data


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def pack(source, name, pages, css, collection):
    boundary = "----=_%s_sugo" % collection.lower()
    with open(os.path.join(source, name + ".html"), encoding="utf-8") as f:
        page = f.read()
    refs = Refs()
    refs.feed(page)
    if not refs.title.strip():
        raise SystemExit(f"{name}.html: no title")

    link = f'<link rel="stylesheet" href="{STYLESHEET}">'
    if link not in page:
        raise SystemExit(f"{name}.html: does not use {STYLESHEET}")
    page = page.replace(link, "<style>\n" + css + "</style>")

    parts = []
    for src in dict.fromkeys(refs.images):
        path = os.path.normpath(os.path.join(source, src))
        kind = IMAGE_TYPES.get(os.path.splitext(path)[1].lower())
        if kind is None or not os.path.isfile(path):
            raise SystemExit(f"{name}.html: no picture {src}")
        cid = re.sub(r"[^A-Za-z0-9._-]", "_", os.path.basename(path)) + "@%s.sugo" % collection.lower()
        with open(path, "rb") as f:
            parts.append((kind, cid, f.read()))
        page = page.replace(f'src="{src}"', f'src="cid:{cid}"')

    for href in dict.fromkeys(refs.links):
        target = href.split("#")[0]
        if re.match(r"^[a-z]+:", href) or not target:
            continue
        if not target.endswith(".html") or target[:-5] not in pages:
            raise SystemExit(f"{name}.html: link to a page that does not exist: {href}")
        page = page.replace(f'href="{href}"', f'href="{target[:-5]}.mht{href[len(target):]}"')

    subject = email.header.Header(refs.title.strip(), "utf-8").encode(maxlinelen=76)
    out = [
        "From: <Lomirka %s>" % collection,
        "Subject: " + subject,
        "MIME-Version: 1.0",
        "Content-Type: multipart/related;",
        '\ttype="text/html";',
        f'\tboundary="{boundary}"',
        "",
        "--" + boundary,
        'Content-Type: text/html; charset="utf-8"',
        "Content-Transfer-Encoding: quoted-printable",
        "",
        # Quoted-printable keeps the page readable in the committed file.
        quopri.encodestring(page.encode("utf-8")).decode("ascii"),
    ]
    for kind, cid, data in parts:
        out += ["--" + boundary, "Content-Type: " + kind, "Content-Transfer-Encoding: base64",
                f"Content-ID: <{cid}>", "", base64.encodebytes(data).decode("ascii")]
    out += ["--" + boundary + "--", ""]
    return crlf("\n".join(out)).encode("ascii")


def main():
    source, output = sys.argv[1], sys.argv[2]
    collection = sys.argv[3] if len(sys.argv) > 3 else "Zendro"
    with open(os.path.join(source, STYLESHEET), encoding="utf-8") as f:
        css = f.read()
    pages = sorted(f[:-5] for f in os.listdir(source) if f.endswith(".html"))
    os.makedirs(output, exist_ok=True)
    for name in pages:
        packed = pack(source, name, pages, css, collection)
        for out_name in [name] + ALSO_AS.get(name, []):
            with open(os.path.join(output, out_name + ".mht"), "wb") as f:
                f.write(packed)


if __name__ == "__main__":
    main()
