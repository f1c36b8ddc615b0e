"""What every page of the service is held to, at once on the page shown: axe-core's WCAG 2.0 to
2.2 A and AA at a 1,280 px screen and on phones 390 and 320 px wide, none of them scrolled
sideways (a wide table scrolls in its own box), and its markup as served kept for the Nu HTML
checker. A test opens each page as a user reaches it, then calls check_at_sizes and keep_markup
on it (see instructor_accessibility_test.py's list of pages)."""
import base64
import json
import os

from checkers import axe_violations
from chromium import wait_until

# (what the size is called, CSS px across, a phone's touch screen)
SIZES = (("1,280 px", 1280, False), ("390 px", 390, True), ("320 px", 320, True))


def show_at(driver, width, phone):
    """Lays the page shown out again at `width`, as a PC's window or as a phone's screen."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": 740 if phone else 800, "deviceScaleFactor": 3 if phone else 1,
        "mobile": phone})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": phone, "maxTouchPoints": 5 if phone else 1})
    # The width the page's style sees; a phone shows more than that (window.innerWidth) where
    # the page is wider than its screen.
    wait_until(driver, lambda: driver.execute_script(
        "return matchMedia(`(width: ${arguments[0]}px)`).matches", width),
        f"the page laid out {width} px wide")


def check_at_sizes(driver, state, sizes=SIZES):
    """The page shown at each size: axe-core's violations and a page wider than its screen, each
    as "state at size: what"."""
    failures = []
    for name, width, phone in sizes:
        show_at(driver, width, phone)
        failures += [f"{state} at {name}: {violation}" for violation in axe_violations(driver)]
        wide, shown = driver.execute_script(
            "return [document.documentElement.scrollWidth, window.innerWidth]")
        if wide > width or shown > width:
            failures.append(f"{state} at {name}: the page is {wide} px wide, {shown} px shown")
    return failures


def keep_markup(driver, folder, name):
    """Writes the page shown as the service sent it (not as the browser has read it) into
    `folder` as NAME.html, for the Nu HTML checker; gives the file's path. The browser must log
    its network events (start_chromium's network_log); the page shown is the last document it
    was sent since the last call."""
    documents = [message["params"]["requestId"] for message in
                 (json.loads(entry["message"])["message"] for entry in
                  driver.get_log("performance"))
                 if message["method"] == "Network.responseReceived" and
                 message["params"]["type"] == "Document"]
    assert documents, f"no page loaded for {name}"
    content = driver.execute_cdp_cmd("Network.getResponseBody", {"requestId": documents[-1]})
    path = os.path.join(folder, name + ".html")
    with open(path, "wb") as out:
        out.write(base64.b64decode(content["body"]) if content["base64Encoded"]
                  else content["body"].encode("utf-8"))
    return path
