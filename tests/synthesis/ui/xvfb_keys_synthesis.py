#!/usr/bin/env python3
"""Walks the keys of the three synthesis screens in the real program on a real X server
(run it under xvfb-run). On each screen, in the box that has the focus when it opens: a
10th typed character is refused; an Alt letter of a disabled button (Done, Copy, Print
after an edit) or of no control leaves the box as typed; a value typed and followed at once
by Alt+C and Enter on Calculate is the value Calculate stores (the screen opened again
shows it); a value typed and followed at once by Alt+C to Cancel and Enter is not stored;
Escape is Cancel. On the three-position screen with specified pivots, after a Calculate, a
value typed into P1 and followed at once by Alt+D hands the linkage to the input screen. It
ends with the home screen answering. Every box is read back through the clipboard.
Usage: xvfb_keys_synthesis.py <korvamo binary> <output folder>"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "support"))
import xwalk  # noqa: E402

# Each screen from its menu, the box the focus is in as it first opens, what that box shows
# of the data it starts from, the value typed there and the box's text when that value has
# been stored; and whether the focus is on Cancel when the screen opens again after Cancel
# (a two-position screen keeps its focus, the three-position one puts it in its first box).
SCREENS = [
    ("angles", ["Alt+s", "w", "a"], "frm_Synth2A", "Beta2", "45.00", "50", "50.00", True),
    ("vector", ["Alt+s", "w", "v"], "frm_Synth2B", "Beta2", "50.00", "40", "40.00", True),
    ("free pivots", ["Alt+s", "h", "u"], "frm_Synth3", "Beta2", "40.00", "47", "47.00", False),
    ("specified pivots", ["Alt+s", "h", "s"], "frm_Synth3", "O2x", None, "-2.3", "-2.300",
     False),
]


def walk(s, program, check):
    keys = xwalk.AccessKeys(s)
    home = s.start_to_home()

    def calculate(screen, name):
        """Alt+C to Calculate and Enter on it; the messages that come (a solver's, then the
        result) are answered. How many came."""
        keys.press("c", 0, "Return")
        messages = 0
        while messages < 4 and s.wait_for_screen(screen, 6 if messages == 0 else 2):
            s.shot("x_keys_" + name.replace(" ", "_") + "_message_%d.png" % messages)
            messages += 1
            s.key("Return")
            time.sleep(0.5)
        if not s.wait_for_return_to(screen, 10):
            raise RuntimeError(name + ": a message did not close")
        return messages

    def cancelled(press, name):
        press()
        back = s.wait_for_return_to(home, 10)
        if not back:
            raise RuntimeError(name + ": the screen did not close")
        return back

    def open_again(menu, screen_name, on_cancel):
        screen = keys.open_from_menu(home, menu, screen_name)
        if on_cancel:
            s.key("Tab")  # from Cancel, the last in the order, round to the first box
        return screen

    for name, menu, screen_name, box, start, typed, stored, on_cancel in SCREENS:
        synth = keys.open_from_menu(home, menu, screen_name)
        s.shot("x_keys_" + name.replace(" ", "_") + ".png")
        shown = s.box_text()
        if start is not None:
            check(name + ": the focus is in " + box + " as the screen opens", shown == start)
        s.type_text("1234567890")
        check(name + ": a 10th typed character is refused", s.box_text() == "123456789")

        # Typed over; the letters of the disabled Done, Copy and Print and of no control.
        s.type_text(typed)
        for letter in ("d", "p", "x"):
            keys.unanswered(letter)
        check(name + ": Alt letters of disabled buttons and of no control leave " + box,
              s.box_text() == typed)

        # Alt+C at once, Enter on Calculate; then Cancel, and the screen opened again shows
        # the value Calculate read.
        check(name + ": Calculate by its keys right after typing", calculate(synth, name) > 0)
        cancelled(lambda: keys.press("c", 1, "Return"), name)
        synth = open_again(menu, screen_name, on_cancel)
        shown = s.box_text()
        print(name + ": " + box + " holds", repr(shown))
        check(name + ": Calculate used the typed value", shown == stored)

        # Typed, then Alt+C to Cancel at once and Enter: the value is not kept.
        s.type_text("33")
        cancelled(lambda: keys.press("c", 1, "Return"), name)
        synth = open_again(menu, screen_name, on_cancel)
        check(name + ": Cancel kept nothing of what was typed", s.box_text() == stored)

        # Escape is Cancel.
        check(name + ": Escape goes home", cancelled(lambda: s.key("Escape"), name))

    # The Synthesis Test Linkage (specified pivots): Calculate, then P1x (Tab from Done:
    # Cancel, Beta2, Beta3, O2x, O2y, P1x) typed into, which leaves Done enabled, and Alt+D
    # at once.
    synth = keys.open_from_menu(home, ["Alt+e", "s"], "frm_Synth3")
    check("test linkage: its result alone", calculate(synth, "test linkage") == 1)
    s.keys("Tab", 6)
    check("test linkage: P1x reached", s.box_text() == "0.000")
    s.type_text("0.5")
    keys.alt("d")
    input_screen = s.wait_for_dialog(synth, 10, 300)
    check("test linkage: Alt+D right after typing into P1 hands over", bool(input_screen))
    if not input_screen:
        raise RuntimeError("Done did not show the input screen")
    s.shot("x_keys_synthesis_input.png")
    keys.alt("d")
    if not s.wait_for_return_to(home, 10):
        raise RuntimeError("the input screen did not close")

    # The home screen still answers: a synthesis screen opens from its menu, Escape closes it.
    keys.open_from_menu(home, ["Alt+s", "w", "a"], "frm_Synth2A")
    check("the home screen answers", cancelled(lambda: s.key("Escape"), "the last screen"))


if __name__ == "__main__":
    sys.exit(xwalk.run_walk(sys.argv[1], sys.argv[2], walk, "synthesis keys walk"))
