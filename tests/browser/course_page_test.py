#!/usr/bin/python3
"""A student of a named course: the real ortan-server serving two courses, the page opened at
/c/NAME (which leads to /c/NAME/) in a headless chromium, checked in with the code the
instructor's tool issued for that course and checked; the page posts to its own course, whose
register counts the check, while the other course's stays as it was.

Needs ORTAN_SERVER, ORTAN_REGISTER_TOOL, ORTAN_CLASS_LIST (see tests/CMakeLists.txt)."""
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "service"))
from chromium import require_chromium, start_chromium, stop_chromium  # noqa: E402
from service_process import ask_port, export, fresh_register, stop_process  # noqa: E402
from student_flow_test import TOPIC, StudentPage, reference_answers, tool  # noqa: E402


def issue_codes(folder):
    """(group, number) -> code of the course in `folder`, whose private state is beside it."""
    sheet = tool("codes", os.path.join(folder, "Spisok.dat"), "--state", folder + ".private")
    codes = {}
    for slip in sheet.split('<div class="slip">')[1:]:
        group = int(re.search(r"Группа: (\d+)", slip).group(1))
        number = int(re.search(r"Номер по списку: (\d+)", slip).group(1))
        codes[(group, number)] = re.search(r'<p class="code">([^<]+)</p>', slip).group(1)
    return codes


class CoursePage(unittest.TestCase):
    def setUp(self):
        self.courses = {}
        for name in ("math", "physics"):
            folder = fresh_register()
            self.addCleanup(shutil.rmtree, folder)
            self.addCleanup(shutil.rmtree, folder + ".private", True)
            self.courses[name] = folder
        self.codes = issue_codes(self.courses["math"])
        process = subprocess.Popen(
            [os.environ["ORTAN_SERVER"], "--listen", "127.0.0.1:0",
             "--course", f"math={self.courses['math']}",
             "--course", f"physics={self.courses['physics']}"],
            stderr=subprocess.PIPE, text=True)
        port, output = ask_port(process)
        self.addCleanup(stop_process, process, output)
        self.driver = start_chromium()
        self.addCleanup(stop_chromium, self.driver)
        self.url = f"http://127.0.0.1:{port}/c/math"

    def test_a_student_checks_in_and_checks_at_the_courses_page(self):
        page = StudentPage(self.driver, self.url)
        self.assertEqual(self.driver.current_url, self.url + "/")
        self.assertEqual(page.check_in(1, 1, self.codes[(1, 1)]),
                         ("ConfirmBox", "Исходные данные введены верно?"))
        page.press("\n")
        page.wait_until(lambda: page.element("Button3").is_enabled(), "the answering state")
        for i, answer in enumerate(reference_answers(1, 1)):
            page.type_into(f"Edit{5 + i}", answer)
        page.element("Button3").send_keys("\n")
        page.wait_until(lambda: [page.text(f"Label{i}") for i in range(1, 7)] == ["ВЕРНО"] * 6,
                        "six right verdicts")
        self.assertEqual(export(self.courses["math"])[(1, 1, TOPIC)], 1)
        self.assertNotIn((1, 1, TOPIC), export(self.courses["physics"]))


if __name__ == "__main__":
    require_chromium()
    unittest.main()
