"""The service stopped by SIGTERM finishes the checks in flight; killed at any moment, it leaves
a whole register.

The moments of the signals are drawn from a seeded random.Random: the seed is printed, and
ORTAN_TEST_SEED=SEED replays a run."""
import os
import random
import shutil
import signal
import threading
import time
import unittest

from service_process import (STOP_SECONDS, RunningServer, export, fresh_register, history_notes,
                             journal_checks)

TOPIC = 7
# The checks a place may have: the next is refused.
CHECKS_PER_PLACE = 13
PLACES = 8
# How long the clients may take to reach the moment of a signal.
PROGRESS_SECONDS = 30


def test_seed():
    given = os.environ.get("ORTAN_TEST_SEED")
    seed = int(given) if given else random.SystemRandom().randrange(2**32)
    print(f"stop_and_kill_test: seed {seed} (ORTAN_TEST_SEED={seed} replays it)", flush=True)
    return seed


RANDOM = random.Random(test_seed())


class Replies:
    """The checks the clients were told of, as (group, number); one can wait for their count."""

    def __init__(self):
        self.places = []
        self.changed = threading.Condition()
        self.running = 0

    def add(self, place):
        with self.changed:
            self.places.append(place)
            self.changed.notify_all()

    def client_started(self):
        with self.changed:
            self.running += 1

    def client_ended(self):
        with self.changed:
            self.running -= 1
            self.changed.notify_all()

    def wait_for(self, count, test):
        """Returns once the clients have been told of `count` checks; fails where they all end
        before, or where that takes longer than PROGRESS_SECONDS."""
        with self.changed:
            self.changed.wait_for(lambda: len(self.places) >= count or self.running == 0,
                                  PROGRESS_SECONDS)
            told, running = len(self.places), self.running
        if told < count:
            test.fail(f"the clients were told of {told} checks, not {count}: "
                      + (f"{running} still check after {PROGRESS_SECONDS} s" if running
                         else "they all ended"))


def checking_client(server, group, number, replies, stop):
    """Checks one place in, then checks until told to stop or refused; notes each check made."""
    try:
        status, body = server.post("/api/v2/check-in",
                                   {"group": group, "number": number, "topic": TOPIC})
        if status != 200:
            return
        token = body["token"]
        while not stop.is_set():
            status, body = server.post("/api/v2/check",
                                       {"token": token, "answers": ["1", "", "", "", "", ""]})
            if status != 200 or body.get("outcome") != "checked":
                return
            replies.add((group, number))
    except (OSError, ValueError):
        pass  # the server went away under it
    finally:
        replies.client_ended()


class StopAndKillTest(unittest.TestCase):
    def run_clients(self, server, places):
        replies, stop = Replies(), threading.Event()
        threads = [threading.Thread(target=checking_client, args=(server, g, n, replies, stop))
                   for g, n in places]
        for thread in threads:
            replies.client_started()
            thread.start()
        return threads, replies, stop

    def end_clients(self, threads, stop):
        stop.set()
        # A client's request waits at most its time-out (RunningServer.post's 30 s).
        deadline = time.monotonic() + 60
        for thread in threads:
            thread.join(timeout=max(0, deadline - time.monotonic()))
            self.assertFalse(thread.is_alive(), "a client still runs a minute after the stop")

    def test_sigterm_answers_every_check_it_took(self):
        folder = fresh_register()
        self.addCleanup(shutil.rmtree, folder)
        server = RunningServer(folder, "--lab-network", "127.0.0.0/8")
        self.addCleanup(server.stop)
        threads, replies, stop = self.run_clients(server, [(1, n) for n in range(1, PLACES + 1)])
        # SIGTERM while every client checks on: after some checks, far from the last.
        replies.wait_for(RANDOM.randint(PLACES, PLACES * CHECKS_PER_PLACE // 2), self)
        server.process.send_signal(signal.SIGTERM)
        self.assertEqual(server.process.wait(timeout=STOP_SECONDS), 0)
        self.end_clients(threads, stop)
        server.stop()
        counts = export(folder)
        # Every check a client was told of is in the register and the journal.
        told = replies.places
        for g, n in set(told):
            self.assertGreaterEqual(counts.get((g, n, TOPIC), 0), told.count((g, n)))
        self.assertEqual(counts, {k: v for k, v in journal_checks(folder).items()})
        self.assertGreater(len(told), 0)

    def test_a_kill_at_any_moment_leaves_a_whole_register(self):
        folder = fresh_register()
        self.addCleanup(shutil.rmtree, folder)
        size = os.path.getsize(os.path.join(folder, "Spisok.dat"))
        checks_made = 0
        for round_ in range(4):
            server = RunningServer(folder, "--lab-network", "127.0.0.0/8")
            self.addCleanup(server.stop)
            threads, replies, stop = self.run_clients(
                server, [(2 + round_, n) for n in range(1, PLACES + 1)])
            # The kill comes after a random number of checks, with the others in flight.
            replies.wait_for(RANDOM.randint(1, PLACES * CHECKS_PER_PLACE - 1), self)
            server.process.send_signal(signal.SIGKILL)
            server.stop()
            self.end_clients(threads, stop)
            checks_made += len(replies.places)
            self.assertEqual(os.path.getsize(os.path.join(folder, "Spisok.dat")), size)
            counts = export(folder)  # the tool reads every record back
            history = history_notes(folder)
            for key, count in counts.items():
                self.assertLessEqual(count, CHECKS_PER_PLACE)
                # Every check counted has its line; a kill between a line and its record's
                # write-back leaves a line that is not counted: one, each place's group is killed
                # once.
                notes = history.get(key, {})
                self.assertEqual(notes.get("", 0), count, (key, notes))
                self.assertNotIn("not on record", notes, key)
                self.assertLessEqual(notes.get("not counted", 0), 1, key)
        self.assertGreater(checks_made, 0)


if __name__ == "__main__":
    unittest.main()
