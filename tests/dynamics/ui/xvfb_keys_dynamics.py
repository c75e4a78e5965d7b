#!/usr/bin/env python3
"""Walks the keys of the dynamics, balancing and Fourier screens in the real program on a
real X server (run it under xvfb-run), typing into a box and pressing an access key at once
as a user does, and reading the boxes back through the clipboard:
- dynamics: Alt letters of the disabled Done, Show Matrix and Print Form and of no control
  leave the friction box as typed; Enter there runs no Solve; a friction typed and Alt+S at
  once is the one Solve stores (the screen opened again shows it); Escape is Cancel;
- balancing: Alt+P of the disabled Print Form leaves link 2's mass box as typed; Alt+C at
  once runs the mass box's rule before Calculate (link 2's radius becomes its product over
  the mass typed) and draws the flywheel report; Alt+C shared by Calculate and Copy clicks
  neither; Escape does nothing; Done goes home;
- Fourier: Alt letters of the disabled Done and of no control leave the variable box as
  typed; Enter there transforms that variable and presses nothing; Copy at once after a
  count typed leaves the count as typed; Alt+C shared by Clear and Cancel clicks neither;
  Done with its message; opened again, Escape is Cancel;
then the home screen answers a key (Dynamics and Escape) and Quit ends the program.
Screenshots of each step go into the folder given.
Usage: xvfb_keys_dynamics.py <korvamo binary> <output folder>"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402

BLUE = (0, 0, 255)
# The harmonics box in the Fourier screen's fixed layout.
HARMONICS = (293, 70)


def number(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


def dynamics_keys(s, home, check):
    dynamics = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "d"),
                                         what="the dynamics screen")
    # Solve has the focus; Shift+Tab goes back to the friction box, the last box, whose
    # text the typing replaces.
    s.back_tab(1)
    s.type_text("1.5")
    for letter in "dmpq":
        s.chord("Alt_L", letter)
    s.shot("x_keys_dynamics_letters.png")
    check("dynamics: Alt+D, M, P (disabled) and Q (no control) leave the box as typed",
          s.box_text() == "1.5" and s.top_screen() == dynamics)
    # Enter leaves the box and runs no Solve: Done stays disabled and Alt+D does nothing.
    s.key("Return")
    s.chord("Alt_L", "d")
    check("dynamics: Enter in a box runs no Solve", xwalk.no_screen_over(s, dynamics))
    s.chord("Control_L", "a")
    s.type_text("2.5")
    s.chord("Alt_L", "s")
    time.sleep(1)
    s.shot("x_keys_dynamics_solved.png")
    s.chord("Alt_L", "d")  # Done, enabled by the Solve
    check("dynamics: Solve at once after typing enables Done, which goes home",
          s.wait_for_return_to(home, 10))
    dynamics = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "d"),
                                         what="the dynamics screen again")
    s.back_tab(1)
    friction = s.box_text()
    check("dynamics: Solve stored the friction typed just before Alt+S (" + repr(friction) + ")",
          friction == "2.5")
    s.key("Escape")
    check("dynamics: Escape runs Cancel", s.wait_for_return_to(home, 10))


def balance_keys(s, home, check):
    balance = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "b"),
                                        what="the balancing screen")
    # Calculate has the focus, and Copy and Print Form wait for it: Tab goes over Done to
    # the first box, link 2's mass, whose text the typing replaces. (Leaving a product box
    # on the way would have calculated already.)
    s.keys("Tab", 2)
    s.type_text("0.5")
    s.chord("Alt_L", "p")
    check("balancing: Alt+P of the disabled Print Form leaves the mass as typed",
          s.box_text() == "0.5" and xwalk.no_screen_over(s, balance, 1))
    # Alt+C is Calculate alone: the mass box is left first (its rule keeps the product:
    # radius = product / 0.5), then Calculate.
    s.chord("Alt_L", "c")
    time.sleep(1.5)
    s.shot("x_keys_balance_calculated.png")
    check("balancing: Calculate ran without a box", xwalk.no_screen_over(s, balance, 1))
    check("balancing: the flywheel report is drawn", s.count(balance, BLUE) > 20)
    # Done has the focus; Tab goes round to link 2's mass, its radius and its product.
    s.key("Tab")
    mass = number(s.box_text())
    s.key("Tab")
    radius = number(s.box_text())
    s.key("Tab")
    product = number(s.box_text())
    print("link 2: mass", mass, "radius", radius, "product", product)
    check("balancing: Alt+C took the mass typed just before it (radius = product / 0.5)",
          mass == 0.5 and radius is not None and product is not None
          and abs(radius - product / 0.5) <= 1e-5 * max(1.0, radius))
    # Calculate and Copy share C now: the key only moves the focus (Copy's hint would come
    # over the screen).
    s.chord("Alt_L", "c")
    s.chord("Alt_L", "c")
    check("balancing: Alt+C shared by Calculate and Copy clicks neither",
          xwalk.no_screen_over(s, balance))
    s.key("Escape")
    check("balancing: Escape does nothing", xwalk.no_screen_over(s, balance))
    s.shot("x_keys_balance_escape.png")
    s.chord("Alt_L", "d")
    check("balancing: Done goes home", s.wait_for_return_to(home, 10))


def fourier_keys(s, home, check):
    fft = xwalk.open_fourier(s, home)
    # The variable box has the focus.
    s.type_text("Theta3")
    s.chord("Alt_L", "d")  # Done waits for a transform
    s.chord("Alt_L", "q")
    check("Fourier: Alt+D (disabled) and Q (no control) leave the variable as typed",
          s.box_text() == "Theta3" and s.top_screen() == fft)
    # Enter is the variable's pick: the transform of Theta3 (a text that is no variable
    # would bring the refusal), and Done, which then has the focus, is not pressed.
    s.key("Return")
    time.sleep(1.5)
    s.shot("x_keys_fourier_theta3.png")
    check("Fourier: Enter transforms the variable typed and presses nothing",
          xwalk.no_screen_over(s, fft))
    _, (fx, fy, _, _) = s.top(move=False)
    s.click(fx + HARMONICS[0], fy + HARMONICS[1])
    s.chord("Control_L", "a")
    s.type_text("9")
    s.press_until_next_screen(fft, lambda: s.chord("Alt_L", "o"), tries=1, what="Copy's hint")
    s.shot("x_keys_fourier_copy.png")
    s.key("Return")
    s.back_to(fft)
    s.click(fx + HARMONICS[0], fy + HARMONICS[1])
    check("Fourier: Copy at once after typing a count leaves it as typed", s.box_text() == "9")
    s.chord("Alt_L", "c")
    s.chord("Alt_L", "c")
    check("Fourier: Alt+C shared by Clear and Cancel clicks neither",
          xwalk.no_screen_over(s, fft))
    # Done is enabled by the transform: its message, then home.
    s.press_until_next_screen(fft, lambda: s.chord("Alt_L", "d"), tries=1,
                              what="the Done message")
    s.shot("x_keys_fourier_done.png")
    s.key("Return")
    check("Fourier: Done goes home", s.wait_for_return_to(home, 10))
    xwalk.open_fourier(s, home)
    s.key("Escape")
    check("Fourier: Escape runs Cancel", s.wait_for_return_to(home, 10))


def walk(s, program, check):
    home = s.start_to_home()
    xwalk.calculate_default(s, home)
    dynamics_keys(s, home, check)
    balance_keys(s, home, check)
    fourier_keys(s, home, check)
    # The home screen still answers a key.
    s.press_until_next_screen(home, lambda: s.chord("Alt_L", "d"), what="the dynamics screen")
    s.key("Escape")
    check("the home screen answers a key at the end", s.wait_for_return_to(home, 10))
    s.shot("x_keys_home.png")
    check("Quit ends the program", xwalk.quit_from_home(s, program, home))


def main():
    return xwalk.run_walk(sys.argv[1], sys.argv[2], walk, "dynamics keys walk")


if __name__ == "__main__":
    sys.exit(main())
