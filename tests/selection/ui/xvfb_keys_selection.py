#!/usr/bin/env python3
"""Walks the keyboard of the plot-type, selection and output screens in the real program on a
real X server (run it under xvfb-run with a screen of 1280x1024), by keys alone: signs in and
calculates the default linkage; on the plot-type screen Enter on the chosen option does
nothing, Escape runs Cancel, Tab from the buttons enters the four frames' options at the
chosen one (a Space there changes nothing, so the polar selection opens, narrower than the
four-window one) and Enter on a focused Done opens the selection; on the polar selection an
Alt letter of the disabled Done and one of no control leave the typed text as it was, and
Escape runs Cancel; on the two-window selection "Mix and Match" is chosen with the arrow
keys, a name typed in row 1 and Alt+O accept that name, a whole name typed in row 2 and Enter
pick it without pressing OK (Alt+D then finds Done still disabled), a second Enter accepts
it, and Enter on Done opens the aligned plot, where Escape does nothing; on the print
selection Escape runs Cancel, and on the output grid Escape does nothing. It ends with the
home screen answering. Screenshots go into the folder given second.
Usage: xvfb_keys_selection.py <korvamo binary> <output folder>"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "support"))
import xwalk  # noqa: E402


def walk(s, program, check):
    home = s.start_to_home()
    xwalk.calculate_default(s, home)
    hx, hy, _, _ = s.geometry[home]

    # The plot-type screen: the first focus is on the chosen option ("Four Windows"), where
    # Enter does nothing; Escape runs Cancel.
    plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                          what="the plot-type screen")
    s.shot("x_keys_sel_plot_type.png")
    s.key("Return")
    check("enter on the chosen option does nothing", xwalk.stays_on_top(s, plot_type, 1.5))
    s.key("Escape")
    check("escape cancels the plot-type screen", s.wait_for_return_to(home, 5))

    # Tab to Done and Enter on it: the four-window selection; Escape runs its Cancel.
    plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                          what="the plot-type screen")
    s.key("Tab")
    select4w = s.press_until_next_screen(plot_type, lambda: s.key("Return"), tries=1,
                                         what="the four-window selection")
    four_width = s.geometry[select4w][2]
    s.key("Escape")
    check("escape cancels the four-window selection", s.wait_for_return_to(home, 5))

    # A screen shown again gives the focus back to the control that had it: Done. Tab to
    # Cancel and into the options, which it enters at the choice ("Four Windows"); Right
    # chooses "Polar Plot"; Tab to Done, to Cancel and round into the options again, where
    # it lands on the new choice: a Space keeps it, and Done opens the polar selection.
    plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                          what="the plot-type screen")
    s.keys("Tab", 2)
    s.key("Right")
    s.keys("Tab", 3)
    s.key("space")
    s.key("Tab")
    polar_select = s.press_until_next_screen(plot_type, lambda: s.key("Return"), tries=1,
                                             what="the polar selection")
    s.shot("x_keys_sel_polar.png")
    width = s.geometry[polar_select][2]
    print("widths: four-window", four_width, "polar", width)
    check("tab enters the options at the chosen one", width < 0.8 * four_width)
    # Typed into the list's field: Done is disabled until a pick, nothing carries X.
    s.type_text("Vel")
    s.chord("Alt_L", "d")
    s.chord("Alt_L", "x")
    check("alt letters leave the polar field as typed",
          s.box_text() == "Vel" and s.top_screen() == polar_select)
    s.key("Escape")
    check("escape cancels the polar selection", s.wait_for_return_to(home, 5))

    # The two-window selection: from Done into the options at "Polar Plot", two to the left.
    plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                          what="the plot-type screen")
    s.keys("Tab", 2)
    s.keys("Left", 2)
    s.key("Tab")
    select2 = s.press_until_next_screen(plot_type, lambda: s.key("Return"), tries=1,
                                        what="the two-window selection")
    # From the preset list to the setup method, Down to "Mix and Match" (rows 2's OK off),
    # whose choice puts the focus in row 1's variable box.
    s.keys("Tab", 3)
    s.key("Down")
    s.type_text("Omega3")
    s.chord("Alt_L", "o")  # the only OK enabled: row 1 accepted with the typed name
    # Row 2: a whole name and Enter pick it; the focus is on OK, which is not pressed.
    s.type_text("Omeg")
    s.chord("Alt_L", "d")  # Done is disabled
    check("alt letters leave the row's box as typed",
          s.box_text() == "Omeg" and s.top_screen() == select2)
    s.type_text("Omega4")
    s.key("Return")
    s.shot("x_keys_sel_row_picked.png")
    s.chord("Alt_L", "d")
    check("enter in the row's box picks only", xwalk.stays_on_top(s, select2, 1.5))
    s.key("Return")  # OK: both rows filled, Done takes the focus
    aligned = s.press_until_next_screen(select2, lambda: s.key("Return"), tries=1,
                                        what="the aligned plot")
    s.shot("x_keys_sel_aligned.png")
    check("the typed rows plotted", bool(aligned))
    s.key("Escape")
    check("escape leaves the aligned plot", xwalk.stays_on_top(s, aligned, 1.5))
    s.chord("Alt_L", "d")
    check("the aligned plot's done", s.wait_for_return_to(home, 10))

    # The print selection: Escape runs Cancel; then the first preset (Done takes the focus)
    # and Enter: the output grid, where Escape does nothing.
    print_select = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "r"),
                                             what="the print selection")
    s.key("Escape")
    check("escape cancels the print selection", s.wait_for_return_to(home, 5))
    print_select = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "r"),
                                             what="the print selection")
    s.key("Down")
    grid = s.press_until_next_screen(print_select, lambda: s.key("Return"), tries=1,
                                     what="the output grid")
    s.key("Escape")
    check("escape leaves the grid", xwalk.stays_on_top(s, grid, 1.5))
    s.chord("Alt_L", "d")
    check("the grid's done", s.wait_for_return_to(home, 10))

    # Without a window manager nothing takes the keyboard after a modeless screen closes:
    # a click on the home screen's corner gives it back. The home screen answers: the input
    # screen opens and goes home again.
    s.click(hx + 4, hy + 4)
    s.press_until_next_screen(home, lambda: s.chord("Alt_L", "i"), what="the input screen")
    s.chord("Alt_L", "d")
    check("home answers", s.wait_for_return_to(home, 10))


if __name__ == "__main__":
    sys.exit(xwalk.run_walk(sys.argv[1], sys.argv[2], walk, "selection keys walk"))
