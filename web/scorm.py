#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the lesson a SCORM 1.2 package for a school's learning system, from the page folder.

Usage: scorm.py SITE ZIP VERSION [--variant=N] [--threshold=P] [--epoch=SECONDS]
  SITE         the page folder that assemble.py made
  ZIP          the package to write: imsmanifest.xml at its root, one SCO (the page, with web/scorm.js, which
               talks to the system) and every file it loads, each listed in the manifest
  VERSION      the program's version, in the manifest's identifier
  --variant    a variant fixed for every pupil (the system passes it as cmi.launch_data "variant=N"); without
               it each pupil's variant comes from the system's id for the pupil
  --threshold  the share of first answers right that passes, in per cent (the manifest's mastery score, which
               the system passes as cmi.student_data.mastery_score); without it two thirds
  --epoch      the time stamp of every entry, for a package that is the same byte for byte from the same files

The pre-compressed .br and .gz beside the files stay out: a learning system serves the package's files itself.
"""
import argparse
import pathlib
import re
import sys
import time
import zipfile
from xml.sax.saxutils import escape, quoteattr

here = pathlib.Path(__file__).resolve().parent
Title = "Полуобмен — обработка массивов"
Launch = "index.html"


def packaged(site):
    """The files of the page folder that go into the package, as paths inside it."""
    files = []
    for path in sorted(site.rglob("*")):
        if path.is_file() and path.suffix not in (".br", ".gz"):
            files.append(path.relative_to(site).as_posix())
    return files


def launch_page(html):
    """The page with the learning system's script, which must run before the page's own script starts the
    program (it gives the program its variant)."""
    hooked, count = re.subn(r'(<script src="polyobmen\.js"></script>)', r'<script src="scorm.js"></script>\n\1', html)
    if count != 1:
        sys.exit("scorm.py: the page has no single <script src=\"polyobmen.js\"> to put scorm.js before")
    return hooked


def manifest(version, files, variant=None, threshold=None):
    item_data = ""
    if variant is not None:
        item_data += f"\n        <adlcp:datafromlms>variant={variant}</adlcp:datafromlms>"
    if threshold is not None:
        item_data += f"\n        <adlcp:masteryscore>{threshold}</adlcp:masteryscore>"
    listed = "".join(f"\n      <file href={quoteattr(f)}/>" for f in files)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="polyobmen-{escape(version)}" version="{escape(version)}"
    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="polyobmen">
    <organization identifier="polyobmen">
      <title>{escape(Title)}</title>
      <item identifier="lesson" identifierref="lesson-sco" isvisible="true">
        <title>{escape(Title)}</title>{item_data}
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="lesson-sco" type="webcontent" adlcp:scormtype="sco" href="{Launch}">{listed}
    </resource>
  </resources>
</manifest>
"""


def main():
    parser = argparse.ArgumentParser(description="Makes the lesson a SCORM 1.2 package.")
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("zip", type=pathlib.Path)
    parser.add_argument("version")
    parser.add_argument("--variant", type=int, choices=range(100), metavar="0..99")
    parser.add_argument("--threshold", type=int, choices=range(101), metavar="0..100")
    parser.add_argument("--epoch", type=int, default=int(time.time()))
    args = parser.parse_args()

    contents = {}
    for name in packaged(args.site):
        contents[name] = (args.site / name).read_bytes()
    contents[Launch] = launch_page(contents[Launch].decode()).encode()
    contents["scorm.js"] = (here / "scorm.js").read_bytes()
    files = sorted(contents)
    contents["imsmanifest.xml"] = manifest(args.version, files, args.variant, args.threshold).encode()

    stamp = time.gmtime(max(args.epoch, 315532800))[:6]  # a zip's dates begin in 1980
    args.zip.unlink(missing_ok=True)
    with zipfile.ZipFile(args.zip, "w") as package:
        for name in ["imsmanifest.xml"] + files:
            entry = zipfile.ZipInfo(name, stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            package.writestr(entry, contents[name], compresslevel=9)


if __name__ == "__main__":
    main()
