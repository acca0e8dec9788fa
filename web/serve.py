#!/usr/bin/env python3
"""Serves the built site on localhost for ./play.sh --web: compressed where
it helps (gzip, made once per file and kept while the file is unchanged),
with the types browsers require (the program as application/wasm, the
manifest) and caching that never mixes two builds: every answer is
revalidated (ETag), so an unchanged file costs a 304 and a rebuilt one is
fetched at once.

  serve.py SITE_DIR [PORT]
"""
import gzip
import hashlib
import http.server
import io
import os
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.woff': 'font/woff',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
}
# PNG and WOFF are compressed already.
COMPRESSED = {'.html', '.js', '.wasm', '.webmanifest', '.json', '.svg'}


class Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)
    zipped = {}  # path -> (mtime, size, gzip bytes, etag)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            self.send_error(404, 'not found')
            return None
        stat = os.stat(path)
        ext = os.path.splitext(path)[1]
        gz = ext in COMPRESSED and 'gzip' in self.headers.get('Accept-Encoding', '')
        key = (path, stat.st_mtime_ns, stat.st_size)
        cached = self.zipped.get(path)
        if not cached or cached[0] != key:
            data = open(path, 'rb').read()
            etag = '"' + hashlib.sha256(data).hexdigest()[:20] + '"'
            cached = (key, data, gzip.compress(data, 9) if ext in COMPRESSED else None, etag)
            self.zipped[path] = cached
        _, data, zipped, etag = cached
        body = zipped if gz else data
        tag = etag[:-1] + ('-gz"' if gz else '"')
        if self.headers.get('If-None-Match') == tag:
            self.send_response(304)
            self.send_header('ETag', tag)
            self.send_header('Cache-Control', 'no-cache')
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(ext, 'application/octet-stream'))
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('ETag', tag)
        self.send_header('Vary', 'Accept-Encoding')
        if gz:
            self.send_header('Content-Encoding', 'gzip')
        self.end_headers()
        return io.BytesIO(body)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = os.path.abspath(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    handler = lambda *args, **kw: Site(*args, directory=site, **kw)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
