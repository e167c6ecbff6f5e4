"""scripts/run's first step: whether there is a display to show the launcher on.

scripts/run runs here with the package check and the build stood in for:
dpkg-query says every package is there, and cmake writes down that it was
called and stops. What it does before cmake is called is the question.
"""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
RUN = TOP / "scripts" / "run"

STAND_INS = {
    "dpkg-query": "#!/bin/sh\nprintf 'install ok installed'\n",
    "cmake": '#!/bin/sh\nprintf "%s\\n" "$*" >> "$OZVEL_TEST_RECORD"\nexit 3\n',
}


@unittest.skipUnless(shutil.which("Xvfb") and shutil.which("xauth") and shutil.which("xdpyinfo"),
                     "Xvfb, xauth and xdpyinfo are needed")
class RunAsksForTheDisplayFirst(unittest.TestCase):
    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp(prefix="ozvel-run-"))
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.stand_ins = self.tmp / "bin"
        self.stand_ins.mkdir()
        for name, text in STAND_INS.items():
            (self.stand_ins / name).write_text(text)
            (self.stand_ins / name).chmod(0o755)
        self.record = self.tmp / "cmake-called"
        # The display's owner: a server that lets in only who has its cookie.
        self.cookie = self.tmp / "owner.Xauthority"
        self.cookie.touch()
        self.display = self.start_server()

    def start_server(self):
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-auth", str(self.cookie), "-nolisten", "tcp",
                                   "-screen", "0", "640x480x24"], pass_fds=[write],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.assertTrue(number, "Xvfb did not start")
        display = f":{number}"
        key = subprocess.run(["mcookie"], capture_output=True, text=True, check=True).stdout.strip()
        subprocess.run(["xauth", "-f", str(self.cookie), "add", display, ".", key], check=True)
        return display

    def run_script(self, display, authority):
        home = self.tmp / "home"
        home.mkdir(exist_ok=True)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY", "CI")}
        env.update(PATH=f"{self.stand_ins}:{env['PATH']}", HOME=str(home), DISPLAY=display,
                   XAUTHORITY=str(authority), OZVEL_BUILD_DIR=str(self.tmp / "build"),
                   OZVEL_TEST_RECORD=str(self.record))
        self.record.unlink(missing_ok=True)
        return subprocess.run([str(RUN)], env=env, capture_output=True, text=True, timeout=120)

    def test_a_display_that_does_not_answer_is_said_in_hungarian_before_anything_is_built(self):
        stranger = self.tmp / "stranger.Xauthority"
        stranger.touch()
        # Where nobody listens (a forward that leads nowhere), and where the
        # server turns this user away ("su" without the dash).
        cases = [("nobody listens", ":" + str(int(self.display[1:]) + 1000), self.cookie),
                 ("no right to the display", self.display, stranger)]
        for name, display, authority in cases:
            with self.subTest(name):
                result = self.run_script(display, authority)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(f"a(z) „{display}” kijelző nem válaszol", result.stderr)
                self.assertNotIn("display", (result.stdout + result.stderr).lower())
                self.assertFalse(self.record.exists(), "cmake was called")

    def test_a_display_that_answers_goes_on_to_the_build(self):
        result = self.run_script(self.display, self.cookie)
        self.assertNotIn("kijelző", result.stderr)
        self.assertTrue(self.record.exists(), result.stderr)


if __name__ == "__main__":
    unittest.main()
