"""Checks the Russian catalogues of ortan-register against the texts the sources translate.

Each library translates its own texts from its own catalogue: src/instructor (the report, the
class list, the file messages) and src/tools (the commands). Every literal passed to Tr() in a
library's sources (adjacent literals joined) must have an entry in its catalogue_ru.cpp, each
entry must keep the placeholders {1}..{9} of its English text, and no entry may be left over.
Run: python3 check_catalogue.py SOURCE_ROOT
"""

import re
import sys
from pathlib import Path

LITERAL = r'"(?:[^"\\]|\\.)*"'
# Tr(texts, "...") or Tr(ToolTexts(language), "..."): the texts first, then the English text.
TR_CALL = re.compile(r"\bTr\(\s*[\w.]+(?:\([\w.]*\))?\s*,\s*((?:" + LITERAL + r"\s*)+)")
ENTRY = re.compile(r"\{\s*((?:" + LITERAL + r"\s*)+),\s*((?:" + LITERAL + r"\s*)+)\}")
# Texts passed to Tr() through a variable, by library: the file messages and the class list's
# field names; the help headings and the command-line library's messages.
INDIRECT = {
    "instructor": {"group", "number", "File not found", "Path not found", "Too many open files",
                   "File access denied", "Read beyond end of file", "Disk full",
                   "Is a folder, not a file", "Is a pipe, not a file", "Is a device, not a file",
                   "Is a link, not a file", "Has other names, not a file of its own"},
    "tools": {"Usage", "OPTIONS", "SUBCOMMAND", "SUBCOMMANDS", "REQUIRED", "TEXT", "INT",
              "Positionals", "A subcommand is required", "{1} is required", "Not expected: {1}",
              "{1}: a value is missing", "{1}: {2} is not one of {3}"},
}


def joined(literals):
    parts = re.findall(LITERAL, literals)
    return "".join(bytes(p[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
                   for p in parts)


def placeholders(text):
    return sorted(set(re.findall(r"\{[1-9]\}", text)))


def problems_of(folder, indirect):
    used = set(indirect)
    for source in sorted(folder.glob("*.cpp")):
        if source.name == "catalogue_ru.cpp":
            continue
        for match in TR_CALL.finditer(source.read_text(encoding="utf-8")):
            used.add(joined(match.group(1)))
    catalogue = {}
    text = (folder / "catalogue_ru.cpp").read_text(encoding="utf-8")
    for match in ENTRY.finditer(text):
        catalogue[joined(match.group(1))] = joined(match.group(2))

    problems = []
    for english in sorted(used - catalogue.keys()):
        problems.append(f"{folder.name}: no Russian text for: {english!r}")
    for english in sorted(catalogue.keys() - used):
        problems.append(f"{folder.name}: not used any more: {english!r}")
    for english, russian in sorted(catalogue.items()):
        if placeholders(english) != placeholders(russian):
            problems.append(f"{folder.name}: placeholders differ: {english!r} -> {russian!r}")
    print(f"{folder.name}: {len(used)} texts, {len(catalogue)} entries")
    return problems


def main():
    root = Path(sys.argv[1])
    problems = []
    for library, indirect in INDIRECT.items():
        problems += problems_of(root / "src" / library, indirect)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
