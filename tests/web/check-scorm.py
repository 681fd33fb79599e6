#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks a SCORM 1.2 package as a learning system reads it: a well-formed imsmanifest.xml at the root with the
ADL SCORM 1.2 metadata, one organization whose one item names the one SCO resource, the SCO's launch page and
every file the manifest lists present, every packaged file listed, and a launch page that loads nothing from
outside the package. Usage: check-scorm.py ZIP; prints each failure and ends with status 1 on any."""
import re
import sys
import xml.etree.ElementTree as ET
import zipfile
from urllib.parse import urlsplit

CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"


def check(package):
    failures = []
    fail = failures.append
    names = set(package.namelist())
    if "imsmanifest.xml" not in names:
        return ["no imsmanifest.xml at the package's root"]
    try:
        root = ET.fromstring(package.read("imsmanifest.xml"))
    except ET.ParseError as e:
        return [f"imsmanifest.xml is not well-formed: {e}"]
    if root.tag != CP + "manifest":
        fail(f"the root element is {root.tag}, not the IMS content package's manifest")
    if not root.get("identifier"):
        fail("the manifest has no identifier")
    ids = [e.get("identifier") for e in root.iter() if e.get("identifier") is not None]
    if len(ids) != len(set(ids)):
        fail(f"identifiers repeat: {ids}")
    schema = root.findtext(f"{CP}metadata/{CP}schema")
    version = root.findtext(f"{CP}metadata/{CP}schemaversion")
    if (schema, version) != ("ADL SCORM", "1.2"):
        fail(f"the metadata says schema {schema!r} version {version!r}, not 'ADL SCORM' 1.2")

    organizations = root.find(CP + "organizations")
    orgs = organizations.findall(CP + "organization") if organizations is not None else []
    if len(orgs) != 1:
        fail(f"{len(orgs)} organizations, not one")
    elif organizations.get("default") != orgs[0].get("identifier"):
        fail("the default organization is not the one there is")
    items = [i for o in orgs for i in o.iter(CP + "item")]
    if len(items) != 1:
        fail(f"{len(items)} items, not one")
    for o in orgs:
        if not o.findtext(CP + "title"):
            fail("the organization has no title")

    resources = root.findall(f"{CP}resources/{CP}resource")
    scos = [r for r in resources if (r.get(ADLCP + "scormtype") or "").lower() == "sco"]
    if len(scos) != 1:
        fail(f"{len(scos)} SCO resources, not one")
        return failures
    sco = scos[0]
    if items and items[0].get("identifierref") != sco.get("identifier"):
        fail(f"the item names {items[0].get('identifierref')!r}, not the SCO {sco.get('identifier')!r}")
    if sco.get("type") != "webcontent":
        fail(f"the SCO's type is {sco.get('type')!r}, not webcontent")
    launch = sco.get("href") or ""
    listed = [f.get("href") for r in resources for f in r.findall(CP + "file")]
    for href in listed:
        parts = urlsplit(href)
        if parts.scheme or parts.netloc or href.startswith("/") or ".." in href.split("/"):
            fail(f"a listed file lies outside the package: {href}")
        elif href not in names:
            fail(f"a listed file is missing from the package: {href}")
    if launch not in listed:
        fail(f"the launch page {launch!r} is not among the SCO's files")
    for name in sorted(names - set(listed) - {"imsmanifest.xml"}):
        if not name.endswith("/"):
            fail(f"a packaged file is not listed: {name}")

    if launch in names:
        page = package.read(launch).decode("utf-8", "replace")
        for ref in re.findall(r'\b(?:src|href)="([^"]*)"', page):
            parts = urlsplit(ref)
            if parts.scheme == "data":
                continue
            if parts.scheme or parts.netloc:
                fail(f"the launch page loads from outside the package: {ref}")
            elif parts.path and parts.path not in listed:
                fail(f"the launch page loads a file the package does not list: {ref}")
    return failures


def main():
    with zipfile.ZipFile(sys.argv[1]) as package:
        failures = check(package)
    for failure in failures:
        print("  FAIL " + failure)
    print(("FAIL" if failures else "PASS") + " the package's manifest: " + sys.argv[1])
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
