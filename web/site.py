#!/usr/bin/env python3
"""What the site's build needs beyond copying: the maskable icon's drawing,
and site.js, naming the build and every file of the site for the page's
loading bar and the service worker's cache.

  site.py maskable ICON.svg OUT.svg
  site.py list SITE_DIR
"""
import hashlib
import json
import os
import re
import sys


def maskable(icon_path, out_path):
    # An installed icon may be cut to any shape inside the middle 80 %: the
    # game's icon sits there on the page's background colour.
    svg = open(icon_path, encoding='utf-8').read()
    view_box = re.search(r'viewBox="([^"]+)"', svg).group(1)
    inner = svg[svg.index('>', svg.index('<svg')) + 1:svg.rindex('</svg>')]
    out = ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
           '<rect width="512" height="512" fill="#1d2c31"/>'
           f'<svg x="80" y="80" width="352" height="352" viewBox="{view_box}">{inner}</svg></svg>\n')
    write_if_changed(out_path, out)


def write_if_changed(path, text):
    try:
        if open(path, encoding='utf-8').read() == text:
            return
    except FileNotFoundError:
        pass
    with open(path + '.new', 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(path + '.new', path)


def listing(site):
    # The service worker and this list are not in the list (the worker keeps
    # the list besides); everything else is, and the build's version is
    # their contents.
    skip = {'site.js', 'sw.js'}
    files = []
    digest = hashlib.sha256()
    for folder, dirs, names in os.walk(site):
        dirs.sort()
        for name in sorted(names):
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, site).replace(os.sep, '/')
            if rel in skip or name.endswith(('.new', '.gz')):
                continue
            data = open(full, 'rb').read()
            digest.update(rel.encode() + b'\0' + hashlib.sha256(data).digest())
            files.append([rel, len(data)])
    files.sort()
    text = ('// Written by the build (web/site.py): this build of the site and its files.\n'
            'self.ZORB_SITE = ' + json.dumps({'version': digest.hexdigest()[:16], 'files': files},
                                           separators=(',', ':')) + ';\n')
    write_if_changed(os.path.join(site, 'site.js'), text)


if __name__ == '__main__':
    if len(sys.argv) == 4 and sys.argv[1] == 'maskable':
        maskable(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 3 and sys.argv[1] == 'list':
        listing(sys.argv[2])
    else:
        sys.exit(__doc__)
