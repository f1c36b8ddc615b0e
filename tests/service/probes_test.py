"""ortan-server's probes over a real socket: /healthz while it serves, /readyz for each course's
register and private state, named without the folders' paths, and neither under /c/NAME/."""
import http.client
import os
import shutil
import stat
import tempfile
import unittest

import service_process
from service_process import fresh_register


class Serving(service_process.Serving):
    """The server with `arguments` while the block runs, asked over plain HTTP."""

    def get(self, path, method="GET"):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        try:
            connection.request(method, path)
            response = connection.getresponse()
            return response.status, response.read().decode()
        finally:
            connection.close()


class ProbesTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="ortan-probes-")
        self.addCleanup(shutil.rmtree, self.root, True)
        self.math = os.path.join(self.root, "math")
        registered = fresh_register()
        self.addCleanup(shutil.rmtree, registered, True)
        shutil.copytree(registered, self.math)
        self.physics = os.path.join(self.root, "physics")
        shutil.copytree(registered, self.physics)

    def serving(self):
        return Serving(self.math, "--course", f"physics={self.physics}")

    def test_a_serving_process_is_healthy_and_ready_and_its_courses_answer_no_probe(self):
        with self.serving() as s:
            self.assertEqual(s.get("/healthz"), (200, "ok\n"))
            self.assertEqual(s.get("/readyz"), (200, "ready\n"))
            self.assertEqual(s.get("/healthz?from=balancer"), (200, "ok\n"))
            self.assertEqual(s.get("/readyz", "POST")[0], 405)
            for path in ("/c/physics/healthz", "/c/physics/readyz"):
                self.assertEqual(s.get(path)[0], 404, path)

    def test_readiness_names_each_failing_course_and_what_fails_without_paths(self):
        with self.serving() as s:
            physics_register = os.path.join(self.physics, "Spisok.dat")
            math_state = os.path.join(self.root, "private")
            # The register taken away, and the private state opened to everyone.
            os.rename(physics_register, physics_register + ".away")
            os.chmod(math_state, 0o777)
            status, body = s.get("/readyz")
            self.assertEqual(status, 503)
            self.assertEqual(body, "course /: the private state is unusable\n"
                                   "course physics: the register is missing\n")
            self.assertNotIn(self.root, body)
            self.assertEqual(s.get("/healthz"), (200, "ok\n"))
            # Read-only, the register still cannot take a check.
            os.rename(physics_register + ".away", physics_register)
            os.chmod(math_state, 0o700)
            os.chmod(physics_register, stat.S_IRUSR)
            status, body = s.get("/readyz")
            if os.geteuid() != 0:  # root writes whatever the mode says
                self.assertEqual((status, body),
                                 (503, "course physics: the register cannot be read and written\n"))
            os.chmod(physics_register, stat.S_IRUSR | stat.S_IWUSR)
            self.assertEqual(s.get("/readyz"), (200, "ready\n"))


if __name__ == "__main__":
    unittest.main()
