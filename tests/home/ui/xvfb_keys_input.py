#!/usr/bin/env python3
"""Walks the keys of the user, input and animation screens in the real program on a real X
server (run it under xvfb-run): a value typed into a box and followed at once by an access
key, without leaving the box, is the value the key's action uses, read back from the box
through the clipboard; an Alt letter of a disabled button or of no control leaves the box as
typed. The user screen: an Alt letter types nothing into the name, Enter in the design
number's box does nothing, Enter in the name box goes to Done and Enter there goes home. The
input screen: the crank typed and One Position, Time Steps and Angle Steps chosen by their
keys, each refilling the box with the value typed; a step typed, Alt+C between Calculate and
Cancel clicking nothing, Space calculating it and Step showing position 5 at five steps.
The animation screen: the rocker typed, Escape waiting while Done is off, Recalc by Alt+R
calculating it; the end of the range the same; Escape then Done. The home screen answers at
the end: Quit ends the program. Screenshots go into the folder given.
Usage: xvfb_keys_input.py <korvamo binary> <output folder>"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402

MAGENTA = (255, 0, 255)


def user_screen(s, check):
    """The start-up chain to the user screen, its keys, and on to the home screen."""
    title = s.wait_for_screen(None, 20)
    if not title:
        raise RuntimeError("the title screen did not appear")
    disclaimer = s.press_until_next_screen(title, lambda: s.key("Return"))
    user = s.press_until_next_screen(disclaimer, lambda: s.key("Return"))
    # The focus is in the name box; Done carries no access key.
    s.type_text("Ada")
    s.chord("Alt_L", "d")
    check("an Alt letter of no control types nothing into the name", s.box_text() == "Ada")
    stops = ["name", "file", "design", "done"]
    s.tab_to(stops, "name", "design")
    s.type_text("7")
    s.key("Return")
    check("Enter in the design number's box does nothing", xwalk.stays_on_top(s, user, 1))
    check("the design number's box holds what was typed", s.box_text() == "7")
    s.tab_to(stops, "design", "name")
    s.shot("x_keys_user.png")

    def done():
        s.key("Return")  # to Done
        s.key("Return")  # Done
    return s.press_until_next_screen(user, done, tries=1, what="the home screen")


def input_screen(s, check, home):
    inputs = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "i"),
                                       what="the input screen")
    # The screen opens calculated, the focus on Animate. The crank typed; Done, Step and
    # Animate are off after the edit, nothing carries Z.
    s.tab_to(xwalk.input_stops(3, True), "animate", "L1")
    s.type_text("1.5")
    for letter in ("d", "s", "z"):
        s.chord("Alt_L", letter)
    check("Alt letters of disabled buttons and of no control leave the crank as typed",
          s.box_text() == "1.5")

    # Each mode chosen by its key at once after typing refills the box from the model: the
    # value typed was read as the box was left for the option.
    for typed, letter, mode in (("1.5", "o", 1), ("1.6", "t", 2), ("1.7", "a", 3)):
        if typed != "1.5":
            s.type_text(typed)
        s.chord("Alt_L", letter)
        s.tab_to(xwalk.input_stops(mode, False), "mode", "L1")
        shown = s.box_text()
        check("Alt+%s after typing the crank %s shows it as %s" % (letter.upper(), typed, shown),
              shown == typed + "00")
    s.shot("x_keys_input_modes.png")

    # A step of 5 typed into Delta Theta; Calculate and Cancel share C.
    stops = xwalk.input_stops(3, False)
    s.tab_to(stops, "L1", "R2")
    s.type_text("5")
    for _ in range(3):
        s.chord("Alt_L", "c")
    check("Alt+C three times clicks neither Calculate nor Cancel",
          xwalk.stays_on_top(s, inputs, 1))
    s.key("space")  # on Calculate
    s.chord("Alt_L", "s")  # Step: position 5, at 5 times the step typed
    stops = xwalk.input_stops(3, True)
    s.tab_to(stops, "step", "R5")
    shown = s.box_text()
    s.shot("x_keys_input_step.png")
    check("Calculate used the step typed: position 5 at %s degrees" % shown, shown == "25.0")
    # Ctrl+A and Ctrl+C were keys in a run box: the screen waits for a calculation again.
    s.chord("Alt_L", "c")
    s.key("space")
    s.chord("Alt_L", "d")
    check("Done goes home", s.wait_for_return_to(home, 10))


def animation_screen(s, check, home):
    animate = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "a"),
                                        what="the animation screen")
    stops = xwalk.ANIMATE_STOPS
    s.tab_to(stops, "run", "L3")
    s.type_text("3.5")
    # Run, Step, Copy and Done are off after the edit.
    for letter in ("s", "c", "d"):
        s.chord("Alt_L", letter)
    check("Alt letters of the disabled buttons leave the rocker as typed", s.box_text() == "3.5")
    s.key("Escape")
    check("Escape waits while Done is off", xwalk.stays_on_top(s, animate, 1))
    s.chord("Alt_L", "r")
    # Recalc turns itself off; the focus goes on to Copy.
    s.tab_to(stops, "copy", "L3")
    shown = s.box_text()
    s.shot("x_keys_animate_rocker.png")
    check("Recalc by Alt+R at once calculated the rocker typed: " + shown,
          shown == "3.500" and s.count(animate, MAGENTA) > 0)
    s.tab_to(stops, "L3", "R1")
    s.type_text("180")
    s.chord("Alt_L", "r")
    s.tab_to(stops, "copy", "R1")
    shown = s.box_text()
    check("Recalc by Alt+R at once calculated the end typed: " + repr(shown), shown == " 180")
    s.key("Escape")
    check("Escape is Done once Done is on", s.wait_for_return_to(home, 10))


def walk(s, program, check):
    home = user_screen(s, check)
    input_screen(s, check, home)
    animation_screen(s, check, home)
    check("the home screen still answers: Quit ends the program",
          xwalk.quit_from_home(s, program, home))


if __name__ == "__main__":
    sys.exit(xwalk.run_walk(sys.argv[1], sys.argv[2], walk, "keys walk"))
