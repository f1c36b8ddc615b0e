"""Checks that the project's includes only point down its floors.

A folder of src/ may include the headers of a folder on a lower floor and its own, nothing else:
the instructor's library knows nothing of the tool or the service, the window nothing of its
views. Run: python3 check_includes.py SOURCE_ROOT
"""

import re
import sys
from pathlib import Path

FLOORS = [
    {"numeric", "platform"},
    {"register", "number_text", "topics"},
    {"checker"},
    {"window"},
    {"access"},
    {"instructor"},
    {"client", "tools", "server"},
    {"qt", "win32"},
]
FLOOR = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.MULTILINE)


def main():
    src = Path(sys.argv[1]) / "src"
    problems = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        if folder.name not in FLOOR:
            problems.append(f"src/{folder.name}: a folder on no floor")
            continue
        for source in sorted(folder.rglob("*")):
            if source.suffix not in {".h", ".cpp", ".in"}:
                continue
            for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
                if included == folder.name:
                    continue
                if included not in FLOOR or FLOOR[included] >= FLOOR[folder.name]:
                    problems.append(f"{source.relative_to(src.parent)} includes {included}/")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
