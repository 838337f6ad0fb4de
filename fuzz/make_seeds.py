#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: pages that name pictures where opening looks for them,
and the hostile page documents that once took hours, gigabytes of memory or of disk to open, kept as
regression seeds. Each seed stays under the targets' 1 MB input size.

    fuzz/make_seeds.py            # writes into fuzz/corpus/
"""
import io
import pathlib
import random
import struct
import zipfile
import zlib

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def png(width, height, rgb=(200, 40, 90), rows=None):
    """A PNG of one colour; `rows` limits the image data written (a header that promises more)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    row = b"\0" + bytes(rgb) * width
    count = height if rows is None else rows
    packer = zlib.compressobj(9)
    data = b"".join(packer.compress(row) for _ in range(count)) + packer.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def noise_png(width, height):
    """A PNG of noise, stored without compression: its file is as large as its pixels."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    pixels = random.Random(82)
    rows = b"".join(b"\0" + pixels.randbytes(3 * width) for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 0))
            + chunk(b"IEND", b""))


def page(rules, body=()):
    head = [
        "<!DOCTYPE html>", "<html><head>", "<title>Seed page</title>",
        '<meta name="keywords" content="apples, pears">',
        "<!--Base Template Header Code:0-->", "", "<!--Custom Header Code:0-->", "",
        "<style type=text/css>", ".tab {text-indent:40px;}", "body{background-color:#FFFFFF;}",
    ]
    tail = ["</style></head>", "", "<body bgcolor=#FFFFFF leftmargin=0 topmargin=0>", "<div id=content>",
            *body, "</div></body></html>", "<!--PUBLISHEXTSTART==htm==PUBLISHEXTEND-->"]
    return "\n".join(head + list(rules) + tail).encode()


def image_rule(number, name, kind="png", extra=""):
    return (f".image{number}{{position:absolute;left:5px;top:{10 * number % 900}px;z-index:{number + 2};"
            f"imagename:{name};imagetype:{kind};width:40px;height:30px;{extra}}}")


BACKGROUND = "body{background-image:url('home/background.PNG');}"
TEXT_RULE = ".text0{position:absolute;left:10px;top:20px;z-index:2;width:100px;height:30px;}"


def archive_of(files):
    """An archive of the given files, by name."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        # A fixed time keeps the seeds the same from one writing to the next.
        for name, data in files.items():
            archive.writestr(zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0)), data,
                             zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def package(text, files, folder=""):
    """A page document: the page file at the archive's root, its pictures beside it (the flat layout of
    the page designers) or in `folder` (the nested layout of the responsive designers)."""
    return archive_of({"home.html": text, **{folder + name: data for name, data in files.items()}})


def page_text_seeds():
    """Pages read beside a page folder holding image1.png, image1o.PNG, image2@2x.png, image3.JPG,
    image3o.JPG, image4.GIF, image1_mask.png, background.PNG and backgroundo.JPG, and the header
    image5o.PNG (30000 x 30000)."""
    return {
        "pictures.html": page([TEXT_RULE, image_rule(1, "image1", extra="imageMaskFlag:1;"),
                               image_rule(2, "image2"), image_rule(3, "image3", "JPG"),
                               image_rule(4, "image4", "GIF"), BACKGROUND],
                              ["<div class=text0>box</div>",
                               "<div class=image1 ><img src=home/image1.png></div>"]),
        "shared-picture.html": page([image_rule(i, "image1") for i in range(1, 40)]),
        "background-lines.html": page([BACKGROUND] * 2000),
        # Past the limit of one picture, refused by its header.
        "picture-limit.html": page([image_rule(1, "image1"), image_rule(5, "image5")]),
    }


def pictures_page():
    """A page naming an image's original, mask and double-size copy and the background picture, and
    those files (a small picture each)."""
    text = page([TEXT_RULE, image_rule(1, "image1", extra="imageMaskFlag:1;"), image_rule(2, "image2"), BACKGROUND],
                ["<div class=text0>box</div>"])
    small = png(12, 9)
    files = {name: small for name in ("image1o.PNG", "image1_mask.png", "image2@2x.png", "image2.png",
                                      "background.PNG")}
    return text, files


def package_seeds():
    small = png(12, 9)
    text, files = pictures_page()
    return {
        "pictures.velk": package(text, {**files, "home.png": small}),
        # Once decoded per line: ten thousand lines took most of an hour.
        "regression-background-lines.velk": package(page([BACKGROUND] * 10000), {"background.PNG": png(1500, 1500)}),
        # Once decoded per rule and copied per rule: a hundred rules of a 2000 x 2000 picture took 1.6 GB.
        "regression-shared-picture.velk": package(page([image_rule(i, "image7") for i in range(1, 101)]),
                                                  {"image7.png": png(2000, 2000)}),
        # Copied once per rule that shared its name: a thousand rules of a 0.8 MB picture wrote 0.8 GB.
        "regression-shared-files.velk": package(page([image_rule(i, "image7") for i in range(1, 1001)]),
                                                {"image7.png": noise_png(500, 500)}),
        # Two hundred thousand rules took gigabytes; now past the limit of objects.
        "regression-many-rules.velk": package(page([image_rule(1, "image1")] * 200000),
                                              {"image1.png": small}),
        # A 30000 x 30000 picture: refused by its header before anything is decoded.
        "regression-huge-picture.velk": package(page([image_rule(1, "image5"), BACKGROUND]),
                                                {"image5o.PNG": png(30000, 30000, rows=1),
                                                 "background.PNG": png(30000, 30000, rows=1)}),
    }


def responsive_package_seeds():
    text, files = pictures_page()
    return {
        "pictures.kyv": package(text, files, "home/"),
        "regression-shared-picture.kyv": package(page([image_rule(i, "image7") for i in range(1, 101)]),
                                                 {"image7.png": png(2000, 2000)}, "home/"),
        "regression-huge-picture.kyv": package(page([image_rule(1, "image5")]),
                                               {"image5o.PNG": png(30000, 30000, rows=1)}, "home/"),
        # Without its page file it once stayed unpacked among the received pages.
        "regression-no-page-file.kyv": archive_of({"notes.txt": b"hello", "home/image1.png": png(4, 4)}),
    }


def main():
    for target, seeds in (("PageTextFuzz", page_text_seeds()), ("PackageFuzz", package_seeds()),
                          ("ResponsivePackageFuzz", responsive_package_seeds())):
        folder = CORPUS / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            assert len(data) <= 1 << 20, f"{name} is {len(data)} bytes"
            (folder / name).write_bytes(data)
            print(f"{target}/{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
