#!/usr/bin/python3
"""A student at home: the real ortan-server, its page in a headless chromium, codes issued by the
instructor's tool. Wrong code, the wait after wrong codes, check-in, three right answers and one
wrong, the 14th check refused; the register and journal show what the page showed, and no page or
answer the browser received holds a reference answer. Run over HTTP, then over HTTPS with a certificate
made for the test.

Needs ORTAN_SERVER, ORTAN_REGISTER_TOOL, ORTAN_CLASS_LIST (see tests/CMakeLists.txt)."""
import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "service"))
from chromium import (open_page, require_chromium, start_chromium, stop_chromium,  # noqa: E402
                      wait_for_value, wait_until)
from service_process import (RunningServer, export, fresh_register, journal_checks,  # noqa: E402
                             self_signed_certificate)

TOOL = os.environ.get("ORTAN_REGISTER_TOOL", "")
TOPIC = 7


def tool(*arguments):
    return subprocess.run([TOOL, *arguments], check=True, capture_output=True, text=True,
                          timeout=60).stdout


def issue_codes(folder):
    """(group, number) -> code, read off the sheet the tool prints."""
    sheet = tool("codes", os.path.join(folder, "Spisok.dat"),
                 "--state", os.path.join(folder, "private"))
    codes = {}
    for slip in sheet.split('<div class="slip">')[1:]:
        group = int(re.search(r"Группа: (\d+)", slip).group(1))
        number = int(re.search(r"Номер по списку: (\d+)", slip).group(1))
        codes[(group, number)] = re.search(r'<p class="code">([^<]+)</p>', slip).group(1)
    return codes


def reference_answers(group, number):
    rows = csv.DictReader(io.StringIO(tool("answers", "--topic", str(TOPIC), "--group",
                                           str(group), "--number", str(number))))
    row = next(rows)
    return [row[f"answer{i}"] for i in range(1, 7)]


class StudentPage:
    """The page as a student uses it: by the keyboard where a student would."""

    def __init__(self, driver, url):
        self.driver = driver
        open_page(driver, url)
        # The page is ready once its own script has run and the group field has the focus.
        self.wait_until(lambda: driver.switch_to.active_element.get_attribute("id") == "Edit1",
                        "the group field to have the focus at first")

    def element(self, id_):
        return self.driver.find_element("id", id_)

    def type_into(self, id_, text):
        field = self.element(id_)
        field.clear()
        if text:
            field.send_keys(text)

    def value(self, id_):
        return self.element(id_).get_property("value")

    def text(self, id_):
        return self.element(id_).get_property("textContent")

    def wait_until(self, condition, what):
        return wait_until(self.driver, condition, what)

    def shows(self, read, expected, what):
        wait_for_value(self.driver, read, expected, what)

    def open_box(self):
        """The open box's id, if one is."""
        for id_ in ("MessageBox", "ConfirmBox"):
            if self.element(id_).get_property("open"):
                return id_
        return None

    def box(self):
        """The open box's id and text, once one is open."""
        id_ = self.wait_until(self.open_box, "a box to open")
        return id_, self.text(id_ + "Text")

    def press(self, key):
        """A key that leaves the open box; returns once it is closed."""
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(key).perform()
        self.wait_until(lambda: self.open_box() is None, "the box to close")

    def check_in(self, group, number, code):
        # A box still open would pass for the answer to this check-in.
        self.wait_until(lambda: self.open_box() is None, "no box open before a check-in")
        self.type_into("Edit1", str(group))
        self.type_into("Edit2", str(number))
        self.type_into("Edit3", str(TOPIC))
        self.type_into("AccessCode", code)
        self.element("Button2").send_keys("\n")
        return self.box()


