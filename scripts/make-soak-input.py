#!/usr/bin/env python3
"""Writes a random input script for a long headless run of quon.

The player makes excursions at random: turns (arrow keys or the mouse),
walks out (keys or the gamepad stick), fights for a while (attacks, flights
of every length, looking up and down), and walks the same way back, so that
it stays among the enemies instead of wandering off the map. Attacks go on
throughout, which also brings a dead player back. The game is never paused
and never asked to exit, so that every frame is a frame of play. Mouse turns
and looks go up to ten degrees a frame, written as the mouse counts that the
sensitivity in Config/DefaultInput.ini turns into those degrees.

    scripts/make-soak-input.py [--frames N] [--seed S] > soak.input
"""

import argparse
import pathlib
import random
import re
import sys

FRAMES_PER_HOUR = 60 * 60 * 60
WALKS = [("W",), ("S",), ("A",), ("D",), ("W", "A"), ("W", "D"), ("S", "A"), ("S", "D")]
OPPOSITE = {"W": "S", "S": "W", "A": "D", "D": "A"}
# The fastest mouse turn or look, in degrees a frame.
MOST_MOUSE_DEGREES = 10.0
INPUT_CONFIG = pathlib.Path(__file__).resolve().parent.parent / "Config" / "DefaultInput.ini"


def mouse_sensitivity(axis):
    """Degrees per mouse count of an axis, as the game's input settings scale it."""
    pattern = rf'AxisKeyName="{axis}",AxisProperties=\([^)]*\bSensitivity=([0-9.]+)'
    found = re.search(pattern, INPUT_CONFIG.read_text())
    if not found:
        sys.exit(f"{INPUT_CONFIG}: no sensitivity for {axis}")
    return float(found.group(1))


class ScriptWriter:
    def __init__(self, frames, rng):
        self.frames = frames
        self.rng = rng
        self.events = []
        # The mouse axes take counts, so the turn rates in degrees are divided by the sensitivity.
        self.most_counts = {axis: MOST_MOUSE_DEGREES / mouse_sensitivity(axis) for axis in ("MouseX", "MouseY")}

    def add(self, frame, text):
        if frame < self.frames:
            self.events.append((frame, len(self.events), text))

    def hold(self, frame, length, keys):
        for key in keys:
            self.add(frame, f"down {key}")
            self.add(frame + length, f"up {key}")
        return frame + length + 1

    def axis(self, frame, length, key, value):
        for axis_frame in range(frame, frame + length):
            self.add(axis_frame, f"axis {key} {value:.4f}")
        return frame + length

    def mouse(self, frame, length, key):
        most = self.most_counts[key]
        return self.axis(frame, length, key, self.rng.uniform(-most, most))

    def turn(self, frame):
        if self.rng.random() < 0.5:
            return self.hold(frame, self.rng.randint(10, 240), [self.rng.choice(("Left", "Right"))])
        return self.mouse(frame, self.rng.randint(1, 60), "MouseX")

    def walk_out_and_back(self, frame, fight_length):
        length = self.rng.randint(20, 180)
        if self.rng.random() < 0.75:
            keys = self.rng.choice(WALKS)
            back = [OPPOSITE[key] for key in keys]
            fight_start = self.hold(frame, length, keys)
            self.fight(fight_start, fight_length)
            return self.hold(fight_start + fight_length, length, back)
        key = self.rng.choice(("Gamepad_LeftX", "Gamepad_LeftY"))
        value = self.rng.uniform(0.2, 1.0) * self.rng.choice((-1.0, 1.0))
        fight_start = self.axis(frame, length, key, value)
        self.fight(fight_start, fight_length)
        return self.axis(fight_start + fight_length, length, key, -value)

    def fight(self, frame, length):
        # A flight carries the player along its facing and it glides on when
        # the lift ends, so most are short hops: long ones would take it off
        # the map for good.
        if self.rng.random() < 0.3:
            longest = 600 if self.rng.random() < 0.03 else 40
            self.hold(frame + self.rng.randint(0, length), self.rng.randint(5, longest), ["SpaceBar"])
        if self.rng.random() < 0.3:
            self.hold(frame, self.rng.randint(5, 60), [self.rng.choice(("Up", "Down"))])
        if self.rng.random() < 0.2:
            self.mouse(frame, self.rng.randint(1, 30), "MouseY")

    def attacks(self):
        frame = self.rng.randint(0, 120)
        while frame < self.frames:
            self.hold(frame, self.rng.randint(1, 6), [self.rng.choice(("Enter", "LeftMouseButton"))])
            frame += self.rng.randint(8, 180)

    def excursions(self):
        frame = 0
        while frame < self.frames:
            frame = self.turn(frame) + 1
            frame = self.walk_out_and_back(frame, self.rng.randint(30, 900)) + 1

    def write(self, out):
        out.write(f"# Random soak input: {self.frames} frames.\n")
        for frame, _, text in sorted(self.events):
            out.write(f"{frame} {text}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--frames", type=int, default=FRAMES_PER_HOUR, help="frames the script covers (default: an hour at 60 a second)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the random choices (default 1)")
    args = parser.parse_args()
    if args.frames < 1:
        parser.error(f"--frames must be at least 1, not {args.frames}")

    writer = ScriptWriter(args.frames, random.Random(args.seed))
    writer.excursions()
    writer.attacks()
    writer.write(sys.stdout)


if __name__ == "__main__":
    main()
