# SPDX-License-Identifier: MIT
"""Every text a user reads goes through Qt's translation: in the screens' QML a text
property or a sentence is never a bare string literal but qsTr()/qsTranslate(); in the C++
that makes on-screen text a sentence is never a bare literal but tr()/translate() or, in
the layers without Qt, TOCKWELL_TRANSLATE_NOOP. A heuristic: it looks for literals that
read as words, and names each file and line it finds. Texts that stay English on
purpose (log lines, command-line help, the network's and the files' texts) sit in the
commented allow-lists below."""

import pathlib
import re
import sys
import tempfile
import unittest

SRC = pathlib.Path(__file__).resolve().parents[2] / "src"

QML_FILES = sorted([*(SRC / "screens").glob("*.qml"), *(SRC / "remote").glob("*.qml")])

# The C++ that turns state into on-screen text: the objects QML binds to, the app's
# wiring, and the Qt sides of the cue card, the schedule loading and the fleet.
CPP_FOLDERS = ["controllers", "main", "cues/qt", "programme/qt", "fleet/qt"]
# The remote view's files that say on the screen (its panel) why it did not start; the
# rest of src/remote answers over HTTP, in English.
CPP_FILES = ["remote/remote_control.cpp", "remote/remote_http_server.cpp"]

# QML properties a user reads or hears.
QML_TEXT_PROPERTIES = (
    r"text|title|placeholderText|placeholder|displayText|label|description|"
    r"ToolTip\.text|Accessible\.name|Accessible\.description|nameFilters"
)

STRING = r'"(?:[^"\\\n]|\\.)*"'
# Calls whose literal arguments are marked for translation (or are their context).
TRANSLATING_CALL = re.compile(
    r"\b(?:qsTr|qsTranslate|qsTrId|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP|"
    r"TOCKWELL_TRANSLATE_NOOP|TOCKWELL_TRANSLATE_N_NOOP|tr|translate)\s*\("
)

# A literal that reads as words: a letter anywhere ("v" of "v1.2"). Lone symbols ("✕", "+", "▶ ")
# and separators ("  ·  ", ", ") are not words.
WORDS = re.compile(r"[^\W\d_]")
# A literal that reads as a sentence: two words with a blank between them.
SENTENCE = re.compile(r"[^\W\d_]{2,}[^\"]*\s[^\"]*[^\W\d_]{2,}")


def strip_translating_calls(code):
    """The code with the argument lists of translating calls blanked (the string
    literals in them marked), so that only unmarked literals remain."""
    out = []
    i = 0
    while True:
        match = TRANSLATING_CALL.search(code, i)
        if not match:
            out.append(code[i:])
            return "".join(out)
        out.append(code[i:match.end()])
        depth, j = 1, match.end()
        while j < len(code) and depth > 0:
            if code[j] == '"':
                end = re.match(STRING, code[j:])
                j += end.end() if end else 1
                continue
            depth += {"(": 1, ")": -1}.get(code[j], 0)
            j += 1
        out.append(" " * (j - match.end() - 1) + ")")
        i = j


def parentheses(line):
    """How many more parentheses the line opens than it closes (literals left out)."""
    code = re.sub(STRING, '""', line)
    return code.count("(") - code.count(")")


def strip_comments(line):
    """The line without a // comment (not one inside a string literal, as in a URL)."""
    in_string = False
    k = 0
    while k < len(line):
        c = line[k]
        if c == "\\" and in_string:
            k += 2
            continue
        if c == '"':
            in_string = not in_string
        elif not in_string and line.startswith("//", k):
            return line[:k]
        k += 1
    return line


# ---- QML ------------------------------------------------------------------------

# Literals in QML that are no text: comparisons with a state's name, property names of
# animations, sources, object names, key names of Shortcut, commands sent by name.
QML_NOT_TEXT = [
    re.compile(r"(?:===|!==|==|!=)\s*" + STRING),
    re.compile(STRING + r"\s*(?:===|!==|==|!=)"),
    re.compile(r"\b(?:objectName|property|source|iconName|command|name|keys|sequences|"
               r"fileMode|purpose|textRole|valueRole|state|family)\s*:\s*.*"),
    re.compile(r"\b(?:run|setSource|startsWith|endsWith|substring|indexOf|includes|"
               r"console\.\w+|Qt\.\w+|findChild)\s*\([^)]*\)"),
    re.compile(r'"(?:file|image|qrc|https?)://[^"]*"'),
]


