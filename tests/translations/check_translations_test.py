#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""tools/check-translations fails on a text that would escape the English catalogue: on a copy
of the tree with one such text added, it fails and names it; on the copy as it is, it passes.

usage: check_translations_test.py SOURCE_TREE [check-translations' arguments...]
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

TREE = pathlib.Path(sys.argv[1])
CHECK_ARGUMENTS = sys.argv[2:]
# What the check reads: the sources, the catalogue, the allow-list and the check itself.
COPIED = ["common", "thermocouple", "rtd", "model", "sensor", "ui", "tables", "export", "floating", "info",
          "engineer", "app", "resources/translations", "tools"]
WINDOW_FILE = "floating/floating_window.cpp"


class CheckTranslations(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.copy = pathlib.Path(self.scratch.name)
        for part in COPIED:
            shutil.copytree(TREE / part, self.copy / part)

    def tearDown(self):
        self.scratch.cleanup()

    def check(self):
        return subprocess.run(["/usr/bin/python3", str(self.copy / "tools/check-translations"),
                               "--tree", str(self.copy), *CHECK_ARGUMENTS],
                              capture_output=True, text=True)

    def add_to_window_code(self, line):
        with open(self.copy / WINDOW_FILE, "a", encoding="utf-8") as file:
            file.write(line + "\n")

    def test_the_tree_as_it_is_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_marked_text_without_english_fails_and_is_named(self):
        self.add_to_window_code('constexpr kelvora::Phrase kAdded = KELVORA_TR("FloatingWindow", "新加的文字");')
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn('FloatingWindow: "新加的文字" has no English translation', result.stdout)

    def test_an_unfinished_entry_in_the_catalogue_fails(self):
        catalogue = self.copy / "resources/translations/kelvora_en.ts"
        text = catalogue.read_text(encoding="utf-8")
        finished = "<translation>Graduation tables - [Orvik]</translation>"
        self.assertIn(finished, text)
        catalogue.write_text(text.replace(
            finished, '<translation type="unfinished">Graduation tables - [Orvik]</translation>'),
            encoding="utf-8")
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn('FloatingWindow: "分度表-[Orvik]" has no English translation', result.stdout)

    def test_a_chinese_literal_outside_the_markers_fails_and_is_named(self):
        self.add_to_window_code('const char* kAdded = "未标记的文字";  // "注释里的中文" is no text')
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn(f'{WINDOW_FILE}:', result.stdout)
        self.assertIn('"未标记的文字" is shown untranslated', result.stdout)
        self.assertNotIn("注释里的中文", result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
