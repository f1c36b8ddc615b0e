"""The Windows client's tests under wine against the real ortan-server of the Linux build, over
HTTP and HTTPS, and against listeners that misbehave; then the Win32 window checking through the
service, whose register and journal must hold its check afterwards:
    windows_client_test.py LINUX_BUILD WINDOWS_BUILD
Exits with 0 when both Windows test programs pass and the register and journal hold the window's
check."""
import contextlib
import ctypes
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading

from service_process import (STOP_SECONDS, TOOL_SECONDS, RunningServer, await_line, export,
                             fresh_register, journal_checks, self_signed_certificate,
                             stop_process)

LOOPBACK = "127.0.0.1"
# The longest a Windows test program may run under wine; a connection to a listener here may
# stay silent.
WINDOWS_PROGRAM_SECONDS = 900
CONNECTION_SECONDS = 120
# One byte more than the client reads (kMaxAnswerBytes).
LONG_BODY = b"x" * (64 * 1024 + 1)


def read_request(connection):
    """Reads the whole request: its headers, then as much body as they announce."""
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = connection.recv(4096)
        if not chunk:
            return
        data += chunk
    head, body = data.split(b"\r\n\r\n", 1)
    length = re.search(rb"(?im)^content-length:\s*(\d+)", head)
    missing = int(length.group(1)) - len(body) if length else 0
    while missing > 0:
        chunk = connection.recv(missing)
        if not chunk:
            return
        missing -= len(chunk)


def silent(connection, stop):
    stop.wait()


def trickle(connection, stop):
    read_request(connection)
    connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                       b"Content-Length: 100\r\n\r\n")
    while not stop.wait(0.5):
        connection.sendall(b" ")


def long_answer(connection, stop):
    read_request(connection)
    connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                       b"Content-Length: %d\r\n\r\n" % len(LONG_BODY) + LONG_BODY)
    stop.wait()


def hang_up(connection, stop):
    read_request(connection)
    # The request is all sent; a reset rather than an orderly close, as a server that crashed
    # under it.
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\0\0\0\0\0\0\0")


class Listener:
    """Accepts on a loopback port and treats each connection with `behaviour`."""

    def __init__(self, behaviour):
        self.socket = socket.create_server((LOOPBACK, 0))
        self.port = self.socket.getsockname()[1]
        self.behaviour = behaviour
        self.stop = threading.Event()
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                connection, _ = self.socket.accept()
            except OSError:
                return  # closed
            threading.Thread(target=self.treat, args=(connection,), daemon=True).start()

    def treat(self, connection):
        connection.settimeout(CONNECTION_SECONDS)
        with connection:
            try:
                self.behaviour(connection, self.stop)
            except OSError:
                pass  # the client gave up first

    def close(self):
        self.stop.set()
        self.socket.close()


class Ipv6Server:
    """ortan-server on the IPv6 loopback; `url` is None where the system has none."""

    def __init__(self, folder):
        self.process = subprocess.Popen(
            [os.environ["ORTAN_SERVER"], folder, "--listen", "[::1]:0", "--lab-network", "::1/128",
             "--state", os.path.join(folder, "private")],
            stderr=subprocess.PIPE, text=True)
        self.output, match = await_line(self.process, r"serving .* at (http://\[::1\]:\d+/)")
        self.url = match.group(1) if match else None

    def stop(self):
        stop_process(self.process, self.output)


def closed_port():
    """A loopback port that nothing listens on (just given up by a socket of our own)."""
    with socket.socket() as probe:
        probe.bind((LOOPBACK, 0))
        return probe.getsockname()[1]


# A classic BPF program (struct sock_filter, struct sock_fprog of <linux/filter.h>) for the
# socket option SO_ATTACH_FILTER, which Python's socket module does not name.
SO_ATTACH_FILTER = 26
BPF_RET_K = 0x06  # BPF_RET | BPF_K: keep the first k bytes of the packet (none: drop it)


class SocketFilterInstruction(ctypes.Structure):
    _fields_ = [("code", ctypes.c_ushort), ("jt", ctypes.c_ubyte), ("jf", ctypes.c_ubyte),
                ("k", ctypes.c_uint32)]


class SocketFilterProgram(ctypes.Structure):
    _fields_ = [("len", ctypes.c_ushort), ("filter", ctypes.POINTER(SocketFilterInstruction))]


