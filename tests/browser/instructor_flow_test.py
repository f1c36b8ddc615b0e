#!/usr/bin/python3
"""The instructor at the real ortan-server in a headless chromium: a wrong password, the log-in,
a student's check seen on the progress page and in the history, the topic corrected and the
correction seen, a forged form without its token refused with nothing changed, the log-out; a
student renamed on the class page, the check-in then showing the new name.

Needs ORTAN_SERVER, ORTAN_REGISTER_TOOL, ORTAN_CLASS_LIST (see tests/CMakeLists.txt)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "service"))
from chromium import (next_page, open_page, require_chromium, start_chromium,  # noqa: E402
                      stop_chromium, wait_for_value, wait_until)
from service_process import (RunningServer, export, fresh_register,  # noqa: E402
                             self_signed_certificate)

PASSWORD = "correct horse battery staple"
INSTRUCTOR = "Петрова А. В."
TOPIC = 7


class InstructorFlow(unittest.TestCase):
    scheme = "http"

    def setUp(self):
        self.folder = fresh_register()
        self.addCleanup(shutil.rmtree, self.folder)
        subprocess.run([os.environ["ORTAN_SERVER"], "instructor", "add", self.folder, INSTRUCTOR,
                        "--state", os.path.join(self.folder, "private")], input=PASSWORD + "\n",
                       text=True, check=True, capture_output=True, timeout=60)
        options = ["--lab-network", "127.0.0.0/8"]
        if self.scheme == "https":
            tls = tempfile.mkdtemp(prefix="ortan-tls-")
            self.addCleanup(shutil.rmtree, tls)
            certificate, key = self_signed_certificate(tls)
            options += ["--tls-cert", certificate, "--tls-key", key]
        self.server = RunningServer(self.folder, *options)
        self.addCleanup(self.server.stop)
        self.driver = start_chromium(*(["--ignore-certificate-errors"]
                                       if self.scheme == "https" else []))
        self.addCleanup(stop_chromium, self.driver)
        self.base = f"{self.scheme}://127.0.0.1:{self.server.port}"

    def find(self, how, what):
        return self.driver.find_element(how, what)

    def page_says(self, text):
        wait_until(self.driver, lambda: text in self.driver.page_source,
                   f"the page {self.driver.current_url} to say {text!r}")

    def log_in(self, password):
        open_page(self.driver, self.base + "/instructor")
        self.find("id", "name").clear()
        self.find("id", "name").send_keys(INSTRUCTOR)
        field = self.find("id", "password")
        field.send_keys(password)
        next_page(self.driver, field.submit, "the page after the log-in")

    def topic_cell(self, group, number):
        row = self.find("xpath", f"//a[@href='/instructor/history?group={group}&number={number}']"
                                 "/ancestor::tr")
        return row.find_elements("tag name", "td")[TOPIC - 1].text

    def topic_cell_shows(self, group, number, text):
        wait_for_value(self.driver, lambda: self.topic_cell(group, number), text,
                       f"topic {TOPIC} of group {group}, number {number} on the progress page")

    def test_the_instructor_sees_and_corrects_a_check(self):
        # A student checks from the lab.
        status, body = self.server.post("/api/v1/check-in",
                                        {"group": 1, "number": 1, "topic": TOPIC})
        self.assertEqual(status, 200)
        status, body = self.server.post("/api/v1/check", {"token": body["token"],
                                                          "answers": ["5", "", "", "", "", ""]})
        self.assertEqual(body["outcome"], "checked")

        self.log_in("not the password")
        self.page_says("Неверное имя или пароль")
        self.log_in(PASSWORD)
        self.page_says("Вы вошли как " + INSTRUCTOR)
        self.topic_cell_shows(1, 1, "1")

        # The history names the check, typed from the lab's address.
        history = self.find("xpath", "//a[@href='/instructor/history?group=1&number=1']")
        next_page(self.driver, history.click, "the history")
        self.page_says("127.0.0.1")

        # A forged form without its token, sent from the page itself: refused, nothing changed.
        next_page(self.driver, lambda: self.driver.execute_script("""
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
            form.submit();"""), "the answer to the forged form")
        self.page_says("Форма отклонена")
        self.assertEqual(export(self.folder)[(1, 1, TOPIC)], 1)

        # The correction through the page's own form.
        open_page(self.driver, self.base + "/instructor/history?group=1&number=1")
        self.find("id", "topic").send_keys(str(TOPIC))
        self.find("id", "count").send_keys("0")
        next_page(self.driver, self.find("id", "count").submit, "the history after the correction")
        self.page_says("исправление")
        self.assertEqual(export(self.folder).get((1, 1, TOPIC), 0), 0)
        open_page(self.driver, self.base + "/instructor")
        self.topic_cell_shows(1, 1, "")

        # Log-out: the pages ask for the password again.
        logout = self.find("xpath", "//form[@action='/instructor/logout']//button")
        next_page(self.driver, logout.click, "the page after the log-out")
        open_page(self.driver, self.base + "/instructor/history?group=1&number=1")
        wait_until(self.driver, lambda: self.driver.find_elements("id", "password"),
                   "the password field after the log-out")


    def test_the_instructor_sets_a_deadline_and_sees_a_late_check(self):
        self.log_in(PASSWORD)
        link = self.find("xpath", "//nav//a[@href='/instructor/deadlines']")
        next_page(self.driver, link.click, "the deadlines page")
        self.page_says("Сроки сдачи не заданы")

        # A date that does not exist comes back on the form, as typed, with the reason.
        for field, text in (("topic", str(TOPIC)), ("date", "30.02.2020"), ("time", "14:05")):
            self.find("id", field).send_keys(text)
        set_button = "//button[@value='set']"
        next_page(self.driver, self.find("xpath", set_button).click, "the refused form")
        self.assertTrue(self.find("css selector", "[role=alert]").text.startswith("Срок: тема"))
        self.assertEqual(self.find("id", "date").get_property("value"), "30.02.2020")
        self.assertEqual(self.find("id", "topic").get_property("value"), str(TOPIC))

        date = self.find("id", "date")
        date.clear()
        date.send_keys("01.09.2020")
        next_page(self.driver, self.find("xpath", set_button).click, "the page after the change")
        self.assertEqual(self.find("css selector", "[role=status]").text,
                         f"Тема {TOPIC}, все группы: срок 01.09.2020 14:05.")
        self.page_says("<td>01.09.2020 14:05</td>")

        # A check after it: checked, and marked in the history.
        status, body = self.server.post("/api/v2/check-in",
                                        {"group": 1, "number": 1, "topic": TOPIC})
        self.assertEqual(body["deadline_text"], "01.09.2020 14:05")
        status, body = self.server.post("/api/v2/check", {"token": body["token"],
                                                          "answers": ["5", "", "", "", "", ""]})
        self.assertEqual(body["outcome"], "checked")
        open_page(self.driver, self.base + "/instructor/history?group=1&number=1")
        self.page_says("проверка (после срока)")

        # Cleared again: the next check-in names no deadline.
        open_page(self.driver, self.base + "/instructor/deadlines")
        self.find("id", "topic").send_keys(str(TOPIC))
        next_page(self.driver, self.find("xpath", "//button[@value='clear']").click,
                  "the page after the clearing")
        self.assertEqual(self.find("css selector", "[role=status]").text,
                         f"Тема {TOPIC}, все группы: срок снят.")
        status, body = self.server.post("/api/v2/check-in",
                                        {"group": 1, "number": 1, "topic": TOPIC})
        self.assertNotIn("deadline", body)

    def test_the_instructor_renames_a_student_and_the_check_in_shows_it(self):
        self.log_in(PASSWORD)
        page = self.find("xpath", "//a[@href='/instructor/class']")
        next_page(self.driver, page.click, "the class page")
        self.find("id", "student-group").send_keys("1")
        self.find("id", "student-number").send_keys("1")
        self.find("id", "student-name").send_keys("Переименованная П. П.")
        self.find("id", "student-rename").click()
        next_page(self.driver, self.find("id", "student-name").submit, "the page after the rename")
        status = self.find("css selector", "[role=status]").text
        self.assertEqual(status, "Имя исправлено: группа 1, № 1 — Переименованная П. П.")

        status, body = self.server.post("/api/v2/check-in",
                                        {"group": 1, "number": 1, "topic": TOPIC})
        self.assertEqual(status, 200)
        self.assertEqual(body["name"], "Переименованная П. П.")
        with open(os.path.join(self.folder, "Spisok.changes.csv"), encoding="utf-8") as log:
            lines = log.read().splitlines()
        self.assertEqual(len(lines), 2)
        self.assertEqual(lines[1].split(",")[1:], ["127.0.0.1", INSTRUCTOR, "student_renamed",
                                                   "1", "1"])


class InstructorFlowOverHttps(InstructorFlow):
    scheme = "https"


if __name__ == "__main__":
    require_chromium()
    unittest.main()
