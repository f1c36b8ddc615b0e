"""ortan-server's metrics over real sockets: served on their own listener in Prometheus' text
format (held to promtool's rules), counting each course's check-ins,
checks, delays, log-ins and latencies; a listener other than loopback only when confirmed."""
import http.client
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from metrics_serving import ServingMetrics
from service_process import START_SECONDS, await_line, fresh_register, stop_process


def sample(text, name, **labels):
    """The value of the series `name` with exactly `labels`, None when absent."""
    wanted = ",".join(f'{key}="{value}"' for key, value in sorted(labels.items()))
    for line in text.splitlines():
        match = re.fullmatch(r"([a-z_]+)(?:\{(.*)\})? (\S+)", line)
        if match and match.group(1) == name and \
                ",".join(sorted((match.group(2) or "").split(","))) == wanted:
            return float(match.group(3))
    return None


class MetricsTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="ortan-metrics-")
        self.addCleanup(shutil.rmtree, self.root, True)
        registered = fresh_register()
        self.addCleanup(shutil.rmtree, registered, True)
        self.main = os.path.join(self.root, "main")
        self.physics = os.path.join(self.root, "physics")
        shutil.copytree(registered, self.main)
        shutil.copytree(registered, self.physics)

    def serving(self):
        # The course at / lets this machine in without a code; physics asks every client for one.
        return ServingMetrics(self.main, "--lab-network", "127.0.0.0/8",
                              "--course", f"physics={self.physics}")

    def test_each_course_counts_its_own_check_ins_checks_and_log_ins(self):
        with self.serving() as s:
            status, body = s.check_in_and_check()
            self.assertEqual((status, body.get("outcome")), (200, "checked"), body)
            self.assertEqual(s.post("/api/v2/check", {"token": "none", "answers": ["1"] * 6})[0],
                             401)
            for code in ("", "AAAA-AAAA-AAAA"):
                s.post("/c/physics/api/v2/check-in",
                       {"group": 1, "number": 1, "topic": 4, "code": code})
            s.ask(s.port, "GET", "/c/physics/instructor")
            # A connection kept open after its answer is counted while it stays open.
            kept = http.client.HTTPConnection("127.0.0.1", s.port, timeout=30)
            self.addCleanup(kept.close)
            kept.request("GET", "/healthz")
            kept.getresponse().read()
            content_type, text = s.scrape()
            self.assertTrue(content_type.startswith("text/plain; version=0.0.4"), content_type)
            cases = [
                ("ortan_check_ins_total", {"course": "/", "outcome": "in"}, 1),
                ("ortan_checks_total", {"course": "/", "outcome": "checked"}, 1),
                ("ortan_checks_total", {"course": "/", "outcome": "token_expired"}, 1),
                ("ortan_check_ins_total", {"course": "physics", "outcome": "code_required"}, 1),
                ("ortan_check_ins_total", {"course": "physics", "outcome": "wrong_code"}, 1),
                ("ortan_check_ins_total", {"course": "physics", "outcome": "in"}, 0),
                ("ortan_checks_total", {"course": "physics", "outcome": "checked"}, 0),
                ("ortan_code_guessing_delays_total", {"course": "physics"}, 0),
                ("ortan_busy_records_total", {"course": "/"}, 0),
                ("ortan_instructor_logins_total", {"course": "/", "outcome": "accepted"}, 0),
                ("ortan_request_duration_seconds_count", {"course": "/", "kind": "api"}, 3),
                ("ortan_request_duration_seconds_count", {"course": "physics", "kind": "api"}, 2),
                ("ortan_request_duration_seconds_count",
                 {"course": "physics", "kind": "instructor"}, 1),
                ("ortan_request_duration_seconds_count", {"course": "/", "kind": "page"}, 0),
            ]
            for name, labels, value in cases:
                self.assertEqual(sample(text, name, **labels), value, (name, labels))
            self.assertGreaterEqual(sample(text, "ortan_open_connections"), 1)
            checked = subprocess.run(["promtool", "check", "metrics"], input=text, text=True,
                                     capture_output=True, timeout=START_SECONDS)
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_the_metrics_are_served_at_their_listener_alone(self):
        with self.serving() as s:
            self.assertEqual(s.ask(s.port, "GET", "/metrics")[0], 404)
            self.assertEqual(s.ask(s.metrics_port, "GET", "/")[0], 404)
            self.assertEqual(s.ask(s.metrics_port, "POST", "/metrics", {})[0], 405)
            self.assertEqual(s.ask(s.metrics_port, "GET", "/metrics?from=collector")[0], 200)

    def test_a_listener_other_than_loopback_needs_its_confirmation(self):
        def start(*arguments):
            process = subprocess.Popen([os.environ["ORTAN_SERVER"], self.main, "--listen",
                                        "127.0.0.1:0", *arguments],
                                       stderr=subprocess.PIPE, text=True)
            output, served = await_line(process, r"ortan-server: serving ", START_SECONDS)
            stop_process(process, output)
            return served is not None, process.returncode, output.text()

        served, status, said = start("--metrics-listen", "0.0.0.0:0")
        self.assertEqual((served, status), (False, 2), said)
        self.assertIn("is not a loopback address", said)
        served, _, said = start("--metrics-listen", "[::ffff:127.0.0.1]:0")
        self.assertTrue(served, said)
        served, _, said = start("--metrics-listen", "0.0.0.0:0", "--allow-public-metrics")
        self.assertTrue(served, said)
        self.assertIn("metrics at http://0.0.0.0:", said)
        served, status, said = start("--metrics-listen", "nowhere")
        self.assertEqual((served, status), (False, 2), said)
        # The configuration file's setting, as the command line's.
        configuration = os.path.join(self.root, "ortan-server.conf")
        with open(configuration, "w", encoding="utf-8") as file:
            file.write("metrics-listen = 0.0.0.0:0\n")
        served, status, said = start("--config", configuration)
        self.assertEqual((served, status), (False, 2), said)
        with open(configuration, "a", encoding="utf-8") as file:
            file.write("allow-public-metrics = yes\n")
        served, _, said = start("--config", configuration)
        self.assertTrue(served, said)


if __name__ == "__main__":
    unittest.main()
