"""The instructors' accounts as an operator keeps them with ortan-server's commands, and as the
service uses them: `password` both ways round, `instructor add/remove/list`, the single password
of before taken over as an account, and two instructors' corrections each journaled under its
own name, over the service's real socket."""
import csv
import http.client
import io
import os
import re
import shutil
import subprocess
import unittest
import urllib.parse

from service_process import RunningServer, fresh_register

PASSWORD = "a long enough password"
COMMAND_SECONDS = 60


def server(*arguments, password=PASSWORD):
    """Runs an ortan-server command with `password` on its input; gives its status and its
    output and messages."""
    done = subprocess.run([os.environ["ORTAN_SERVER"], *arguments], input=password + "\n",
                          text=True, capture_output=True, timeout=COMMAND_SECONDS)
    return done.returncode, done.stdout + done.stderr


class Browser:
    """An instructor's browser on the service: its cookies and the pages' form token."""

    def __init__(self, port):
        self.port = port
        self.cookies = {}

    def request(self, method, path, fields=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        headers = {"Cookie": "; ".join(f"{k}={v}" for k, v in self.cookies.items())}
        body = None
        if fields is not None:
            body = urllib.parse.urlencode(fields)
            headers["Content-Type"] = "application/x-www-form-urlencoded"
        try:
            connection.request(method, path, body, headers)
            response = connection.getresponse()
            page = response.read().decode()
            for name, value in response.getheaders():
                if name.lower() == "set-cookie":
                    pair = value.split(";")[0]
                    key, _, cookie = pair.partition("=")
                    if "Max-Age=0" in value:
                        self.cookies.pop(key, None)
                    else:
                        self.cookies[key] = cookie
        finally:
            connection.close()
        return response.status, page

    @staticmethod
    def form_token(page):
        return re.search(r'name="csrf" value="([^"]+)"', page).group(1)

    def log_in(self, name, password=PASSWORD):
        _, form = self.request("GET", "/instructor")
        status, _ = self.request("POST", "/instructor/login", {
            "csrf": self.form_token(form), "name": name, "password": password})
        return status

    def correct(self, group, number, topic, count):
        _, history = self.request("GET", f"/instructor/history?group={group}&number={number}")
        status, _ = self.request("POST", "/instructor/correct", {
            "csrf": self.form_token(history), "group": group, "number": number, "topic": topic,
            "count": count, "answers": "keep"})
        return status


def journal(folder):
    with open(os.path.join(folder, "Spisok.journal.csv"), encoding="utf-8", newline="") as text:
        return list(csv.DictReader(text))


class InstructorAccountsTest(unittest.TestCase):
    def setUp(self):
        self.folder = fresh_register()
        self.addCleanup(shutil.rmtree, self.folder)
        self.state = os.path.join(self.folder, "private")

    def names(self):
        status, said = server("instructor", "list", self.folder, "--state", self.state)
        self.assertEqual(status, 0, said)
        return said.splitlines()

    def test_password_sets_the_first_instructors_account_either_way_round(self):
        for arguments in (["password", self.folder], [self.folder, "password"]):
            with self.subTest(arguments=arguments):
                status, said = server(*arguments, "--state", self.state)
                self.assertEqual(status, 0, said)
                self.assertEqual(self.names(), ["преподаватель"])
        status, said = server("password", "--state", self.state)
        self.assertEqual(status, 2, said)
        self.assertIn("ortan-server password DIR", said)

    def test_accounts_are_added_listed_and_removed(self):
        for name in ["Петрова А. В.", "  Sidorov "]:
            status, said = server("instructor", "add", self.folder, name, "--state", self.state)
            self.assertEqual(status, 0, said)
        self.assertEqual(self.names(), ["Петрова А. В.", "Sidorov"])
        self.assertEqual(os.stat(os.path.join(self.state, "instructors")).st_mode & 0o777, 0o600)

        for name, expected in [("a,b", 2), ("Ivanov;", 2), ('"Ivanov"', 2), ("   ", 2),
                               ("x" * 65, 2)]:
            with self.subTest(name=name):
                status, said = server("instructor", "add", self.folder, name,
                                      "--state", self.state)
                self.assertEqual(status, expected, said)
                self.assertIn("nothing changed", said)
        status, said = server("instructor", "add", self.folder, "Иванов", "--state", self.state,
                              password="short")
        self.assertEqual(status, 1, said)
        self.assertIn("at least 10 characters", said)

        self.assertEqual(server("instructor", "remove", self.folder, "Sidorov",
                                "--state", self.state)[0], 0)
        self.assertEqual(server("instructor", "remove", self.folder, "Sidorov",
                                "--state", self.state)[0], 1)
        self.assertEqual(self.names(), ["Петрова А. В."])

    def test_the_single_password_of_before_is_taken_over_by_the_service(self):
        # A hash as the service's single password kept it, in the register's folder.
        elsewhere = os.path.join(self.folder, "elsewhere")
        server("instructor", "add", self.folder, "x", "--state", elsewhere)
        with open(os.path.join(elsewhere, "instructors"), encoding="utf-8") as accounts:
            hash_line = accounts.read().split("\t")[1]
        old = os.path.join(self.folder, "ortan-server.password")
        with open(old, "w", encoding="utf-8") as single:
            single.write(hash_line)

        running = RunningServer(self.folder)
        self.addCleanup(running.stop)
        self.assertEqual(Browser(running.port).log_in("преподаватель"), 303)
        with open(os.path.join(self.state, "instructors"), encoding="utf-8") as accounts:
            self.assertEqual(accounts.read(), "преподаватель\t" + hash_line)
        self.assertTrue(os.path.exists(old), "the old file is left in place")

    def test_two_instructors_corrections_are_each_journaled_under_their_name(self):
        for name in ["Петрова А. В.", "Sidorov"]:
            server("instructor", "add", self.folder, name, "--state", self.state)
        running = RunningServer(self.folder, "--lab-network", "127.0.0.0/8")
        self.addCleanup(running.stop)
        status, checked_in = running.post("/api/v2/check-in", {"group": 1, "number": 1,
                                                               "topic": 7})
        self.assertEqual(status, 200, checked_in)
        status, _ = running.post("/api/v2/check", {"token": checked_in["token"],
                                                  "answers": ["5", "", "", "", "", ""]})
        self.assertEqual(status, 200)

        petrova, sidorov = Browser(running.port), Browser(running.port)
        self.assertEqual(petrova.log_in("Петрова А. В."), 303)
        self.assertEqual(sidorov.log_in("Sidorov"), 303)
        self.assertEqual(Browser(running.port).log_in("Nobody"), 401)
        self.assertEqual(petrova.correct(1, 1, 7, 5), 303)
        self.assertEqual(sidorov.correct(1, 2, 3, 2), 303)
        self.assertEqual(petrova.correct(1, 2, 3, 4), 303)

        lines = [(line["event"], line["group"], line["number"], line["topic"], line["count_after"],
                  line["instructor"], line["origin"], line["computer"], line["user"])
                 for line in journal(self.folder)]
        self.assertEqual(lines, [
            ("check", "1", "1", "7", "1", "", "lab", "127.0.0.1", ""),
            ("correction", "1", "1", "7", "5", "Петрова А. В.", "instructor", "127.0.0.1", ""),
            ("correction", "1", "2", "3", "2", "Sidorov", "instructor", "127.0.0.1", ""),
            ("correction", "1", "2", "3", "4", "Петрова А. В.", "instructor", "127.0.0.1", ""),
        ])


if __name__ == "__main__":
    unittest.main()