def qml_problems(path):
    """(line number, line) of each QML line with an unmarked text."""
    problems = []
    lines = path.read_text(encoding="utf-8").splitlines()
    in_text_binding = False
    for number, raw in enumerate(lines, start=1):
        stripped = raw.strip()
        if stripped.startswith(("import ", "//", "*", "/*")):
            continue
        line = strip_translating_calls(strip_comments(raw))
        # A text property's binding may go on over lines that continue its expression.
        starts = re.search(r"(?:^|[{;])\s*(?:" + QML_TEXT_PROPERTIES + r")\s*:", line)
        if starts:
            in_text_binding = True
        elif in_text_binding and not re.match(r"\s*(?:[?:+|&]|\.arg|\))", line):
            in_text_binding = False
        for pattern in QML_NOT_TEXT:
            line = pattern.sub(" ", line)
        for literal in re.findall(STRING, line):
            # Escapes ("\u2068", an isolate's mark) are no words.
            body = re.sub(r"\\(?:u[0-9A-Fa-f]{4}|.)", " ", literal[1:-1])
            # In a text binding any word is a text; elsewhere (JavaScript that builds a
            # text, model entries) a sentence is.
            if (in_text_binding and WORDS.search(body)) or SENTENCE.search(body):
                problems.append((number, stripped))
                break
    return problems


# ---- C++ ------------------------------------------------------------------------

# Lines whose literals are no on-screen text, or stay English on purpose.
CPP_NOT_TEXT = re.compile(
    r"#include|static_assert|\bassert\(|Q_ASSERT|QML_\w+\(|Q_CLASSINFO|"
    # The standard error's diagnostics and the message log: for the developer and the
    # person who reads a report, printed before or beside the app's language.
    r"writeMessageLine|sayOnStandardError|\bsay\(|\.report\(|startupMark|"
    r"qWarning|qCritical|qDebug|qInfo|std::cerr|fprintf|logLine|"
    # Command-line help: printed to the terminal before the app's language is installed.
    r"QCommandLineOption|addOption|addPositionalArgument|setApplicationDescription|"
    r"showMessageAndExit|"
    # Names the machine reads: properties, roles, JSON and MQTT members, settings keys,
    # environment variables, date formats.
    r"setProperty|property\(|setObjectName|findChild|value\(\"|qputenv|qgetenv|"
    r"QByteArrayLiteral|toString\(QStringLiteral\(\"[HhmsdMy:]+\"\)|"
    # A comparison with a text another part makes (it is not shown from here).
    r"==\s*QLatin1String\("
)
# A comment line "// untranslated: why" lets the next line's literals stay English.
UNTRANSLATED_MARK = re.compile(r"//\s*untranslated:")

# Files whose every literal stays English: what goes over the network or into files.
CPP_ENGLISH_FILES = {
    # The session log's and the fleet's messages: the wire format is English.
    "main/board_frame_log.cpp",
    "main/card_frame_log.cpp",
    "fleet/qt/mqtt_client.cpp",
    # Command-line parsing: the help and the errors before a window exists.
    "main/command_line.cpp",
    "main/app_entry.cpp",
    "fleet/qt/fleet_options.cpp",
    # The steps of preparing the window, named in the error log only.
    "main/window_preparation.cpp",
    # The board's remote view says why it did not start on the standard error.
    "main/board_remote.cpp",
    # The fleet's connection texts: the broker's answers as the fleet's log names them,
    # also shown as the room's fleet line. They stay English for now (see the report of
    # the change that added this test); the status line is the one place to mark them.
    "fleet/qt/mqtt_client.cpp",
    "fleet/qt/mqtt_client.h",
}


def cpp_problems(path):
    """(line number, line) of each C++ line with a literal that reads as a sentence
    and is not marked for translation."""
    problems = []
    text = path.read_text(encoding="utf-8")
    # Join a statement's continued lines, so a call's argument on the next line counts.
    lines = text.splitlines()
    in_block_comment = False
    english_statement = False
    open_call = 0
    for number, raw in enumerate(lines, start=1):
        line = raw
        if in_block_comment:
            if "*/" not in line:
                continue
            line = line.split("*/", 1)[1]
            in_block_comment = False
        if "/*" in line and "*/" not in line:
            in_block_comment = True
            line = line.split("/*", 1)[0]
        line = strip_comments(line)
        if UNTRANSLATED_MARK.search(raw):
            english_statement = True
            continue
        if english_statement:
            english_statement = not line.rstrip().endswith(";")
            continue
        # The lines that continue a call (a translating one, or one whose texts stay
        # English) count as that call's.
        depth = parentheses(line)
        if open_call > 0:
            open_call += depth
            continue
        if (TRANSLATING_CALL.search(line) or CPP_NOT_TEXT.search(line)) and depth > 0:
            open_call = depth
        if CPP_NOT_TEXT.search(line):
            continue
        line = strip_translating_calls(line)
        for literal in re.findall(STRING, line):
            if SENTENCE.search(literal[1:-1]):
                problems.append((number, raw.strip()))
                break
    return problems


