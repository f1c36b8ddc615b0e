"""The nightly backup as the package installs it: its timer and service pass systemd-analyze
verify (skipped, 77, where there is none), and its script backs up each course of a configuration
file into a dated folder and keeps only the newest ones."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PACKAGING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging")
SCRIPT = os.path.join(PACKAGING, "ortan-server-backup")
COMMAND_SECONDS = 60


class BackupUnitsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="ortan-backup-units-")
        self.addCleanup(shutil.rmtree, self.folder)

    def test_the_timer_and_its_service_verify(self):
        # Where the package puts the script, the source's: verify wants what ExecStart names.
        with open(os.path.join(PACKAGING, "ortan-server-backup.service")) as unit:
            service = unit.read().replace("/usr/lib/ortan/ortan-server-backup", SCRIPT)
        with open(os.path.join(self.folder, "ortan-server-backup.service"), "w") as unit:
            unit.write(service)
        shutil.copy(os.path.join(PACKAGING, "ortan-server-backup.timer"), self.folder)
        done = subprocess.run(
            ["systemd-analyze", "verify", "--man=no",
             *(os.path.join(self.folder, "ortan-server-backup." + kind)
               for kind in ("service", "timer"))],
            capture_output=True, text=True, timeout=COMMAND_SECONDS)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertEqual(done.stderr, "")

    def test_the_script_backs_up_every_course_and_keeps_the_newest(self):
        tool = os.environ["ORTAN_REGISTER_TOOL"]
        courses = {"root": os.path.join(self.folder, "course"),
                   "math": os.path.join(self.folder, "math")}
        for folder in courses.values():
            os.mkdir(folder)
            subprocess.run([tool, "init", os.path.join(folder, "Spisok.dat"), "--from",
                            os.environ["ORTAN_CLASS_LIST"]], check=True,
                           stdout=subprocess.DEVNULL, timeout=COMMAND_SECONDS)
        config = os.path.join(self.folder, "ortan-server.conf")
        with open(config, "w") as file:
            file.write(f"listen = 127.0.0.1:0\nfolder = {courses['root']}\n"
                       f"state = {self.folder}/root.private\n"
                       f"# course old = /nowhere\ncourse math = {courses['math']}\n")
        backups = os.path.join(self.folder, "backups")
        os.mkdir(backups)
        older = ["2026-12-30T0300Z", "2026-12-31T0300Z", "2027-01-01T0300Z"]
        for name in older + ["notes"]:
            os.mkdir(os.path.join(backups, name))
        done = subprocess.run([SCRIPT, backups, "2"], capture_output=True, text=True,
                              env=dict(os.environ, ORTAN_SERVER_CONFIG=config),
                              timeout=COMMAND_SECONDS)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        kept = sorted(os.listdir(backups))
        self.assertEqual(kept[0], older[-1])
        self.assertEqual(kept[2], "notes", "a folder of another name stays")
        tonight = os.path.join(backups, kept[1])
        self.assertEqual(sorted(os.listdir(tonight)), ["math", "root"])
        for name, folder in courses.items():
            with open(os.path.join(tonight, name, "Spisok.dat"), "rb") as copy, \
                    open(os.path.join(folder, "Spisok.dat"), "rb") as original:
                self.assertEqual(copy.read(), original.read(), name)


if __name__ == "__main__":
    if shutil.which("systemd-analyze") is None:
        print("systemd-analyze is not installed")
        sys.exit(77)
    unittest.main()
