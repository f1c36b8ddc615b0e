#!/usr/bin/python3
"""The student's page in a headless chromium.

Every case of tests/data/field_filters.tsv is typed into its field key by key and inserted as a
whole; the field must hold what the window's filters leave. Then the page goes through a check-in
and a check against a stand-in for the service's API. The page is served as the service serves
it, with its content security policy, and must log no error.

    field_filters_test.py PAGE_DUMP FIELD_FILTERS_TSV [--screenshot PNG]

Exits with 77 (skipped) when chromium, chromedriver or selenium is missing; fails then under CI
(see chromium.py).
"""

import argparse
import re
import sys

from chromium import (open_page, require_chromium, start_chromium, stop_chromium,
                      wait_until)
from stand_in import CONFIRM, served_page

FIELDS = {"group": ["Edit1"], "number": ["Edit2"], "topic": ["Edit3"],
          "answer": ["Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"]}

WRONG_CODE = {"error": "wrong_code", "message": "Неверный код доступа",
              "box": {"title": "ОРТАН5", "text": "Неверный код доступа"}}


def cell_text(cell):
    """A quoted cell, with "{R*N}" standing for R repeated N times."""
    assert len(cell) >= 2 and cell[0] == '"' and cell[-1] == '"', cell
    return re.sub(r"\{([^*{}]*)\*(\d+)\}", lambda m: m[1] * int(m[2]), cell[1:-1])


def read_cases(path):
    with open(path, encoding="utf-8", newline="\n") as table:
        lines = table.read().split("\n")
    assert lines[0] == "field\ttext\tkept\ttyped", lines[0]
    cases = []
    for number, line in enumerate(lines[1:], start=2):
        if not line or line.startswith("#"):
            continue
        field, text, kept, typed = line.split("\t")
        cases.append((number, field, cell_text(text), kept == "yes", cell_text(typed)))
    return cases


