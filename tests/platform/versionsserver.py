#!/usr/bin/env python3
"""A version endpoint for the update-check tests, on 127.0.0.1 only.

Prints its port on the first line, then serves until its standard input closes (or two minutes
have passed, whichever comes first). Paths:
  /neu     a version file with a newer version (99.0.0.0)
  /gleich  a version file with version 1.0.0.1
  /fehler  a 404 error page that even names a version
  /langsam headers at once, the body never within the tests' limits (bounded to 20 s)
  /gross   a version file of 100 KiB (the key comes first)
"""
import http.server
import sys
import threading
import time

VERSION_NEU = b"[Rundora]\r\nVersion=99.0.0.0\r\n"
VERSION_GLEICH = b"[Rundora]\r\nVersion=1.0.0.1\r\n"


class Handler(http.server.BaseHTTPRequestHandler):
    def antworten(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/neu":
            self.antworten(200, VERSION_NEU)
        elif self.path == "/gleich":
            self.antworten(200, VERSION_GLEICH)
        elif self.path == "/fehler":
            self.antworten(404, b"<html>Not found</html>\r\n[Rundora]\r\nVersion=99.0.0.0\r\n")
        elif self.path == "/langsam":
            self.send_response(200)
            self.send_header("Content-Length", str(len(VERSION_NEU)))
            self.end_headers()
            self.wfile.flush()
            ende = time.monotonic() + 20
            while time.monotonic() < ende and not self.server.beenden.is_set():
                time.sleep(0.05)
        elif self.path == "/gross":
            self.antworten(200, VERSION_NEU + b";" * (100 * 1024))
        else:
            self.antworten(404, b"")

    def log_message(self, *args):
        pass


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.beenden = threading.Event()
    print(server.server_address[1], flush=True)

    def warten():
        sys.stdin.read()
        server.beenden.set()

    threading.Thread(target=warten, daemon=True).start()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    server.beenden.wait(120)
    server.beenden.set()
    server.shutdown()


if __name__ == "__main__":
    main()
