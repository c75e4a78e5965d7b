#!/usr/bin/env python3
"""Walks the dynamics screens in the real program on a real X server (run it under
xvfb-run), with key presses as a person would: through the start-up screens to the home
screen; Input and Done (the default linkage calculated); Dynamics; a friction of "1.2.3"
and Solve, refused with an error box whose OK leaves the screen answering; the friction
mended and Solve again; Show Matrix and its Done; the dynamics screen's Done; then Quit,
Cancel on the Save as dialog it opens first, and Yes. Screenshots of each screen go into
the folder given as the second argument.
Usage: xvfb_dynamics.py <korvamo binary> <output folder>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    program = subprocess.Popen([binary])
    s = xwalk.Session(out)

    alive = False
    refused = False
    answered = False
    back_home = False
    ended = False
    try:
        home = s.start_to_home()
        alive = program.poll() is None

        # Input and Done: the default linkage is calculated, Dynamics is enabled.
        s.press_until_next_screen(home, lambda: s.chord("Alt_L", "i"), what="the input screen")
        s.chord("Alt_L", "d")
        if not s.wait_for_return_to(home, 10):
            raise RuntimeError("the input screen did not close")

        # Dynamics: the screen opens with the focus on Solve.
        dynamics = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "d"),
                                             what="the dynamics screen")
        s.shot("x_dynamics.png")
        # Back from Solve to the friction box, the last box; typing replaces its text.
        s.back_tab(1)
        s.type_text("1.2.3")
        error = s.press_until_next_screen(dynamics, lambda: s.chord("Alt_L", "s"),
                                          what="the refusal of 1.2.3")
        s.shot("x_dynamics_error.png")
        refused = True
        s.key("Return")  # OK
        if not s.wait_for_return_to(dynamics, 10):
            raise RuntimeError("the error box did not close")
        # The focus is back in the friction box with its text selected: mend it and Solve.
        s.type_text("0.5")
        s.chord("Alt_L", "s")
        time.sleep(1)
        s.shot("x_dynamics_solved.png")
        # Show Matrix is enabled only after a Solve went through: the screen answered.
        matrix = s.press_until_next_screen(dynamics, lambda: s.chord("Alt_L", "m"),
                                           what="the matrix screen")
        answered = error != matrix
        s.shot("x_matrix.png")
        s.chord("Alt_L", "d")  # the matrix screen's Done
        if not s.wait_for_return_to(dynamics, 10):
            raise RuntimeError("the matrix screen did not close")
        s.chord("Alt_L", "d")  # the dynamics screen's Done
        back_home = s.wait_for_return_to(home, 10)
        if not back_home:
            raise RuntimeError("the dynamics screen did not close")
        s.shot("x_dynamics_done.png")

        # Quit: results not saved, so Save as comes first; Escape cancels it, then Yes.
        saveas = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "q"),
                                           what="the save dialog of Quit")
        s.press_until_next_screen(saveas, lambda: s.key("Escape"), what="the quit screen")
        ended = s.answer_yes_to_quit(program) == 0
    except RuntimeError as problem:
        print("dynamics walk stopped:", problem)
    finally:
        xwalk.end(program)
    print("program was running at the home screen:", alive)
    print("Solve refused 1.2.3 with an error box:", refused)
    print("after OK the screen solved and showed the matrix:", answered)
    print("Done went back to the home screen:", back_home)
    print("quit screen's Yes ended the program:", ended)
    return 0 if alive and refused and answered and back_home and ended else 1


if __name__ == "__main__":
    sys.exit(main())
