"""Checks that the project's includes only point down its floors.

A folder of src/ may include the headers of a folder on a lower floor and its own, nothing else:
the instructor's library knows nothing of the tool or the service, the window nothing of its
views. Inside src/server the rooms have floors of their own: the HTTP server, the guards and what
is kept over a restart know nothing of the students' API or the instructor's pages, and those
nothing of each other or of the service that routes to them. Run: python3 check_includes.py SOURCE_ROOT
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
# The rooms of src/server, lowest first; "" is src/server's own files (the service and main).
ROOMS = [
    {"http", "guards", "kept", "deadlines"},
    {"student", "instructor", "page", "logs"},
    {"courses", "probes", "metrics"},
    {""},
]
ROOM = {room: level for level, rooms in enumerate(ROOMS) for room in rooms}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]*)"', re.MULTILINE)


def room_of(path_in_server):
    """The room of a path below src/server: its first folder, or "" for a file of its own."""
    parts = path_in_server.split("/")
    return parts[0] if len(parts) > 1 else ""


def room_problem(source, server, included):
    """What is wrong with a file of src/server including server/`included`, if anything."""
    own = room_of(source.relative_to(server).as_posix())
    room = room_of(included)
    if own not in ROOM:
        return f"src/server/{own}: a room on no floor"
    if room == own:
        return None
    if room not in ROOM or ROOM[room] >= ROOM[own]:
        return f"{source.relative_to(server.parent.parent)} includes server/{room or included}"
    return None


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
            for included, rest in INCLUDE.findall(source.read_text(encoding="utf-8")):
                if included == folder.name:
                    if folder.name == "server":
                        problem = room_problem(source, folder, rest)
                        if problem and problem not in problems:
                            problems.append(problem)
                    continue
                if included not in FLOOR or FLOOR[included] >= FLOOR[folder.name]:
                    problems.append(f"{source.relative_to(src.parent)} includes {included}/")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
