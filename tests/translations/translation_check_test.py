# SPDX-License-Identifier: MIT
"""The completeness check catches the faults it is there for: tiny .ts files (and, with
lupdate, a tiny source folder) with one fault each."""

import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import translation_check  # noqa: E402


def ts(messages, language="de"):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}">\n<context>\n<name>Panel</name>\n'
            f"{messages}</context>\n</TS>\n")


def message(source, translation, numerus=False):
    attributes = ' numerus="yes"' if numerus else ""
    return f"<message{attributes}><source>{source}</source>{translation}</message>\n"


# (case, one message, the problem it must report or None)
FILE_CASES = [
    ("finished", message("Open", "<translation>Öffnen</translation>"), None),
    ("unfinished", message("Open", '<translation type="unfinished">Öffnen</translation>'),
     "unfinished"),
    ("unfinished and empty", message("Open", '<translation type="unfinished"></translation>'),
     "unfinished"),
    ("empty", message("Open", "<translation></translation>"), "empty"),
    ("blank", message("Open", "<translation>  </translation>"), "empty"),
    ("no translation element", message("Open", ""), "missing"),
    ("placeholder dropped", message("Loading %1", "<translation>Laden</translation>"),
     "placeholders [] instead of ['1']"),
    ("placeholder added", message("Open", "<translation>%1 öffnen</translation>"),
     "placeholders ['1'] instead of []"),
    ("placeholders swapped for another", message("%1 in %2", "<translation>%1 in %3</translation>"),
     "placeholders ['1', '3'] instead of ['1', '2']"),
    ("placeholders reordered", message("%1 in %2", "<translation>in %2: %1</translation>"), None),
    ("locale-aware placeholder", message("%1 s", "<translation>%L1 s</translation>"), None),
    ("plural complete", message("%n talks", "<translation><numerusform>%n Vortrag</numerusform>"
                                "<numerusform>%n Vorträge</numerusform></translation>", True),
     None),
    ("plural form empty", message("%n talks", "<translation><numerusform>%n Vortrag</numerusform>"
                                  "<numerusform></numerusform></translation>", True),
     "plural form 2: empty"),
    # One form may say its count in words, as long as another says the number.
    ("plural form in words", message("%n talks", "<translation><numerusform>ein Vortrag"
                                     "</numerusform><numerusform>%n Vorträge</numerusform>"
                                     "</translation>", True),
     None),
    ("no plural form with %n", message("%n talks", "<translation><numerusform>ein Vortrag"
                                       "</numerusform><numerusform>Vorträge</numerusform>"
                                       "</translation>", True),
     "no plural form says the count (%n)"),
    ("plural form without %1", message("%n talks in %1", "<translation><numerusform>%n Vortrag"
                                       "</numerusform><numerusform>%n Vorträge in %1</numerusform>"
                                       "</translation>", True),
     "plural form 1: placeholders ['n'] instead of ['1', 'n']"),
    ("plural without forms", message("%n talks", "<translation></translation>", True),
     "no plural forms"),
    ("vanished text", message("Gone", '<translation type="vanished">Weg</translation>'), None),
    ("obsolete text", message("Gone", '<translation type="obsolete">Weg</translation>'), None),
]


class CheckFileTest(unittest.TestCase):
    def test_each_fault_is_reported(self):
        with tempfile.TemporaryDirectory() as scratch:
            for case, body, expected in FILE_CASES:
                with self.subTest(case):
                    path = pathlib.Path(scratch) / "tockwell_de.ts"
                    path.write_text(ts(body), encoding="utf-8")
                    problems = translation_check.check_file(path)
                    if expected is None:
                        self.assertEqual(problems, [])
                    else:
                        self.assertEqual([(p.language, p.context, p.what) for p in problems],
                                         [("de", "Panel", expected)])


