#!/usr/bin/python3
"""The instructor's pages of the real ortan-server as assistive technology and the HTML standard
see them. Each page of PAGES, reached as the instructor reaches it (the log-in page, it again
after a wrong password, the progress page, a history after a correction with its confirmation
and after a refused one with its error on the form, the codes page, the corrections, the deadlines after a change and after a refused one, the
class page as it is, after a refused class list, after a new term and after a refused name, a
page not found), meets
axe-core (WCAG 2.0, 2.1 and 2.2, A and AA) on a 1,280 px screen and on phones 390 and 320 px wide
without scrolling sideways; the code sheet it issues meets axe-core on the screen. The Nu HTML
checker finds no error in any of them as served, in their style sheets, nor in the report and
the code sheet the tool writes. A refused correction keeps what was typed.

Needs ORTAN_SERVER, ORTAN_REGISTER_TOOL, ORTAN_CLASS_LIST (see tests/CMakeLists.txt). Exits with
77 (skipped) when chromium, its driver, selenium or the checkers are missing; fails then under CI
(see chromium.py)."""
import os
import shutil
import subprocess
import sys
import urllib.request

from checkers import nu_errors, require_checkers
from chromium import next_page, open_page, require_chromium, start_chromium, stop_chromium, \
    wait_until
from instructor_service import INSTRUCTOR, instructor_service, log_in
from page_checks import SIZES, check_at_sizes, keep_markup
from service_process import TOOL_SECONDS, fresh_register

STYLESHEETS = ("/instructor/instructor.css", "/instructor/code-sheet.css")
BAD_LIST = "group,number,name\n1,1,Первый П. П.\n13,1,Тринадцатый Т. Т.\n1,1,Снова Первый\n"
GOOD_LIST = "group,number,name\n1,1,Первый П. П.\n1,2,Вторая В. В.\n"