class PageTest:
    def __init__(self, driver, url, stand_in):
        self.driver = driver
        self.url = url
        self.stand_in = stand_in
        self.failures = []

    def expect(self, condition, what):
        if not condition:
            self.failures.append(what)

    def element(self, id_):
        return self.driver.find_element("id", id_)

    def value(self, id_):
        return self.element(id_).get_property("value")

    def text(self, id_):
        return self.element(id_).get_property("textContent")

    def enabled(self, id_):
        return not self.element(id_).get_property("disabled")

    def wait_for(self, condition, what):
        """Waits for `condition`; notes a failure where it does not come. The page's answers to
        clicks and keys come in their own time: every check of them waits."""
        try:
            wait_until(self.driver, condition, what)
        except AssertionError as failure:
            self.failures.append(str(failure))

    def focused(self):
        return self.driver.switch_to.active_element.get_attribute("id")

    def idle(self):
        """Whether the page is done with its last request, the answer handled: until then it
        drops a click. Nothing the page shows tells (an answer may change nothing), so this is
        the page's own flag."""
        return self.driver.execute_script("return busy") is False

    def settled(self, condition, what):
        """`condition` once the page has handled its last answer: for what must stay as it was."""
        self.wait_for(self.idle, f"the page done with its request, before: {what}")
        self.expect(condition(), what)

    def open(self):
        """The page as first shown: loaded, its script run, the group field focused."""
        open_page(self.driver, self.url)
        self.wait_for(lambda: self.focused() == "Edit1", "the group field has the focus at first")

    def keys(self, keys):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(keys).perform()

    def field_filters(self, cases):
        # Keys and an insertion are handled by the page before the driver's command returns:
        # the field's value is read right after.
        self.open()
        counts = {}
        for number, field, text, kept, typed in cases:
            names = FIELDS[field]
            name = names[counts.get(field, 0) % len(names)]
            counts[field] = counts.get(field, 0) + 1
            element = self.element(name)
            shown = text if len(text) <= 60 else text[:60] + "..."
            # Typed key by key at the end of the emptied field.
            element.clear()
            if text:
                element.send_keys(text)
            self.expect(self.value(name) == typed,
                        f"line {number}: {field} typed {shown!r} left {self.value(name)[:60]!r}")
            # The whole text at once, as a paste.
            element.clear()
            self.driver.execute_script("arguments[0].focus()", element)
            if text:
                self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
            self.expect(self.value(name) == (text if kept else ""),
                        f"line {number}: {field} inserted {shown!r} left {self.value(name)[:60]!r}")

    def states(self, check_in, check, cancel):
        return (self.enabled("Button2"), self.enabled("Button3"),
                self.enabled("Button4")) == (check_in, check, cancel)

    def box_open(self, id_):
        return self.element(id_).get_property("open")

    def check_in_and_check(self):
        self.open()
        self.expect(self.driver.title == "ОРТАН5", "the page's title")
        self.expect(self.states(True, False, False), "identification state at first")

        # Check-in from the keyboard: the code, then Enter on the check-in button; Yes by Enter.
        self.stand_in.answers["/api/v2/check-in"] = (200, {
            "name": "Абрамова А.С.", "count": 1,
            "found": [True, True, False, False, False, False], "token": "t" * 43,
            "confirm": CONFIRM})
        self.element("Edit2").clear()
        self.element("Edit2").send_keys("31")
        self.element("AccessCode").send_keys("ABCD-EFGH-JKLM")
        self.element("Button2").send_keys("\n")
        self.wait_for(lambda: self.box_open("ConfirmBox"), "the confirmation")
        self.expect(self.value("Edit4") == "Абрамова А.С.", "the name before the confirmation")
        self.expect(self.text("ConfirmBoxText") == CONFIRM["text"], "the confirmation's text")
        self.keys("\n")
        self.wait_for(lambda: self.states(False, True, True), "answering state after Yes")
        self.expect(self.stand_in.requests[-1] == ("/api/v2/check-in", {
            "group": 1, "number": 31, "topic": 1, "code": "ABCD-EFGH-JKLM"}),
            f"the check-in request: {self.stand_in.requests[-1]}")
        self.expect(self.text("abcRotLabel6") == "ОТВЕТЫ: попыток 1", "the heading")
        self.expect([self.enabled(f"Edit{i}") for i in range(5, 11)] ==
                    [False, False, True, True, True, True], "found answers locked")
        self.expect([self.text(f"Label{i}") for i in range(1, 7)] ==
                    ["ВЕРНО", "ВЕРНО", "", "", "", ""], "found answers' verdicts")

        # A check: the verdicts, back to the identification state.
        self.stand_in.answers["/api/v2/check"] = (200, {
            "outcome": "checked", "verdicts": [None, None, "correct", None, "correct", "wrong"],
            "count": 2, "found": [True, True, True, False, True, False]})
        for name, answer in (("Edit7", "764.0"), ("Edit9", "501.0"), ("Edit10", "61.6")):
            self.element(name).send_keys(answer)
        self.element("Button3").click()
        self.wait_for(lambda: self.states(True, False, False), "identification state after a check")
        self.expect(self.stand_in.requests[-1] == ("/api/v2/check", {
            "token": "t" * 43, "answers": ["", "", "764.0", "", "501.0", "61.6"]}),
            f"the check request: {self.stand_in.requests[-1]}")
        self.expect([self.text(f"Label{i}") for i in range(1, 7)] ==
                    ["ВЕРНО", "ВЕРНО", "ВЕРНО", "", "ВЕРНО", "ОШИБКА"], "the verdicts")
        self.expect("6: ОШИБКА" in self.text("Status"), "the verdicts announced")
        # No by Esc: the identification state stays.
        self.element("Button2").click()
        self.wait_for(lambda: self.box_open("ConfirmBox"), "the confirmation again")
        self.keys("\ue00c")
        self.wait_for(lambda: not self.box_open("ConfirmBox"), "the confirmation left by Esc")
        self.settled(lambda: self.states(True, False, False), "identification state after No")

        # An error response shows its box.
        self.stand_in.answers["/api/v2/check-in"] = (401, WRONG_CODE)
        self.element("Button2").click()
        self.wait_for(lambda: self.box_open("MessageBox"), "the error's box")
        self.expect(self.text("MessageBoxTitle") == "ОРТАН5" and
                    self.text("MessageBoxText") == "Неверный код доступа", "the error box's texts")
        self.keys("\n")
        self.wait_for(lambda: not self.box_open("MessageBox"), "the error box left by Enter")

        # A refused check keeps the answering state; a missing topic ends it.
        self.stand_in.answers["/api/v2/check-in"] = (200, {
            "name": "Абрамова А.С.", "count": 13,
            "found": [False] * 6, "token": "u" * 43, "confirm": CONFIRM})
        self.element("Button2").click()
        self.wait_for(lambda: self.box_open("ConfirmBox"), "the confirmation, third")
        self.element("ConfirmBox").find_element("css selector", "button[value=yes]").click()
        self.wait_for(lambda: self.states(False, True, True), "answering state, third")
        self.stand_in.answers["/api/v2/check"] = (200, {
            "outcome": "refused", "box": {"title": "Проверка ответов запрещена",
                                          "text": "Число попыток проверки больше 12"}})
        self.element("Button3").click()
        self.wait_for(lambda: self.box_open("MessageBox"), "the refusal")
        self.expect(self.text("MessageBoxTitle") == "Проверка ответов запрещена", "refusal title")
        self.keys("\ue00c")
        self.wait_for(lambda: not self.box_open("MessageBox"), "the refusal left by Esc")
        self.settled(lambda: self.states(False, True, True), "answering state after a refusal")
        self.stand_in.answers["/api/v2/check"] = (200, {"outcome": "unconverted_answer"})
        asked = len(self.stand_in.requests)
        self.element("Button3").click()
        self.wait_for(lambda: len(self.stand_in.requests) > asked, "a check")
        self.expect(self.stand_in.requests[-1][1].get("token") == "u" * 43,
                    f"the check's token: {self.stand_in.requests[-1]}")
        self.settled(lambda: self.states(False, True, True) and not self.box_open("MessageBox"),
                     "nothing happens on an unconverted answer")
        self.stand_in.answers["/api/v2/check"] = (200, {
            "outcome": "missing_topic", "box": {"title": "Ошибка", "text": "Тема отсутствует"}})
        self.element("Button3").click()
        self.wait_for(lambda: self.box_open("MessageBox"), "the missing topic")
        self.keys("\n")
        self.wait_for(lambda: self.states(True, False, False), "identification after no topic")

        # The about box, left by Esc; exit leaves the page as it was first shown.
        self.element("Button5").click()
        self.wait_for(lambda: self.box_open("AboutBox"), "the about box")
        self.keys("\ue00c")
        self.wait_for(lambda: not self.box_open("AboutBox"), "the about box left by Esc")
        self.element("Button1").click()
        self.wait_for(lambda: [self.value(f"Edit{i}") for i in range(1, 11)] ==
                      ["1", "1", "1"] + [""] * 7, "exit empties the fields")
        self.wait_for(lambda: self.value("AccessCode") == "" and
                      self.text("abcRotLabel6") == "ОТВЕТЫ" and
                      [self.text(f"Label{i}") for i in range(1, 7)] == [""] * 6,
                      "exit empties the code, the heading and the verdicts")

    def screenshot_after_check(self, path):
        """The page as docs/window.png shows the window: after a check-in and a check."""
        self.open()
        self.stand_in.answers["/api/v2/check-in"] = (200, {
            "name": "Абрамова А.С.", "count": 1,
            "found": [True, True, False, True, False, False], "token": "t" * 43,
            "confirm": CONFIRM})
        self.element("Button2").click()
        self.wait_for(lambda: self.box_open("ConfirmBox"), "the confirmation")
        self.keys("\n")
        self.wait_for(lambda: self.states(False, True, True), "answering state")
        for name, answer in (("Edit7", "764.0"), ("Edit9", "501.0"), ("Edit10", "61.6")):
            self.element(name).send_keys(answer)
        self.stand_in.answers["/api/v2/check"] = (200, {
            "outcome": "checked", "verdicts": [None, None, "correct", None, "correct", "wrong"],
            "count": 2, "found": [True, True, True, False, True, False]})
        self.element("Button3").click()
        self.wait_for(lambda: self.states(True, False, False), "identification state")
        self.driver.execute_script("document.activeElement.blur()")
        self.driver.find_element("css selector", "main.window").screenshot(path)

    def selection(self, id_):
        return self.driver.execute_script(
            "const f = document.getElementById(arguments[0]); return [f.selectionStart, "
            "f.selectionEnd]", id_)

    def focus_as_in_the_window(self):
        """The focus where the window puts it. At first the group field has it with its "1"
        selected, so that a digit typed replaces it. A pressed button that disables itself hands
        it on to the next control in tab order that takes it, a field with its text selected;
        back from a box the control that had it has it again."""
        self.open()
        self.expect(self.selection("Edit1") == [0, 1], f"Edit1's text selected at first: "
                    f"{self.selection('Edit1')}")
        self.keys("3")
        self.expect(self.value("Edit1") == "3", f"a digit typed at first replaced the group's 1: "
                    f"{self.value('Edit1')!r}")

        # The check-in: from its button to the first answer, which locks, so to the check button.
        self.stand_in.answers["/api/v2/check-in"] = (200, {
            "name": "Абрамова А.С.", "count": 1, "found": [True] + [False] * 5,
            "token": "t" * 43, "confirm": CONFIRM})
        self.element("Button2").click()
        self.wait_for(lambda: self.box_open("ConfirmBox"), "the confirmation")
        self.keys("\n")
        self.wait_for(lambda: self.focused() == "Button3", "the focus on the check button after "
                      "the check-in, the first answer locked")
        # The check: from its button to the next field, its text selected.
        self.element("Edit6").send_keys("764.0")
        self.stand_in.answers["/api/v2/check"] = (200, {
            "outcome": "checked", "verdicts": [None, "wrong", None, None, None, None],
            "count": 2, "found": [True] + [False] * 5})
        self.element("Button3").click()
        self.wait_for(lambda: self.states(True, False, False), "the identification state")
        self.wait_for(lambda: self.focused() == "Edit6", "the focus on the second answer after "
                      f"the check, not {self.focused()!r}")
        self.expect(self.selection("Edit6") == [0, 5], f"the second answer selected after the "
                    f"check: {self.selection('Edit6')}")

        # A box: back to the button that asked.
        self.stand_in.answers["/api/v2/check-in"] = (401, WRONG_CODE)
        self.element("Button2").click()
        self.wait_for(lambda: self.box_open("MessageBox"), "the error's box")
        self.keys("\n")
        self.wait_for(lambda: not self.box_open("MessageBox"), "the error box left")
        self.wait_for(lambda: self.focused() == "Button2", "the focus back on the check-in button")

        # Cancel disables itself: the focus goes round the tab order to the first button.
        self.stand_in.answers["/api/v2/check-in"] = (200, {
            "name": "Абрамова А.С.", "count": 2, "found": [False] * 6, "token": "u" * 43,
            "confirm": CONFIRM})
        self.element("Button2").click()
        self.wait_for(lambda: self.box_open("ConfirmBox"), "the confirmation again")
        self.keys("\n")
        # The first answer, locked at the last check-in, opens only once the focus has passed.
        self.wait_for(lambda: self.focused() == "Edit6", "the focus on the second answer")
        self.element("Button4").click()
        self.wait_for(lambda: self.focused() == "Button1", "the focus on the exit button after "
                      f"cancel, not {self.focused()!r}")

    def tab_order(self):
        self.open()
        expected = ["Edit1", "Edit2", "Edit3", "Edit4", "AccessCode", "Button2", "Edit5", "Edit6",
                    "Edit7", "Edit8", "Edit9", "Edit10"]
        order = [self.focused()]
        while len(order) < len(expected):
            self.keys("\t")
            # Each Tab moves the focus on; where it does not, the order ends stuck there.
            try:
                wait_until(self.driver, lambda: self.focused() != order[-1],
                           f"the focus to leave {order[-1]}")
            except AssertionError:
                order.append(self.focused())
                break
            order.append(self.focused())
        self.expect(order == expected, f"tab order {order}")

    def no_errors_logged(self):
        # Error responses of the stand-in and the icon the browser asks for are logged as
        # failed loads; anything else (a refused script or style) is the page's fault.
        errors = [entry for entry in self.driver.get_log("browser")
                  if entry["level"] in ("SEVERE", "ERROR") and not (
                      entry["source"] == "network" and
                      re.search(r"/(favicon\.ico|api/v2/[a-z-]+) ", entry["message"]))]
        self.expect(not errors, f"browser errors: {errors}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page_dump")
    parser.add_argument("field_filters")
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    require_chromium()

    cases = read_cases(args.field_filters)
    with served_page(args.page_dump) as (_, url, stand_in):
        driver = start_chromium("--force-device-scale-factor=1", window_size="900,800")
        try:
            test = PageTest(driver, url, stand_in)
            test.field_filters(cases)
            test.tab_order()
            test.focus_as_in_the_window()
            test.check_in_and_check()
            test.no_errors_logged()
            if args.screenshot:
                test.screenshot_after_check(args.screenshot)
        finally:
            stop_chromium(driver)

    for failure in test.failures:
        print(f"FAILED: {failure}")
    print(f"{len(cases)} filter cases, {len(test.failures)} failures")
    return 1 if test.failures else 0


if __name__ == "__main__":
    sys.exit(main())
