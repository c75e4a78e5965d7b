#!/usr/bin/env python3
"""Starts the program on a real X server (run it under xvfb-run) and walks the synthesis
screens as a person would with key presses, from the home screen's Synthesis and Examples
menus, each menu item once: on each screen a box that gives an error message first, then
Calculate on the test data with its result message, Done, and the input screen calculating
the synthesized linkage; once, Print through the real print dialog into a PDF that is read
back. Screenshots of each step go into the folder given as the second argument.
Usage: xvfb_synthesis.py <korvamo binary> <output folder>"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    # The program's home folder, so the PDF it prints without a printer lands here.
    home_dir, env = xwalk.own_home(out, "xvfb_synthesis_home")
    program = subprocess.Popen([binary], env=env)
    s = xwalk.Session(out)

    keys = xwalk.AccessKeys(s)

    def box_then_back(screen_, name, press):
        """press raises a message box; it is shot and answered with Enter."""
        box = s.press_until_next_screen(screen_, press, tries=2, what=name)
        s.shot(name)
        s.key("Return")
        if not s.wait_for_return_to(screen_, 10):
            raise RuntimeError(name + " did not close")
        return box

    # Calculate and Cancel share Alt+C, Copy and Print Alt+P: the letter puts the focus on
    # the next of them after the focus and Space presses it; a refused box takes the focus
    # back.
    alt = keys.alt

    def calculate():
        keys.press("c", 0)

    def cancel():
        keys.press("c", 1)

    def copy():
        keys.press("p", 0)

    def print_form():
        keys.press("p", 1)

    steps = []
    try:
        home = s.start_to_home()

        def hand_over(synth, name):
            """Done shows the input screen, which calculates the linkage; its Done goes home."""
            s.shot("x_" + name + "_solved.png")
            alt("d")
            if not s.wait_for_dialog(synth, 10, 300):
                raise RuntimeError("Done of " + name + " did not show the input screen")
            s.shot("x_" + name + "_input.png")
            alt("d")
            if not s.wait_for_return_to(home, 10):
                raise RuntimeError("the input screen did not close after " + name)
            steps.append(name)

        # Two positions, three angles: the focus is in Beta2; letters there are refused, then
        # the test data's 45 is calculated.
        synth = keys.open_from_menu(home, ["Alt+s", "w", "a"], "frm_Synth2A")
        s.shot("x_synth2a.png")
        s.type_text("abc")
        box_then_back(synth, "x_synth2a_refused.png", calculate)
        keys.in_box()
        s.type_text("45")  # the refused box has the focus again, its text selected
        box_then_back(synth, "x_synth2a_result.png", calculate)
        hand_over(synth, "synth2a")

        # Two positions, assumed vector (the vectors Z and S of the first screen): an empty
        # Beta2 is refused.
        synth = keys.open_from_menu(home, ["Alt+s", "w", "v"], "frm_Synth2B")
        s.shot("x_synth2b.png")
        s.key("BackSpace")
        box_then_back(synth, "x_synth2b_refused.png", calculate)
        keys.in_box()
        s.type_text("45")
        box_then_back(synth, "x_synth2b_result.png", calculate)
        hand_over(synth, "synth2b")

        # Three positions, free pivots: a number beyond range in Beta2 is a run-time error.
        synth = keys.open_from_menu(home, ["Alt+s", "h", "u"], "frm_Synth3")
        s.shot("x_synth3_free.png")
        s.type_text("1e400")
        box_then_back(synth, "x_synth3_free_error.png", calculate)
        # Nothing was read: Cancel, and the screen opened again shows the inputs as they were.
        cancel()
        if not s.wait_for_return_to(home, 10):
            raise RuntimeError("Cancel did not close frm_Synth3")
        synth = keys.open_from_menu(home, ["Alt+s", "h", "u"], "frm_Synth3")
        box_then_back(synth, "x_synth3_free_result.png", calculate)
        hand_over(synth, "synth3_free")

        # Three positions, specified pivots, from the Synthesis Test Linkage: the focus is in
        # O2x; a number beyond range there is a run-time error. Cancel, open it again, and
        # calculate the linkage from its pivots; Copy's box; Done.
        synth = keys.open_from_menu(home, ["Alt+e", "s"], "frm_Synth3")
        s.shot("x_synth3_pivots.png")
        s.type_text("1e400")
        box_then_back(synth, "x_synth3_pivots_error.png", calculate)
        cancel()
        if not s.wait_for_return_to(home, 10):
            raise RuntimeError("Cancel did not close frm_Synth3")
        synth = keys.open_from_menu(home, ["Alt+e", "s"], "frm_Synth3")
        box_then_back(synth, "x_synth3_pivots_result.png", calculate)
        box_then_back(synth, "x_synth3_pivots_copy.png", copy)

        # Print through the real print dialog: print to file, the PDF read back.
        s.press_until_next_screen(synth, print_form, tries=2, what="the print dialog")
        s.shot("x_synth3_print_dialog.png")
        s.key("Return")
        if not s.wait_for_return_to(synth, 20):
            raise RuntimeError("the print dialog did not close")
        pdf = None
        for folder, _, files in os.walk(home_dir):
            for f in files:
                if f.endswith(".pdf"):
                    pdf = os.path.join(folder, f)
        if not pdf:
            raise RuntimeError("Print wrote no PDF")
        shutil.copy(pdf, os.path.join(out, "x_synth3_print.pdf"))
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        images = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True).stdout
        subprocess.run(["pdftoppm", "-png", "-r", "40", "-singlefile", pdf,
                        os.path.join(out, "x_synth3_print_pdf")], check=True)
        # One page holding one image of the screen.
        rows = [line.split() for line in images.splitlines()[2:]]
        pages = [line.split()[-1] for line in info.splitlines() if line.startswith("Pages:")]
        print("PDF pages:", pages, "image:", rows[0][3:5] if rows else None)
        if pages != ["1"] or len(rows) < 1 or int(rows[0][3]) < 500:
            raise RuntimeError("the PDF does not hold the screen")
        hand_over(synth, "synth3_pivots")

        # The menu's own item for specified pivots: the pivots of the last synthesis again.
        synth = keys.open_from_menu(home, ["Alt+s", "h", "s"], "frm_Synth3")
        box_then_back(synth, "x_synth3_spec_result.png", calculate)
        hand_over(synth, "synth3_spec")
    except RuntimeError as problem:
        print("synthesis walk stopped:", problem)
    finally:
        xwalk.end(program)
    print("screens walked:", steps)
    return 0 if len(steps) == 5 else 1


if __name__ == "__main__":
    sys.exit(main())
