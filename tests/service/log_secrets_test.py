"""ortan-server's log as the system's log takes it from standard error: a line for each request
and security event, and none of the secrets the requests carried in it, nor the answers typed.
Runs the service through check-ins, checks, a wrong code, a wrong password, a log-in and codes
issued, then looks for each secret it used in what the service wrote."""
import re
import shutil
import signal
import socket
import unittest

import instructor_accounts_test as accounts
from service_process import STOP_SECONDS, RunningServer, fresh_register

WRONG_PASSWORD = "not the password at all"
WRONG_CODE = "QQQQ7777"
ANSWERS = ["731.2468", "-0.00429173", "", "", "", "55555.5"]
# A line the log writes: keys and values, nothing else.
LINE = re.compile(r'^time=\S+ level=\w+ event=\w+( [a-z_]+=("([^"\\]|\\.)*"|\S+))*$')


class LogSecretsTest(unittest.TestCase):
    def setUp(self):
        self.folder = fresh_register()
        self.addCleanup(shutil.rmtree, self.folder)
        status, said = accounts.server("password", self.folder, "--state",
                                       self.folder + "/private")
        self.assertEqual(status, 0, said)

    def test_no_secret_nor_answer_reaches_the_log(self):
        running = RunningServer(self.folder)
        self.addCleanup(running.stop)
        browser = accounts.Browser(running.port)
        secrets = [accounts.PASSWORD, WRONG_PASSWORD, WRONG_CODE, *filter(None, ANSWERS)]

        self.assertEqual(browser.log_in("преподаватель", WRONG_PASSWORD), 401)
        secrets += browser.cookies.values()
        self.assertEqual(browser.log_in("преподаватель"), 303)
        secrets += browser.cookies.values()
        _, form = browser.request("GET", "/instructor/codes")
        secrets.append(browser.form_token(form))
        status, sheet = browser.request("POST", "/instructor/codes",
                                        {"csrf": browser.form_token(form), "group": 1})
        self.assertEqual(status, 200)
        slips = re.findall(r'Номер по списку: (\d+)</p>\n<p class="place">Код доступа:</p>\n'
                           r'<p class="code">([^<]+)</p>', sheet)
        self.assertGreaterEqual(len(slips), 2, sheet)
        secrets += [code for _, code in slips]

        status, body = running.post("/api/v2/check-in", {"group": 1, "number": int(slips[1][0]),
                                                         "topic": 4, "code": WRONG_CODE})
        self.assertEqual(status, 401, body)
        for number, code in slips[:2]:
            status, body = running.post("/api/v2/check-in", {"group": 1, "number": int(number),
                                                             "topic": 4, "code": code})
            self.assertEqual(status, 200, body)
            secrets.append(body["token"])
            status, body = running.post("/api/v2/check", {"token": body["token"],
                                                          "answers": ANSWERS})
            self.assertEqual(status, 200, body)
        running.stop()

        log = running.output.text()
        for secret in secrets:
            with self.subTest(secret=secret):
                self.assertNotIn(secret, log)
        lines = [line for line in log.splitlines() if line.startswith("time=")]
        for line in lines:
            self.assertRegex(line, LINE)
        events = [re.search(r" event=(\w+)", line).group(1) for line in lines]
        for event in ["login_failed", "login", "codes_issued"]:
            self.assertIn(event, events)
        self.assertEqual(events.count("request"), 11, log)

    def test_framing_refusals_are_summarised_and_told_when_the_service_stops(self):
        running = RunningServer(self.folder)
        self.addCleanup(running.stop)
        for _ in range(3):
            with socket.create_connection(("127.0.0.1", running.port), timeout=30) as raw:
                # A header folded onto the next line, refused before any route.
                raw.sendall(b"GET / HTTP/1.1\r\nHost: a\r\nX-A: b\r\n c\r\n\r\n")
                self.assertIn(b" 400 ", raw.recv(4096))
        running.process.send_signal(signal.SIGTERM)
        running.process.wait(timeout=STOP_SECONDS)
        running.stop()
        log = running.output.text()
        self.assertNotIn("event=request", log)
        self.assertRegex(log, r"level=warn event=refused_summary client=127\.0\.0\.1 count=3 "
                              r"status=400:3 since=")


if __name__ == "__main__":
    unittest.main()
