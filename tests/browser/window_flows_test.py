#!/usr/bin/python3
"""The window's flows (tests/data/window_flows.tsv) on the student's page: each flow's register
made with the instructor's tool, the real ortan-server on it (from a lab network: no code), the
page in a headless chromium typed into as a student would. The boxes, the heading's count, the
locked fields, the verdicts, the state and the register after must be what the window's own run of
the same table gives (tests/window/window_flows_test.cpp), so that the page's copy of the window's
behaviour cannot drift from it.

    window_flows_test.py WINDOW_FLOWS_TSV

Needs ORTAN_SERVER, ORTAN_REGISTER_TOOL (see tests/CMakeLists.txt). Exits with 77 (skipped) when
chromium, chromedriver or selenium is missing; fails then under CI (see chromium.py)."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "service"))
from chromium import (open_page, require_chromium, start_chromium, stop_chromium,  # noqa: E402
                      wait_until)
from service_process import TOOL_SECONDS, RunningServer  # noqa: E402

HEADER = ("flow\tregister\tname\ttyped\tconfirm\tanswers\tboxes\tcount\tlocked\tverdicts\tstate"
          "\tafter")
RECORD_SIZE = 111
PLACES_PER_GROUP = 40
HEADING_PREFIX = "ОТВЕТЫ: попыток "
LABEL_MARKS = {"ВЕРНО": "+", "ОШИБКА": "x", "": "-"}


def read_flows(path):
    with open(path, encoding="utf-8", newline="\n") as table:
        lines = table.read().split("\n")
    assert lines[0] == HEADER, lines[0]
    flows = []
    for number, line in enumerate(lines[1:], start=2):
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        assert len(cells) == 12, f"line {number}: {len(cells)} cells"
        flow = dict(zip(HEADER.split("\t"), cells))
        flow["line"] = number
        flow["typed"] = [int(part) for part in flow["typed"].split(" ")]
        flow["answers"] = flow["answers"].split("|")
        flow["boxes"] = flow["boxes"].split("|")
        flows.append(flow)
    return flows


def tool(*arguments):
    return subprocess.run([os.environ["ORTAN_REGISTER_TOOL"], *arguments], check=True,
                          capture_output=True, text=True, timeout=TOOL_SECONDS).stdout


def make_register(flow, folder):
    """The flow's register, as an instructor makes it: the place named, then its topic's word set
    by hand; cut after group 1 for "short"; none for "none"."""
    if flow["register"] == "none":
        return
    group, number, topic = flow["typed"]
    register = os.path.join(folder, "Spisok.dat")
    class_list = os.path.join(folder, "class.csv")
    with open(class_list, "w", encoding="utf-8") as names:
        names.write(f"group,number,name\n{group},{number},{flow['name']}\n")
    tool("init", register, "--from", class_list)
    if flow["register"] == "short":
        os.truncate(register, RECORD_SIZE * PLACES_PER_GROUP)
        return
    found, count = flow["register"].split("/")
    mask = sum(1 << i for i, mark in enumerate(found) if mark == "+")
    tool("set", register, str(group), str(number), str(topic), "--count", count, "--mask",
         str(mask))


def word_after(flow, folder):
    """The place's topic word as `ortan-register show` gives it: "+-----/4"."""
    group, number, topic = flow["typed"]
    shown = tool("show", os.path.join(folder, "Spisok.dat"), str(group), str(number))
    for line in shown.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[0] == str(topic):
            return f"{fields[1]}/{fields[2]}"
    return "------/0"


def register_bytes(folder):
    path = os.path.join(folder, "Spisok.dat")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as register:
        return register.read()


