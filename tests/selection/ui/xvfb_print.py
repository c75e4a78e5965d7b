#!/usr/bin/env python3
"""Walks the print selection in the real program on a real X server (run it under xvfb-run
with a screen of at least 1280x1024): signs in, calculates the default linkage, then Print,
the first preset and Done to the output grid; again to the printer through the real print
dialog into a PDF read back with pdftotext; again to a data file through the real save
dialog; and a print step of 0, refused with a message box. The PDF's table and the data
file must hold the same numbers. Screenshots go into the folder given as the second
argument.
Usage: xvfb_print.py <korvamo binary> <output folder>"""
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402

# Offsets in the print selection's fixed layout, from its top-left corner.
PRINTER = (30, 261)
DISK_FILE = (30, 287)
PRINT_EVERY = (45, 355)
DONE = (960, 478)

NUMBER = re.compile(r"^-?[\d,]+\.\d*$")


def table_rows(lines):
    """Rows of five numbers (x and four values) among the lines' blank-separated items."""
    rows = []
    for line in lines:
        items = line.split()
        if len(items) == 5 and all(NUMBER.match(i) for i in items):
            rows.append(items)
    return rows


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    home, env = xwalk.own_home(out, "xvfb_print_home")
    # The save dialog opens in the program's folder: the data file lands in home.
    program = subprocess.Popen([binary], env=env, cwd=home)
    w = xwalk.Session(out)
    checks = {}
    try:
        home_screen = w.start_to_home()
        # The input screen calculates the default linkage (Angle Steps) as it opens.
        w.next_screen(home_screen, lambda: w.chord("Alt_L", "i"), "the input screen")
        time.sleep(1.5)
        w.chord("Alt_L", "d")
        w.back_to(home_screen)

        def open_print(name):
            select, geometry = w.next_screen(home_screen, lambda: w.chord("Alt_L", "r"),
                                             "the print selection")
            w.key("Down")  # the first preset; Done takes the focus
            w.shot(name)
            return select, geometry

        # To the screen: the output grid, modeless over the home screen.
        select, _ = open_print("x_print_select.png")
        grid, _ = w.next_screen(select, lambda: w.key("Return"), "the output grid")
        w.shot("x_output_grid.png")
        checks["grid shown"] = True
        w.chord("Alt_L", "d")
        w.back_to(home_screen)
        # Without a window manager nothing takes the keyboard after a modeless screen
        # closes: a click on the home screen's corner gives it back.
        _, (hx, hy, _, _) = w.top()
        w.click(hx + 4, hy + 4)

        # To the printer: the real print dialog, printing to the PDF file.
        select, (sx, sy, _, _) = open_print("x_print_select_2.png")
        w.click(sx + PRINTER[0], sy + PRINTER[1])
        dialog, _ = w.next_screen(select, lambda: w.click(sx + DONE[0], sy + DONE[1]),
                                  "the print dialog", tries=1)
        w.shot("x_print_table_dialog.png")
        w.key("Return")
        w.back_to(home_screen)
        pdf = os.path.join(home, "KORVAMO print.pdf")
        deadline = time.time() + 10
        while not os.path.exists(pdf) and time.time() < deadline:
            time.sleep(0.2)
        pdf_rows = []
        if os.path.exists(pdf):
            time.sleep(0.5)
            shutil.copy(pdf, os.path.join(out, "x_print_table.pdf"))
            text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                                  text=True).stdout
            pdf_rows = table_rows(text.splitlines())
            subprocess.run(["pdftoppm", "-png", "-r", "50", "-singlefile", pdf,
                            os.path.join(out, "x_print_table_pdf")], check=False)
        print("PDF rows:", len(pdf_rows))

        # To a data file: the real save dialog, its proposed name accepted.
        select, (sx, sy, _, _) = open_print("x_print_select_3.png")
        w.click(sx + DISK_FILE[0], sy + DISK_FILE[1])
        save, _ = w.next_screen(select, lambda: w.click(sx + DONE[0], sy + DONE[1]),
                                "the save dialog", tries=1)
        w.shot("x_save_the_data.png")
        w.key("Return")
        w.back_to(home_screen)
        data = os.path.join(home, "Model_1.dat")
        file_rows = []
        if os.path.exists(data):
            shutil.copy(data, os.path.join(out, "x_print_table.dat"))
            raw = open(data, "rb").read().decode("latin-1")
            lines = raw.split("\r\n")
            checks["file lines end with CR LF and a TAB"] = (
                raw.endswith("\r\n") and all(l.endswith("\t") for l in lines[10:-1]))
            file_rows = [l.rstrip("\t").split("\t") for l in lines[10:-1]]
        print("file rows:", len(file_rows))
        checks["PDF and file hold the same numbers"] = (
            len(file_rows) == 37 and pdf_rows == file_rows)

        # A print step of 0: refused with a message box, the screen stays open.
        select, (sx, sy, _, _) = open_print("x_print_select_4.png")
        w.click(sx + PRINT_EVERY[0], sy + PRINT_EVERY[1])
        w.key("0")
        w.shot("x_print_step_zero.png")
        box, _ = w.next_screen(select, lambda: w.click(sx + DONE[0], sy + DONE[1]),
                               "the refusal box", tries=1)
        w.shot("x_print_step_refused.png")
        w.key("Return")
        w.back_to(select)
        checks["refusal box"] = True
        w.key("Escape")
    except RuntimeError as problem:
        print("print walk stopped:", problem)
    finally:
        xwalk.end(program)
    print("checks:", checks)
    wanted = ["grid shown", "file lines end with CR LF and a TAB",
              "PDF and file hold the same numbers", "refusal box"]
    return 0 if all(checks.get(name) for name in wanted) else 1


if __name__ == "__main__":
    sys.exit(main())
