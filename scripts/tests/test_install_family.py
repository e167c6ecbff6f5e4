"""scripts/run's install step (scripts/install-family) on a made-up build.

The built family here is a handful of stand-in programs that write down how
they were started, beside the launcher's real icon. Each test runs the step
for a home folder of its own, with the environment a user's terminal has,
and looks at what lands there: the family in drive C, and the menu entries
that start it as a menu would. Besides, the README's removal of the Debian
packages is held against what scripts/setup installs.
"""

import os
import re
import shutil
import stat
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
INSTALL = TOP / "scripts" / "install-family"

# The programs a user starts by hand, and the name each entry shows: the
# program's own window title.
ENTRIES = {
    "zizava": "Lomirka Programcsalád",
    "zivera": "Lomirka Angol-Magyar szótár",
    "talvend": "Kvarda Programcsalád Képkészlet-szerkesztő",
    "mobrit": "Forgolin Zaduzevuzu",
    "vevad": "Vevad",
}
PROGRAMS = [*ENTRIES, "zendro", "forgolin", "trimla", "lomirkabrowser"]

# A drive C moved with OZVEL_DRIVE_C, its name holding every character an
# Exec line must quote or escape.
AWKWARD_DRIVE = 'iskolai gép/C: "meghajtó" $HOME `x` 100% \\ és ű'

STAND_IN = """#!/bin/sh
{ printf '%s\\n' "$0" "$@"; printf 'OZVEL_DRIVE_C=%s\\n' "$OZVEL_DRIVE_C";
  printf 'QT_SCALE_FACTOR=%s\\n' "$QT_SCALE_FACTOR"; } > "$OZVEL_TEST_RECORD.tmp"
mv "$OZVEL_TEST_RECORD.tmp" "$OZVEL_TEST_RECORD"
"""


def desktop_entry(path):
    """The groups of a desktop entry, each a dict of its keys."""
    groups, group = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            group = groups.setdefault(line.strip("[]"), {})
        elif "=" in line and group is not None:
            key, value = line.split("=", 1)
            group[key] = value
    return groups


def png_size(path):
    data = path.read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def readme_removal_commands():
    """The first command block under the README's "Removing it"."""
    text = (TOP / "README.md").read_text(encoding="utf-8")
    section = text.split("### Removing it", 1)[1]
    block = re.search(r"\n\n((?: {4}.*\n)+)", section).group(1)
    return "\n".join(line[4:] for line in block.splitlines())


def setup_packages():
    """The packages scripts/setup installs for the programs, and those it
    adds for the tests."""
    text = (TOP / "scripts" / "setup").read_text(encoding="utf-8")
    programs = re.search(r"^packages=\(([^)]*)\)", text, re.M).group(1).split()
    tests = re.search(r"packages\+=\(([^)]*)\)", text).group(1).split()
    # The window managers' packages come from the rows of their profile
    # table, as scripts/setup reads them.
    profiles = (TOP / "shared" / "windows" / "manager_profiles.cpp").read_text(encoding="utf-8")
    managers = re.findall(r'^ *row\("[^"]*", "[^"]+", "([^"]+)"', profiles, re.M)
    tests = [p for t in tests for p in (managers if t == '"${managers[@]}"' else [t])]
    return programs, tests


def readme_package_removal():
    """The packages the README's "Removing it" marks for removal after
    scripts/run, those it adds after scripts/test, and its text."""
    section = (TOP / "README.md").read_text(encoding="utf-8").split("### Removing it", 1)[1].split("\n## ", 1)[0]
    marked = re.search(r"sudo apt-mark auto((?:.|\n)*?)\n\s*sudo apt-get autoremove", section).group(1)
    after_test = re.search(r"add its packages to the first command \(`([^`]*)`\)", section).group(1)
    return marked.replace("\\", " ").split(), after_test.split(), section


