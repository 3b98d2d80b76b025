"""Runs the asset build on a copy of its sources that has only the pictures of the test."""

import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "assets"


class AssetBuild(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.out = folder / "assets", folder / "out"
        shutil.copytree(SOURCES, self.sources, ignore=shutil.ignore_patterns("pictures", "sounds"))
        (self.sources / "pictures").mkdir()

    def define(self, module, **bodies):
        lines = [f"    yield Picture('{name}.png', 10, 6, {body!r})\n" for name, body in bodies.items()]
        source = "from art import Picture\ndef pictures():\n" + "".join(lines)
        (self.sources / "pictures" / f"{module}.py").write_text(source)

    def build(self):
        return subprocess.run([sys.executable, "-B", self.sources / "build.py", "--out", self.out],
                              capture_output=True, text=True, check=False)

    def test_makes_only_what_changed_and_removes_what_is_gone(self):
        self.define("first", kept="", changed="", dropped="")
        self.build()
        self.assertEqual(struct.unpack(">II", (self.out / "images/kept@4x.png").read_bytes()[16:24]), (40, 24))
        self.assertEqual(self.build().stdout, "")

        self.define("first", kept="", changed="<g/>")
        self.assertIn("made 3 files", self.build().stdout)
        self.assertEqual(list(self.out.glob("images/dropped*")), [])

        (self.out / "images/kept.png").unlink()
        self.assertIn("made 1 files", self.build().stdout)

    def test_faults_name_their_source_and_fail_until_mended(self):
        self.define("first", twice="")
        for bodies, message in (({"twice": ""}, "twice.png is defined in first.py and again in second.py"),
                                ({"broken": "<g>"}, "broken.png (second.py)")):
            self.define("second", **bodies)
            for result in (self.build(), self.build()):
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

    def test_leaves_a_folder_of_other_files_alone(self):
        self.out.mkdir()
        (self.out / "diary.txt").touch()
        self.assertNotEqual(self.build().returncode, 0)
        self.assertTrue((self.out / "diary.txt").exists())

    def test_word_list_holds_only_short_plain_words(self):
        self.build()
        words = (self.out / "words2.txt").read_text().splitlines()
        self.assertGreater(len(words), 5500)
        self.assertEqual([word for word in words if not re.fullmatch("[a-z]{2,5}", word)], [])
        self.assertEqual({"cs", "ms", "slut", "sluts", "cat", "color"} & set(words), {"cat", "color"})


if __name__ == "__main__":
    unittest.main()
