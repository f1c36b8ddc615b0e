#!/usr/bin/python3
"""The instructor's pages of the real ortan-server on a 1,280 px wide screen as assistive
technology sees them: axe-core (WCAG 2.0, 2.1 and 2.2, A and AA) finds no violation on the log-in
page, the progress page, a history after a correction (with its confirmation) and after a refused
one (with its error on the form), the codes page, and the class page as it is, after a refused
class list, after a new term and after a refused name; the Nu HTML checker finds no error in the
codes page and the class pages as the server sends them. The progress table fits the screen, and
a refused correction and a refused class list keep what was typed.

Needs ORTAN_SERVER, ORTAN_REGISTER_TOOL, ORTAN_CLASS_LIST (see tests/CMakeLists.txt). Exits with
77 (skipped) when chromium, its driver, selenium or the checkers are missing; fails then under CI
(see chromium.py)."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "service"))
from checkers import axe_violations, nu_errors, require_checkers  # noqa: E402
from chromium import (next_page, open_page, require_chromium, start_chromium,  # noqa: E402
                      stop_chromium, wait_until)
from service_process import RunningServer, fresh_register  # noqa: E402

PASSWORD = "correct horse battery staple"
WIDTH = 1280
BAD_LIST = "group,number,name\n1,1,Первый П. П.\n13,1,Тринадцатый Т. Т.\n1,1,Снова Первый\n"
GOOD_LIST = "group,number,name\n1,1,Первый П. П.\n1,2,Вторая В. В.\n"


class Pages:
    def __init__(self, driver, base):
        self.driver = driver
        self.base = base
        self.failures = []

    def expect(self, condition, what):
        if not condition:
            self.failures.append(what)

    def checked(self, state):
        for violation in axe_violations(self.driver):
            self.failures.append(f"{state}: {violation}")
        wide = self.driver.execute_script("return document.documentElement.scrollWidth")
        self.expect(wide <= WIDTH, f"{state}: {wide} px wide")

    def says(self, selector, text):
        wait_until(self.driver, lambda: any(
            text in element.text for element in self.driver.find_elements("css selector",
                                                                          selector)),
            f"{selector} saying {text!r} on {self.driver.current_url}")

    def field(self, id_):
        return self.driver.find_element("id", id_)

    def correct(self, topic, count, script_submit=False):
        """Fills in the history's correction form and sends it; a script's submit skips the
        browser's own checks of the fields, as an old browser would."""
        self.field("topic").send_keys(topic)
        self.field("count").send_keys(count)
        self.field("answers-set").click()
        self.field("found2").click()
        form = self.field("count")
        next_page(self.driver, (lambda: self.driver.execute_script(
            "arguments[0].form.submit()", form)) if script_submit else form.submit,
            "the history after the correction")

    def run(self):
        open_page(self.driver, self.base + "/instructor")
        self.checked("log-in")
        self.field("password").send_keys(PASSWORD)
        next_page(self.driver, self.field("password").submit, "the progress page")
        self.checked("progress")

        history = self.driver.find_element(
            "xpath", "//a[@href='/instructor/history?group=1&number=1']")
        next_page(self.driver, history.click, "the history")
        self.correct("7", "3")
        self.says("[role=status]", "Тема 7 исправлена: проверок 3, ответы -+----.")
        self.checked("history with a confirmation")

        self.correct("7", "999", script_submit=True)
        self.says("[role=alert]", "Ничего не изменено.")
        self.expect(self.field("count").get_attribute("value") == "999", "the count kept")
        self.expect(self.field("found2").is_selected(), "the answer kept")
        self.checked("history with an error")

        next_page(self.driver, self.driver.find_element(
            "xpath", "//a[@href='/instructor/codes']").click, "the codes page")
        self.checked("codes")
        self.markup_checked("codes", "GET", "/instructor/codes")

        next_page(self.driver, self.driver.find_element(
            "xpath", "//a[@href='/instructor/class']").click, "the class page")
        self.checked("class")
        self.markup_checked("class", "GET", "/instructor/class")

        # A class list with faults: each told on the form, the list kept.
        self.field("class-list").send_keys(BAD_LIST)
        next_page(self.driver, self.field("class-list").submit, "the refused class list")
        self.says("[role=alert]", "Список, строка 3")
        kept = self.field("class-list").get_attribute("value")
        self.expect(kept == BAD_LIST, f"the list kept: {kept!r}")
        self.checked("class with a refused list")
        self.markup_checked("class with a refused list", "POST", "/instructor/term",
                            {"csrf": self.form_token(), "list": BAD_LIST})

        self.field("class-list").clear()
        self.field("class-list").send_keys(GOOD_LIST)
        next_page(self.driver, self.field("class-list").submit, "the new term")
        self.says("[role=status]", "Новый семестр начат")
        self.expect(len(self.driver.find_elements("css selector", "table.archives tbody tr")) == 1,
                    "the archive listed")
        self.checked("class with a new term")
        self.markup_checked("class with a new term", "GET", self.driver.current_url)

        self.field("student-group").send_keys("1")
        self.field("student-number").send_keys("1")
        self.field("student-name").send_keys("Weiß")
        next_page(self.driver, self.field("student-name").submit, "the refused name")
        self.says("[role=alert]", "Символ «ß»")
        self.checked("class with a refused name")

    def form_token(self):
        return self.driver.find_element("css selector", "input[name=csrf]").get_attribute("value")

    def markup_checked(self, state, method, url, fields=None):
        """The Nu HTML checker's errors in the page as the server sends it, fetched by the page
        itself (with its session, a POST as its own form)."""
        html = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const body = arguments[2] ? new URLSearchParams(arguments[2]) : undefined;"
            "fetch(arguments[1], {method: arguments[0], body}).then(r => r.text()).then(done,"
            " e => done('fetch failed: ' + e));", method, url, fields)
        with tempfile.TemporaryDirectory() as folder:
            page = os.path.join(folder, "page.html")
            with open(page, "w", encoding="utf-8") as file:
                file.write(html)
            for error in nu_errors(page):
                self.failures.append(f"{state}: Nu HTML checker: {error}")


def main():
    require_chromium()
    require_checkers()
    folder = fresh_register()
    try:
        subprocess.run([os.environ["ORTAN_SERVER"], "password", folder], input=PASSWORD + "\n",
                       text=True, check=True, capture_output=True, timeout=60)
        server = RunningServer(folder, "--lab-network", "127.0.0.0/8")
        try:
            driver = start_chromium(window_size=f"{WIDTH},800")
            try:
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": WIDTH, "height": 800, "deviceScaleFactor": 1, "mobile": False})
                pages = Pages(driver, f"http://127.0.0.1:{server.port}")
                try:
                    pages.run()
                except AssertionError as failure:
                    pages.failures.append(str(failure))
            finally:
                stop_chromium(driver)
        finally:
            server.stop()
    finally:
        shutil.rmtree(folder)
    for failure in pages.failures:
        print(f"FAILED: {failure}")
    print(f"9 pages at {WIDTH} px, {len(pages.failures)} failures")
    return 1 if pages.failures else 0


if __name__ == "__main__":
    sys.exit(main())
