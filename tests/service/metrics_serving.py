"""ortan-server with its metrics' listener, for the metrics' tests."""
import http.client
import json
import os
import re
import subprocess

from service_process import await_line, stop_process

ANSWERS = ["1", "", "", "", "", ""]


class ServingMetrics:
    """The server with `arguments` and a metrics' listener on a free loopback port while the block
    runs; the ports of both."""

    def __init__(self, *arguments):
        self.process = subprocess.Popen(
            [os.environ["ORTAN_SERVER"], "--listen", "127.0.0.1:0", "--metrics-listen",
             "127.0.0.1:0", *arguments], stderr=subprocess.PIPE, text=True)

    def __enter__(self):
        self.output, match = await_line(self.process, r"serving .* at http://127\.0\.0\.1:(\d+)/")
        metrics = None if match is None else \
            re.search(r"metrics at http://127\.0\.0\.1:(\d+)/metrics", self.output.text())
        if match is None or metrics is None:
            stop_process(self.process, self.output)
            raise RuntimeError(self.output.text())
        self.port = int(match.group(1))
        self.metrics_port = int(metrics.group(1))
        return self

    def __exit__(self, *failure):
        stop_process(self.process, self.output)

    def ask(self, port, method, path, body=None):
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        try:
            headers = {"Content-Type": "application/json"} if body is not None else {}
            connection.request(method, path, None if body is None else json.dumps(body), headers)
            response = connection.getresponse()
            return response.status, response.getheader("Content-Type"), response.read().decode()
        finally:
            connection.close()

    def post(self, path, body):
        status, _, text = self.ask(self.port, "POST", path, body)
        return status, json.loads(text)

    def scrape(self):
        status, content_type, text = self.ask(self.metrics_port, "GET", "/metrics")
        if status != 200:
            raise RuntimeError(f"/metrics answered {status}: {text}")
        return content_type, text

    def check_in_and_check(self, prefix=""):
        """A check-in of 1/1 at topic 4 and a check of it, at the course at `prefix`."""
        status, body = self.post(prefix + "/api/v2/check-in", {"group": 1, "number": 1, "topic": 4})
        if status != 200:
            raise RuntimeError(f"the check-in answered {status}: {body}")
        return self.post(prefix + "/api/v2/check", {"token": body["token"], "answers": ANSWERS})
