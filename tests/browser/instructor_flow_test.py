#!/usr/bin/python3
"""The instructor at the real ortan-server in a headless chromium: a wrong password, the log-in,
a student's check seen on the progress page and in the history, the topic corrected and the
correction seen, a forged form without its token refused with nothing changed, the log-out.

Needs ORTAN_SERVER, ORTAN_REGISTER_TOOL, ORTAN_CLASS_LIST (see tests/CMakeLists.txt)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "service"))
from chromium import start_chromium, stop_chromium  # noqa: E402
from service_process import (RunningServer, export, fresh_register,  # noqa: E402
                             self_signed_certificate)

PASSWORD = "correct horse battery staple"
TOPIC = 7


class InstructorFlow(unittest.TestCase):
    scheme = "http"

    def setUp(self):
        self.folder = fresh_register()
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        subprocess.run([os.environ["ORTAN_SERVER"], "password", self.folder], input=PASSWORD + "\n",
                       text=True, check=True, capture_output=True)
        options = ["--lab-network", "127.0.0.0/8"]
        if self.scheme == "https":
            certificate, key = self_signed_certificate(tempfile.mkdtemp(prefix="ortan-tls-"))
            options += ["--tls-cert", certificate, "--tls-key", key]
        self.server = RunningServer(self.folder, *options)
        self.driver = start_chromium(*(["--ignore-certificate-errors"]
                                       if self.scheme == "https" else []))
        self.base = f"{self.scheme}://127.0.0.1:{self.server.port}"

    def tearDown(self):
        stop_chromium(self.driver)
        self.server.stop()

    def find(self, how, what):
        return self.driver.find_element(how, what)

    def log_in(self, password):
        self.driver.get(self.base + "/instructor")
        field = self.find("id", "password")
        field.send_keys(password)
        field.submit()

    def topic_cell(self, group, number):
        row = self.find("xpath", f"//a[@href='/instructor/history?group={group}&number={number}']"
                                 "/ancestor::tr")
        return row.find_elements("tag name", "td")[TOPIC - 1].text

    def test_the_instructor_sees_and_corrects_a_check(self):
        # A student checks from the lab.
        status, body = self.server.post("/api/v1/check-in",
                                        {"group": 1, "number": 1, "topic": TOPIC})
        self.assertEqual(status, 200)
        status, body = self.server.post("/api/v1/check", {"token": body["token"],
                                                          "answers": ["5", "", "", "", "", ""]})
        self.assertEqual(body["outcome"], "checked")

        self.log_in("not the password")
        self.assertIn("Неверный пароль", self.driver.page_source)
        self.log_in(PASSWORD)
        self.assertEqual(self.topic_cell(1, 1), "1")

        # The history names the check, typed from the lab's address.
        self.find("xpath", "//a[@href='/instructor/history?group=1&number=1']").click()
        self.assertIn("127.0.0.1", self.driver.page_source)

        # A forged form without its token, sent from the page itself: refused, nothing changed.
        self.driver.execute_script("""
            const form = document.createElement('form');
            form.method = 'post';
            form.action = '/instructor/correct';
            for (const [name, value] of [['group', '1'], ['number', '1'], ['topic', '7'],
                                         ['count', '13'], ['answers', 'keep']]) {
              const input = document.createElement('input');
              input.type = 'hidden'; input.name = name; input.value = value;
              form.appendChild(input);
            }
            document.body.appendChild(form);
            form.submit();""")
        self.assertIn("Форма отклонена", self.driver.page_source)
        self.assertEqual(export(self.folder)[(1, 1, TOPIC)], 1)

        # The correction through the page's own form.
        self.driver.get(self.base + "/instructor/history?group=1&number=1")
        self.find("id", "topic").send_keys(str(TOPIC))
        self.find("id", "count").send_keys("0")
        self.find("id", "count").submit()
        self.assertIn("исправление", self.driver.page_source)
        self.assertEqual(export(self.folder).get((1, 1, TOPIC), 0), 0)
        self.driver.get(self.base + "/instructor")
        self.assertEqual(self.topic_cell(1, 1), "")

        # Log-out: the pages ask for the password again.
        self.find("xpath", "//form[@action='/instructor/logout']//button").click()
        self.driver.get(self.base + "/instructor/history?group=1&number=1")
        self.assertTrue(self.driver.find_elements("id", "password"))


class InstructorFlowOverHttps(InstructorFlow):
    scheme = "https"


if __name__ == "__main__":
    unittest.main()
