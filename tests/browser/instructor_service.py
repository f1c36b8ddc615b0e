"""The real ortan-server serving a register folder with the instructor's password set, and the
instructor's log-in in the browser, for the tests of the instructor's pages."""
import contextlib
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "service"))
from chromium import next_page, open_page  # noqa: E402
from service_process import TOOL_SECONDS, RunningServer  # noqa: E402

PASSWORD = "correct horse battery staple"
# The first instructor's account, whose password `ortan-server password` sets.
INSTRUCTOR = "преподаватель"


@contextlib.contextmanager
def instructor_service(folder):
    """Serves `folder` on a loopback port as a lab network, with PASSWORD set as INSTRUCTOR's; gives the
    service's address (http://127.0.0.1:PORT) and stops it afterwards."""
    subprocess.run([os.environ["ORTAN_SERVER"], "password", folder, "--state",
                    os.path.join(folder, "private")], input=PASSWORD + "\n",
                   text=True, check=True, capture_output=True, timeout=TOOL_SECONDS)
    server = RunningServer(folder, "--lab-network", "127.0.0.0/8")
    try:
        yield f"http://127.0.0.1:{server.port}"
    finally:
        server.stop()


def log_in(driver, base):
    """Opens the log-in page, logs in and returns on the progress page."""
    open_page(driver, base + "/instructor")
    driver.find_element("id", "name").send_keys(INSTRUCTOR)
    field = driver.find_element("id", "password")
    field.send_keys(PASSWORD)
    next_page(driver, field.submit, "the progress page")