class PackageRemoval(unittest.TestCase):
    def test_the_readme_removes_what_setup_installs_and_says_why_it_leaves_the_rest(self):
        programs, tests = setup_packages()
        marked, after_test, section = readme_package_removal()
        self.assertLessEqual(set(marked), set(programs))
        self.assertEqual(sorted(after_test), sorted(tests))
        # What every desktop has already is left, and said so.
        for package in sorted(set(programs) - set(marked)):
            self.assertIn(f"`{package}`", section)
            self.assertIn(package, ("dbus", "x11-utils"))


class InstallFamily(unittest.TestCase):
    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp(prefix="ozvel-install-"))
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.home = self.tmp / "home"
        self.home.mkdir()
        self.built = self.tmp / "build" / "ozvel"
        (self.built / "bin").mkdir(parents=True)
        for program in PROGRAMS:
            exe = self.built / "bin" / program
            exe.write_text(STAND_IN)
            exe.chmod(0o755)
        (self.built / "indító").mkdir()
        shutil.copy(TOP / "data" / "indító" / "logo.png", self.built / "indító" / "logo.png")
        (self.built / "zendro" / "help").mkdir(parents=True)
        (self.built / "zendro" / "help" / "zendro.mht").write_text("súgó 1")
        (self.built / "zendro" / "beállítás.ini").write_text("kezdő")
        self.record = self.tmp / "started"

    def environment(self):
        """A user's terminal: HOME set, no XDG folders, drive C or scale."""
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("XDG_") and k not in ("OZVEL_DRIVE_C", "QT_SCALE_FACTOR")}
        env["HOME"] = str(self.home)
        env["OZVEL_TEST_RECORD"] = str(self.record)
        return env

    def install(self, drive=None, scale=""):
        env = self.environment()
        if drive is not None:
            env["OZVEL_DRIVE_C"] = str(drive)
        if scale:
            env["QT_SCALE_FACTOR"] = scale
        subprocess.run([str(INSTALL), str(self.built)], env=env, check=True)
        return env

    def fresh_install(self, drive, scale):
        """The install step in a home folder that has nothing yet."""
        shutil.rmtree(self.home)
        self.home.mkdir()
        return self.install(drive, scale)

    def cases(self):
        """Each case: its name, drive C as given, drive C as installed, and
        the scale factor given at the installation."""
        default = self.home / ".local" / "share" / "ozvel" / "drive_c"
        return [("default drive C", None, default, ""),
                ("awkward drive C, larger text", self.tmp / AWKWARD_DRIVE, self.tmp / AWKWARD_DRIVE, "1.25")]

    @property
    def applications(self):
        return self.home / ".local" / "share" / "applications"

    @property
    def icons(self):
        return self.home / ".local" / "share" / "icons" / "hicolor"

    def test_entries_name_and_try_the_installed_programs_with_the_family_icon(self):
        for name, drive, installed, scale in self.cases():
            with self.subTest(name):
                self.fresh_install(drive, scale)
                files = sorted(p.name for p in self.applications.iterdir())
                self.assertEqual(files, sorted(f"hu.ozvel.{p}.desktop" for p in ENTRIES))
                for program, title in ENTRIES.items():
                    entry = desktop_entry(self.applications / f"hu.ozvel.{program}.desktop")["Desktop Entry"]
                    self.assertEqual(entry["Name"], title)
                    self.assertEqual(entry["Type"], "Application")
                    self.assertTrue(entry["Categories"].startswith("Education;"))
                    self.assertEqual(entry["TryExec"].replace("\\\\", "\\"),
                                     str(installed / "ozvel" / "bin" / program))
                    icon = self.icons / "256x256" / "apps" / f"{entry['Icon']}.png"
                    self.assertEqual(png_size(icon), (256, 256))
                for path in self.applications.iterdir():
                    self.assertEqual(stat.S_IMODE(path.stat().st_mode), 0o644, path.name)

    @unittest.skipUnless(shutil.which("desktop-file-validate"), "desktop-file-validate is not installed")
    def test_entries_are_valid(self):
        for name, drive, _, scale in self.cases():
            with self.subTest(name):
                self.fresh_install(drive, scale)
                for path in sorted(self.applications.iterdir()):
                    result = subprocess.run(["desktop-file-validate", str(path)],
                                            capture_output=True, text=True)
                    self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""), path.name)

    @unittest.skipUnless(shutil.which("gio"), "gio (libglib2.0-bin) is not installed")
    def test_an_entry_starts_the_installed_program_on_its_drive_c_at_its_scale(self):
        for name, drive, installed, scale in self.cases():
            with self.subTest(name):
                self.fresh_install(drive, scale)
                # The menu's own environment has neither.
                env = self.environment()
                for program in ENTRIES:
                    self.record.unlink(missing_ok=True)
                    subprocess.run(["gio", "launch", str(self.applications / f"hu.ozvel.{program}.desktop")],
                                   env=env, check=True)
                    # The menu starts it and returns: wait for the program's
                    # record, with a bound only a hang reaches.
                    deadline = time.monotonic() + 120
                    while not self.record.exists() and time.monotonic() < deadline:
                        time.sleep(0.05)
                    started = self.record.read_text(encoding="utf-8").splitlines()
                    self.assertEqual(started, [str(installed / "ozvel" / "bin" / program),
                                               f"OZVEL_DRIVE_C={installed}",
                                               f"QT_SCALE_FACTOR={scale}"])

    def test_mobrit_offers_the_english_game_with_the_readmes_arguments(self):
        self.install()
        groups = desktop_entry(self.applications / "hu.ozvel.mobrit.desktop")
        self.assertEqual(groups["Desktop Entry"]["Actions"], "angol;")
        self.assertEqual(groups["Desktop Action angol"]["Exec"], groups["Desktop Entry"]["Exec"] + " 4, 8")

    def test_a_reinstall_keeps_the_users_data_and_replaces_programs_and_help(self):
        self.install()
        root = self.home / ".local" / "share" / "ozvel" / "drive_c" / "ozvel"
        (root / "zendro" / "beállítás.ini").write_text("a tanár beállítása")
        (self.built / "zendro" / "beállítás.ini").write_text("új kezdő")
        (self.built / "zendro" / "help" / "zendro.mht").write_text("súgó 2")
        (self.built / "bin" / "zizava").write_text(STAND_IN + "# 2\n")
        self.install()
        self.assertEqual((root / "zendro" / "beállítás.ini").read_text(), "a tanár beállítása")
        self.assertEqual((root / "zendro" / "help" / "zendro.mht").read_text(), "súgó 2")
        self.assertTrue((root / "bin" / "zizava").read_text().endswith("# 2\n"))
        self.assertEqual(len(list(self.applications.iterdir())), len(ENTRIES))

    def test_the_readmes_removal_steps_leave_nothing_of_the_family(self):
        env = self.install()
        # What the programs and a build of one's own leave besides: settings,
        # the picture cache, the per-account build folder the README
        # proposes, and Qt's file-dialog memory, which is every Qt
        # program's and stays.
        for path in [".config/ozvel/zizava.ini", ".cache/ozvel/zendro.kepek",
                     "ozvel-build/CMakeCache.txt", ".config/QtProject.conf"]:
            (self.home / path).parent.mkdir(parents=True, exist_ok=True)
            (self.home / path).write_text("x")
        subprocess.run(["bash", "-c", readme_removal_commands()], env=env, check=True)
        left = sorted(str(p.relative_to(self.home)) for p in self.home.rglob("*") if not p.is_dir())
        self.assertEqual(left, [".config/QtProject.conf"])
        self.assertEqual([p for p in self.home.rglob("*") if "ozvel" in p.name], [])


if __name__ == "__main__":
    unittest.main()
