"""Debian's chromium, headless, driven by selenium, for the browser tests.

A browser test that cannot run here (chromium, chromedriver or selenium missing) exits with 77,
skipped, saying why; under CI (CI=true) it fails instead, as a test that did not run proves
nothing there.

Every wait is bounded: pages load, conditions hold and the driver answers within WAIT_SECONDS
(the driver's commands within COMMAND_SECONDS), or the test fails saying what it waited for."""
import importlib
import os
import shutil
import sys
import tempfile
import time

SKIPPED = 77
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WAIT_SECONDS = 30
COMMAND_SECONDS = 120

# The property set on a page before an action that leaves it: gone once the next page is there.
_LEAVING = "ortanLeaving"


def under_ci():
    """As tests/support/under_ci.h reads it: the CI runner sets CI=true."""
    return os.environ.get("CI") == "true"


def cannot_run(reason):
    """Ends the test that cannot run: skipped, or failed under CI."""
    if under_ci():
        print(f"FAILED: {reason}; under CI (CI=true) the browser tests must run", flush=True)
        sys.exit(1)
    print(f"SKIPPED: {reason}", flush=True)
    sys.exit(SKIPPED)


def require_chromium():
    """Returns only where chromium, chromedriver and selenium are installed: a test calls it before
    it starts anything (inside a unittest case an exit would count as an error, not a skip)."""
    missing = [program for program in (CHROMIUM, CHROMEDRIVER) if not os.access(program, os.X_OK)]
    if missing:
        cannot_run(f"{' and '.join(missing)} {'is' if len(missing) == 1 else 'are'} missing "
                   "(scripts/setup browser installs chromium and chromium-driver)")
    try:
        importlib.import_module("selenium.webdriver")
    except ImportError:
        cannot_run("python3-selenium is missing (scripts/setup browser installs it)")


def remove_folder(folder):
    """Removes a folder of the test's own; what a process that is ending writes meanwhile is
    removed on a second try. Fails where the folder outlives WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        try:
            shutil.rmtree(folder)
            return
        except FileNotFoundError:
            return
        except OSError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)


def start_chromium(*extra_options, window_size="800,600", network_log=False):
    """A headless chromium with a profile of its own, kept off the closed network. Its profile
    folder holds its temporary files (TMPDIR) and its home too, so that stop_chromium leaves
    nothing. With `network_log`, the driver logs the browser's network events (its log
    "performance"), whose requests' answers DevTools can then give."""
    require_chromium()
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.remote.remote_connection import RemoteConnection

    profile = tempfile.mkdtemp(prefix="ortan-chromium-")
    try:
        user_data, scratch = os.path.join(profile, "user-data"), os.path.join(profile, "tmp")
        os.mkdir(user_data)
        os.mkdir(scratch)
        options = webdriver.ChromeOptions()
        for option in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                       "--no-first-run", "--disable-background-networking",
                       "--disable-component-update", "--disable-sync",
                       f"--window-size={window_size}", f"--user-data-dir={user_data}",
                       *extra_options):
            options.add_argument(option)
        options.binary_location = CHROMIUM
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", **(
            {"performance": "ALL"} if network_log else {})})
        # selenium waits for the driver's answers without a limit unless told one.
        RemoteConnection.set_timeout(COMMAND_SECONDS)
        # What chromium would keep in the user's folders (crash reports' settings, the
        # certificate store, dconf's cache) stays in the profile too.
        home = os.path.join(profile, "home")
        os.mkdir(home)
        service = Service(CHROMEDRIVER, env=dict(
            os.environ, TMPDIR=scratch, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share")))
        driver = webdriver.Chrome(service=service, options=options)
    except BaseException:
        remove_folder(profile)
        raise
    driver.profile_folder = profile
    try:
        driver.set_page_load_timeout(WAIT_SECONDS)
        driver.set_script_timeout(WAIT_SECONDS)
    except BaseException:
        stop_chromium(driver)
        raise
    return driver


def stop_chromium(driver):
    try:
        driver.quit()
    finally:
        remove_folder(driver.profile_folder)


def wait_until(driver, condition, what, timeout=WAIT_SECONDS):
    """Returns `condition()`'s first true value; fails (AssertionError) saying `what` was awaited
    where none comes within `timeout`. An element replaced meanwhile is looked up again."""
    from selenium.common.exceptions import (NoSuchElementException,
                                            StaleElementReferenceException, TimeoutException)
    from selenium.webdriver.support.ui import WebDriverWait
    try:
        return WebDriverWait(driver, timeout, poll_frequency=0.05, ignored_exceptions=(
            NoSuchElementException, StaleElementReferenceException)).until(lambda _: condition())
    except TimeoutException:
        raise AssertionError(f"timed out after {timeout} s waiting for {what}") from None


def wait_for_value(driver, read, expected, what, timeout=WAIT_SECONDS):
    """Waits until `read()` gives `expected`; fails showing the last value read."""
    seen = []

    def matches():
        seen[:] = [read()]
        return seen[0] == expected

    try:
        wait_until(driver, matches, what, timeout)
    except AssertionError as failure:
        last = repr(seen[0]) if seen else "nothing"
        raise AssertionError(f"{failure}: {last} is not {expected!r}") from None


def next_page(driver, action, what="the next page", timeout=WAIT_SECONDS):
    """Does `action` (a click, a submit, a script, a get) which leads to another page, and
    returns once that page has replaced the current one and has loaded. The current page is
    marked first: the mark goes with it."""
    from selenium.common.exceptions import JavascriptException, TimeoutException
    driver.execute_script(f"document.{_LEAVING} = true")
    action()

    def arrived():
        try:
            return driver.execute_script(
                f"return document.{_LEAVING} !== true && document.readyState === 'complete'")
        except (JavascriptException, TimeoutException):
            return False  # the script met the page being replaced, or still loading

    wait_until(driver, arrived, what, timeout)


def open_page(driver, url, timeout=WAIT_SECONDS):
    """Goes to `url` and returns once its page has loaded."""
    next_page(driver, lambda: driver.get(url), f"the page {url}", timeout)


def emulate_phone(driver, width, height=740):
    """Makes the browser a phone of that size in CSS pixels until it is closed: a small, dense,
    touch screen, on which the page's viewport is the screen's width. Open the page after it."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": True, "maxTouchPoints": 5})
