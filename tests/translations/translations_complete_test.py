# SPDX-License-Identifier: MIT
"""Every shipped translation (src/translations/tockwell_*.ts) has every text marked in
src/ translated: lupdate collects the texts into temporary copies of the files and each
message must be finished, non-empty in every plural form, with the source's
placeholders. Prints each missing text by language and context. Exits 77 (a skip for
CTest) when there is no lupdate.

usage: translations_complete_test.py [LUPDATE]"""

import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import translation_check  # noqa: E402

SKIP = 77
SRC = pathlib.Path(__file__).resolve().parents[2] / "src"


def main(argv):
    lupdate = translation_check.find_lupdate(argv[1] if len(argv) > 1 else None)
    if lupdate is None:
        print("skipped: no lupdate (Qt's linguist tools) to collect the marked texts")
        return SKIP
    ts_files = sorted((SRC / "translations").glob("tockwell_*.ts"))
    if not ts_files:
        print(f"no translation files in {SRC / 'translations'}")
        return 1
    problems = translation_check.check_translations(lupdate, SRC, ts_files)
    for problem in problems:
        print(problem)
    languages = [translation_check.language_of(f) for f in ts_files]
    if problems:
        per_language = {l: sum(p.language == l for p in problems) for l in languages}
        print("incomplete: " + ", ".join(f"{l} {n}" for l, n in per_language.items() if n))
        return 1
    print("complete: " + " ".join(languages))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
