"""A real Prometheus scrapes ortan-server's metrics listener: the target is up and a check made
before is in its store. Skipped (exit status 77) where Prometheus is not installed."""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

from metrics_serving import ServingMetrics
from service_process import fresh_register

PROMETHEUS = shutil.which("prometheus")
# For Prometheus to start, scrape the target and store what it read.
SCRAPED_SECONDS = 60


def free_port():
    """A loopback port nobody listens on at this moment."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class PrometheusScrapeTest(unittest.TestCase):
    def setUp(self):
        self.folder = fresh_register()
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.store = tempfile.mkdtemp(prefix="ortan-prometheus-")
        self.addCleanup(shutil.rmtree, self.store, True)

    def query(self, port, expression):
        """The vector Prometheus gives for `expression`, None while it does not answer."""
        address = f"http://127.0.0.1:{port}/api/v1/query?" + \
            urllib.parse.urlencode({"query": expression})
        try:
            with urllib.request.urlopen(address, timeout=5) as response:
                return json.loads(response.read())["data"]["result"]
        except (urllib.error.URLError, ConnectionError):
            return None

    def until(self, condition, prometheus):
        """Polls `condition` until it holds, failing with Prometheus' output past the limit."""
        deadline = time.monotonic() + SCRAPED_SECONDS
        while not condition():
            if time.monotonic() > deadline or prometheus.poll() is not None:
                prometheus.kill()
                self.fail("Prometheus never scraped the service:\n" + prometheus.communicate()[0])
            time.sleep(0.1)

    def test_prometheus_scrapes_the_checks_of_the_service(self):
        # Its private state within its folder, which the test removes.
        with ServingMetrics(self.folder, "--lab-network", "127.0.0.0/8", "--state",
                            os.path.join(self.folder, "private")) as s:
            status, body = s.check_in_and_check()
            self.assertEqual((status, body.get("outcome")), (200, "checked"), body)
            configuration = os.path.join(self.store, "prometheus.yml")
            with open(configuration, "w", encoding="utf-8") as file:
                file.write("scrape_configs:\n"
                           "  - job_name: ortan\n"
                           "    scrape_interval: 1s\n"
                           "    static_configs:\n"
                           f"      - targets: ['127.0.0.1:{s.metrics_port}']\n")
            port = free_port()
            prometheus = subprocess.Popen(
                [PROMETHEUS, f"--config.file={configuration}",
                 f"--storage.tsdb.path={os.path.join(self.store, 'data')}",
                 f"--web.listen-address=127.0.0.1:{port}"],
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            try:
                def up():
                    result = self.query(port, 'up{job="ortan"}')
                    return bool(result) and result[0]["value"][1] == "1"
                self.until(up, prometheus)
                checked = self.query(
                    port, 'ortan_checks_total{job="ortan",course="/",outcome="checked"}')
                self.assertEqual([r["value"][1] for r in checked], ["1"], checked)
            finally:
                prometheus.terminate()
                prometheus.communicate(timeout=SCRAPED_SECONDS)


if __name__ == "__main__":
    if PROMETHEUS is None:
        print("prometheus is not installed: skipped")
        sys.exit(77)
    unittest.main()
