#!/usr/bin/python3
"""Times the start-up of programs side by side, alternating, and prints their medians and the
first program's ratios to each of the others.

A ratio is the median of the ratios within each round of runs, not the ratio of the medians: the
machine's speed drifts over a run of a few minutes, and runs next to each other see the same
speed. The middle half of the round ratios shows how far one round can be trusted.

Each program prints a line beginning with "shown" once its window is on the screen and then ends.
The line may carry the figures itself ("shown MILLISECONDS PEAK_KIB", from a probe that starts the
program); otherwise the time runs from the start of the process to that line and the peak memory
is the process's maximum resident set.

  measure_startup.py --pairs N --label NAME NAME... --cwd DIR -- COMMAND... -- COMMAND... ...
"""

import argparse
import os
import statistics
import subprocess
import sys
import time


def run_once(command, cwd):
    """Returns (milliseconds, peak KiB) of one start-up of command."""
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline()
    shown = time.perf_counter()
    rest = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    fields = line.split()
    if process.returncode != 0 or not fields or fields[0] != "shown":
        sys.exit(f"measure_startup: {' '.join(command)} ended with {process.returncode} "
                 f"without showing its window: {line}{rest}")
    if len(fields) == 3:
        return float(fields[1]), int(fields[2])
    return (shown - start) * 1000.0, usage.ru_maxrss


def split_commands(words):
    """The commands, separated by "--"."""
    commands = [[]]
    for word in words:
        if word == "--":
            commands.append([])
        else:
            commands[-1].append(word)
    return commands


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pairs", type=int, default=11)
    parser.add_argument("--label", nargs="+", required=True)
    parser.add_argument("--cwd", default=".")
    parser.add_argument("commands", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    words = arguments.commands[1:] if arguments.commands[:1] == ["--"] else arguments.commands
    commands = split_commands(words)

    if len(commands) != len(arguments.label) or len(commands) < 2:
        sys.exit("measure_startup: give a label to each of two or more commands")
    if arguments.pairs < 2:
        sys.exit("measure_startup: --pairs takes 2 or more rounds")

    for command in commands:  # the first start of each fills the file cache
        run_once(command, arguments.cwd)
    results = [[] for _ in commands]
    for pair in range(arguments.pairs):
        # Turning the order round evens out what one run leaves to the next.
        order = range(len(commands)) if pair % 2 == 0 else reversed(range(len(commands)))
        for which in order:
            results[which].append(run_once(commands[which], arguments.cwd))

    width = max(len(label) for label in arguments.label)
    for label, runs in zip(arguments.label, results):
        milliseconds = statistics.median(t for t, _ in runs)
        kib = statistics.median(m for _, m in runs)
        print(f"  {label:<{width}}  {milliseconds:8.1f} ms  {kib / 1024:7.1f} MiB peak")
    for label, runs in zip(arguments.label[1:], results[1:]):
        times = [first[0] / other[0] for first, other in zip(results[0], runs)]
        memories = [first[1] / other[1] for first, other in zip(results[0], runs)]
        low, _, high = statistics.quantiles(times, n=4)
        print(f"  ratio {arguments.label[0]} / {label}: "
              f"time {statistics.median(times):.3f}x, "
              f"peak memory {statistics.median(memories):.3f}x "
              f"(medians over {arguments.pairs} rounds; middle half of the time ratios "
              f"{low:.3f}x-{high:.3f}x)")


if __name__ == "__main__":
    main()
