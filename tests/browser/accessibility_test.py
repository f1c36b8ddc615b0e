#!/usr/bin/python3
"""The student's page as assistive technology and the HTML standard see it: the Nu HTML checker
finds no error in its markup or style sheet; axe-core (WCAG 2.0, 2.1 and 2.2, A and AA), loaded
into the page by the test, finds no violation in any of its states (at start, the box about the
access code, the confirmation of the name, answering, after a check, the about box) on a desktop
and on phones 390 and 320 px wide. The confirmation reads out the name it asks about, and the
page behind a modal box, inert, keeps its names.

    accessibility_test.py PAGE_DUMP

Exits with 77 (skipped) when chromium, its driver, selenium or the checkers are missing; fails
then under CI (see chromium.py)."""
import os
import sys

from checkers import axe_violations, nu_errors, require_checkers
from chromium import (emulate_phone, open_page, require_chromium, start_chromium,
                      stop_chromium, wait_until)
from stand_in import CONFIRM, served_page

SIZES = ("desktop", 390, 320)
NAME = "Абрамова А.С."


def ax_node(driver, selector):
    """The accessibility tree's node of the element: its name, its description and why it is
    left out of the tree, if it is."""
    root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
    node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": selector})
    tree = driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                  {"nodeId": node["nodeId"], "fetchRelatives": False})
    found = tree["nodes"][0]
    node = {key: found.get(key, {}).get("value", "") for key in ("name", "description")}
    node["ignored"] = [reason["name"] for reason in found.get("ignoredReasons", [])]
    return node


class States:
    def __init__(self, driver, size, stand_in, failures):
        self.driver = driver
        self.size = size
        self.stand_in = stand_in
        self.failures = failures

    def expect(self, condition, what):
        if not condition:
            self.failures.append(f"{self.size}: {what}")

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def wait_for(self, condition, what):
        wait_until(self.driver, condition, f"{what} ({self.size})")

    def box_open(self, id_):
        return self.script("return document.getElementById(arguments[0]).open", id_)

    def press(self, id_):
        self.script("document.getElementById(arguments[0]).click()", id_)

    def checked(self, state):
        for violation in axe_violations(self.driver):
            self.failures.append(f"{self.size}, {state}: {violation}")

    def run(self, url):
        open_page(self.driver, url)
        self.wait_for(lambda: self.script("return document.activeElement.id") == "Edit1",
                      "the page ready")
        self.checked("at start")

        self.stand_in.answers["/api/v2/check-in"] = (401, {
            "error": "code_required", "message": "Введите код доступа",
            "box": {"title": "ОРТАН5", "text": "Введите код доступа"}})
        self.press("Button2")
        self.wait_for(lambda: self.box_open("MessageBox"), "the code's box")
        self.checked("the code's box")
        self.script("document.querySelector('#MessageBox button').click()")
        self.wait_for(lambda: not self.box_open("MessageBox"), "the code's box closed")

        self.stand_in.answers["/api/v2/check-in"] = (200, {
            "name": NAME, "count": 1, "found": [True, True, False, False, False, False],
            "token": "t" * 43, "confirm": CONFIRM})
        self.press("Button2")
        self.wait_for(lambda: self.box_open("ConfirmBox"), "the confirmation")
        self.checked("the confirmation")
        box = ax_node(self.driver, "#ConfirmBox")
        self.expect(box["name"] == "Information" and CONFIRM["text"] in box["description"] and
                    NAME in box["description"], f"the confirmation as read out: {box}")
        # Behind the box the page is out of reach for the modal box alone, not hidden; once the
        # box is left its controls have their names.
        behind = {"#Edit1": "ГРУППА", "#Edit4": "ФАМИЛИЯ И ИНИЦИАЛЫ СТУДЕНТА",
                  "#Button2": "ПРОВЕРКА ИСХОДНЫХ ДАННЫХ"}
        for selector in behind:
            found = ax_node(self.driver, selector)["ignored"]
            self.expect(found == ["activeModalDialog"], f"{selector} behind the box: {found}")
        self.script("document.querySelector('#ConfirmBox button[value=yes]').click()")
        self.wait_for(lambda: self.script("return !document.getElementById('Button3').disabled"),
                      "the answering state")
        for selector, name in behind.items():
            found = ax_node(self.driver, selector)
            self.expect(found["name"] == name and not found["ignored"],
                        f"{selector} after the box: {found}")
        self.checked("answering")

        for id_, answer in (("Edit7", "764.0"), ("Edit10", "61.6")):
            self.driver.find_element("id", id_).send_keys(answer)
        self.stand_in.answers["/api/v2/check"] = (200, {
            "outcome": "checked", "verdicts": [None, None, "correct", None, None, "wrong"],
            "count": 2, "found": [True, True, True, False, False, False]})
        self.press("Button3")
        self.wait_for(lambda: self.script("return document.getElementById('Label6').textContent")
                      == "ОШИБКА", "the verdicts")
        self.checked("after a check")

        self.press("Button5")
        self.wait_for(lambda: self.box_open("AboutBox"), "the about box")
        self.checked("the about box")


def main():
    require_chromium()
    require_checkers()
    failures = []
    with served_page(sys.argv[1]) as (folder, url, stand_in):
        failures += [f"Nu HTML checker: {error}" for error in
                     nu_errors(os.path.join(folder, "index.html"),
                               os.path.join(folder, "student.css"))]
        for size in SIZES:
            driver = start_chromium(window_size="900,800")
            try:
                if size != "desktop":
                    emulate_phone(driver, size)
                States(driver, f"{size} px" if size != "desktop" else size, stand_in,
                       failures).run(url)
            except AssertionError as failure:
                failures.append(str(failure))
            finally:
                stop_chromium(driver)
    for failure in failures:
        print(f"FAILED: {failure}")
    print(f"{len(SIZES)} sizes, 6 states each, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
