"""The gradebook's Excel workbook as a spreadsheet reads it: LibreOffice Calc (headless) turns the
workbook of a small register into CSV, in which every text cell is quoted, and that must hold the
gradebook's rows as the tool's own CSV gives them: the same texts as text (a name that looks like a
formula too) and the same counts as numbers. The workbook's parts are checked too: the document's
time is the journal's last, the first row is frozen.

Needs ortan-register (ORTAN_REGISTER_TOOL) and LibreOffice (scripts/setup tests installs
libreoffice-calc-nogui); without LibreOffice it is skipped (exit 77), saying why, or fails under
CI (CI=true). LibreOffice runs with a profile of the test's own, so that runs do not clash."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

SKIPPED = 77
WAIT_SECONDS = 120
TOOL = os.environ["ORTAN_REGISTER_TOOL"]
CLASS_LIST = (
    "group,number,name,id\n"
    "1,1,Иванов И.И.,s001@uni.edu\n"
    "1,2,=1+1,\n"
    "2,40,\"Петров; \"\"П\"\", П.\",+7 900\n"
)
# A check after the deadline, as the service writes it: its word after is the record's.
LATE_LINE = ("2027-01-04T09:30:00Z,10.1.2.3,,check,1,1,2,2,1,2,,,,,ВЕРНО,ВЕРНО,,,,,1,1,3,2,"
             "Spisok.dat,1,,lab\n")


def cannot_run(reason):
    if os.environ.get("CI") == "true":
        print(f"FAILED: {reason}; under CI (CI=true) this test must run", flush=True)
        sys.exit(1)
    print(f"SKIPPED: {reason}", flush=True)
    sys.exit(SKIPPED)


def fail(message):
    print(f"FAILED: {message}", flush=True)
    sys.exit(1)


def tool(*args):
    run = subprocess.run([TOOL, *args], capture_output=True, timeout=WAIT_SECONDS)
    if run.returncode != 0:
        fail(f"ortan-register {' '.join(args)}: {run.stderr.decode()}")
    return run.stdout


def cells(line):
    """The cells of one CSV line, each as (text, quoted)."""
    result = []
    i = 0
    while True:
        if line.startswith('"', i):
            text, i = "", i + 1
            while True:
                end = line.index('"', i)
                text += line[i:end]
                if line.startswith('""', end):
                    text, i = text + '"', end + 2
                else:
                    i = end + 1
                    break
            result.append((text, True))
        else:
            end = line.find(",", i)
            end = len(line) if end < 0 else end
            result.append((line[i:end], False))
            i = end
        if i >= len(line):
            return result
        i += 1  # the comma


def rows_of_tool_csv(text):
    """The tool's CSV as rows of Python values: counts as ints, texts without the apostrophe that
    keeps a spreadsheet from taking them for formulas."""
    rows = []
    for n, line in enumerate(text.lstrip("\ufeff").splitlines()):
        row = []
        for k, (cell, _) in enumerate(cells(line)):
            if n > 0 and k in (2, 3):
                row.append(cell[1:] if re.match(r"'[=+\-@\t\r]", cell) else cell)
            elif n > 0:
                row.append(int(cell))
            else:
                row.append(cell)
        rows.append(row)
    return rows


def rows_of_calc_csv(text):
    """LibreOffice's CSV with every text cell quoted: texts stay texts, the rest are numbers; an
    empty cell reads as an empty text."""
    rows = []
    for line in text.splitlines():
        row = []
        for cell, quoted in cells(line):
            if quoted or cell == "":
                row.append(cell)
            else:
                row.append(int(cell))
        rows.append(row)
    return rows


def converted(workbook, scratch):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice is None:
        cannot_run("LibreOffice is missing (scripts/setup tests installs libreoffice-calc-nogui)")
    profile = os.path.join(scratch, "profile")
    out = os.path.join(scratch, "calc")
    result = os.path.join(out, "gradebook.csv")
    # Field separator 44 (,), text delimiter 34 ("), UTF-8 (76), from line 1, quote every text
    # cell.
    subprocess.run([soffice, f"-env:UserInstallation=file://{profile}", "--headless",
                    "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true",
                    "--outdir", out, workbook],
                   capture_output=True, timeout=WAIT_SECONDS, check=True)
    # soffice may hand the work to a process of its own that outlives it: the file is the sign.
    deadline = time.monotonic() + WAIT_SECONDS
    while not os.path.exists(result):
        if time.monotonic() > deadline:
            fail(f"LibreOffice wrote no {result} within {WAIT_SECONDS} s")
        time.sleep(0.05)
    with open(result, encoding="utf-8") as file:
        return file.read()


def main():
    if shutil.which("soffice") is None and shutil.which("libreoffice") is None:
        cannot_run("LibreOffice is missing (scripts/setup tests installs libreoffice-calc-nogui)")
    scratch = tempfile.mkdtemp(prefix="ortan-gradebook-")
    try:
        register = os.path.join(scratch, "Spisok.dat")
        class_list = os.path.join(scratch, "class.csv")
        with open(class_list, "w", encoding="utf-8") as file:
            file.write(CLASS_LIST)
        tool("init", register, "--from", class_list)
        tool("set", register, "1", "1", "1", "--count", "3", "--mask", "63")
        tool("set", register, "1", "1", "2", "--count", "2", "--mask", "3")
        tool("set", register, "2", "40", "29", "--count", "13", "--mask", "5")
        with open(os.path.join(scratch, "Spisok.journal.csv"), "a", encoding="utf-8") as file:
            file.write(LATE_LINE)
        workbook = os.path.join(scratch, "gradebook.xlsx")
        tool("gradebook", register, "--format", "xlsx", "-o", workbook)
        expected = rows_of_tool_csv(tool("gradebook", register).decode("utf-8"))

        read = rows_of_calc_csv(converted(workbook, scratch))
        if read != expected:
            fail(f"LibreOffice read\n{read}\nwhere the gradebook holds\n{expected}")
        columns = expected[0]
        first = dict(zip(columns, read[1]))
        if (first["topic1_found"], first["topic2_checks"], first["topic2_late"],
                first["found_total"], first["topics_complete"]) != (6, 2, 1, 8, 1):
            fail(f"the first student's row reads {first}")
        if [row[2] for row in read[1:]] != ["Иванов И.И.", "=1+1", 'Петров; "П", П.']:
            fail(f"the names read {[row[2] for row in read[1:]]}")

        with zipfile.ZipFile(workbook) as parts:
            core = parts.read("docProps/core.xml").decode()
            sheet = parts.read("xl/worksheets/sheet1.xml").decode()
        with open(os.path.join(scratch, "Spisok.journal.csv"), encoding="utf-8") as file:
            last = max(line.split(",")[0] for line in file.read().splitlines()[1:])
        created = re.search(r"<dcterms:created[^>]*>([^<]*)<", core)
        if not created or created.group(1) != last:
            fail(f"the document's time is not the journal's last: {core}")
        if not re.search(r'<pane ySplit="1"[^>]*state="frozen"', sheet):
            fail("the header row is not frozen")
        print(f"LibreOffice read the workbook's {len(read) - 1} rows of {len(columns)} columns "
              "as the gradebook holds them")
    finally:
        shutil.rmtree(scratch)


main()