class Pages:
    def __init__(self, driver, base, folder):
        self.driver = driver
        self.base = base
        self.folder = folder
        self.failures = []
        self.markup = []  # the files the Nu HTML checker reads

    def expect(self, condition, what):
        if not condition:
            self.failures.append(what)

    def says(self, selector, text):
        wait_until(self.driver, lambda: any(
            text in element.text for element in self.driver.find_elements("css selector",
                                                                          selector)),
            f"{selector} saying {text!r} on {self.driver.current_url}")

    def field(self, id_):
        return self.driver.find_element("id", id_)

    def follow(self, href, what):
        next_page(self.driver, self.driver.find_element(
            "xpath", f"//a[@href='{href}']").click, what)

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

    # Each page as the instructor reaches it, in turn from the one before.
    def log_in_page(self):
        open_page(self.driver, self.base + "/instructor")

    def wrong_password(self):
        self.field("name").send_keys(INSTRUCTOR)
        self.field("password").send_keys("not the password")
        next_page(self.driver, self.field("password").submit, "the log-in page again")
        self.says("[role=alert]", "Неверное имя или пароль")

    def progress(self):
        log_in(self.driver, self.base)

    def confirmed(self):
        self.follow("/instructor/history?group=1&number=1", "the history")
        self.correct("7", "3")
        self.says("[role=status]", "Тема 7 исправлена: проверок 3, ответы -+----.")

    def refused(self):
        self.correct("7", "999", script_submit=True)
        self.says("[role=alert]", "Ничего не изменено.")
        self.expect(self.field("count").get_attribute("value") == "999", "the count kept")
        self.expect(self.field("found2").is_selected(), "the answer kept")

    def codes(self):
        self.follow("/instructor/codes", "the codes page")

    def audit(self):
        self.follow("/instructor/audit", "the corrections")
        self.says("td", INSTRUCTOR)

    def set_deadline(self, date):
        self.field("topic").send_keys("7")
        self.field("date").send_keys(date)
        self.field("time").send_keys("18:00")
        next_page(self.driver, self.driver.find_element("xpath", "//button[@value='set']").click,
                  "the deadlines page after the change")

    def deadline_set(self):
        self.follow("/instructor/deadlines", "the deadlines page")
        self.set_deadline("15.01.2027")
        self.says("[role=status]", "Тема 7, все группы: срок 15.01.2027 18:00.")

    def deadline_refused(self):
        self.set_deadline("31.02.2027")
        self.says("[role=alert]", "Ничего не изменено.")

    def class_page(self):
        self.follow("/instructor/class", "the class page")

    def class_list_refused(self):
        # A class list with faults: each told on the form, the list kept.
        self.field("class-list").send_keys(BAD_LIST)
        next_page(self.driver, self.field("class-list").submit, "the refused class list")
        self.says("[role=alert]", "Список, строка 3")
        kept = self.field("class-list").get_attribute("value")
        self.expect(kept == BAD_LIST, f"the list kept: {kept!r}")

    def new_term(self):
        self.field("class-list").clear()
        self.field("class-list").send_keys(GOOD_LIST)
        next_page(self.driver, self.field("class-list").submit, "the new term")
        self.says("[role=status]", "Новый семестр начат")
        self.expect(len(self.driver.find_elements("css selector", "table.archives tbody tr")) == 1,
                    "the archive listed")

    def name_refused(self):
        self.field("student-group").send_keys("1")
        self.field("student-number").send_keys("1")
        self.field("student-name").send_keys("Weiß")
        next_page(self.driver, self.field("student-name").submit, "the refused name")
        self.says("[role=alert]", "Символ «ß»")

    def not_found(self):
        open_page(self.driver, self.base + "/instructor/no-such-page")

    def code_sheet(self):
        open_page(self.driver, self.base + "/instructor/codes")
        self.field("group").send_keys("1")
        next_page(self.driver, self.field("group").submit, "the code sheet")

    # (the page, how it is reached, the sizes it is checked at): a page added to the service
    # joins this list.
    PAGES = (("log-in", log_in_page, SIZES),
             ("log-in with a wrong password", wrong_password, SIZES),
             ("progress", progress, SIZES),
             ("history with a confirmation", confirmed, SIZES),
             ("history with an error", refused, SIZES),
             ("codes", codes, SIZES),
             ("corrections", audit, SIZES),
             ("deadlines with a confirmation", deadline_set, SIZES),
             ("deadlines with an error", deadline_refused, SIZES),
             ("class", class_page, SIZES),
             ("class with a refused list", class_list_refused, SIZES),
             ("class with a new term", new_term, SIZES),
             ("class with a refused name", name_refused, SIZES),
             ("a page not found", not_found, SIZES),
             # A sheet to print, not to read on a phone.
             ("code sheet", code_sheet, SIZES[:1]))

    def run(self):
        for state, reach, sizes in self.PAGES:
            try:
                reach(self)
                self.markup.append(keep_markup(self.driver, self.folder,
                                               state.replace(" ", "-")))
                self.failures += check_at_sizes(self.driver, state, sizes)
            except AssertionError as failure:
                self.failures.append(f"{state}: {failure}")
                return

    def keep_stylesheets(self):
        for path in STYLESHEETS:
            with urllib.request.urlopen(self.base + path, timeout=TOOL_SECONDS) as response:
                kept = os.path.join(self.folder, os.path.basename(path))
                with open(kept, "wb") as out:
                    out.write(response.read())
            self.markup.append(kept)


def tool_pages(folder):
    """The report and a code sheet (group 2's) as the tool writes them."""
    register = os.path.join(folder, "Spisok.dat")
    written = [os.path.join(folder, "tool-report.html"), os.path.join(folder, "tool-codes.html")]
    for arguments in (["report", register, "-o", written[0]],
                      ["codes", register, "--group", "2", "--address", "https://ortan.example",
                       "--state", os.path.join(folder, "private"), "-o", written[1]]):
        subprocess.run([os.environ["ORTAN_REGISTER_TOOL"], *arguments], check=True,
                       capture_output=True, timeout=TOOL_SECONDS)
    return written


def main():
    require_chromium()
    require_checkers()
    folder = fresh_register()
    try:
        with instructor_service(folder) as base:
            driver = start_chromium(network_log=True)
            try:
                pages = Pages(driver, base, folder)
                pages.run()
                pages.keep_stylesheets()
            finally:
                stop_chromium(driver)
        markup = pages.markup + tool_pages(folder)
        pages.failures += [f"Nu HTML checker: {error}" for error in nu_errors(*markup)]
    finally:
        shutil.rmtree(folder)
    for failure in pages.failures:
        print(f"FAILED: {failure}")
    print(f"{len(Pages.PAGES)} pages, {len(markup)} files to the Nu HTML checker, "
          f"{len(pages.failures)} failures")
    return 1 if pages.failures else 0


if __name__ == "__main__":
    sys.exit(main())
