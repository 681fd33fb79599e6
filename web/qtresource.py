#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Takes named files out of a Qt resource compiled into a WebAssembly object (rcc's qrc_NAME.cpp.o, from a static
# Qt's library), so that a web page can carry the few it shows of a resource whose whole it does not link.
# Usage: qtresource.py OBJECT OUTDIR PATH...   (PATH as in the resource, without the leading ":/")
import os
import sys
import zlib


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def segments(module):
    """The object's data segments by name: rcc's three arrays are qt_resource_struct, _name and _data."""
    if module[:4] != b'\0asm':
        sys.exit('not a WebAssembly object')
    at, data, names = 8, None, []
    while at < len(module):
        kind = module[at]
        size, at = leb(module, at + 1)
        body = module[at:at + size]
        if kind == 11:  # data: each segment active, at an i32.const offset
            count, p = leb(body, 0)
            data = []
            for _ in range(count):
                flags, p = leb(body, p)
                if flags != 0:
                    sys.exit('unexpected data segment flags %d' % flags)
                while body[p] != 0x0B:  # the offset's expression
                    p += 1
                length, p = leb(body, p + 1)
                data.append(body[p:p + length])
                p += length
        elif kind == 0:  # custom: the linking section names the segments
            name_length, p = leb(body, 0)
            if body[p:p + name_length] == b'linking':
                p += name_length
                _version, p = leb(body, p)
                while p < len(body):
                    sub, p = body[p], p + 1
                    sub_size, p = leb(body, p)
                    if sub == 5:  # WASM_SEGMENT_INFO
                        count, q = leb(body, p)
                        for _ in range(count):
                            n, q = leb(body, q)
                            names.append(body[q:q + n].decode())
                            q += n
                            _align, q = leb(body, q)
                            _flags, q = leb(body, q)
                    p += sub_size
        at += size
    return {name.rsplit('.', 1)[-1]: segment for name, segment in zip(names, data)}


def files(tree, names, blobs):
    """Every file of the resource: its path and its bytes, uncompressed."""
    entry = 22  # rcc's format 2 and 3: name, flags, two words, the time of change

    def name(offset):
        length = int.from_bytes(names[offset:offset + 2], 'big')
        return names[offset + 6:offset + 6 + 2 * length].decode('utf-16-be')

    def walk(index, path):
        at = index * entry
        offset = int.from_bytes(tree[at:at + 4], 'big')
        flags = int.from_bytes(tree[at + 4:at + 6], 'big')
        here = path + [name(offset)] if index else path
        if flags & 2:  # a folder
            count = int.from_bytes(tree[at + 6:at + 10], 'big')
            first = int.from_bytes(tree[at + 10:at + 14], 'big')
            for child in range(first, first + count):
                yield from walk(child, here)
            return
        data = int.from_bytes(tree[at + 10:at + 14], 'big')
        size = int.from_bytes(blobs[data:data + 4], 'big')
        blob = blobs[data + 4:data + 4 + size]
        if flags & 4:
            sys.exit('/'.join(here) + ': compressed with zstd')
        yield '/'.join(here), zlib.decompress(blob[4:]) if flags & 1 else blob

    return dict(walk(0, []))


def main():
    module, out, wanted = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(module, 'rb') as f:
        parts = segments(f.read())
    found = files(parts['_ZL18qt_resource_struct'], parts['_ZL16qt_resource_name'],
                  parts['_ZL16qt_resource_data'])
    for path in wanted:
        if path not in found:
            sys.exit('%s: no %s in it' % (module, path))
        target = os.path.join(out, os.path.basename(path))
        os.makedirs(out, exist_ok=True)
        with open(target, 'wb') as f:
            f.write(found[path])


if __name__ == '__main__':
    main()
