#!/usr/bin/env python3
"""Walks the graphs' first showing in the real program on a real X server (run it under
xvfb-run with a screen of at least 1280x1024): signs in, calculates the default linkage on
the input screen, then Plot, the four-window selection and its first preset: the four graphs,
never drawn before, show their curves the moment the screen appears (pixels of the first
set's blue); Done, the same plot again, drawn again; Done, and the home screen still opens
the input screen. Screenshots go into the folder given as the second
argument.
Usage: xvfb_first_graphs.py <korvamo binary> <output folder>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "support"))
from xwalk import Session, end, own_home, press_calculate  # noqa: E402

BLUE = (0, 0, 255)  # the first set's curve colour


def main():
    binary, out = sys.argv[1], sys.argv[2]
    s = Session(out)
    _, env = own_home(out, "xvfb_first_graphs_home")
    program = subprocess.Popen([binary], env=env)
    checks = {}
    try:
        home_screen = s.start_to_home()

        # The default linkage in Angle Steps, calculated; Done goes home.
        s.press_until_next_screen(home_screen, lambda: s.chord("Alt_L", "i"), what="the input screen")
        press_calculate(s)
        time.sleep(1.5)
        s.chord("Alt_L", "d")
        if not s.wait_for_return_to(home_screen, 10):
            raise RuntimeError("the input screen did not go home")

        for showing, name in ((1, "x_first_graphs.png"), (2, "x_first_graphs_again.png")):
            plot_type = s.press_until_next_screen(home_screen, lambda: s.chord("Alt_L", "p"),
                                                  what="the plot-type screen")
            select3 = s.press_until_next_screen(plot_type, lambda: s.chord("Alt_L", "d"),
                                                what="the four-window selection")
            s.key("Down")  # the first preset; Done takes the focus
            plot3 = s.press_until_next_screen(select3, lambda: s.key("Return"),
                                              what="the four-window plot")
            time.sleep(0.5)
            s.shot(name)
            blue = s.count(plot3, BLUE)
            print(name, "blue pixels:", blue)
            checks["curves drawn, showing %d" % showing] = blue > 200
            s.chord("Alt_L", "d")
            if not s.wait_for_return_to(home_screen, 10):
                raise RuntimeError("the plot did not go home")

        # The home screen still answers: the input screen opens and goes home.
        s.press_until_next_screen(home_screen, lambda: s.chord("Alt_L", "i"), what="the input screen")
        s.chord("Alt_L", "d")
        checks["home answers"] = s.wait_for_return_to(home_screen, 10)
        s.shot("x_first_graphs_home.png")
    except RuntimeError as problem:
        print("first graphs walk stopped:", problem)
        s.shot("x_first_graphs_stopped.png")
    finally:
        end(program)
    print("checks:", checks)
    wanted = ("curves drawn, showing 1", "curves drawn, showing 2", "home answers")
    return 0 if all(checks.get(k) for k in wanted) else 1


if __name__ == "__main__":
    sys.exit(main())
