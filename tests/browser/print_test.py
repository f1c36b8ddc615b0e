#!/usr/bin/python3
"""The progress report as `ortan-register report` writes it and the service's progress page,
each printed by chromium to PDF as the page asks (its own @page) and read back with poppler's
tools: A4 landscape sheets; on every sheet with rows of a table the row of headings with every
topic 1..30 and both totals, within the sheet's width; the cells' colours; on the service's page
no navigation and no button. The class is the widest a report gets: 40 names of 30 letters in a
group, a place with every topic at 13 checks.

Needs ORTAN_SERVER, ORTAN_REGISTER_TOOL (see tests/CMakeLists.txt). Exits with 77 (skipped) when
chromium, its driver, selenium or poppler's tools are missing; fails then under CI (see
chromium.py)."""
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile

from chromium import cannot_run, open_page, require_chromium, start_chromium, stop_chromium
from instructor_service import instructor_service, log_in

TOOL_SECONDS = 60
PDFTOTEXT, PDFINFO, PDFTOPPM = "/usr/bin/pdftotext", "/usr/bin/pdfinfo", "/usr/bin/pdftoppm"
# A4 landscape in PostScript points.
SHEET = (841.89, 595.28)
# The row of headings of a group's table, as the Russian pages have it.
HEADINGS = ["№", "Фамилия", *map(str, range(1, 31)), "Верно", "Попыток"]
# The colours of the cells with no answer and with every answer found (place 2's and place 1's).
COLOURS = {"no answer found": (0xd7, 0x30, 0x27), "every answer found": (0x13, 0x7a, 0x3f)}
# What only a screen needs: the sections' links and the log-out button.
SCREEN_ONLY = ["Коды доступа", "Выйти"]


def tool(*arguments):
    subprocess.run([os.environ["ORTAN_REGISTER_TOOL"], *arguments], check=True,
                   stdout=subprocess.DEVNULL, timeout=TOOL_SECONDS,
                   env=dict(os.environ, LC_ALL="ru_RU.UTF-8"))


def widest_register(folder):
    """A register of 40 places in group 1 with names of the longest kind, and three in group 2;
    place 1 of group 1 at 13 checks with every answer found in each topic, place 2 at 12 checks
    with none."""
    class_list = os.path.join(folder, "class.csv")
    with open(class_list, "w", encoding="utf-8") as out:
        out.write("group,number,name\n")
        for number in range(1, 41):
            out.write(f"1,{number},Константинопольская-Щед{number:02d} А.Б.\n")
        for number in range(1, 4):
            out.write(f"2,{number},Иванова{number} И.И.\n")
    register = os.path.join(folder, "Spisok.dat")
    tool("init", register, "--from", class_list)
    for topic in range(1, 31):
        tool("set", register, "1", "1", str(topic), "--count", "13", "--mask", "63")
        tool("set", register, "1", "2", str(topic), "--count", "12", "--mask", "0")
    return register


def printed(driver, pdf):
    """Prints the page shown to the file `pdf` on the paper its style asks for, with the
    browser's defaults otherwise (no backgrounds unless the page keeps its colours)."""
    result = driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
    with open(pdf, "wb") as out:
        out.write(base64.b64decode(result["data"]))


def colours_on(pdf, sheet):
    """The colours of COLOURS that the sheet shows, as a picture of it at 50 dpi has them."""
    picture = subprocess.run([PDFTOPPM, "-r", "50", "-f", str(sheet), "-l", str(sheet), pdf],
                             capture_output=True, check=True, timeout=TOOL_SECONDS).stdout
    # A binary PPM: "P6", its width, height and largest value, one blank, then the pixels.
    header = re.match(rb"P6\s+\d+\s+\d+\s+255\s", picture)
    pixels = picture[header.end():]
    shown = {pixels[i:i + 3] for i in range(0, len(pixels), 3)}
    return {name for name, colour in COLOURS.items() if bytes(colour) in shown}


def sheets_failures(pdf, what):
    """What is wrong with the printed sheets: their paper, a sheet without the whole row of
    headings, what only a screen needs."""
    info = subprocess.run([PDFINFO, "-f", "1", "-l", "9999", pdf], capture_output=True,
                          text=True, check=True, timeout=TOOL_SECONDS).stdout
    sizes = [(float(w), float(h)) for w, h in
             re.findall(r"^Page +\d+ size: +([\d.]+) x ([\d.]+) pts", info, re.MULTILINE)]
    failures = [f"{what}: sheet {i} is {w} x {h} pt, not A4 landscape"
                for i, (w, h) in enumerate(sizes, 1)
                if abs(w - SHEET[0]) > 1 or abs(h - SHEET[1]) > 1]
    if not sizes:
        failures.append(f"{what}: no sheet printed")
    text = subprocess.run([PDFTOTEXT, "-layout", pdf, "-"], capture_output=True, text=True,
                          check=True, timeout=TOOL_SECONDS).stdout
    sheets = text.split("\f")[:len(sizes)]
    for i, sheet in enumerate(sheets, 1):
        lines = sheet.splitlines()
        # A row of a table ends with its totals (a place's, or the topics' correct answers);
        # pdftotext leaves out what lies beyond the sheet's edges, so a cut column is missing.
        holds_rows = any(re.search(r"\d+ +\d+$", line.rstrip()) for line in lines)
        if holds_rows and not any(line.split() == HEADINGS for line in lines):
            rows = [line for line in sheet.splitlines() if "Фамилия" in line]
            failures.append(f"{what}: sheet {i} lacks the row {' '.join(HEADINGS)}; it has "
                            f"{rows or 'no heading row'}")
        failures += [f"{what}: sheet {i} shows {shown!r}" for shown in SCREEN_ONLY
                     if shown in sheet]
    # Browsers print without backgrounds unless a page keeps its colours.
    failures += [f"{what}: sheet 1 lacks the colour of a cell with {name}"
                 for name in COLOURS if name not in colours_on(pdf, 1)]
    return failures


def main():
    require_chromium()
    if not all(os.access(program, os.X_OK) for program in (PDFTOTEXT, PDFINFO, PDFTOPPM)):
        cannot_run("poppler's pdftotext, pdfinfo or pdftoppm is missing (scripts/setup browser "
                   "installs poppler-utils)")
    folder = tempfile.mkdtemp(prefix="ortan-print-")
    failures = []
    try:
        register = widest_register(folder)
        report = os.path.join(folder, "report.html")
        tool("report", register, "-o", report)
        with instructor_service(folder) as base:
            driver = start_chromium()
            try:
                open_page(driver, "file://" + report)
                printed(driver, os.path.join(folder, "report.pdf"))
                failures += sheets_failures(os.path.join(folder, "report.pdf"), "the report")
                log_in(driver, base)
                printed(driver, os.path.join(folder, "progress.pdf"))
                failures += sheets_failures(os.path.join(folder, "progress.pdf"),
                                            "the progress page")
            except AssertionError as failure:
                failures.append(str(failure))
            finally:
                stop_chromium(driver)
    finally:
        shutil.rmtree(folder)
    for failure in failures:
        print(f"FAILED: {failure}")
    print(f"the report and the progress page printed, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
