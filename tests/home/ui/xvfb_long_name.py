#!/usr/bin/env python3
"""Walks the screens that carry the identity header in the real program on a real X server
(run it under xvfb-run), after signing in with a user name of 228 characters: the animation
screen and the four-window plot screen must lie wholly on the desktop, with Run, Done and
Select Another answering their keys; the synthesis screen the same with Cancel; the home
screen must still answer at the end (Quit, the Save as dialog cancelled, and Yes).
Screenshots go into the folder given.
Usage: xvfb_long_name.py <korvamo binary> <output folder>"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402

LONG_NAME = ("a long user name for a project " * 8)[:228]


def walk(s, program, check):
    def on_desktop(window, what):
        x, y, w, h = s.geometry[window]
        width, height = xwalk.display_size(s)
        print(what, "at", (x, y), "size", (w, h), "on a desktop of", (width, height))
        check(what + " lies on the desktop",
              x >= 0 and y >= 0 and x + w <= width and y + h <= height)

    # The start-up chain, with the long name typed on the user screen.
    title = s.wait_for_screen(None, 20)
    if not title:
        raise RuntimeError("the title screen did not appear")
    disclaimer = s.press_until_next_screen(title, lambda: s.key("Return"))
    user = s.press_until_next_screen(disclaimer, lambda: s.key("Return"))

    def sign_in():
        xwalk.type_quickly(s, LONG_NAME)
        s.key("Return")
        s.key("Return")
    home = s.press_until_next_screen(user, sign_in, tries=1, what="the home screen")
    xwalk.calculate_default(s, home)

    # The animation screen: on the desktop, Run plays, Done goes home.
    animate = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "a"),
                                        what="the animation screen")
    s.shot("x_long_name_animate.png")
    on_desktop(animate, "the animation screen")
    before = s.pixels(animate)[2]
    s.chord("Alt_L", "r")
    moved = False
    for _ in range(10):
        if s.pixels(animate)[2] != before:
            moved = True
            break
        time.sleep(0.1)
    check("Run plays the linkage", moved)
    time.sleep(3)
    s.chord("Alt_L", "d")
    check("the animation screen's Done goes home", s.wait_for_return_to(home, 10))

    # Plot, the plot-type screen's Done, the first preset on the four-window selection.
    plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                          what="the plot-type screen")
    select = s.press_until_next_screen(plot_type, lambda: s.chord("Alt_L", "d"),
                                       what="the four-window selection")
    s.key("Down")
    plot = s.press_until_next_screen(select, lambda: s.key("Return"),
                                     what="the four-window plot")
    s.shot("x_long_name_plot.png")
    on_desktop(plot, "the four-window plot screen")
    # Select Another goes back to the selection, whose Done plots again.
    s.chord("Alt_L", "s")
    back = s.wait_for_return_to(select, 10)
    s.shot("x_long_name_select_another.png")
    check("Select Another shows the selection", back)
    if not back:
        raise RuntimeError("Select Another did not show the selection")
    s.key("Down")  # the selection starts empty again: the next preset
    plot = s.press_until_next_screen(select, lambda: s.key("Return"), what="the plot again")
    s.shot("x_long_name_plot_again.png")
    on_desktop(plot, "the plot screen plotted again")
    s.chord("Alt_L", "d")
    check("the plot screen's Done goes home", s.wait_for_return_to(home, 10))

    # A synthesis screen carries the header too; Cancel goes home.
    def synthesis_menu():
        s.chord("Alt_L", "s")
        s.key("w")
        s.key("a")
    synth = s.press_until_next_screen(home, synthesis_menu, tries=2,
                                      what="the two-position synthesis screen")
    s.shot("x_long_name_synthesis.png")
    on_desktop(synth, "the synthesis screen")
    s.chord("Alt_L", "c")  # Calculate and Cancel share the letter: the second is Cancel
    s.chord("Alt_L", "c")
    s.key("space")
    check("the synthesis screen's Cancel goes home", s.wait_for_return_to(home, 10))

    check("the home screen still answers: Quit ends the program",
          xwalk.quit_from_home(s, program, home))


if __name__ == "__main__":
    sys.exit(xwalk.run_walk(sys.argv[1], sys.argv[2], walk, "long-name walk"))
