"""The student's page as page_dump wrote it, served as the service serves it (its content security
policy and headers), beside a stand-in for the service's API whose answers the test sets."""
import contextlib
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading

HEADERS = {
    "Content-Security-Policy": "default-src 'self'; frame-ancestors 'none'; base-uri 'none'; "
                               "form-action 'self'",
    "X-Content-Type-Options": "nosniff",
    "Referrer-Policy": "same-origin",
    "X-Frame-Options": "DENY",
    "Cache-Control": "no-store",
}

CONTENT_TYPES = {
    "index.html": "text/html; charset=utf-8",
    "student.css": "text/css; charset=utf-8",
    "student.js": "text/javascript; charset=utf-8",
    "favicon.ico": "image/vnd.microsoft.icon",
}

CONFIRM = {"title": "Information", "text": "Исходные данные введены верно?"}


class StandIn:
    """What the service would answer: set by the test before each request, each request kept."""

    def __init__(self):
        self.requests = []
        self.answers = {}

    def answer(self, path, body):
        self.requests.append((path, body))
        return self.answers[path]


def serve(folder, stand_in):
    """Serves the page's files in `folder` and the stand-in on a free loopback port; the caller
    shuts the server down."""
    class Handler(http.server.BaseHTTPRequestHandler):
        def send(self, status, content_type, body):
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            for name, value in HEADERS.items():
                self.send_header(name, value)
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            name = "index.html" if self.path == "/" else self.path.lstrip("/")
            if name not in CONTENT_TYPES:
                self.send(404, "text/plain", b"not found")
                return
            with open(os.path.join(folder, name), "rb") as asset:
                self.send(200, CONTENT_TYPES[name], asset.read())

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = json.loads(self.rfile.read(length))
            assert self.headers.get("Content-Type") == "application/json"
            status, answer = stand_in.answer(self.path, body)
            self.send(status, "application/json", json.dumps(answer).encode())

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


@contextlib.contextmanager
def served_page(page_dump):
    """The page as `page_dump` writes it into a folder of its own, served with a stand-in on a
    free loopback port: gives the folder, the page's address and the stand-in, and ends the server
    and removes the folder with the block."""
    folder = tempfile.mkdtemp(prefix="ortan-page-")
    try:
        subprocess.run([page_dump, folder], check=True, timeout=60)
        stand_in = StandIn()
        server = serve(folder, stand_in)
        try:
            yield folder, f"http://127.0.0.1:{server.server_address[1]}/", stand_in
        finally:
            server.shutdown()
            server.server_close()
    finally:
        shutil.rmtree(folder)