class Unanswered:
    """A listener that answers no connection attempt: its socket filter drops every packet that
    comes to it, whatever the system does with an attempt that a full queue cannot take."""

    def __init__(self):
        self.socket = socket.create_server((LOOPBACK, 0))
        self.port = self.socket.getsockname()[1]
        drop_all = (SocketFilterInstruction * 1)(SocketFilterInstruction(BPF_RET_K, 0, 0, 0))
        program = SocketFilterProgram(1, drop_all)
        self.socket.setsockopt(socket.SOL_SOCKET, SO_ATTACH_FILTER, bytes(program))

    def close(self):
        self.socket.close()


def settings_file(folder, name, port, secure):
    """Writes the window's settings file for the service on `port`; gives its name as wine shows
    the Unix root (drive Z:)."""
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as file:
        file.write("[service]\naddress = %s://%s:%d/\ntimeout = 10\n"
                   % ("https" if secure else "http", LOOPBACK, port))
    return "Z:" + path.replace("/", "\\")


def run_windows(windows_build, program, environment, *arguments):
    """Runs a Windows test program under wine, on a virtual display when there is none. A program
    that outlives WINDOWS_PROGRAM_SECONDS is ended with all it started (its process group)."""
    command = [os.path.join(windows_build, "wine-run"),
               os.path.join(windows_build, "tests", program), *arguments]
    if not os.environ.get("DISPLAY"):
        command = ["xvfb-run", "-a", *command]
    process = subprocess.Popen(command, env=environment, start_new_session=True)
    try:
        return process.wait(timeout=WINDOWS_PROGRAM_SECONDS)
    except subprocess.TimeoutExpired:
        print(f"windows_client_test: {program} still ran after {WINDOWS_PROGRAM_SECONDS} s; "
              "ended", file=sys.stderr)
        return 1
    finally:
        if process.poll() is None:  # timed out, or the test was interrupted
            end_group(process)


def group_members(group):
    """The processes of a process group, by their ids."""
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue  # ended meanwhile
        if int(fields[2]) == group:
            members.append(int(entry))
    return members


def end_group(leader):
    """Ends what `leader` started (the process group it leads), then `leader`: xvfb-run, once its
    command has ended, stops its X server and removes its files itself."""
    for pid in group_members(leader.pid):
        if pid != leader.pid:
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGTERM)
    try:
        leader.wait(timeout=STOP_SECONDS)
    except subprocess.TimeoutExpired:
        pass
    with contextlib.suppress(ProcessLookupError):
        os.killpg(leader.pid, signal.SIGKILL)
    leader.wait(timeout=STOP_SECONDS)


def right_answers():
    """The reference answers of group 1, number 1, topic 1, as the instructor's tool prints them."""
    text = subprocess.run([os.environ["ORTAN_REGISTER_TOOL"], "answers", "--group", "1",
                           "--number", "1", "--topic", "1", "--format", "csv"],
                          check=True, capture_output=True, text=True, timeout=TOOL_SECONDS).stdout
    return ",".join(text.splitlines()[1].split(",")[3:9])


def window_checked_through(folder):
    """Whether the window's one check (group 1, number 1, topic 1) is in the register and the
    journal, and nothing else is."""
    checked = {place: count for place, count in export(folder).items() if count}
    journal = journal_checks(folder)
    if checked == journal == {(1, 1, 1): 1}:
        return True
    print("windows_client_test: the register has %s, the journal %s" % (checked, journal),
          file=sys.stderr)
    return False


class StopOnRequest:
    """Stops `server` once the file `request` appears, then makes the file `request`.done. A
    server that does not end within STOP_SECONDS of its SIGTERM is killed, and `failed` says so."""

    def __init__(self, server, request):
        self.request = request
        self.ended = threading.Event()
        self.failed = False
        self.thread = threading.Thread(target=self.watch, args=(server,), daemon=True)
        self.thread.start()

    def watch(self, server):
        while not os.path.exists(self.request):
            if self.ended.wait(0.1):
                return
        server.process.terminate()
        try:
            server.process.wait(timeout=STOP_SECONDS)
        except subprocess.TimeoutExpired:
            print("windows_client_test: the service did not end on SIGTERM", file=sys.stderr)
            self.failed = True
            server.process.kill()
            server.process.wait(timeout=STOP_SECONDS)
        with open(self.request + ".done", "w", encoding="utf-8"):
            pass

    def end(self):
        self.ended.set()
        self.thread.join(timeout=2 * STOP_SECONDS)


