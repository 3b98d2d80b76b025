#!/usr/bin/env python3
"""Kills the game while it saves, and fills its disk: storage_test.py BUILD_FOLDER

GLYPH_STRESS_KILLS and GLYPH_STRESS_SEED set the length of the run and its moments.
"""
import json
import os
import random
import resource
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

DRIVER = Path(sys.argv.pop(1)) / "glyph-drive"
LEVEL = 7


def script(*lines):
    return "".join(f"{line}\n" for line in lines)


class Storage(unittest.TestCase):
    def setUp(self):
        """A player on a later level, with the main page's sound switch as the way to cause a save."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.data = Path(folder.name)
        self.command = [DRIVER, "--data", self.data]
        look = self.drive("wait 600", "tap 160 370", "wait 500")
        switch = next(text for text in look["texts"] if text["text"].startswith("Audio"))
        self.flip = (f"tap {switch['x']} {switch['y']}", "wait 450")

        (self.file,) = self.data.rglob("appstate.json")
        state = self.stored()
        state["game_state"]["current_level"] = LEVEL
        self.file.write_text(json.dumps(state))
        self.token = state["api_token"]

    def stored(self):
        return json.loads(self.file.read_text())

    def drive(self, *lines, **options):
        done = subprocess.run(self.command, input=script(*lines, "look"), text=True, capture_output=True, **options)
        self.assertEqual(done.returncode, 0, done.stderr[-2000:])
        return json.loads(done.stdout.splitlines()[-1])

    def assert_nothing_lost(self, look):
        self.assertEqual(look["errors"], 0)
        self.assertIn(f"Level {LEVEL}", [text["text"] for text in look["texts"]])
        self.assertEqual(self.stored()["api_token"], self.token)
        self.assertEqual(list(self.data.rglob("*.damaged-*")), [])

    def kill_while_saving(self, game, moments):
        """Half the kills come at any time, the others as soon as a save is seen to begin."""
        folder = self.file.parent
        before = folder.stat().st_mtime_ns
        game.stdin.write(script(*self.flip * 200))
        game.stdin.flush()
        if moments.random() < 0.5:
            time.sleep(moments.uniform(0, 0.2))
        else:
            while folder.stat().st_mtime_ns == before and game.poll() is None:
                pass
        game.kill()

    def test_a_kill_leaves_the_old_state_or_the_new(self):
        moments = random.Random(os.environ.get("GLYPH_STRESS_SEED", "1"))
        for _ in range(int(os.environ.get("GLYPH_STRESS_KILLS", "10"))):
            with subprocess.Popen(self.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True) as game:
                print("wait 500\nlook", file=game.stdin, flush=True)
                game.stdout.readline()
                self.assert_nothing_lost(json.loads(game.stdout.readline()))
                self.kill_while_saving(game, moments)
        self.assert_nothing_lost(self.drive("wait 500"))

    def test_a_full_disk_is_told_and_loses_nothing(self):
        def no_room():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (64, 64))

        # Another server's address, so that the saved state is the only thing to write.
        settings = self.data / "settings.json"
        settings.write_text('{"SERVER_BASE_URL": "http://127.0.0.1:1"}')
        before = self.file.read_bytes()
        self.command += ["--settings", settings]
        look = self.drive("wait 1000", preexec_fn=no_room)
        self.assertIn("Progress not saved", [text["text"] for text in look["texts"]])
        self.assertEqual(self.file.read_bytes(), before)
        del self.command[-2:]
        self.assert_nothing_lost(self.drive("wait 500"))


if __name__ == "__main__":
    unittest.main()
