#!/usr/bin/env python3
"""Walks the animation and cognate screens of the real program on a real X server (run it
under xvfb-run) with key presses, as a new user would: after the start-up chain, Input and
Done calculate the default linkage; Animate opens the animation screen, Trace and three
cycles are set and run, Step shows positions, a link is edited and Recalc calculates
again, Crossed recalculates at once, a length beyond the number range gives an error box,
Done goes home; the Cayley diagram opens from the Cognates menu, Escape leaves it up, option
2 switches the cognate and Done goes home; then Quit. Screenshots of each step go into the
folder given, and the pixels are checked: the coupler path is green, the trace magenta, the
diagram has its coloured lines and magenta coupler point.
Usage: xvfb_animation.py <korvamo binary> <output folder>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402

GREEN = (0, 255, 0)
MAGENTA = (255, 0, 255)
RED = (255, 0, 0)
BLUE = (0, 0, 255)


def main():
    binary, out = sys.argv[1], sys.argv[2]
    program = subprocess.Popen([binary])
    s = xwalk.Session(out)
    checks = {}

    def check(name, ok):
        checks[name] = bool(ok)
        print(name + ":", bool(ok))

    try:
        home = s.start_to_home()
        s.press_until_next_screen(home, lambda: s.chord("Alt_L", "i"), what="the input screen")
        s.chord("Alt_L", "d")
        if not s.wait_for_return_to(home, 10):
            raise RuntimeError("the input screen did not close")

        animate = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "a"),
                                            what="the animation screen")
        s.shot("x_animate_open.png")
        check("opening shows the linkage and its coupler path",
              s.count(animate, MAGENTA) > 0 and s.count(animate, GREEN) > 0)

        # From Run (which has the focus) back to Trace, check it; back to Cycles, type 3, and
        # Run at once.
        stops = xwalk.ANIMATE_STOPS
        s.tab_to(stops, "run", "trace")
        s.key("space")
        s.tab_to(stops, "trace", "cycles")
        s.type_text("3")
        s.chord("Alt_L", "r")
        time.sleep(0.3)
        s.shot("x_animate_running.png")
        time.sleep(3)
        s.shot("x_animate_trace.png")
        traced = s.count(animate, MAGENTA)
        green = s.count(animate, GREEN)
        print("after three cycles with Trace: magenta", traced, "green", green)

        for _ in range(3):
            s.chord("Alt_L", "s")
        s.shot("x_animate_step.png")
        stepped = s.count(animate, MAGENTA)
        print("after three Steps: magenta", stepped)
        check("the trace is magenta and keeps the positions", traced > 5 * max(stepped, 1))
        check("the coupler path is green", green > 100 and s.count(animate, GREEN) > 100)

        # Step has the focus: up the settings, the range boxes and the circuit to the crank's
        # box.
        s.tab_to(stops, "step", "L1")
        s.type_text("2.4")
        s.key("Return")
        check("an edit clears the picture", s.count(animate, MAGENTA) == 0)
        s.chord("Alt_L", "r")  # Recalc (Run is off after an edit)
        s.shot("x_animate_recalc.png")
        check("Recalc draws the edited linkage", s.count(animate, MAGENTA) > 0)

        # Recalc turned itself off and the focus went on to Copy: back to the circuit (its
        # chosen option, Open), then over to Crossed, which the arrow key chooses.
        before = s.pixels(animate)[2]
        s.tab_to(stops, "copy", "circuit")
        s.key("Right")
        s.key("space")
        time.sleep(0.5)
        s.shot("x_animate_crossed.png")
        check("Crossed redraws the linkage at once", s.pixels(animate)[2] != before)

        # A length beyond the number range in the crank's box: an error box over the
        # animation screen.
        s.tab_to(stops, "circuit", "L1")
        s.type_text("1e400")
        box = s.press_until_next_screen(animate, lambda: s.key("Return"), tries=1,
                                        what="the error box")
        s.shot("x_animate_error.png")
        s.key("Return")
        check("the error box closes back to the animation screen",
              box and s.wait_for_return_to(animate, 10))
        s.type_text("2")
        s.key("Return")
        s.chord("Alt_L", "r")
        s.chord("Alt_L", "d")
        check("Done goes home", s.wait_for_return_to(home, 10))

        cayley = s.press_until_next_screen(
            home, lambda: (s.chord("Alt_L", "c"), s.key("d")), what="the cognate screen")
        s.shot("x_cayley.png")
        check("the diagram has its three colours and the magenta coupler point",
              all(s.count(cayley, c) > 50 for c in (GREEN, RED, BLUE))
              and s.count(cayley, MAGENTA) > 10)
        # The cognate screen has no Cancel: Escape leaves it up.
        s.key("Escape")
        check("Escape leaves the cognate screen up", xwalk.stays_on_top(s, cayley, 1))
        colours = [s.count(cayley, c) for c in (GREEN, RED, BLUE, MAGENTA)]
        boxes = s.pixels(cayley)[2]
        s.back_tab(2)  # from the first data box over Done to the checked option "1" ...
        s.key("Right")  # ... and on to "2"
        time.sleep(0.5)
        s.shot("x_cayley_cognate2.png")
        check("switching a cognate changes the data boxes", s.pixels(cayley)[2] != boxes)
        check("switching a cognate keeps the diagram",
              [s.count(cayley, c) for c in (GREEN, RED, BLUE, MAGENTA)] == colours)
        s.chord("Alt_L", "d")
        check("the cognate screen's Done goes home", s.wait_for_return_to(home, 10))

        quit_screen = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "q"),
                                                what="the quit screen")
        if s.caption(quit_screen) == "Save the Model":
            # The results are not saved: Save as comes first; Escape cancels it.
            s.press_until_next_screen(quit_screen, lambda: s.key("Escape"),
                                      what="the quit screen")
        check("Quit ends the program", s.answer_yes_to_quit(program) == 0)
    except RuntimeError as problem:
        print("animation walk stopped:", problem)
        check("walk finished", False)
    finally:
        xwalk.end(program)
    return 0 if checks and all(checks.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