def nothing_checked(folder):
    """Whether the register and the journal hold no check at all."""
    checked = {place: count for place, count in export(folder).items() if count}
    journal = journal_checks(folder)
    if not checked and not journal:
        return True
    print("windows_client_test: the stopped service's register has %s, its journal %s"
          % (checked, journal), file=sys.stderr)
    return False


def main():
    linux_build, windows_build = (os.path.abspath(path) for path in sys.argv[1:3])
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    os.environ.update(ORTAN_SERVER=os.path.join(linux_build, "src/server/ortan-server"),
                      ORTAN_REGISTER_TOOL=os.path.join(linux_build, "src/tools/ortan-register"),
                      ORTAN_CLASS_LIST=os.path.join(root, "demo/class.csv"))
    lab = ("--lab-network", "127.0.0.0/8")
    # Each thing is undone as soon as it is made, whatever fails after it.
    with contextlib.ExitStack() as undo:
        def made(folder):
            undo.callback(shutil.rmtree, folder)
            return folder

        def started(server):
            undo.callback(server.stop)
            return server

        plain, secure, ipv6, window, stoppable = (made(fresh_register()) for _ in range(5))
        scratch = made(tempfile.mkdtemp(prefix="ortan-windows-client-"))
        certificate, key = self_signed_certificate(scratch)
        servers = [started(RunningServer(plain, *lab)),
                   started(RunningServer(secure, "--tls-cert", certificate, "--tls-key", key,
                                         *lab)),
                   started(Ipv6Server(ipv6)), started(RunningServer(window, *lab)),
                   started(RunningServer(stoppable, *lab))]
        listeners = {}
        for name, listener in [("SILENT", silent), ("TRICKLE", trickle), ("LONG", long_answer),
                               ("HANGUP", hang_up)]:
            listeners[name] = Listener(listener)
            undo.callback(listeners[name].close)
        listeners["UNANSWERED"] = Unanswered()
        undo.callback(listeners["UNANSWERED"].close)
        environment = dict(os.environ,
                           ORTAN_TEST_HTTP_URL="http://%s:%d/" % (LOOPBACK, servers[0].port),
                           ORTAN_TEST_HTTPS_URL="https://%s:%d/" % (LOOPBACK, servers[1].port),
                           ORTAN_TEST_CLOSED_URL="http://%s:%d/" % (LOOPBACK, closed_port()))
        if servers[2].url:
            environment["ORTAN_TEST_IPV6_URL"] = servers[2].url
        for name, listener in listeners.items():
            environment["ORTAN_TEST_%s_URL" % name] = "http://%s:%d/" % (LOOPBACK, listener.port)

        window_environment = dict(
            os.environ, ORTAN_TEST_ANSWERS=right_answers(),
            ORTAN_TEST_SETTINGS=settings_file(scratch, "ortan.ini", servers[3].port, False),
            ORTAN_TEST_UNTRUSTED_SETTINGS=settings_file(scratch, "untrusted.ini",
                                                        servers[1].port, True),
            ORTAN_TEST_WRONG_SETTINGS=settings_file(scratch, "wrong.ini", closed_port(), False),
            ORTAN_TEST_STOPPABLE_SETTINGS=settings_file(scratch, "stoppable.ini",
                                                        servers[4].port, False),
            ORTAN_TEST_STOP_REQUEST="Z:" + os.path.join(scratch, "stop").replace("/", "\\"))
        stopper = StopOnRequest(servers[4], os.path.join(scratch, "stop"))
        undo.callback(stopper.end)
        status = run_windows(windows_build, "client_tests.exe", environment)
        status = run_windows(windows_build, "win32_tests.exe", window_environment,
                             "--gtest_filter=WindowThroughServiceWin32Test.*") or status
        stopper.end()
        if stopper.failed or not window_checked_through(window) or \
                not nothing_checked(stoppable):
            status = status or 1
    sys.exit(status)


if __name__ == "__main__":
    main()
