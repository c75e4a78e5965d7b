#!/usr/bin/env python3
"""Walks the selection screens' keys and clicks in the real program on a real X server
(run it under xvfb-run with a screen of 1280x1024): signs in and calculates the default
linkage; on the polar selection an entry picked with Down and Enter pressed leaves the
screen open (no button is default), and a double-click on an entry of the always-open
list opens the polar plot, which is whole at once (the screenshot taken at once and the
one taken two seconds later hold the same curves); a click on an entry, a text typed into
the list's field and a click on the entry again plot that entry, the plot the same as the
double-click's; on the print selection, in "Mix and
Match", four rows typed and accepted, then a name typed over row 2 takes the slot back, so
a click on Done does nothing until the row is accepted again, and Done then opens the grid. It ends
with the home screen answering. Screenshots go into the folder given second.
Usage: xvfb_selection_keys.py <korvamo binary> <output folder>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "support"))
import xwalk  # noqa: E402

# Places inside the screens' fixed layouts, from their top-left corners, on the fonts of
# the test machine.
POLAR_VELOC_CP = (235, 145)    # the entry "Veloc CP" of the polar list
MIX_AND_MATCH = (31, 75)       # the print selection's "Mix and Match" option
ROW_BOX = (306, 309)           # row 1's variable box; the rows are 196 apart
ROW_OK = (361, 385)            # row 1's OK button
ROW_STEP = 196
DONE = (961, 478)              # the print selection's Done


def main():
    binary, out = sys.argv[1], sys.argv[2]
    s = xwalk.Session(out)
    program = subprocess.Popen([binary])
    checks = {}
    try:
        home = s.start_to_home()
        s.press_until_next_screen(home, lambda: s.chord("Alt_L", "i"), what="the input screen")
        xwalk.press_calculate(s)
        time.sleep(1.5)
        s.chord("Alt_L", "d")
        if not s.wait_for_return_to(home, 10):
            raise RuntimeError("the input screen did not close")

        # The polar selection through the plot-type screen's polar picture.
        plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                              what="the plot-type screen")
        x, y, w, h = s.geometry[plot_type]
        polar_select = s.press_until_next_screen(
            plot_type, lambda: s.double_click(x + 7 * w // 8, y + h // 3),
            what="the polar selection")
        px, py, _, _ = s.geometry[polar_select]
        # Down picks the first entry and enables Done; Enter leaves the screen open.
        s.key("Down")
        s.key("Return")
        checks["enter keeps the polar selection"] = xwalk.stays_on_top(s, polar_select, 2)
        s.shot("x_keys_polar_enter.png")
        # A double-click on an entry of the list: the plot, whole at once.
        s.double_click(px + POLAR_VELOC_CP[0], py + POLAR_VELOC_CP[1])
        polar = s.wait_for_screen(polar_select, 5)
        if not polar:
            raise RuntimeError("the double-click opened no polar plot")
        first = os.path.join(out, "x_keys_polar_at_once.png")
        subprocess.run(["import", "-window", "root", first], check=True)
        time.sleep(2)
        later = os.path.join(out, "x_keys_polar_later.png")
        subprocess.run(["import", "-window", "root", later], check=True)
        counts = [(xwalk.colour_count(p, "#0000FF"), xwalk.colour_count(p, "#00FF00"))
                  for p in (first, later)]
        print("blue and green at once, and later:", counts)
        checks["polar whole at once"] = (counts[0][0] > 300 and counts[0][1] > 2000
                                         and counts[0][0] >= 0.98 * counts[1][0]
                                         and counts[0][1] >= 0.98 * counts[1][1])
        s.top_screen()
        picked_plot = s.pixels(polar)
        s.chord("Alt_L", "d")
        checks["polar done"] = s.wait_for_return_to(home, 10)

        # Again: a click on "Veloc CP", zzz typed into the list's field and a click on the
        # entry again: the field and the Plot label show the entry, and Done draws the same
        # plot as the double-click, named as it was.
        plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                              what="the plot-type screen")
        polar_select = s.press_until_next_screen(
            plot_type, lambda: s.double_click(x + 7 * w // 8, y + h // 3),
            what="the polar selection")
        s.click(px + POLAR_VELOC_CP[0], py + POLAR_VELOC_CP[1])
        s.type_text("zzz")
        s.click(px + POLAR_VELOC_CP[0], py + POLAR_VELOC_CP[1])
        s.shot("x_keys_polar_clicked_again.png")
        polar = s.press_until_next_screen(polar_select, lambda: s.chord("Alt_L", "d"),
                                          what="the polar plot after the typed text")
        time.sleep(2)
        s.shot("x_keys_polar_again.png")
        again = s.pixels(polar)
        differing = sum(1 for a, b in zip(picked_plot[2], again[2]) if a != b)
        print("polar plots after a double-click and after a click again over zzz:",
              picked_plot[:2], again[:2], differing, "bytes differ")
        checks["clicked again: the picked variable's plot"] = (
            picked_plot[:2] == again[:2] and differing == 0)
        s.chord("Alt_L", "d")
        checks["polar done again"] = s.wait_for_return_to(home, 10)

        # The print selection, Mix and Match, four rows typed and accepted.
        select = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "r"),
                                           what="the print selection")
        sx, sy, _, _ = s.geometry[select]

        def at(place, row=0):
            return sx + place[0] + row * ROW_STEP, sy + place[1]

        s.click(*at(MIX_AND_MATCH))
        for row, name in enumerate(["Theta2", "Theta3", "Theta4", "Omega3"]):
            s.click(*at(ROW_BOX, row))
            s.chord("Control_L", "a")
            s.type_text(name)
            s.click(*at(ROW_OK, row))
        s.shot("x_keys_print_four_rows.png")
        # A name typed over row 2: the slot is taken back and Done cannot run.
        s.click(*at(ROW_BOX, 1))
        s.chord("Control_L", "a")
        s.type_text("Omega4")
        s.shot("x_keys_print_typed_over.png")
        s.click(*at(DONE))
        checks["typed over: done cannot run"] = xwalk.stays_on_top(s, select, 2)
        # Accepted again, Done opens the grid with the new function.
        s.click(*at(ROW_OK, 1))
        grid = s.press_until_next_screen(select, lambda: s.click(*at(DONE)), tries=2,
                                         what="the output grid")
        s.shot("x_keys_grid.png")
        checks["grid after accepting again"] = bool(grid)
        s.chord("Alt_L", "d")
        checks["grid done"] = s.wait_for_return_to(home, 10)

        # Without a window manager nothing takes the keyboard after a modeless screen
        # closes: a click on the home screen's corner gives it back. Then the home screen
        # still answers: the input screen opens and closes.
        hx, hy, _, _ = s.geometry[home]
        s.click(hx + 4, hy + 4)
        s.press_until_next_screen(home, lambda: s.chord("Alt_L", "i"), what="the input screen")
        s.chord("Alt_L", "d")
        checks["home answers"] = s.wait_for_return_to(home, 10)
    except RuntimeError as problem:
        print("selection keys walk stopped:", problem)
        s.shot("x_keys_stopped.png")
    finally:
        program.kill()
        program.wait()
    print("checks:", checks)
    expected = ["enter keeps the polar selection", "polar whole at once", "polar done",
                "clicked again: the picked variable's plot", "polar done again",
                "typed over: done cannot run", "grid after accepting again", "grid done",
                "home answers"]
    return 0 if all(checks.get(k) for k in expected) else 1


if __name__ == "__main__":
    sys.exit(main())
