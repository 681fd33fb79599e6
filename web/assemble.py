#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the page from the built module: the folder for a web host, and one page with everything inside.

Usage: assemble.py BUILD SITE SINGLE
  BUILD   the build folder holding polyobmen.js and polyobmen.wasm (emscripten's output)
  SITE    the page folder to make: index.html, page.css, page.js, polyobmen.js, polyobmen.wasm
  SINGLE  the one file to make: the same page with its style, scripts and the gzipped module inside it

Both pages carry a content security policy without 'unsafe-eval': the folder's allows its own files only, the
single file's the hashes of its own inline script and style; both allow the style sheet that Qt's web platform
puts into the page, by its hash, read from the module.
"""
import base64
import gzip
import hashlib
import pathlib
import shutil
import sys

here = pathlib.Path(__file__).resolve().parent
top = here.parent


def csp(script_src, style_src):
    return "; ".join([
        "default-src 'none'",
        f"script-src {script_src} 'wasm-unsafe-eval'",
        f"style-src {style_src}",
        "img-src 'self' data: blob:",
        "connect-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
    ])


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def qt_styles(wasm):
    """The hashes of the style sheets that Qt's web platform sets as the text of a <style> of its own, which a
    policy without 'unsafe-inline' allows only by their hash: each is a C string in the module's data."""
    hashes, at = [], 0
    while (at := wasm.find(b".qt-screen {", at)) >= 0:
        start, end = wasm.rfind(b"\0", 0, at) + 1, wasm.find(b"\0", at)
        hashes.append("'sha256-" + base64.b64encode(hashlib.sha256(wasm[start:end]).digest()).decode() + "'")
        at = end
    if not hashes:
        sys.exit("assemble.py: no style sheet of Qt's web platform in the module")
    return " ".join(hashes)


def inline_script(text):
    # An inline script ends at the first "</script" whatever the quotes round it, so none may stay in it.
    return text.replace("</script", "<\\/script")


def main():
    build, site, single = map(pathlib.Path, sys.argv[1:4])
    template = (here / "index.html").read_text()
    css = (here / "page.css").read_text()
    page = (here / "page.js").read_text()
    glue = (build / "polyobmen.js").read_text()
    wasm = (build / "polyobmen.wasm").read_bytes()
    icon = top / "src/window/images/mainicon-32.png"

    site.mkdir(parents=True, exist_ok=True)
    shutil.copy(here / "page.css", site / "page.css")
    shutil.copy(here / "page.js", site / "page.js")
    shutil.copy(build / "polyobmen.js", site / "polyobmen.js")
    shutil.copy(build / "polyobmen.wasm", site / "polyobmen.wasm")
    shutil.copy(icon, site / "icon.png")
    qt_style = qt_styles(wasm)
    html = (template.replace("@CSP@", csp("'self'", "'self' " + qt_style))
            .replace("@ICON@", "icon.png")
            .replace("@STYLE@", '<link rel="stylesheet" href="page.css">')
            .replace("@SCRIPTS@", '<script src="polyobmen.js"></script>\n'
                     f'<script id="page-script" src="page.js" data-wasm-size="{len(wasm)}"></script>'))
    (site / "index.html").write_text(html)

    glue, page = inline_script(glue), inline_script(page)
    packed = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode()
    # The module is a data block, which the browser neither runs nor checks against the policy.
    scripts = (f'<script type="application/octet-stream" id="polyobmen-wasm">{packed}</script>\n'
               f"<script>{glue}</script>\n<script id=\"page-script\">{page}</script>")
    html = (template.replace("@CSP@", csp(digest(glue) + " " + digest(page), digest(css) + " " + qt_style))
            .replace("@ICON@", "data:image/png;base64," + base64.b64encode(icon.read_bytes()).decode())
            .replace("@STYLE@", f"<style>{css}</style>")
            .replace("@SCRIPTS@", scripts))
    single.write_text(html)


if __name__ == "__main__":
    main()
