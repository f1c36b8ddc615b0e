#!/usr/bin/python3
"""The student's page on a phone: chromium emulating touch screens 320 and 390 px wide, the page
as page_dump wrote it beside a stand-in for the service's API. No sideways scrolling; every
control inside the screen's width and at least 44 px each way; the whole flow by taps (the
identification, the check-in and its confirmation, the answers, the check with each verdict
beside its answer, the about box, the exit), each control found where it is shown, uncovered;
the boxes in the middle of what is shown, wherever the page is scrolled.

    phone_test.py PAGE_DUMP

Exits with 77 (skipped) when chromium, chromedriver or selenium is missing; fails then under CI
(see chromium.py)."""
import sys

from chromium import (emulate_phone, open_page, require_chromium, start_chromium,
                      stop_chromium, wait_until)
from stand_in import CONFIRM, served_page

WIDTHS = (320, 390)
TARGET = 44  # CSS pixels each way, as both phones' platforms ask of a finger's target
CONTROLS = ["Button5", "Button1", "Edit1", "Edit2", "Edit3", "Edit4", "AccessCode", "Button2",
            "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Button3", "Button4"]


class Phone:
    def __init__(self, driver, width, failures):
        self.driver = driver
        self.width = width
        self.failures = failures

    def expect(self, condition, what):
        if not condition:
            self.failures.append(f"{self.width} px: {what}")

    def wait_for(self, condition, what):
        """Waits for `condition`; where it does not come, the flow ends there (AssertionError)."""
        wait_until(self.driver, condition, f"{what} ({self.width} px)")

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def rect(self, id_):
        return self.script("const r = document.getElementById(arguments[0])"
                           ".getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]",
                           id_)

    def value(self, id_):
        return self.script("return document.getElementById(arguments[0]).value", id_)

    def text(self, id_):
        return self.script("return document.getElementById(arguments[0]).textContent", id_)

    def enabled(self, id_):
        return not self.script("return document.getElementById(arguments[0]).disabled", id_)

    def box_open(self, id_):
        return self.script("return document.getElementById(arguments[0]).open", id_)

    def tap(self, id_):
        """A finger's tap on the middle of the control, once scrolled into sight; the control
        must be the element there, not covered by another."""
        self.script("document.getElementById(arguments[0]).scrollIntoView({block: 'center'})",
                    id_)
        left, top, right, bottom = self.rect(id_)
        x, y = (left + right) / 2, (top + bottom) / 2
        hit = self.script("const e = document.elementFromPoint(arguments[0], arguments[1]);"
                          "return e && (e.closest('[id]') || e).id", x, y)
        self.expect(hit == id_, f"{id_} is under the finger at ({x:.0f}, {y:.0f}), not {hit!r}")
        # A touch's start and end at one point, from which the browser makes the click.
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchEnd", "touchPoints": []})

    def type(self, text):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(text).perform()

    def tap_and_type(self, id_, text):
        self.tap(id_)
        self.wait_for(lambda: self.script("return document.activeElement.id") == id_,
                      f"{id_} focused by a tap")
        self.script("document.getElementById(arguments[0]).select()", id_)
        self.type(text)

    def fits(self):
        inner, scroll = self.script("return [window.innerWidth, "
                                    "document.documentElement.scrollWidth]")
        self.expect(inner == self.width, f"the page's viewport is {inner} px wide")
        self.expect(scroll <= inner, f"the page scrolls sideways: {scroll} px in {inner}")
        outside = self.script(
            "return [...document.querySelectorAll('main *')].filter(e => {"
            "  const r = e.getBoundingClientRect();"
            "  return r.width > 0 && (r.left < 0 || r.right > window.innerWidth); })"
            ".map(e => e.id || e.className)")
        self.expect(not outside, f"beyond the screen's edges: {outside}")
        for id_ in CONTROLS:
            left, top, right, bottom = self.rect(id_)
            self.expect(right - left >= TARGET and bottom - top >= TARGET,
                        f"{id_} is {right - left:.0f} x {bottom - top:.0f} px")

    def in_the_middle(self, id_):
        """The box wholly in sight and in the middle of what is shown."""
        left, top, right, bottom = self.rect(id_)
        width, height = self.script("return [window.innerWidth, window.innerHeight]")
        self.expect(left >= 0 and top >= 0 and right <= width and bottom <= height,
                    f"{id_} at {[round(v) for v in (left, top, right, bottom)]} in {width} x "
                    f"{height}")
        self.expect(abs((left + right) / 2 - width / 2) <= 2 and
                    abs((top + bottom) / 2 - height / 2) <= 2,
                    f"{id_} off the middle: {[round(v) for v in (left, top, right, bottom)]}")

    def flow(self, url, stand_in):
        open_page(self.driver, url)
        self.wait_for(lambda: self.script("return document.activeElement.id") == "Edit1",
                      "the group field focused at first")
        self.fits()

        # The identification and the code typed after taps; the check-in from far down the page.
        self.tap_and_type("Edit2", "31")
        self.tap_and_type("AccessCode", "ABCD-EFGH-JKLM")
        stand_in.answers["/api/v2/check-in"] = (200, {
            "name": "Абрамова А.С.", "count": 1,
            "found": [True, True, False, False, False, False], "token": "t" * 43,
            "confirm": CONFIRM})
        self.tap("Button2")
        self.wait_for(lambda: self.box_open("ConfirmBox"), "the confirmation")
        self.expect(self.value("Edit4") == "Абрамова А.С.", "the name")
        self.in_the_middle("ConfirmBox")
        self.script("document.querySelector('#ConfirmBox button[value=yes]').id = 'ConfirmYes'")
        self.tap("ConfirmYes")
        self.wait_for(lambda: self.enabled("Button3") and not self.enabled("Button2"),
                      "the answering state after Yes")
        self.expect(stand_in.requests[-1] == ("/api/v2/check-in", {
            "group": 1, "number": 31, "topic": 1, "code": "ABCD-EFGH-JKLM"}),
            f"the check-in request: {stand_in.requests[-1]}")
        self.fits()

        for id_, answer in (("Edit7", "764.0"), ("Edit9", "501.0"), ("Edit10", "-61.6")):
            self.tap_and_type(id_, answer)
        stand_in.answers["/api/v2/check"] = (200, {
            "outcome": "checked", "verdicts": [None, None, "correct", None, "correct", "wrong"],
            "count": 2, "found": [True, True, True, False, True, False]})
        asked = len(stand_in.requests)
        self.tap("Button3")
        self.wait_for(lambda: self.text("Label6") == "ОШИБКА", "the verdicts")
        self.expect(len(stand_in.requests) == asked + 1, "one check asked")
        self.expect(stand_in.requests[-1][1]["answers"] == ["", "", "764.0", "", "501.0",
                                                           "-61.6"],
                    f"the check request: {stand_in.requests[-1]}")
        # Each verdict on its answer's row, after it, in sight.
        for i in range(6):
            field, verdict = self.rect(f"Edit{5 + i}"), self.rect(f"Label{1 + i}")
            if verdict[2] == verdict[0]:
                continue  # no verdict
            self.expect(verdict[0] >= field[2] and verdict[1] < field[3] and
                        verdict[3] > field[1] and verdict[2] <= self.width,
                        f"Label{1 + i} at {verdict} beside Edit{5 + i} at {field}")
        self.fits()

        # The about box, in the middle of what is shown; its OK by a tap.
        self.tap("Button5")
        self.wait_for(lambda: self.box_open("AboutBox"), "the about box")
        self.in_the_middle("AboutBox")
        left, top, right, bottom = self.rect("AboutBox-OKButton")
        self.expect(bottom - top >= TARGET, f"the about box's OK is {bottom - top:.0f} px high")
        self.tap("AboutBox-OKButton")
        self.wait_for(lambda: not self.box_open("AboutBox"), "the about box closed")

        # A box opened far down the page is in the middle too; its OK by a tap.
        stand_in.answers["/api/v2/check-in"] = (401, {
            "error": "code_required", "message": "Введите код доступа",
            "box": {"title": "ОРТАН5", "text": "Введите код доступа"}})
        self.tap("Button2")
        self.wait_for(lambda: self.box_open("MessageBox"), "the code's box")
        self.in_the_middle("MessageBox")
        self.script("document.querySelector('#MessageBox button').id = 'MessageOk'")
        left, top, right, bottom = self.rect("MessageOk")
        self.expect(bottom - top >= TARGET, f"the box's OK is {bottom - top:.0f} px high")
        self.tap("MessageOk")
        self.wait_for(lambda: not self.box_open("MessageBox"), "the code's box closed")

        self.tap("Button1")
        self.wait_for(lambda: [self.value(f"Edit{i}") for i in range(1, 11)] ==
                      ["1", "1", "1"] + [""] * 7, "exit empties the fields")


def main():
    require_chromium()
    failures = []
    with served_page(sys.argv[1]) as (_, url, stand_in):
        for width in WIDTHS:
            driver = start_chromium()
            try:
                emulate_phone(driver, width)
                Phone(driver, width, failures).flow(url, stand_in)
            except AssertionError as failure:
                failures.append(str(failure))
            finally:
                stop_chromium(driver)
    for failure in failures:
        print(f"FAILED: {failure}")
    print(f"{len(WIDTHS)} phone widths, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