class LupdateOptionsTest(unittest.TestCase):
    """The check runs lupdate with the options the build's CMake file gives it."""

    def test_options_are_read_up_to_the_next_keyword(self):
        cases = [
            ("options then a keyword",
             "qt_add_translations(t TS_FILES a.ts\n  LUPDATE_OPTIONS -no-obsolete -locations none\n"
             "    -tr-function-alias QT_TRANSLATE_NOOP+=A  # the layers' macro\n"
             "  RESOURCE_PREFIX /i18n)\n",
             ["-silent", "-no-obsolete", "-locations", "none", "-tr-function-alias",
              "QT_TRANSLATE_NOOP+=A"]),
            ("options closing the call",
             "qt_add_translations(t LUPDATE_OPTIONS -no-obsolete\n"
             "  -tr-function-alias QT_TRANSLATE_N_NOOP+=B)\n",
             ["-silent", "-no-obsolete", "-tr-function-alias", "QT_TRANSLATE_N_NOOP+=B"]),
        ]
        with tempfile.TemporaryDirectory() as scratch:
            for case, text, expected in cases:
                with self.subTest(case):
                    path = pathlib.Path(scratch) / "CMakeLists.txt"
                    path.write_text(text, encoding="utf-8")
                    self.assertEqual(translation_check.lupdate_options(path), expected)

    def test_the_build_names_the_marking_macro_of_the_layers_without_qt(self):
        self.assertIn("QT_TRANSLATE_NOOP+=TOCKWELL_TRANSLATE_NOOP",
                      translation_check.lupdate_options())


LUPDATE = translation_check.find_lupdate(sys.argv[1] if len(sys.argv) > 1 else None)

QML = 'import QtQuick\nText { text: qsTr("Open"); Accessible.name: qsTr("Close") }\n'
CPP = ('#include "base/translatable.h"\n'
       'const char* kName = TOCKWELL_TRANSLATE_NOOP("Phases", "Talk");\n')


@unittest.skipIf(LUPDATE is None, "no lupdate")
class CheckTranslationsTest(unittest.TestCase):
    """lupdate brings the texts of the sources into the copies: a text the file lacks
    (in QML or marked in the layers without Qt) is reported, the shipped file is left as
    it was."""

    def run_check(self, messages_by_context):
        with tempfile.TemporaryDirectory() as scratch:
            src = pathlib.Path(scratch) / "src"
            src.mkdir()
            (src / "Panel.qml").write_text(QML, encoding="utf-8")
            (src / "phases.cpp").write_text(CPP, encoding="utf-8")
            contexts = "".join(f"<context>\n<name>{name}</name>\n{body}</context>\n"
                               for name, body in messages_by_context.items())
            shipped = pathlib.Path(scratch) / "tockwell_fr.ts"
            text = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                    f'<TS version="2.1" language="fr">\n{contexts}</TS>\n')
            shipped.write_text(text, encoding="utf-8")
            problems = translation_check.check_translations(LUPDATE, src, [shipped])
            self.assertEqual(shipped.read_text(encoding="utf-8"), text)
            return sorted((p.language, p.context, p.source, p.what) for p in problems)

    def test_missing_and_unfinished_texts_are_named(self):
        cases = [
            ("all translated",
             {"Panel": message("Open", "<translation>Ouvrir</translation>")
              + message("Close", "<translation>Fermer</translation>"),
              "Phases": message("Talk", "<translation>Exposé</translation>")},
             []),
            ("a QML text and a text of the layers without Qt missing",
             {"Panel": message("Open", "<translation>Ouvrir</translation>")},
             [("fr", "Panel", "Close", "missing"), ("fr", "Phases", "Talk", "missing")]),
            ("an unfinished text",
             {"Panel": message("Open", "<translation>Ouvrir</translation>")
              + message("Close", '<translation type="unfinished"></translation>'),
              "Phases": message("Talk", "<translation>Exposé</translation>")},
             [("fr", "Panel", "Close", "unfinished")]),
            ("a text no longer in the sources is no fault",
             {"Panel": message("Open", "<translation>Ouvrir</translation>")
              + message("Close", "<translation>Fermer</translation>")
              + message("Gone", '<translation type="unfinished"></translation>'),
              "Phases": message("Talk", "<translation>Exposé</translation>")},
             []),
        ]
        for case, shipped, expected in cases:
            with self.subTest(case):
                self.assertEqual(self.run_check(shipped), expected)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
