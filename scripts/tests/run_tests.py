#!/usr/bin/python3
"""Tests of scripts/run, run natively: sessions side by side.

    run_tests.py --build BUILD_DIR --stand-in STAND_IN.exe

Runs scripts/run three times side by side, with palvex_run_stand_in.exe instead of Palvex.exe
(PALVEX_RUN_PROGRAM) and no display of the caller's, so that each run starts its own Xvfb: the
first two make run folders of their own, the third is given one (PALVEX_RUN_DIR). The stand-in
writes what it sees (its folder, WINEPREFIX, DISPLAY) and waits for a stop file. Checks that
each run has its own folder, prefix and display, that a later run leaves the first one's logs as
they were, and that each run ends with the program's status.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUN_SCRIPT = os.path.join(HERE, "..", "run")
START_LIMIT_S = 180     # bootstrap, build check, peers, Xvfb and a new prefix's first Wine start
STOP_LIMIT_S = 60

ARGS = None


class Run:
    """One scripts/run in a process group of its own, its output in a file."""

    def __init__(self, name, run_dir=None):
        self.name = name
        self.out_path = os.path.abspath(f"{name}.out")
        env = dict(os.environ, PALVEX_BUILD=ARGS.build, PALVEX_RUN_PROGRAM=ARGS.stand_in)
        for key in ("DISPLAY", "PALVEX_DISPLAY", "PALVEX_RUN_DIR", "WINEPREFIX", "PALVEX_WINE_PREFIX"):
            env.pop(key, None)
        if run_dir is not None:
            env["PALVEX_RUN_DIR"] = run_dir
        self.out = open(self.out_path, "w")
        self.proc = subprocess.Popen([RUN_SCRIPT, "stop"], env=env, stdout=self.out, stderr=subprocess.STDOUT,
                                     stdin=subprocess.DEVNULL, start_new_session=True)
        self.folder = None
        self.seen = {}

    def output(self):
        with open(self.out_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def wait_started(self):
        """Waits for the run folder line and the stand-in's report; False when neither came."""
        deadline = time.time() + START_LIMIT_S
        while time.time() < deadline:
            match = re.search(r"^Run folder (\S+)", self.output(), re.M)
            if match:
                self.folder = match.group(1)
                report = os.path.join(self.folder, "stand-in.txt")
                if os.path.exists(report):
                    with open(report, encoding="utf-8", errors="replace") as f:
                        self.seen = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
                    return True
            if self.proc.poll() is not None:
                return False
            time.sleep(0.2)
        return False

    def stop(self):
        """Lets the stand-in end; the run's exit status (None when it did not end)."""
        if self.folder is not None and self.proc.poll() is None:
            open(os.path.join(self.folder, "stop"), "w").close()
        try:
            return self.proc.wait(STOP_LIMIT_S)
        except subprocess.TimeoutExpired:
            os.killpg(self.proc.pid, signal.SIGTERM)
            self.proc.wait(10)
            return None
        finally:
            self.out.close()


def processes_in_prefixes(prefixes, wait_s=10):
    """Process ids whose WINEPREFIX is one of prefixes, after waiting up to wait_s for none."""
    wanted = {f"WINEPREFIX={prefix}".encode() for prefix in prefixes if prefix}
    deadline = time.time() + wait_s
    while True:
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if wanted & set(f.read().split(b"\0")):
                        found.append(int(pid))
            except OSError:
                pass
        if not found or time.time() > deadline:
            return found
        time.sleep(0.2)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def peer_logs(folder):
    return {name: read(os.path.join(folder, name)) for name in ("monitor.log", "quote.log")}


