"""Backups of a course while students check through the real service: each reads back whole
(every record, every counted check's journal line, no line cut short); a restore is refused into
the running course and makes, in a new folder, a course the tool exports as the original."""
import os
import shutil
import subprocess
import tempfile
import threading
import unittest

from service_process import (STOP_SECONDS, TOOL_SECONDS, RunningServer, export, fresh_register,
                             journal_checks)

ANSWERS = ["1", "", "", "", "", ""]
STUDENTS = 4
BACKUPS = 5


def server_command(*arguments):
    done = subprocess.run([os.environ["ORTAN_SERVER"], *arguments], capture_output=True, text=True,
                          timeout=TOOL_SECONDS)
    return done.returncode, done.stdout + done.stderr


class BackupRestoreTest(unittest.TestCase):
    def setUp(self):
        self.folder = fresh_register()
        self.addCleanup(shutil.rmtree, self.folder)
        self.backups = tempfile.mkdtemp(prefix="ortan-backups-")
        self.addCleanup(shutil.rmtree, self.backups)
        self.state = os.path.join(self.folder, "private")

    def backup(self, name):
        out = os.path.join(self.backups, name)
        status, output = server_command("backup", self.folder, out, "--state", self.state)
        self.assertEqual(status, 0, output)
        return out

    def assert_whole(self, backup):
        with open(os.path.join(backup, "Spisok.journal.csv"), "rb") as journal:
            self.assertTrue(journal.read().endswith(b"\n"), "a journal line cut short")
        lines = journal_checks(backup)
        for place, checks in export(backup).items():
            self.assertLessEqual(checks, lines.get(place, 0), f"{place} counted without its line")
        for folder, _, files in os.walk(backup):
            self.assertEqual(os.stat(folder).st_mode & 0o777, 0o700, folder)
            for name in files:
                self.assertEqual(os.stat(os.path.join(folder, name)).st_mode & 0o777, 0o600, name)

    def test_backups_while_checks_run_read_back_whole_and_restore_only_where_stopped(self):
        server = RunningServer(self.folder, "--lab-network", "127.0.0.0/8")
        self.addCleanup(server.stop)
        stop = threading.Event()
        checked = threading.Semaphore(0)

        def student(number):
            while not stop.is_set():
                status, body = server.post("/api/v2/check-in",
                                           {"group": 1, "number": number, "topic": 4})
                if status != 200:
                    continue
                status, _ = server.post("/api/v2/check", {"token": body["token"],
                                                          "answers": ANSWERS})
                if status == 200:
                    checked.release()

        threads = [threading.Thread(target=student, args=(n,)) for n in range(1, STUDENTS + 1)]
        for thread in threads:
            thread.start()
        try:
            for b in range(BACKUPS):
                # Each backup after more checks have been counted, while the students go on.
                self.assertTrue(checked.acquire(timeout=STOP_SECONDS), "no check was made")
                backup = self.backup(f"running-{b}")
                self.assert_whole(backup)
                self.assertGreater(sum(export(backup).values()), b, "checks counted before it")
        finally:
            stop.set()
            for thread in threads:
                thread.join()
        last = os.path.join(self.backups, f"running-{BACKUPS - 1}")
        self.assertTrue(os.path.exists(os.path.join(last, "private")), "no private state kept")

        status, output = server_command("restore", last, self.folder, "--state", self.state)
        self.assertNotEqual(status, 0, output)
        self.assertIn("is being served", output)
        status, output = server_command("backup", self.folder, last, "--state", self.state)
        self.assertNotEqual(status, 0, output)
        self.assertIn("is there already", output)

        server.stop()
        stopped = self.backup("stopped")
        restored = os.path.join(self.backups, "restored")
        status, output = server_command("restore", stopped, restored)
        self.assertEqual(status, 0, output)
        self.assertEqual(export(restored), export(self.folder))
        self.assertEqual(journal_checks(restored), journal_checks(self.folder))
        # The restore's own lock file aside, the private state is the backup's.
        kept = [name for name in os.listdir(os.path.join(self.backups, "private"))
                if not name.endswith(".lock")]
        self.assertEqual(sorted(kept), sorted(os.listdir(os.path.join(stopped, "private"))))
        # The stopped course itself takes a backup back.
        status, output = server_command("restore", last, self.folder, "--state", self.state)
        self.assertEqual(status, 0, output)
        self.assertEqual(export(self.folder), export(last))


if __name__ == "__main__":
    unittest.main()
