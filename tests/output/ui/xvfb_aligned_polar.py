#!/usr/bin/env python3
"""Walks the aligned and polar plots in the real program on a real X server (run it under
xvfb-run with a screen of at least 1280x1024): signs in, calculates the default linkage
in Angle Steps, then Plot, Done on the plot-type screen and the first preset on the
four-window screen in the "Aligned" style, with the Copy box over the aligned plot; then
the polar picture of the plot-type screen, a pick, a name typed over it that is in no
list refused with its box, "Veloc CP" typed and plotted while the plot plays, Pause and Step through
positions, and the Copy box over the polar screen; the screenshots of the plots are
checked for their blue curves and green vectors. Screenshots of each screen go into the
folder given as the second argument.
Usage: xvfb_aligned_polar.py <korvamo binary> <output folder>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402


def colour_count(path, hex_colour):
    """Pixels of one colour in a screenshot, from ImageMagick's histogram."""
    histogram = subprocess.run(["convert", path, "-format", "%c", "histogram:info:-"],
                               capture_output=True, text=True, check=True).stdout
    return sum(int(line.split(":")[0]) for line in histogram.splitlines()
               if hex_colour in line)


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    program = subprocess.Popen([binary])
    w = xwalk.Session(out)
    checks = {}
    try:
        home_screen = w.start_to_home()

        # The default linkage calculated in Angle Steps; Done goes home.
        w.next_screen(home_screen, lambda: w.chord("Alt_L", "i"), "the input screen")
        xwalk.press_calculate(w)
        time.sleep(1.5)
        w.chord("Alt_L", "d")
        w.back_to(home_screen)

        # Plot, four windows, the first preset, "Aligned" as the screen first offers it.
        plot_type, _ = w.next_screen(home_screen, lambda: w.chord("Alt_L", "p"),
                                     "the plot-type screen")
        select3, _ = w.next_screen(plot_type, lambda: w.chord("Alt_L", "d"),
                                   "the four-window selection")
        w.key("Down")
        aligned, geometry = w.next_screen(select3, lambda: w.key("Return"), "the aligned plot")
        w.shot("x_aligned_four.png")
        checks["aligned plot"] = geometry[2] > 900 and geometry[3] > 600
        w.next_screen(aligned, lambda: w.chord("Alt_L", "c"), "the copy box", tries=1)
        w.shot("x_aligned_copy_box.png")
        w.key("Return")
        w.back_to(aligned)
        checks["aligned copy box"] = True
        w.chord("Alt_L", "d")
        w.back_to(home_screen)

        # The polar picture of the plot-type screen, double-clicked.
        plot_type, (x, y, width, height) = w.next_screen(home_screen, lambda: w.chord("Alt_L", "p"),
                                                         "the plot-type screen")
        select4, _ = w.next_screen(plot_type,
                                   lambda: w.double_click(x + 7 * width // 8, y + height // 3),
                                   "the polar selection", tries=2)
        w.shot("x_polar_select.png")
        # Down picks the first entry; a name typed over it that is in no list is refused,
        # and the screen stays.
        w.key("Down")
        w.chord("Control_L", "a")
        w.type_text("Nothing")
        w.next_screen(select4, lambda: w.chord("Alt_L", "d"), "the refusal box", tries=1)
        w.shot("x_polar_refused.png")
        w.key("Return")
        w.back_to(select4)
        checks["polar refusal box"] = True
        # "Veloc CP" typed over it, as an entry of the list, and Done.
        w.chord("Control_L", "a")
        w.type_text("Veloc CP")
        polar, (px, py, pw, ph) = w.next_screen(select4, lambda: w.chord("Alt_L", "d"),
                                                "the polar plot")
        subprocess.run(["import", "-window", "root", os.path.join(out, "x_polar_playing.png")],
                       check=True)
        time.sleep(1.5)
        w.shot("x_polar_plot.png")
        # The whole plot: the envelope in blue, the vectors in green.
        plotted = os.path.join(out, "x_polar_plot.png")
        checks["polar colours"] = (colour_count(plotted, "#0000FF") > 300
                                   and colour_count(plotted, "#00FF00") > 2000)
        aligned_shot = os.path.join(out, "x_aligned_four.png")
        checks["aligned colours"] = colour_count(aligned_shot, "#0000FF") > 1000
        # Pause, clicked at its place in the screen's fixed layout; the focus stays on it,
        # and Tab takes it to Step, which the space bar presses.
        w.click(px + pw * 470 // 809, py + ph - 46)
        w.shot("x_polar_paused.png")
        w.key("Tab")
        for _ in range(12):
            w.key("space")
        w.shot("x_polar_stepped.png")
        checks["polar plot"] = w.top(move=False)[0] == polar
        w.next_screen(polar, lambda: w.chord("Alt_L", "c"), "the polar copy box", tries=1)
        w.shot("x_polar_copy_box.png")
        w.key("Return")
        w.back_to(polar)
        checks["polar copy box"] = True
        w.chord("Alt_L", "d")
        w.back_to(home_screen)
        checks["home again"] = True
    except RuntimeError as problem:
        print("aligned and polar walk stopped:", problem)
    finally:
        xwalk.end(program)
    print("checks:", checks)
    wanted = ["aligned plot", "aligned copy box", "polar refusal box", "polar colours",
              "aligned colours", "polar plot", "polar copy box", "home again"]
    return 0 if all(checks.get(k) for k in wanted) else 1


if __name__ == "__main__":
    sys.exit(main())