class RunsSideBySide(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.given = os.path.abspath("given-run")
        shutil.rmtree(cls.given, ignore_errors=True)
        os.makedirs(cls.given)
        cls.first = Run("first")
        cls.first_started = cls.first.wait_started()
        cls.first_logs = peer_logs(cls.first.folder) if cls.first_started else {}
        # The later runs start while the first one's program runs; one after the other, so that
        # their builds (nothing to do) never run at once.
        cls.second = Run("second")
        cls.second_started = cls.second.wait_started()
        cls.third = Run("given", run_dir=cls.given)
        cls.third_started = cls.third.wait_started()
        cls.first_logs_later = peer_logs(cls.first.folder) if cls.first_started else {}
        cls.status = {run.name: run.stop() for run in (cls.second, cls.third, cls.first)}
        cls.left_over = processes_in_prefixes([run.seen.get("WINEPREFIX") for run in (cls.first, cls.second, cls.third)])

    @classmethod
    def tearDownClass(cls):
        for run in (cls.first, cls.second):
            if run.folder and os.path.dirname(run.folder) == os.path.join(os.path.realpath(ARGS.build), "runs"):
                shutil.rmtree(run.folder, ignore_errors=True)
        shutil.rmtree(cls.given, ignore_errors=True)

    def runs(self):
        return [(self.first, self.first_started), (self.second, self.second_started), (self.third, self.third_started)]

    def test_every_run_starts_its_program(self):
        for run, started in self.runs():
            with self.subTest(run=run.name):
                self.assertTrue(started, f"expected the stand-in's report in the run folder; the run said:\n{run.output()}")

    def test_every_run_has_a_folder_of_its_own(self):
        folders = [run.folder for run, _ in self.runs()]
        self.assertEqual(3, len(set(folders)), f"expected three run folders, got {folders}")
        self.assertEqual(os.path.realpath(self.given), os.path.realpath(self.third.folder),
                         "expected the given folder (PALVEX_RUN_DIR) to be the third run's")
        runs_dir = os.path.join(os.path.realpath(ARGS.build), "runs")
        for run in (self.first, self.second):
            self.assertEqual(runs_dir, os.path.dirname(os.path.realpath(run.folder)),
                             f"expected {run.name}'s folder under the build folder's runs/")
        for run, started in self.runs():
            with self.subTest(run=run.name):
                for name in ("config/ServerInfo.xml", "image", "monitor.log", "quote.log"):
                    self.assertTrue(os.path.exists(os.path.join(run.folder, name)),
                                    f"expected {name} in {run.folder}, found {sorted(os.listdir(run.folder))}")

    def test_a_later_run_leaves_the_first_runs_logs_as_they_were(self):
        self.assertTrue(self.first_logs, "the first run did not start")
        self.assertIn("PORT ", self.first_logs["monitor.log"])
        self.assertEqual(self.first_logs, self.first_logs_later)
        self.assertEqual(self.first_logs, peer_logs(self.first.folder))

    def test_every_run_has_a_prefix_and_a_display_of_its_own(self):
        build_prefix = os.path.join(os.path.realpath(ARGS.build), ".wineprefix")
        prefixes = [run.seen.get("WINEPREFIX") for run, _ in self.runs()]
        displays = [run.seen.get("DISPLAY") for run, _ in self.runs()]
        self.assertEqual(3, len(set(prefixes)), f"expected three prefixes, got {prefixes}")
        self.assertEqual(3, len(set(displays)), f"expected three displays, got {displays}")
        for run, _ in self.runs():
            with self.subTest(run=run.name):
                self.assertEqual(os.path.join(run.folder, ".wineprefix"), run.seen.get("WINEPREFIX"))
                self.assertNotEqual(build_prefix, os.path.realpath(run.seen.get("WINEPREFIX", "")),
                                    "a run must not use the tests' prefix")
                # The program runs in its run folder, reached through drive D: (the build folder).
                relative = os.path.relpath(run.folder, os.path.realpath(ARGS.build)).replace("/", "\\")
                self.assertEqual(("D:\\" + relative).lower(), run.seen.get("folder", "").lower())

    def test_every_run_ends_with_its_programs_status(self):
        self.assertEqual({"first": 0, "second": 0, "given": 0}, self.status)

    def test_no_wine_process_of_a_run_outlives_it(self):
        self.assertEqual([], self.left_over, "expected no process left in the runs' prefixes (their wineservers)")


class RunFolderOutsideTheBuild(unittest.TestCase):
    def test_is_refused_before_anything_starts(self):
        outside = os.path.join(os.path.realpath(ARGS.build), "..", "palvex-run-outside")
        run = Run("outside", run_dir=outside)
        status = run.stop()
        self.assertEqual(2, status, run.output())
        self.assertIn("is not inside the build folder", run.output())
        self.assertNotIn("Sign in with", run.output())
        shutil.rmtree(outside, ignore_errors=True)


class XvfbNumberTakenMeanwhile(unittest.TestCase):
    """Another script may take the free display number found in the same instant: the Xvfb
    started on it then ends at once. A stand-in Xvfb ends so on its first start."""

    def test_the_next_number_is_tried(self):
        fake_dir = os.path.abspath("fake-xvfb")
        shutil.rmtree(fake_dir, ignore_errors=True)
        os.makedirs(fake_dir)
        fake = os.path.join(fake_dir, "Xvfb")
        with open(fake, "w") as f:
            f.write("#!/bin/bash\n"
                    f"if [ ! -e '{fake_dir}/taken' ]; then touch '{fake_dir}/taken'; echo \"$1\" > '{fake_dir}/first'; exit 1; fi\n"
                    f"exec '{shutil.which('Xvfb')}' \"$@\"\n")
        os.chmod(fake, 0o755)
        script = f"source '{os.path.join(HERE, '..', 'xvfb')}'; palvex_start_xvfb || exit 1; echo \"$DISPLAY\"; palvex_stop_xvfb"
        env = dict(os.environ, PATH=fake_dir + os.pathsep + os.environ["PATH"])
        env.pop("PALVEX_DISPLAY", None)
        result = subprocess.run(["bash", "-c", script], env=env, capture_output=True, text=True, timeout=60)
        first = read(os.path.join(fake_dir, "first")).strip() if os.path.exists(os.path.join(fake_dir, "first")) else ""
        shutil.rmtree(fake_dir, ignore_errors=True)
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertTrue(first, "the stand-in Xvfb was not started")
        self.assertRegex(result.stdout.strip(), r"^:\d+$")
        self.assertNotEqual(first, result.stdout.strip(), "expected another number than the taken one")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--stand-in", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.build = os.path.realpath(ARGS.build)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
