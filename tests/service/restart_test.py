"""What the service keeps over a restart: a student's check token and the instructor's session
outlast a SIGTERM and a kill, a log-out does not come back, and the private folder holds none of
them in the clear."""
import http.client
import os
import re
import shutil
import signal
import subprocess
import unittest
import urllib.parse

from service_process import STOP_SECONDS, TOOL_SECONDS, RunningServer, export, fresh_register

PASSWORD = "correct horse battery"
ANSWERS = ["1", "", "", "", "", ""]
# The instructor's progress page, and the log-in page without a session.
PROGRESS = "Успеваемость"
LOG_IN = "Вход преподавателя"


def stopped(server, how):
    """Stops a server by SIGTERM (after it has answered what it was asked) or kills it."""
    server.process.send_signal(how)
    server.process.wait(timeout=STOP_SECONDS)
    server.stop()


class Browser:
    """The instructor's browser: keeps the cookies the service sets, sends them back."""

    def __init__(self):
        self.cookies = {}

    def request(self, server, method, path, form=None):
        connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=30)
        headers = {}
        if self.cookies:
            headers["Cookie"] = "; ".join(f"{name}={value}" for name, value in self.cookies.items())
        body = None
        if form is not None:
            body = urllib.parse.urlencode(form)
            headers["Content-Type"] = "application/x-www-form-urlencoded"
        try:
            connection.request(method, path, body, headers)
            response = connection.getresponse()
            text = response.read().decode("utf-8")
        finally:
            connection.close()
        for name, value in response.getheaders():
            if name.lower() != "set-cookie":
                continue
            pair = value.split(";")[0]
            cookie, _, content = pair.partition("=")
            if "Max-Age=0" in value:
                self.cookies.pop(cookie, None)
            else:
                self.cookies[cookie] = content
        return response.status, text


def form_token(page):
    return re.search(r'name="csrf" value="([^"]+)"', page).group(1)


class RestartTest(unittest.TestCase):
    def setUp(self):
        self.folder = fresh_register()
        self.addCleanup(shutil.rmtree, self.folder)

    def serve(self):
        server = RunningServer(self.folder, "--lab-network", "127.0.0.0/8")
        self.addCleanup(server.stop)
        return server

    def private_bytes(self):
        private = os.path.join(self.folder, "private")
        content = b""
        for name in os.listdir(private):
            with open(os.path.join(private, name), "rb") as file:
                content += file.read()
        return content

    def check_in(self, server, number):
        status, body = server.post("/api/v2/check-in", {"group": 1, "number": number, "topic": 4})
        self.assertEqual(status, 200, body)
        return body["token"]

    def check(self, server, token):
        return server.post("/api/v2/check", {"token": token, "answers": ANSWERS})

    def test_a_check_token_outlasts_a_sigterm_and_a_kill(self):
        for number, how in ((1, signal.SIGTERM), (2, signal.SIGKILL)):
            with self.subTest(signal=how.name):
                server = self.serve()
                token = self.check_in(server, number)
                # Killed the moment the check-in was answered: nothing flushed it since.
                stopped(server, how)
                server = self.serve()
                status, body = self.check(server, token)
                self.assertEqual((status, body.get("outcome")), (200, "checked"), body)
                self.assertEqual(export(self.folder)[(1, number, 4)], 1)
                self.assertNotIn(token.encode(), self.private_bytes())
                stopped(server, signal.SIGTERM)
        status, body = self.check(self.serve(), "A" * 43)
        self.assertEqual((status, body["error"]), (401, "token_expired"))

    def test_the_instructor_stays_logged_in_and_a_log_out_stays(self):
        subprocess.run([os.environ["ORTAN_SERVER"], "password", self.folder, "--state",
                        os.path.join(self.folder, "private")], input=PASSWORD,
                       text=True, check=True, capture_output=True, timeout=TOOL_SECONDS)
        browser = Browser()
        server = self.serve()
        status, page = browser.request(server, "GET", "/instructor")
        self.assertIn(LOG_IN, page)
        status, _ = browser.request(server, "POST", "/instructor/login",
                                    {"csrf": form_token(page), "name": "преподаватель",
                                     "password": PASSWORD})
        self.assertEqual(status, 303)
        session = browser.cookies["ortan_session"]
        for how in (signal.SIGTERM, signal.SIGKILL):
            stopped(server, how)
            server = self.serve()
            status, page = browser.request(server, "GET", "/instructor")
            self.assertEqual(status, 200)
            self.assertIn(PROGRESS, page, f"logged out by {how.name}")
        self.assertNotIn(session.encode(), self.private_bytes())
        self.assertNotIn(form_token(page).encode(), self.private_bytes())

        status, _ = browser.request(server, "POST", "/instructor/logout",
                                    {"csrf": form_token(page)})
        self.assertEqual(status, 303)
        stopped(server, signal.SIGKILL)
        browser.cookies["ortan_session"] = session  # kept by a browser that saw no log-out
        status, page = browser.request(self.serve(), "GET", "/instructor")
        self.assertIn(LOG_IN, page)
        self.assertNotIn(PROGRESS, page)


if __name__ == "__main__":
    unittest.main()