class StudentFlow(unittest.TestCase):
    scheme = "http"

    def setUp(self):
        self.folder = fresh_register()
        self.addCleanup(shutil.rmtree, self.folder)
        self.codes = issue_codes(self.folder)
        options = []
        if self.scheme == "https":
            tls = tempfile.mkdtemp(prefix="ortan-tls-")
            self.addCleanup(shutil.rmtree, tls)
            certificate, key = self_signed_certificate(tls)
            options = ["--tls-cert", certificate, "--tls-key", key]
        self.server = RunningServer(self.folder, *options)
        self.addCleanup(self.server.stop)
        self.driver = start_chromium(*(["--ignore-certificate-errors"]
                                       if self.scheme == "https" else []))
        self.addCleanup(stop_chromium, self.driver)
        self.url = f"{self.scheme}://127.0.0.1:{self.server.port}/"

    def test_a_student_checks_in_and_checks_from_home(self):
        page = StudentPage(self.driver, self.url)
        page.shows(lambda: self.driver.title, "ОРТАН5", "the page's title")

        # A wrong code: the box says so, Enter closes it, nothing is shown.
        self.assertEqual(page.check_in(1, 1, "AAAA-BBBB-CCCC"), ("MessageBox", "Неверный код доступа"))
        page.press("\n")
        page.shows(lambda: page.value("Edit4"), "", "the name after a wrong code")

        # The right code: the name, the confirmation (Yes by Enter), the count.
        self.assertEqual(page.check_in(1, 1, self.codes[(1, 1)]),
                         ("ConfirmBox", "Исходные данные введены верно?"))
        page.wait_until(lambda: page.value("Edit4"), "the name before the confirmation")
        page.press("\n")
        page.wait_until(lambda: page.element("Button3").is_enabled(), "the answering state")
        page.shows(lambda: page.text("abcRotLabel6"), "ОТВЕТЫ: попыток 0", "the heading")

        # Three right answers and one wrong.
        right = reference_answers(1, 1)
        for i, answer in enumerate([right[0], right[1], right[2], "123456.5"]):
            page.type_into(f"Edit{5 + i}", answer)
        page.element("Button3").send_keys("\n")
        page.shows(lambda: [page.text(f"Label{i}") for i in range(1, 7)],
                   ["ВЕРНО", "ВЕРНО", "ВЕРНО", "ОШИБКА", "", ""], "the verdicts")
        page.wait_until(lambda: not page.element("Button3").is_enabled(),
                        "the identification state after the check")

        # The register and the journal show it.
        self.assertEqual(export(self.folder)[(1, 1, TOPIC)], 1)
        self.assertEqual(journal_checks(self.folder)[(1, 1, TOPIC)], 1)
        with open(os.path.join(self.folder, "Spisok.journal.csv"), encoding="utf-8") as journal:
            self.assertIn(",127.0.0.1,", journal.read())

        # Nothing the browser holds reveals the answers not found yet.
        for answer in right[4:]:
            self.assertNotIn(answer, self.driver.page_source)

        # A new check-in shows the answers found, locked.
        self.assertEqual(page.check_in(1, 1, self.codes[(1, 1)])[0], "ConfirmBox")
        page.press("\n")
        page.wait_until(lambda: page.element("Button3").is_enabled(), "the answering state again")
        page.shows(lambda: page.text("abcRotLabel6"), "ОТВЕТЫ: попыток 1", "the heading again")
        page.shows(lambda: [page.element(f"Edit{5 + i}").is_enabled() for i in range(6)],
                   [False, False, False, True, True, True], "the answers found, locked")

    def test_wrong_codes_make_the_browser_wait(self):
        page = StudentPage(self.driver, self.url)
        place_waits = re.compile(r"Слишком много неверных кодов для этого места: повторите через "
                                 r"(\d+) с")
        # The place takes 4 wrong codes freely; each further one doubles the wait (1, 2, 4, 8 s).
        # Tries while the browser waits are refused, until the wait is over.
        wrong = 0
        deadline = time.monotonic() + 60
        while wrong < 8:
            self.assertLess(time.monotonic(), deadline, f"{wrong} wrong codes verified")
            kind, text = page.check_in(1, 2, "WRONG")
            page.press("\n")
            if text == "Неверный код доступа":
                wrong += 1
            else:
                self.assertEqual(kind, "MessageBox")
                self.assertRegex(text, place_waits)
        # The 8th made it wait 8 s: the right code from this browser waits too, told how long.
        kind, text = page.check_in(1, 2, self.codes[(1, 2)])
        self.assertEqual(kind, "MessageBox")
        self.assertIn(int(place_waits.fullmatch(text).group(1)), range(1, 9), text)
        page.press("\n")
        page.shows(lambda: page.value("Edit4"), "", "no name while waiting")

    def test_the_fourteenth_check_is_refused(self):
        tool("set", os.path.join(self.folder, "Spisok.dat"), "1", "3", str(TOPIC), "--count", "12")
        page = StudentPage(self.driver, self.url)
        for expected in ("checked", "refused"):
            self.assertEqual(page.check_in(1, 3, self.codes[(1, 3)])[0], "ConfirmBox")
            page.press("\n")
            page.wait_until(lambda: page.element("Button3").is_enabled(), "the answering state")
            page.type_into("Edit5", "1")
            page.element("Button3").send_keys("\n")
            if expected == "checked":
                page.wait_until(lambda: page.text("Label1") != "", "the verdict")
            else:
                self.assertEqual(page.box(), ("MessageBox", "Число попыток проверки больше 12"))
                page.press("\n")
        self.assertEqual(export(self.folder)[(1, 3, TOPIC)], 13)


