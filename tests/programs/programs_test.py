#!/usr/bin/env python3
"""Runs the game and the driver as a script outside the project would: programs_test.py BUILD_FOLDER"""
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1))


class Programs(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def run_program(self, name, *options, lines=(), env=None):
        command = [BUILD / name, "--data", self.folder / "data", *options]
        return subprocess.run(command, input="".join(f"{line}\n" for line in lines), env=env, text=True,
                              capture_output=True, timeout=120)

    def drive(self, *lines, options=()):
        done = self.run_program("glyph-drive", "--clock", "1700000000", *options, lines=lines)
        self.assertEqual(done.returncode, 0, done.stderr[-2000:])
        answers = [json.loads(line) for line in done.stdout.splitlines()]
        self.assertEqual(len(answers), len(lines))
        return answers

    def assert_one_line(self, done, status, naming):
        self.assertEqual(done.returncode, status, done.stderr)
        self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
        self.assertIn(naming, done.stderr)

    def test_the_driver_plays_a_first_start_and_a_second(self):
        picture = self.folder / "a picture.png"
        *_, look, frames, shot = self.drive("wait 600", "down 160 370", "move 161 370", "up 161 370", "wait 500", "look",
                                            "frames 2", f"shot {picture}")
        self.assertEqual((look["screen"], look["modal"], look["errors"]), ("mainpage", False, 0))
        self.assertEqual(look["sounds"], ["sounds/tap.mp3"])
        self.assertIn({"text": "Level 1", "x": 160, "y": 164, "size": 20}, look["texts"])
        self.assertGreaterEqual(frames["p99_ms"], frames["median_ms"])
        self.assertEqual((shot, picture.read_bytes()[1:4]), ({}, b"PNG"))

        *_, look = self.drive("wait 500", 'open play {"level": 1}', "event upside-down", "event memory-warning",
                              "wait 1000", "look")
        self.assertEqual(look["screen"], "play")
        self.assertGreater(next(text["y"] for text in look["texts"] if text["text"] == "Find 3"), 540)

    def test_the_same_inputs_give_the_same_game(self):
        script = ("wait 3000", "look")
        self.assertEqual(self.drive(*script), self.drive(*script))

    def test_a_bad_command_is_answered_and_the_next_one_runs(self):
        bad = ("", "fly", "tap 1", "tap a b", "wait -1", "wait nan", "open", "open play {", "event snow", "type x",
               "frames 0", "shot /no/such/folder/a.png")
        *answers, last = self.drive(*bad, "wait 1")
        self.assertEqual([list(answer) for answer in answers], [["error"]] * len(bad))
        self.assertEqual(last, {})

    def test_a_bad_option_or_settings_file_is_named_in_one_line(self):
        settings = self.folder / "settings.json"
        settings.write_text('{"gen_config": {"api_pepper": 1}}')
        cases = ((["--colour"], "--colour"), (["--device", "toaster"], "toaster"),
                 (["--settings", self.folder / "absent.json"], "absent.json"), (["--settings", settings], "api_pepper"))
        for program in ("glyph-tumble", "glyph-drive"):
            for options, naming in cases:
                self.assert_one_line(self.run_program(program, *options), 2, naming)

    def test_the_first_frame_waits_for_no_sound_picture_or_network_library(self):
        with subprocess.Popen([BUILD / "glyph-drive", "--data", self.folder / "data"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as driver:
            print("frames 1", file=driver.stdin, flush=True)
            driver.stdout.readline()
            loaded = Path(f"/proc/{driver.pid}/maps").read_text()
            print("wait 600\ntap 160 370\nwait 2000\nlook", file=driver.stdin, flush=True)
            driver.stdin.close()
            *_, look = driver.stdout.read().splitlines()
        for library in ("libSDL2_mixer", "libSDL2_image", "libcurl"):
            self.assertNotIn(library, loaded)
        # They are opened when first needed, and the game goes on.
        self.assertEqual(json.loads(look)["screen"], "mainpage")

    def test_without_a_display_the_game_says_so(self):
        env = {name: value for name, value in os.environ.items() if "DISPLAY" not in name and "SDL_" not in name}
        env["XDG_RUNTIME_DIR"] = str(self.folder)
        self.assert_one_line(self.run_program("glyph-tumble", env=env), 1, "display")

    def test_a_data_folder_that_cannot_be_written_is_named(self):
        (self.folder / "data").write_text("a file in the way")
        self.assert_one_line(self.run_program("glyph-drive"), 1, "data")

    def test_a_second_copy_on_one_data_folder_is_turned_away(self):
        with subprocess.Popen([BUILD / "glyph-drive", "--data", self.folder / "data"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as first:
            print("look", file=first.stdin, flush=True)
            first.stdout.readline()
            self.assert_one_line(self.run_program("glyph-drive"), 1, "another copy")
            first.communicate("wait 600\ntap 160 370\nwait 500\n")
        self.assertEqual(self.drive("wait 500", "look")[-1]["screen"], "mainpage")


if __name__ == "__main__":
    unittest.main()
