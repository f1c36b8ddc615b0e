"""The checkers the browser tests hold the student's page to, installed by scripts/setup browser
from tests/browser/checkers/package-lock.json: axe-core, which a test loads into the page (it is
never served), and the Nu HTML checker, run with Debian's Java. A test that finds them missing
cannot run (see chromium.cannot_run)."""
import json
import os
import subprocess

from chromium import WAIT_SECONDS, cannot_run

MODULES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "checkers", "node_modules")
AXE = os.path.join(MODULES, "axe-core", "axe.min.js")
VNU = os.path.join(MODULES, "vnu-jar", "build", "dist", "vnu.jar")
JAVA = "/usr/bin/java"
# What the page must meet: WCAG 2.0, 2.1 and 2.2 at levels A and AA.
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21aa", "wcag22aa"]


def require_checkers():
    missing = [path for path in (AXE, VNU, JAVA) if not os.path.exists(path)]
    if missing:
        cannot_run(f"{' and '.join(missing)} missing (scripts/setup browser installs them)")


def axe_violations(driver):
    """The page's violations as it is now, each as "rule: the elements' selectors"."""
    with open(AXE, encoding="utf-8") as source:
        driver.execute_script(source.read())
    violations = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: "
        "['violations']}).then(r => done(r.violations.map(v => v.id + ': ' + "
        "v.nodes.map(n => n.target.join(' ')).join(', '))), e => done(['axe failed: ' + e]));",
        AXE_TAGS)
    return violations


def nu_errors(*files):
    """The Nu HTML checker's errors in the files (HTML, CSS), each as "file:line: message"."""
    run = subprocess.run([JAVA, "-jar", VNU, "--errors-only", "--also-check-css", "--format",
                          "json", *files],
                         capture_output=True, text=True, timeout=10 * WAIT_SECONDS)
    messages = json.loads(run.stderr or run.stdout or '{"messages": []}')["messages"]
    errors = [f"{os.path.basename(m.get('url', '?'))}:{m.get('lastLine', '?')}: {m['message']}"
              for m in messages]
    if run.returncode != 0 and not errors:
        errors.append(f"the checker ended with {run.returncode}: {run.stderr.strip()}")
    return errors