class DeadlineFlow(unittest.TestCase):
    """A course that refuses late checks, its deadlines in Berlin's time."""

    def setUp(self):
        self.folder = fresh_register()
        self.addCleanup(shutil.rmtree, self.folder)
        self.codes = issue_codes(self.folder)
        self.deadlines = os.path.join(self.folder, "Spisok.deadlines.conf")
        with open(self.deadlines, "w", encoding="utf-8") as file:
            file.write(f"{TOPIC} = 01.01.2099 00:00\n")
        self.server = RunningServer(self.folder, "--time-zone", "Europe/Berlin",
                                    "--late-checks", "refuse")
        self.addCleanup(self.server.stop)
        self.driver = start_chromium()
        self.addCleanup(stop_chromium, self.driver)
        self.url = f"http://127.0.0.1:{self.server.port}/"

    def test_the_heading_names_the_deadline_and_a_late_check_is_refused(self):
        page = StudentPage(self.driver, self.url)
        self.assertEqual(page.check_in(1, 1, self.codes[(1, 1)])[0], "ConfirmBox")
        page.press("\n")
        page.wait_until(lambda: page.element("Button3").is_enabled(), "the answering state")
        page.shows(lambda: page.text("abcRotLabel6"), "ОТВЕТЫ: попыток 0, срок 01.01.2099 00:00",
                   "the heading with the deadline")

        # The instructor moves the deadline into the past while the student types.
        with open(self.deadlines, "w", encoding="utf-8") as file:
            file.write(f"{TOPIC} = 01.09.2020 14:05\n")
        page.type_into("Edit5", "1")
        page.element("Button3").send_keys("\n")
        self.assertEqual(page.box(), ("MessageBox", "Срок сдачи темы истёк 01.09.2020 14:05."))
        page.press("\n")
        page.wait_until(lambda: page.element("Button2").is_enabled(),
                        "the identification state after the refusal")
        self.assertEqual(page.text("Label1"), "")
        # Nothing was checked or written.
        self.assertEqual(export(self.folder).get((1, 1, TOPIC), 0), 0)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "Spisok.journal.csv")))


class StudentFlowOverHttps(StudentFlow):
    scheme = "https"


if __name__ == "__main__":
    require_chromium()
    unittest.main()
