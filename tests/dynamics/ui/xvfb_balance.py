#!/usr/bin/env python3
"""Walks the balancing screen of the real program on a real X server (run it under
xvfb-run) with key presses, as a user would: after the start-up chain, Input and Done
calculate the default linkage; Dynamics, Solve and Done; Balance; Calculate with the
counterweights offered (balanced without a refusal, the flywheel report drawn in blue, the
identity header whole inside the screen);
"abc" in the coefficient box refused with its box, OK and a good coefficient; leaving the
box for the MR product of link 4 keeps the focus there, so a product of 0 typed at once
removes that counterweight without a refusal; leaving that box for the radius box and
Enter there recalculates with the screen still up (the focus was not moved to Done); Done
goes home; then Quit. Screenshots of each step go into the folder given.
Usage: xvfb_balance.py <korvamo binary> <output folder>"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402

BLUE = (0, 0, 255)
HEADER_GREY = (192, 192, 192)


def walk(s, program, check):
    def no_box_over(screen, seconds=2):
        """No other window comes on top of screen within the time."""
        return s.wait_for_screen(screen, seconds) is None

    home = s.start_to_home()
    xwalk.calculate_default(s, home)

    dynamics = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "d"),
                                         what="the dynamics screen")
    s.chord("Alt_L", "s")  # Solve
    time.sleep(1)
    s.shot("x_balance_solved.png")
    s.chord("Alt_L", "d")
    if not s.wait_for_return_to(home, 10):
        raise RuntimeError("the dynamics screen did not close")
    del dynamics

    balance = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "b"),
                                        what="the balancing screen")
    s.shot("x_balance_open.png")
    s.chord("Alt_L", "c")  # Calculate, which has the focus
    check("Calculate balances the counterweights offered without a refusal",
          no_box_over(balance))
    s.shot("x_balance_calculated.png")
    check("the flywheel report is drawn", s.count(balance, BLUE) > 20)
    # The identity header's grey panel keeps clear of the screen's right edge, where the
    # layout's margin is: none of its pixels in the last columns.
    width = s.geometry[balance][2]
    at_edge = s.count(balance, HEADER_GREY, range(width - 4, width))
    print("header grey in the last four columns:", at_edge)
    check("the identity header lies whole inside the screen",
          s.count(balance, HEADER_GREY) > 1000 and at_edge == 0)

    # From Done (which has the focus after Calculate) back over Print, Copy and
    # Calculate to the coefficient box; typing replaces its text.
    s.back_tab(4)
    s.type_text("abc")
    box = s.press_until_next_screen(balance, lambda: s.back_tab(1), tries=1,
                                    what="the refusal of abc")
    s.shot("x_balance_refused.png")
    s.key("Return")
    check("the refusal closes back to the balancing screen",
          box and s.wait_for_return_to(balance, 10))
    s.type_text(".1")  # the box has the focus back, its text selected
    s.back_tab(1)  # left: the coefficient is taken and Calculate runs
    time.sleep(0.5)
    check("a good coefficient is taken without a box", no_box_over(balance))

    # The focus is where the user put it, in the MR product of link 4: 0 there removes
    # the counterweight, and is not refused.
    s.chord("Control_L", "a")
    s.type_text("0")
    s.back_tab(1)
    check("a product of 0 is balanced without a refusal", no_box_over(balance))
    s.shot("x_balance_zero.png")
    # The radius box of link 4 has the focus: Enter there recalculates, the screen stays.
    s.key("Return")
    time.sleep(1)
    check("Enter after leaving a box stays on the balancing screen",
          s.top_screen() == balance and program.poll() is None)
    s.shot("x_balance_enter.png")

    s.chord("Alt_L", "d")
    check("Done goes home", s.wait_for_return_to(home, 10))
    s.shot("x_balance_done.png")

    check("Quit ends the program", xwalk.quit_from_home(s, program, home))


def main():
    return xwalk.run_walk(sys.argv[1], sys.argv[2], walk, "balancing walk")


if __name__ == "__main__":
    sys.exit(main())
