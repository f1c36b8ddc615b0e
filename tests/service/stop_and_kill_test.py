"""The service stopped by SIGTERM finishes the checks in flight; killed at any moment, it leaves
a whole register."""
import os
import random
import shutil
import signal
import threading
import time
import unittest

from service_process import RunningServer, export, fresh_register, journal_checks

TOPIC = 7


def checking_client(server, group, number, replies, stop):
    """Checks one place in, then checks until told to stop or refused; notes each check made."""
    try:
        status, body = server.post("/api/v1/check-in",
                                   {"group": group, "number": number, "topic": TOPIC})
        if status != 200:
            return
        token = body["token"]
        while not stop.is_set():
            status, body = server.post("/api/v1/check",
                                       {"token": token, "answers": ["1", "", "", "", "", ""]})
            if status != 200 or body.get("outcome") != "checked":
                return
            replies.append((group, number))
    except (OSError, ValueError):
        pass  # the server went away under it


class StopAndKillTest(unittest.TestCase):
    def run_clients(self, server, places):
        replies, stop = [], threading.Event()
        threads = [threading.Thread(target=checking_client, args=(server, g, n, replies, stop))
                   for g, n in places]
        for thread in threads:
            thread.start()
        return threads, replies, stop

    def test_sigterm_answers_every_check_it_took(self):
        folder = fresh_register()
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        server = RunningServer(folder, "--lab-network", "127.0.0.0/8")
        threads, replies, stop = self.run_clients(server, [(1, n) for n in range(1, 9)])
        time.sleep(1.0)
        server.process.send_signal(signal.SIGTERM)
        self.assertEqual(server.process.wait(timeout=20), 0)
        stop.set()
        for thread in threads:
            thread.join()
        server.stop()
        counts = export(folder)
        # Every check a client was told of is in the register and the journal.
        for g, n in set(replies):
            told = replies.count((g, n))
            self.assertGreaterEqual(counts.get((g, n, TOPIC), 0), told)
        self.assertEqual(counts, {k: v for k, v in journal_checks(folder).items()})
        self.assertGreater(len(replies), 0)

    def test_a_kill_at_any_moment_leaves_a_whole_register(self):
        folder = fresh_register()
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        size = os.path.getsize(os.path.join(folder, "Spisok.dat"))
        checks_made = 0
        for round_ in range(4):
            server = RunningServer(folder, "--lab-network", "127.0.0.0/8")
            threads, replies, stop = self.run_clients(
                server, [(2 + round_, n) for n in range(1, 9)])
            time.sleep(random.uniform(0.2, 0.8))
            server.process.send_signal(signal.SIGKILL)
            server.stop()
            stop.set()
            for thread in threads:
                thread.join()
            checks_made += len(replies)
            self.assertEqual(os.path.getsize(os.path.join(folder, "Spisok.dat")), size)
            counts = export(folder)  # the tool reads every record back
            journal = journal_checks(folder)
            for key, count in counts.items():
                self.assertLessEqual(count, 13)
                # A kill between a record's write-back and its journal line loses that line.
                self.assertLessEqual(journal.get(key, 0), count)
                self.assertGreaterEqual(journal.get(key, 0), count - 1)
        self.assertGreater(checks_made, 0)


if __name__ == "__main__":
    unittest.main()