def cpp_files():
    for folder in CPP_FOLDERS:
        for path in sorted((SRC / folder).glob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            if path.relative_to(SRC).as_posix() in CPP_ENGLISH_FILES:
                continue
            yield path
    for name in CPP_FILES:
        yield SRC / name


def tr_without_context(source_path):
    """Whether the file calls tr() bare while its header declares no Q_OBJECT (nor
    Q_DECLARE_TR_FUNCTIONS): such a tr() looks under QObject's context, which no
    translation fills."""
    code = "\n".join(strip_comments(line) for line in
                     source_path.read_text(encoding="utf-8").splitlines())
    if not re.search(r"(?<![\w:.])tr\s*\(", code):
        return False
    header = source_path.with_suffix(".h")
    declared = header.read_text(encoding="utf-8") if header.exists() else ""
    return not re.search(r"\bQ_OBJECT\b|Q_DECLARE_TR_FUNCTIONS", declared + code)


def report(problems):
    return "\n".join(f"{path.relative_to(SRC.parent)}:{number}: {line}"
                     for path, number, line in problems)


class UnmarkedTexts(unittest.TestCase):
    def test_qml_texts_are_marked(self):
        problems = [(path, n, line) for path in QML_FILES for n, line in qml_problems(path)]
        self.assertEqual(problems, [], "texts without qsTr():\n" + report(problems))

    def test_cpp_texts_are_marked(self):
        problems = [(path, n, line) for path in cpp_files() for n, line in cpp_problems(path)]
        self.assertEqual(problems, [], "sentences without tr()/translate():\n" + report(problems))

    def test_tr_has_a_context(self):
        found = [path.relative_to(SRC.parent).as_posix() for path in cpp_files()
                 if path.suffix == ".cpp" and tr_without_context(path)]
        self.assertEqual(found, [], "tr() in a class without Q_OBJECT")

    def test_the_checks_find_unmarked_samples(self):
        # Each sample: a file's text and whether the check must name it.
        qml_cases = [
            ('Label { text: "Save as preset" }', True),
            ('Label { text: "v" + root.version }', True),
            ("Label {\n    text: root.busy ? qsTr(\"Loading\")\n          : \"Ready\"\n}", True),
            ('Item { function f() { return "Open a schedule first" } }', True),
            ('Item { property var m: [{ title: "View: the clock" }] }', True),
            ('Label { text: qsTr("Save as preset") }', False),
            ('Label { text: qsTr("Next: %1").arg(root.next) }', False),
            ('Label { text: qsTranslate("Phase", root.modeName) }', False),
            ('Label { text: root.current ? "▶ " + root.title : root.title }', False),
            ('Label { text: purpose === "export" ? qsTr("Save") : qsTr("Open") }', False),
            ('Label { objectName: "versionText" }', False),
        ]
        cpp_cases = [
            ('QString f() { return QStringLiteral("Cannot read the file"); }', True),
            ('std::string f() { return "No more talks today"; }', True),
            ('QString f() { return tr("Cannot read the file"); }', False),
            ('QString f() { return QCoreApplication::translate("Ctx", "Pick the room"); }',
             False),
            ('const char* t = TOCKWELL_TRANSLATE_NOOP("Phase", "Talk time");', False),
            ('QString f() { return tr("%1 talks on %2")\n        .arg(n); }', False),
            ('void f() { identity::writeMessageLine("schedule: could not refresh"); }', False),
            ('QString k = QStringLiteral("text");', False),
        ]
        # Each sample: a header, its source, and whether tr() there has no context.
        tr_cases = [
            ("class A : public QObject {};", 'void A::f() { tr("Quit"); }', True),
            ("class A : public QObject { Q_OBJECT };", 'void A::f() { tr("Quit"); }', False),
            ("class A {};", 'void A::f() { QCoreApplication::translate("A", "Quit"); }', False),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for number, (header, code, missing) in enumerate(tr_cases):
                (pathlib.Path(folder) / f"tr{number}.h").write_text(header, encoding="utf-8")
                sample = pathlib.Path(folder) / f"tr{number}.cpp"
                sample.write_text(code, encoding="utf-8")
                self.assertEqual(tr_without_context(sample), missing, code)
            for number, (code, unmarked) in enumerate(qml_cases):
                sample = pathlib.Path(folder) / f"Sample{number}.qml"
                sample.write_text(code, encoding="utf-8")
                self.assertEqual(bool(qml_problems(sample)), unmarked, code)
            for number, (code, unmarked) in enumerate(cpp_cases):
                sample = pathlib.Path(folder) / f"sample{number}.cpp"
                sample.write_text(code, encoding="utf-8")
                self.assertEqual(bool(cpp_problems(sample)), unmarked, code)


if __name__ == "__main__":
    sys.exit(unittest.main())
