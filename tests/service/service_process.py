"""Starts a built ortan-server on a loopback port of its own choosing and talks to it."""
import csv
import http.client
import io
import json
import os
import queue
import re
import shutil
import ssl
import subprocess
import tempfile
import threading

# How long a server may take to say where it serves, and to end once stopped.
START_SECONDS = 30
STOP_SECONDS = 30
# How long a tool run may take.
TOOL_SECONDS = 60


class ServerOutput:
    """Reads a server's stderr to its end in a thread of its own, so that the pipe never fills;
    keeps what it said, and notes the first line that matches `pattern`."""

    def __init__(self, process, pattern):
        self.process = process
        self._pattern = re.compile(pattern)
        self._lines = []
        self._lock = threading.Lock()
        self._first = queue.Queue()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        matched = False
        for line in self.process.stderr:
            with self._lock:
                self._lines.append(line)
            match = None if matched else self._pattern.search(line)
            if match:
                matched = True
                self._first.put(match)
        if not matched:
            self._first.put(None)

    def first_match(self, timeout):
        """The first matching line's match, or None where the output ended without one; raises
        queue.Empty where neither comes within `timeout`."""
        return self._first.get(timeout=timeout)

    def join(self):
        """Waits for the end of the output, once the server has ended."""
        self._thread.join(timeout=STOP_SECONDS)
        if self._thread.is_alive():
            raise RuntimeError("ortan-server's stderr stayed open after it ended")

    def text(self):
        with self._lock:
            return "".join(self._lines)


def await_line(process, pattern, timeout=START_SECONDS):
    """The server's output and the match of its first line that matches `pattern`, None where it
    ended without one. A server that does neither within `timeout` is killed, and the test fails
    saying so."""
    output = ServerOutput(process, pattern)
    try:
        return output, output.first_match(timeout)
    except queue.Empty:
        stop_process(process, output)
        raise RuntimeError(f"ortan-server did not say where it serves within {timeout} s; "
                           f"killed; it said: {output.text()!r}") from None


def ask_port(process, timeout=START_SECONDS):
    """Reads the server's start-up lines until it says where it serves, within `timeout`; reads
    its stderr on to the end meanwhile. Gives the port and that output."""
    output, match = await_line(process, r"serving .* at https?://127\.0\.0\.1:(\d+)/", timeout)
    if match is None:
        stop_process(process, output)
        raise RuntimeError(f"ortan-server stopped before it served: exit {process.returncode}; "
                           f"it said: {output.text()!r}")
    return int(match.group(1)), output


def stop_process(process, output):
    """Kills a server where it still runs; waits for its end and for the end of its output."""
    if process.poll() is None:
        process.kill()
    process.wait(timeout=STOP_SECONDS)
    output.join()
    process.stderr.close()


class Serving:
    """The server with `arguments` (a folder, courses, a configuration) on a free loopback port
    while the block runs; its port."""

    def __init__(self, *arguments):
        self.process = subprocess.Popen(
            [os.environ["ORTAN_SERVER"], "--listen", "127.0.0.1:0", *arguments],
            stderr=subprocess.PIPE, text=True)

    def __enter__(self):
        self.output, match = await_line(self.process, r"serving .* at http://127\.0\.0\.1:(\d+)/")
        if match is None:
            stop_process(self.process, self.output)
            raise RuntimeError(self.output.text())
        self.port = int(match.group(1))
        return self

    def __exit__(self, *failure):
        stop_process(self.process, self.output)


class RunningServer:
    def __init__(self, folder, *options):
        self.process = subprocess.Popen(
            [os.environ["ORTAN_SERVER"], folder, "--listen", "127.0.0.1:0",
             "--state", os.path.join(folder, "private"), *options],
            stderr=subprocess.PIPE, text=True)
        # ask_port stops a server that does not serve.
        self.port, self.output = ask_port(self.process)
        self.secure = "--tls-cert" in options

    def post(self, path, body, timeout=30):
        if self.secure:
            # The test's own certificate: the browser tests check it; here only the API counts.
            connection = http.client.HTTPSConnection(
                "127.0.0.1", self.port, timeout=timeout, context=ssl._create_unverified_context())
        else:
            connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        try:
            connection.request("POST", path, json.dumps(body),
                               {"Content-Type": "application/json"})
            response = connection.getresponse()
            payload = response.read()
        finally:
            connection.close()
        return response.status, json.loads(payload)

    def stop(self):
        stop_process(self.process, self.output)


def fresh_register():
    """A folder with a register made from the demo class list, as an instructor makes one. The
    caller removes it."""
    folder = tempfile.mkdtemp(prefix="ortan-service-")
    try:
        subprocess.run([os.environ["ORTAN_REGISTER_TOOL"], "init",
                        os.path.join(folder, "Spisok.dat"), "--from",
                        os.environ["ORTAN_CLASS_LIST"]], check=True, stdout=subprocess.DEVNULL,
                       timeout=TOOL_SECONDS)
    except BaseException:
        shutil.rmtree(folder)
        raise
    return folder


def export(folder):
    """(group, number, topic) -> checks made, as the tool reads the register."""
    text = subprocess.run([os.environ["ORTAN_REGISTER_TOOL"], "export",
                           os.path.join(folder, "Spisok.dat")],
                          check=True, capture_output=True, text=True, timeout=TOOL_SECONDS).stdout
    counts = {}
    for line in text.splitlines()[1:]:
        fields = line.split(",")
        counts[(int(fields[0]), int(fields[1]), int(fields[3]))] = int(fields[-1])
    return counts


def history_notes(folder):
    """(group, number, topic) -> {note: lines} of `ortan-register history`: "" for a counted line,
    "not counted" and "not on record"."""
    text = subprocess.run([os.environ["ORTAN_REGISTER_TOOL"], "history",
                           os.path.join(folder, "Spisok.dat")],
                          check=True, capture_output=True, text=True, timeout=TOOL_SECONDS).stdout
    notes = {}
    for fields in list(csv.reader(io.StringIO(text)))[1:]:
        key = (int(fields[4]), int(fields[5]), int(fields[6]))
        place = notes.setdefault(key, {})
        place[fields[-1]] = place.get(fields[-1], 0) + 1
    return notes


def journal_checks(folder):
    """(group, number, topic) -> check lines in the journal."""
    lines = {}
    path = os.path.join(folder, "Spisok.journal.csv")
    if not os.path.exists(path):
        return lines
    with open(path, encoding="utf-8") as journal:
        for line in journal.read().splitlines()[1:]:
            fields = line.split(",")
            if fields[3] == "check":
                key = (int(fields[4]), int(fields[5]), int(fields[6]))
                lines[key] = lines.get(key, 0) + 1
    return lines


def self_signed_certificate(folder):
    """A certificate for localhost and 127.0.0.1 and its key, made with the openssl command."""
    certificate, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                    "ec_paramgen_curve:P-256", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                    "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", key,
                    "-out", certificate], check=True, capture_output=True, timeout=TOOL_SECONDS)
    return certificate, key
