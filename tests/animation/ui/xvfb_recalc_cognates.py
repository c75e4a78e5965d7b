#!/usr/bin/env python3
"""Walks the animation screen's edits and the cognates after them in the real program on a
real X server (run it under xvfb-run) with key presses: after the start-up chain, Input and
Done calculate the default linkage; the Cayley diagram is opened and its colours counted;
Animate, the rocker set to 3.5, and Escape while Done is disabled leaves the screen up with
its picture cleared; Recalc draws the new linkage and Done goes home; Animate again shows
it (its colours counted) and Done; the Cayley diagram now differs from the first one;
cognate 2 and back to 1, Done, Input and Done, and Animate shows the edited linkage again
(cognate 1 is the edit, not the old rocker); Done and Quit. Screenshots go into the folder
given.
Usage: xvfb_recalc_cognates.py <korvamo binary> <output folder>"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402

GREEN = (0, 255, 0)
MAGENTA = (255, 0, 255)
RED = (255, 0, 0)
BLUE = (0, 0, 255)


def walk(s, program, check):
    def diagram(home, name):
        cayley = s.press_until_next_screen(
            home, lambda: (s.chord("Alt_L", "c"), s.key("d")), what="the cognate screen")
        s.shot(name)
        return cayley, [s.count(cayley, c) for c in (GREEN, RED, BLUE, MAGENTA)]

    def linkage_colours(home, name):
        animate = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "a"),
                                            what="the animation screen")
        s.shot(name)
        colours = (s.count(animate, MAGENTA), s.count(animate, GREEN))
        s.chord("Alt_L", "d")
        if not s.wait_for_return_to(home, 10):
            raise RuntimeError("the animation screen did not close")
        return colours

    home = s.start_to_home()
    xwalk.calculate_default(s, home)
    _, before = diagram(home, "x_rc_cayley_before.png")
    s.chord("Alt_L", "d")
    if not s.wait_for_return_to(home, 10):
        raise RuntimeError("the cognate screen did not close")

    animate = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "a"),
                                        what="the animation screen")
    # From Run back over the settings, the range, the circuit and two link boxes to the
    # rocker's box; typing replaces its text.
    s.back_tab(14)
    s.type_text("3.5")
    s.key("Return")
    check("the edit clears the picture", s.count(animate, MAGENTA) == 0)
    s.key("Escape")
    time.sleep(1)
    s.shot("x_rc_escape.png")
    check("Escape with Done disabled leaves the screen up, still cleared",
          s.top_screen() == animate and s.count(animate, MAGENTA) == 0)
    s.chord("Alt_L", "r")
    time.sleep(0.5)
    check("Recalc draws the edited linkage", s.count(animate, MAGENTA) > 0)
    s.chord("Alt_L", "d")
    check("Done goes home after Recalc", s.wait_for_return_to(home, 10))

    edited = linkage_colours(home, "x_rc_animate_edited.png")
    cayley, after = diagram(home, "x_rc_cayley_after.png")
    check("the Cayley diagram belongs to the edited linkage", after != before)
    s.back_tab(2)  # from the first data box over Done to the checked option "1" ...
    s.key("Right")  # ... on to "2"
    time.sleep(0.3)
    s.key("Left")  # and back to "1"
    time.sleep(0.3)
    s.shot("x_rc_cognate1.png")
    s.chord("Alt_L", "d")
    if not s.wait_for_return_to(home, 10):
        raise RuntimeError("the cognate screen did not close")
    del cayley
    xwalk.calculate_default(s, home)  # a switch needs a new calculation
    check("cognate 1 is the edited linkage",
          linkage_colours(home, "x_rc_animate_cognate1.png") == edited)

    check("Quit ends the program", xwalk.quit_from_home(s, program, home))


def main():
    return xwalk.run_walk(sys.argv[1], sys.argv[2], walk, "recalc and cognates walk")


if __name__ == "__main__":
    sys.exit(main())