class Page:
    """The page as a student uses it, with the boxes it showed."""

    def __init__(self, driver, url):
        self.driver = driver
        self.boxes = []
        open_page(driver, url)
        self.wait(lambda: self.driver.switch_to.active_element.get_attribute("id") == "Edit1",
                  "the group field to have the focus at first")

    def element(self, id_):
        return self.driver.find_element("id", id_)

    def wait(self, condition, what):
        return wait_until(self.driver, condition, what)

    def open_box(self):
        for id_ in ("MessageBox", "ConfirmBox"):
            if self.element(id_).get_property("open"):
                return id_
        return None

    def idle(self):
        return self.driver.execute_script("return busy") is False

    def press(self, button, answers=None):
        """Presses a button and sees its handler through: each box it opens is noted and left by
        its default button, the confirmation as `answers` says; returns once the page is done."""
        from selenium.webdriver.common.action_chains import ActionChains
        self.element(button).send_keys("\n")
        while True:
            box = self.wait(lambda: self.open_box() or (self.idle() and "idle"),
                            f"a box or the end of {button}'s handler")
            if box == "idle":
                return
            self.boxes.append(self.element(box + "Text").get_property("textContent"))
            if box == "ConfirmBox":
                self.confirmed_name = self.element("Edit4").get_property("value")
            ActionChains(self.driver).send_keys(
                "\ue00c" if box == "ConfirmBox" and answers == "no" else "\n").perform()
            self.wait(lambda: self.open_box() is None, "the box to close")

    def type_into(self, id_, text):
        field = self.element(id_)
        field.clear()
        if text:
            field.send_keys(text)


def run_flow(driver, flow, failures):
    folder = tempfile.mkdtemp(prefix="ortan-flow-")
    try:
        make_register(flow, folder)
        before = register_bytes(folder)
        server = RunningServer(folder, "--lab-network", "127.0.0.0/8")
        try:
            page = Page(driver, f"http://127.0.0.1:{server.port}/")
            for id_, value in zip(("Edit1", "Edit2", "Edit3"), flow["typed"]):
                page.type_into(id_, str(value))
            page.confirmed_name = None
            page.press("Button2", flow["confirm"])
            if page.element("Button3").is_enabled():
                for i, answer in enumerate(flow["answers"]):
                    field = f"Edit{5 + i}"
                    if page.element(field).is_enabled():
                        page.type_into(field, answer)
                page.press("Button3")

            heading = page.element("abcRotLabel6").get_property("textContent")
            seen = {
                "boxes": page.boxes,
                "count": heading[len(HEADING_PREFIX):] if heading.startswith(HEADING_PREFIX)
                else "-",
                "locked": "".join("-" if page.element(f"Edit{5 + i}").is_enabled() else "+"
                                  for i in range(6)),
                "verdicts": "".join(LABEL_MARKS.get(
                    page.element(f"Label{1 + i}").get_property("textContent"), "?")
                    for i in range(6)),
                "state": "answering" if page.element("Button3").is_enabled()
                else "identification",
            }
        finally:
            server.stop()
        if page.confirmed_name is not None and page.confirmed_name != flow["name"]:
            failures.append(f"line {flow['line']} {flow['flow']}: the name "
                            f"{page.confirmed_name!r} is not {flow['name']!r}")
        for column, value in seen.items():
            if value != flow[column]:
                failures.append(f"line {flow['line']} {flow['flow']}: {column} {value!r} is not "
                                f"{flow[column]!r}")
        if flow["after"] == "same":
            after_matches = register_bytes(folder) == before
            after = "same" if after_matches else "changed"
        else:
            after = word_after(flow, folder)
        if after != flow["after"]:
            failures.append(f"line {flow['line']} {flow['flow']}: the register after is {after!r}, "
                            f"not {flow['after']!r}")
    finally:
        shutil.rmtree(folder)


def main():
    require_chromium()
    flows = read_flows(sys.argv[1])
    failures = []
    driver = start_chromium()
    try:
        for flow in flows:
            run_flow(driver, flow, failures)
    finally:
        stop_chromium(driver)
    for failure in failures:
        print(f"FAILED: {failure}")
    print(f"{len(flows)} flows, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
