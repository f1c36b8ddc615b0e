"""ortan-server's settings as an operator gives them: a lab network wider than a lab's is refused
unless confirmed, a public address that is not an http(s) URL is refused, and a service that
starts names its lab networks and its public address beside the line that says where it serves."""
import os
import shutil
import subprocess
import tempfile
import unittest

from service_process import START_SECONDS, await_line, stop_process


def start(folder, *options):
    """Runs the server on `folder` with `options`; gives its exit status and what it said, None as
    the status where it served (it is then stopped)."""
    process = subprocess.Popen(
        [os.environ["ORTAN_SERVER"], folder, "--listen", "127.0.0.1:0", *options],
        stderr=subprocess.PIPE, text=True)
    output, served = await_line(process, r"ortan-server: serving ", START_SECONDS)
    stop_process(process, output)
    return (None if served else process.returncode), output.text()


class StartSettingsTest(unittest.TestCase):
    def setUp(self):
        # The served folder inside one of the test's own, where its private state is made beside it.
        root = tempfile.mkdtemp(prefix="ortan-settings-")
        self.addCleanup(shutil.rmtree, root)
        self.folder = os.path.join(root, "served")
        os.mkdir(self.folder, 0o700)

    def test_wide_lab_networks_are_refused_unless_confirmed(self):
        for network in ["0.0.0.0/0", "::/0", "10.0.0.0/7", "2001:db8::/31"]:
            with self.subTest(network=network):
                status, said = start(self.folder, "--lab-network", "10.1.2.0/24",
                                     "--lab-network", network)
                self.assertEqual(status, 2, said)
                self.assertIn("--allow-wide-lab-network", said)
                status, said = start(self.folder, "--lab-network", network,
                                     "--allow-wide-lab-network")
                self.assertIsNone(status, said)
                self.assertIn(f"lab networks (check-ins without a code): {network}\n", said)

    def test_a_service_names_its_lab_networks_and_public_address(self):
        cases = [
            ([], ["no lab network: every check-in needs its code",
                  "no --public-address: the code slips name no address"]),
            (["--lab-network", "10.1.2.0/24", "2001:db8::/32", "--lab-network", "10.0.0.0/8",
              "--public-address", "https://ortan.example.edu:8443"],
             ["lab networks (check-ins without a code): 10.1.2.0/24 2001:db8::/32 10.0.0.0/8",
              "the code slips name https://ortan.example.edu:8443/"]),
        ]
        for options, lines in cases:
            with self.subTest(options=options):
                status, said = start(self.folder, *options)
                self.assertIsNone(status, said)
                for line in lines:
                    self.assertIn(f"ortan-server: {line}\n", said)

    def test_a_public_address_that_is_no_url_is_refused(self):
        for address in ["ortan.example.edu", "javascript:alert(1)", "https://a@b.example/"]:
            with self.subTest(address=address):
                status, said = start(self.folder, "--public-address", address)
                self.assertEqual(status, 2, said)
                self.assertIn("--public-address", said)


if __name__ == "__main__":
    unittest.main()
