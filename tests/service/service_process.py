"""Starts a built ortan-server on a loopback port of its own choosing and talks to it."""
import http.client
import json
import os
import re
import ssl
import subprocess
import tempfile


def ask_port(process):
    """Reads the server's start-up lines until it says where it serves."""
    for line in process.stderr:
        match = re.search(r"serving .* at https?://127\.0\.0\.1:(\d+)/", line)
        if match:
            return int(match.group(1))
    raise RuntimeError("ortan-server stopped before it served: exit %s" % process.wait())


class RunningServer:
    def __init__(self, folder, *options):
        self.process = subprocess.Popen(
            [os.environ["ORTAN_SERVER"], folder, "--listen", "127.0.0.1:0", *options],
            stderr=subprocess.PIPE, text=True)
        self.port = ask_port(self.process)
        self.secure = "--tls-cert" in options

    def post(self, path, body, timeout=30):
        if self.secure:
            # The test's own certificate: the browser tests check it; here only the API counts.
            connection = http.client.HTTPSConnection(
                "127.0.0.1", self.port, timeout=timeout, context=ssl._create_unverified_context())
        else:
            connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        connection.request("POST", path, json.dumps(body), {"Content-Type": "application/json"})
        response = connection.getresponse()
        payload = response.read()
        connection.close()
        return response.status, json.loads(payload)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stderr.close()


def fresh_register():
    """A folder with a register made from the demo class list, as an instructor makes one."""
    folder = tempfile.mkdtemp(prefix="ortan-service-")
    subprocess.run([os.environ["ORTAN_REGISTER_TOOL"], "init", os.path.join(folder, "Spisok.dat"),
                    "--from", os.environ["ORTAN_CLASS_LIST"]], check=True,
                   stdout=subprocess.DEVNULL)
    return folder


def export(folder):
    """(group, number, topic) -> checks made, as the tool reads the register."""
    text = subprocess.run([os.environ["ORTAN_REGISTER_TOOL"], "export",
                           os.path.join(folder, "Spisok.dat")],
                          check=True, capture_output=True, text=True).stdout
    counts = {}
    for line in text.splitlines()[1:]:
        fields = line.split(",")
        counts[(int(fields[0]), int(fields[1]), int(fields[3]))] = int(fields[-1])
    return counts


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
                    "-out", certificate], check=True, capture_output=True)
    return certificate, key
