#!/usr/bin/env python3
"""Walks the Fourier screen in the real program on a real X server (run it under xvfb-run
with a screen of at least 1280x1024): signs in, calculates the default linkage on the input
screen, opens Calculate FFT from the FFT menu, types a variable and takes its transform,
types 0 harmonics and meets the refusal box, mends the count, Done with its message; then
Plot, the four-window selection and its last preset, the spectrum's four rows, plotted.
Screenshots of each screen go into the folder given as the second argument.
Usage: xvfb_fourier.py <korvamo binary> <output folder>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    # A home folder of its own, so that nothing the program writes lands elsewhere.
    _, env = xwalk.own_home(out, "xvfb_fourier_home")
    program = subprocess.Popen([binary], env=env)
    w = xwalk.Session(out)
    checks = {}
    try:
        home_screen = w.start_to_home()

        # The default linkage in Angle Steps, calculated; Done goes home.
        w.next_screen(home_screen, lambda: w.chord("Alt_L", "i"), "the input screen")
        xwalk.press_calculate(w)
        time.sleep(1.5)
        w.chord("Alt_L", "d")
        w.back_to(home_screen)

        # The FFT menu's title on the home screen's menu bar, then its first item (offsets
        # in the home screen's fixed layout).
        _, (hx, hy, _, _) = w.top()

        def open_fft():
            w.click(hx + 316, hy + 9)
            w.shot("x_fft_menu.png")
            w.click(hx + 340, hy + 32)
        fft, _ = w.next_screen(home_screen, open_fft, "the Fourier screen", tries=1)
        w.shot("x_fft_open.png")
        w.type_text("Theta3")
        w.key("Return")
        time.sleep(1.5)
        w.shot("x_fft_theta3.png")
        checks["transform"] = True

        # Harmonics 0, typed into its box (an offset in the screen's fixed layout): the
        # refusal box.
        _, (fx, fy, _, _) = w.top(move=False)
        w.click(fx + 293, fy + 70)
        w.chord("Control_L", "a")
        w.type_text("0")
        box, _ = w.next_screen(fft, lambda: w.key("Return"), "the harmonics refusal", tries=1)
        w.shot("x_fft_refused.png")
        w.key("Return")
        w.back_to(fft)
        checks["refusal box"] = True
        w.chord("Control_L", "a")
        w.type_text("12")
        w.key("Return")
        time.sleep(1)
        w.shot("x_fft_twelve.png")

        # Done: the message naming "Current FFT", then home.
        done_box, _ = w.next_screen(fft, lambda: w.chord("Alt_L", "d"), "the Done message",
                                    tries=1)
        w.shot("x_fft_done.png")
        w.key("Return")
        w.back_to(home_screen)

        # Plot, the four-window selection, its last preset: the spectrum's four rows.
        plot_type, _ = w.next_screen(home_screen, lambda: w.chord("Alt_L", "p"),
                                     "the plot-type screen")
        select3, _ = w.next_screen(plot_type, lambda: w.chord("Alt_L", "d"),
                                   "the four-window selection")
        w.key("End")
        w.shot("x_fft_select.png")
        plot3, _ = w.next_screen(select3, lambda: w.key("Return"), "the four-window plot")
        w.shot("x_fft_plot.png")
        checks["plot"] = True
        w.chord("Alt_L", "d")
        w.back_to(home_screen)
    except RuntimeError as problem:
        print("Fourier walk stopped:", problem)
        w.shot("x_fft_stopped.png")
    finally:
        xwalk.end(program)
    print("checks:", checks)
    return 0 if all(checks.get(k) for k in ("transform", "refusal box", "plot")) else 1


if __name__ == "__main__":
    sys.exit(main())
