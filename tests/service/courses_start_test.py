"""ortan-server with several courses as an operator starts it: --course NAME=DIR and the
configuration file, each course's course.conf; what is refused at the start with its reason, and
a student who checks in at a course's address."""
import http.client
import json
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

import service_process
from service_process import START_SECONDS, await_line, fresh_register, stop_process


def start(*arguments):
    """Runs the server with `arguments`; gives its exit status and what it said, None as the status
    where it served (it is then stopped)."""
    process = subprocess.Popen([os.environ["ORTAN_SERVER"], "--listen", "127.0.0.1:0", *arguments],
                               stderr=subprocess.PIPE, text=True)
    output, served = await_line(process, r"ortan-server: serving ", START_SECONDS)
    stop_process(process, output)
    return (None if served else process.returncode), output.text()


class Serving(service_process.Serving):
    """The server with `arguments` while the block runs, asked over plain HTTP."""

    def request(self, method, path, body=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        try:
            headers = {"Content-Type": "application/json"} if body is not None else {}
            connection.request(method, path, None if body is None else json.dumps(body), headers)
            response = connection.getresponse()
            return response.status, response.getheader("Location"), response.read()
        finally:
            connection.close()


class CoursesStartTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="ortan-courses-")
        self.addCleanup(shutil.rmtree, self.root)
        self.math = os.path.join(self.root, "math")
        shutil.copytree(self.own_register(), self.math)
        self.physics = os.path.join(self.root, "physics")
        os.mkdir(self.physics, 0o700)

    def own_register(self):
        folder = fresh_register()
        self.addCleanup(shutil.rmtree, folder, True)
        return folder

    def write(self, path, text, mode=0o600):
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        os.chmod(path, mode)

    def test_named_courses_are_served_under_their_addresses_and_nothing_at_the_root(self):
        self.write(os.path.join(self.math, "course.conf"),
                   "# the lab's PCs need no code\nlab-network = 127.0.0.0/8\n"
                   "public-address = https://ortan.example.edu/c/math/\n")
        with Serving("--course", f"math={self.math}", "--course", f"physics={self.physics}") as s:
            said = s.output.text()
            self.assertIn("ortan-server: course math: " + self.math + " at /c/math/; lab networks "
                          "(check-ins without a code): 127.0.0.0/8; the code slips name "
                          "https://ortan.example.edu/c/math/\n", said)
            self.assertIn("serving the courses math physics at http://127.0.0.1:", said)
            self.assertEqual(s.request("GET", "/")[0], 404)
            self.assertEqual(s.request("GET", "/c/math")[:2], (308, "/c/math/"))
            self.assertEqual(s.request("GET", "/c/math/")[0], 200)
            status, _, body = s.request("POST", "/c/math/api/v2/check-in",
                                        {"group": 1, "number": 1, "topic": 1})
            self.assertEqual(status, 200, body)
            # The other course's lab is not math's: there the same client needs a code.
            status, _, body = s.request("POST", "/c/physics/api/v2/check-in",
                                        {"group": 1, "number": 1, "topic": 1})
            self.assertEqual(json.loads(body)["error"], "code_required")
        # Each course's private state beside its folder, its user's alone.
        for folder in (self.math, self.physics):
            mode = os.stat(folder + ".private").st_mode
            self.assertTrue(stat.S_ISDIR(mode))
            self.assertEqual(stat.S_IMODE(mode), 0o700)

    def test_the_configuration_file_names_the_courses_and_the_service_wide_settings(self):
        configuration = os.path.join(self.root, "ortan-server.conf")
        self.write(configuration, "# two courses\nlisten = 127.0.0.1:0\ncourse math = math\n"
                                  f"course physics = {self.physics}\n")
        with Serving("--config", configuration) as s:
            self.assertEqual(s.request("GET", "/c/math/")[0], 200)
            self.assertEqual(s.request("GET", "/c/physics/api/v2/health")[0], 200)
        # A folder named on the command line is served at "/" beside them.
        served_at_root = os.path.join(self.root, "root")
        os.mkdir(served_at_root, 0o700)
        with Serving(served_at_root, "--config", configuration) as s:
            self.assertEqual(s.request("GET", "/")[0], 200)
            self.assertEqual(s.request("GET", "/c/math/")[0], 200)

    def test_an_instructor_added_by_the_courses_name_logs_in_at_its_pages(self):
        configuration = os.path.join(self.root, "ortan-server.conf")
        self.write(configuration, f"course math = math\ncourse physics = {self.physics}\n")
        added = subprocess.run([os.environ["ORTAN_SERVER"], "instructor", "add", "math",
                                "Петрова", "--config", configuration], input="long password\n",
                               text=True, capture_output=True, timeout=START_SECONDS)
        self.assertEqual(added.returncode, 0, added.stderr)
        # The account is in the course's own private state, where the service reads it.
        listed = [subprocess.run([os.environ["ORTAN_SERVER"], "instructor", "list", course,
                                  "--config", configuration], text=True, capture_output=True,
                                 timeout=START_SECONDS).stdout for course in ("math", "physics")]
        self.assertEqual(listed, ["Петрова\n", ""])
        self.assertIn("Петрова", open(os.path.join(self.math + ".private", "instructors"),
                                      encoding="utf-8").read())
        unknown = subprocess.run([os.environ["ORTAN_SERVER"], "instructor", "list", "chemistry",
                                  "--config", configuration], text=True, capture_output=True,
                                 timeout=START_SECONDS)
        self.assertEqual(unknown.returncode, 2)
        self.assertIn("neither a folder nor a course", unknown.stderr)

    def test_what_is_no_course_stops_the_start_with_its_reason(self):
        configuration = os.path.join(self.root, "ortan-server.conf")
        self.write(configuration, "course math = math\ncourse Physics = physics\n")
        bad_course = os.path.join(self.physics, "course.conf")
        cases = [
            (["--course", f"Math={self.math}"], "a course's name is 1 to 32 lower-case"),
            (["--course", self.math], "--course takes NAME=DIR"),
            (["--course", f"math={self.math}", "--course", f"math={self.physics}"],
             "the course math is named twice"),
            (["--course", f"math={self.root}/none"], "is not a folder"),
            (["--course", f"math={self.math}", "--course", f"algebra={self.math}/."],
             "is another course's folder"),
            ([self.math, "--course", f"math={self.math}"], "is another course's folder"),
            (["--course", f"math={self.math}", "--lab-network", "10.1.2.0/24"],
             "belong to the course served at /"),
            (["--config", configuration], f"{configuration} line 2: a course's name is"),
            (["--config", os.path.join(self.root, "none.conf")], "cannot read the configuration"),
            (["--course", f"physics={self.physics}"],
             f"{bad_course} line 3: late-checks takes mark or refuse, not later"),
            ([self.physics], f"{bad_course} line 3: late-checks"),
        ]
        self.write(bad_course, "time-zone = UTC\n\nlate-checks = later\n")
        for arguments, reason in cases:
            with self.subTest(arguments=arguments):
                status, said = start(*arguments)
                self.assertEqual(status, 2, said)
                self.assertIn(reason, said)


if __name__ == "__main__":
    unittest.main()
