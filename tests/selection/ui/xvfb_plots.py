#!/usr/bin/env python3
"""Walks the plots in the real program on a real X server (run it under xvfb-run with a
screen of at least 1280x1024): signs in, switches the input screen to Time Steps (the only
style there is Annotated) and calculates; then Plot, Done on the plot-type screen and the
first preset on the four-window screen, its graph titles whole on their white ground (no
black on the screen's dark blue); Print Form through the real print dialog into a
PDF that is read back; the single- and two-window plots by double-clicking their pictures;
the two-window titles checked the same way; and a row typed with a name that is in no list, refused with a message box. Screenshots
of each screen go into the folder given as the second argument.
Usage: xvfb_plots.py <korvamo binary> <output folder>"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402

DARK_BLUE = (0, 0, 128)


def titles_on_white(w, checks, screen, what):
    """The graph titles of a plot screen lie on their charts' white ground: nothing dark is
    drawn on the screen's dark blue (a title over the edge would be, black on blue)."""
    dark = w.dark_on(screen, DARK_BLUE)
    print(what + ": dark pixels on the dark blue:", dark)
    checks[what + " titles on white"] = dark == 0


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    # The program's home folder, so the PDF it prints without a printer lands here.
    home, env = xwalk.own_home(out, "xvfb_plots_home")
    program = subprocess.Popen([binary], env=env)
    w = xwalk.Session(out)
    checks = {}
    try:
        home_screen = w.start_to_home()

        # Time Steps on the input screen, calculated; Done goes home.
        w.next_screen(home_screen, lambda: w.chord("Alt_L", "i"), "the input screen")
        w.chord("Alt_L", "t")
        time.sleep(1)
        w.chord("Alt_L", "c")  # Calculate and Cancel share the letter: this focuses Calculate
        w.key("space")
        time.sleep(1.5)
        w.shot("x_input_time_steps.png")
        w.chord("Alt_L", "d")
        w.back_to(home_screen)

        # Plot, Done on the plot-type screen (four windows by default), the first preset.
        plot_type, geometry = w.next_screen(home_screen, lambda: w.chord("Alt_L", "p"),
                                            "the plot-type screen")
        w.shot("x_plot_type.png")
        # Alt+D: the screen has no default button, and the focus is on the chosen option.
        select3, _ = w.next_screen(plot_type, lambda: w.chord("Alt_L", "d"),
                                   "the four-window selection")
        w.shot("x_select_four.png")
        w.key("Down")  # the first preset; Done takes the focus
        plot3, _ = w.next_screen(select3, lambda: w.key("Return"), "the four-window plot")
        w.shot("x_plot_four.png")
        titles_on_white(w, checks, plot3, "four-window plot")

        # Print Form through the real print dialog: print to file, the PDF read back.
        dialog, _ = w.next_screen(plot3, lambda: w.chord("Alt_L", "p"), "the print dialog")
        w.shot("x_print_dialog.png")
        w.key("Return")
        w.back_to(plot3)
        pdf = None
        for root, _, files in os.walk(home):
            for f in files:
                if f.endswith(".pdf"):
                    pdf = os.path.join(root, f)
        if pdf:
            shutil.copy(pdf, os.path.join(out, "x_plot_four.pdf"))
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
            images = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True).stdout
            subprocess.run(["pdftoppm", "-png", "-r", "40", "-singlefile", pdf,
                            os.path.join(out, "x_plot_four_pdf")], check=True)
            # One page holding one image as wide as the screen.
            rows = [line.split() for line in images.splitlines()[2:]]
            pages = [line.split()[-1] for line in info.splitlines() if line.startswith("Pages:")]
            checks["pdf holds the screen"] = (pages == ["1"] and len(rows) >= 1
                                              and int(rows[0][3]) >= 900)
            print("PDF image:", rows[0][3:5] if rows else None)
        else:
            checks["pdf holds the screen"] = False
        w.chord("Alt_L", "d")
        w.back_to(home_screen)

        # The single-window plot: double-click its picture on the plot-type screen.
        plot_type, (x, y, width, height) = w.next_screen(home_screen, lambda: w.chord("Alt_L", "p"),
                                                         "the plot-type screen")
        select1, _ = w.next_screen(plot_type, lambda: w.double_click(x + width // 8, y + height // 3),
                                   "the single-window selection", tries=2)
        w.shot("x_select_one.png")
        w.key("Down")
        plot1, _ = w.next_screen(select1, lambda: w.key("Return"), "the single-window plot")
        w.shot("x_plot_one.png")
        w.chord("Alt_L", "d")
        w.back_to(home_screen)

        # The two-window plot.
        plot_type, (x, y, width, height) = w.next_screen(home_screen, lambda: w.chord("Alt_L", "p"),
                                                         "the plot-type screen")
        select2, _ = w.next_screen(plot_type, lambda: w.double_click(x + 3 * width // 8, y + height // 4),
                                   "the two-window selection", tries=2)
        w.key("Down")
        plot2, _ = w.next_screen(select2, lambda: w.key("Return"), "the two-window plot")
        w.shot("x_plot_two.png")
        titles_on_white(w, checks, plot2, "two-window plot")
        w.chord("Alt_L", "d")
        w.back_to(home_screen)

        # A row typed with a name that is in no list: refused with a message box.
        plot_type, (x, y, width, height) = w.next_screen(home_screen, lambda: w.chord("Alt_L", "p"),
                                                         "the plot-type screen")
        select1, _ = w.next_screen(plot_type, lambda: w.double_click(x + width // 8, y + height // 3),
                                   "the single-window selection", tries=2)
        _, (sx, sy, _, _) = w.top()
        # "Mix and Match", then the first row's variable list (offsets in the screen's
        # fixed layout); Down picks its first entry, a vector, and the focus moves to its
        # component; Down picks "X" and the row's OK button takes the focus.
        w.click(sx + 75, sy + 232)
        w.click(sx + 350, sy + 309)
        w.key("Down")
        w.key("Down")
        w.click(sx + 350, sy + 309)
        w.type_text("Nothing")
        w.shot("x_typed_row.png")
        box, _ = w.next_screen(select1, lambda: w.chord("Alt_L", "o"), "the refusal box", tries=1)
        w.shot("x_refused_row.png")
        w.key("Return")
        w.back_to(select1)
        checks["refusal box"] = True
        w.key("Escape")
    except RuntimeError as problem:
        print("plot walk stopped:", problem)
    finally:
        xwalk.end(program)
    print("checks:", checks)
    required = ("pdf holds the screen", "refusal box", "four-window plot titles on white",
                "two-window plot titles on white")
    return 0 if all(checks.get(name) for name in required) else 1


if __name__ == "__main__":
    sys.exit(main())
