#!/usr/bin/python3
"""The instructor's pages of the real ortan-server on a 1,280 px wide screen as assistive
technology sees them: axe-core (WCAG 2.0, 2.1 and 2.2, A and AA) finds no violation on the log-in
page, the progress page, a history after a correction (with its confirmation) and after a refused
one (with its error on the form), the codes page, and the deadlines page after a change and
after a refused one. The progress table fits the screen, and a
refused correction keeps what was typed.

Needs ORTAN_SERVER, ORTAN_REGISTER_TOOL, ORTAN_CLASS_LIST (see tests/CMakeLists.txt). Exits with
77 (skipped) when chromium, its driver, selenium or the checkers are missing; fails then under CI
(see chromium.py)."""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "service"))
from checkers import axe_violations, require_checkers  # noqa: E402
from chromium import (next_page, open_page, require_chromium, start_chromium,  # noqa: E402
                      stop_chromium, wait_until)
from service_process import RunningServer, fresh_register  # noqa: E402

PASSWORD = "correct horse battery staple"
WIDTH = 1280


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

        next_page(self.driver, self.driver.find_element(
            "xpath", "//a[@href='/instructor/deadlines']").click, "the deadlines page")
        self.field("topic").send_keys("7")
        self.field("date").send_keys("15.01.2027")
        self.field("time").send_keys("18:00")
        next_page(self.driver, self.driver.find_element("xpath", "//button[@value='set']").click,
                  "the deadlines page after the change")
        self.says("[role=status]", "Тема 7, все группы: срок 15.01.2027 18:00.")
        self.checked("deadlines with a confirmation")
        self.field("topic").send_keys("7")
        self.field("date").send_keys("31.02.2027")
        self.field("time").send_keys("18:00")
        next_page(self.driver, self.driver.find_element("xpath", "//button[@value='set']").click,
                  "the deadlines page after a refused change")
        self.says("[role=alert]", "Ничего не изменено.")
        self.checked("deadlines with an error")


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
    print(f"7 pages at {WIDTH} px, {len(pages.failures)} failures")
    return 1 if pages.failures else 0


if __name__ == "__main__":
    sys.exit(main())
