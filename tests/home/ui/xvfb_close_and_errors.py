#!/usr/bin/env python3
"""Walks the screens' close boxes and their refusal boxes in the real program on a real X
server (run it under xvfb-run with a screen of 1280x1024). A close box is worked as a window
manager would work it (the WM_DELETE_WINDOW message), since Xvfb has none:
- the title, disclaimer and user screens have no close box: closing them leaves them up;
- the input screen: a negative rocker refused with its box, OK, then the close box is Cancel;
- the animation screen: a negative rocker refused with its box, OK; the close box waits while
  Done waits for Recalc, Escape too; Recalc, then the close box is Done;
- the cognate screen: Escape leaves it up, the close box closes it;
- the dynamics screen: a friction of letters refused by Solve with its box, OK, then the
  close box is Cancel; Solve and Done;
- the balancing screen: a mass of 0 refused with its box, OK, then the close box closes it;
- the Fourier screen: Enter with no variable refused with its box, OK, then the close box;
- the two-position synthesis screens: letters refused by Calculate with the box, OK; the
  three-angle screen has no close box and Escape is its Cancel; the assumed-vector screen's
  close box closes it;
- the plot-type screen and the four-window selection (opened by the plot type's Done): the
  close box closes each; the aligned four-window plot of the first preset, and its close box;
- Quit: the Save as dialog's close box cancels it; the quit screen has no close box: it
  stays, and No goes home;
after each the home screen is back on top, and at the end it answers a key (Input and Done)
and Quit ends the program. Each box and screen is shot into the folder given.
Usage: xvfb_close_and_errors.py <korvamo binary> <output folder>"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402


def walk(s, program, check):
    def refused(screen, name, press):
        """press brings a box over the screen: shot, answered with Enter (OK); True when
        the screen is back on top."""
        box = s.press_until_next_screen(screen, press, tries=1, what=name)
        s.shot("x_ce_" + name + ".png")
        check(name + ": a box came over the screen", bool(box))
        s.key("Return")
        return s.wait_for_return_to(screen, 10)

    def closed_home(screen, name):
        s.close_box(screen)
        check(name + ": the close box goes home", s.wait_for_return_to(home, 10))

    # The start-up screens have no close box.
    title = s.wait_for_screen(None, 20)
    if not title:
        raise RuntimeError("the title screen did not appear")
    s.close_box(title)
    check("title: no close box", xwalk.stays_on_top(s, title, 1))
    disclaimer = s.press_until_next_screen(title, lambda: s.key("Return"))
    s.close_box(disclaimer)
    check("disclaimer: no close box", xwalk.stays_on_top(s, disclaimer, 1))
    user = s.press_until_next_screen(disclaimer, lambda: s.key("Return"))
    s.close_box(user)
    check("user: no close box", xwalk.stays_on_top(s, user, 1))

    def sign_in():
        s.type_text("Ada")
        s.key("Return")
        s.key("Return")
    home = s.press_until_next_screen(user, sign_in, tries=1, what="the home screen")

    # Input: the rocker typed negative and left, its message, then the close box.
    inputs = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "i"), what="the input screen")
    s.tab_to(xwalk.input_stops(3, True), "animate", "L3")
    s.type_text("-3")
    check("input: the negative rocker's message answered",
          refused(inputs, "input_negative", lambda: s.key("Tab")))
    s.shot("x_ce_input_after.png")
    closed_home(inputs, "input")
    xwalk.calculate_default(s, home)

    # Animation: the same refusal, then the close box and Escape wait for Recalc.
    animate = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "a"),
                                        what="the animation screen")
    s.tab_to(xwalk.ANIMATE_STOPS, "run", "L3")
    s.type_text("-3")
    check("animation: the negative rocker's message answered",
          refused(animate, "animate_negative", lambda: s.key("Tab")))
    s.close_box(animate)
    s.key("Escape")
    check("animation: the close box and Escape wait for Recalc",
          xwalk.stays_on_top(s, animate, 1))
    s.chord("Alt_L", "r")
    for _ in range(3):  # Recalc reads the rocker again, with its message
        if not s.wait_for_screen(animate, 2):
            break
        s.key("Return")
        s.wait_for_return_to(animate, 5)
    s.shot("x_ce_animate_recalc.png")
    closed_home(animate, "animation after Recalc")
    xwalk.calculate_default(s, home)

    # The cognate screen: Escape does nothing, the close box closes it.
    cayley = s.press_until_next_screen(home, lambda: (s.chord("Alt_L", "c"), s.key("d")),
                                       what="the cognate screen")
    s.key("Escape")
    check("cognates: Escape leaves the screen up", xwalk.stays_on_top(s, cayley, 1))
    s.shot("x_ce_cayley.png")
    closed_home(cayley, "cognates")

    # Dynamics: letters in the friction box refused by Solve, then the close box; then
    # Solve and Done, for the balancing screen.
    dynamics = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "d"),
                                         what="the dynamics screen")
    s.back_tab(1)
    s.type_text("abc")
    check("dynamics: the refusal of letters answered",
          refused(dynamics, "dynamics_letters", lambda: s.chord("Alt_L", "s")))
    closed_home(dynamics, "dynamics")
    dynamics = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "d"),
                                         what="the dynamics screen again")
    s.chord("Alt_L", "s")
    time.sleep(1)
    s.chord("Alt_L", "d")
    check("dynamics: Solve and Done go home", s.wait_for_return_to(home, 10))

    # Balancing: a mass of 0 refused as the box is left, then the close box.
    balance = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "b"),
                                        what="the balancing screen")
    s.keys("Tab", 2)  # over Done to link 2's mass
    s.type_text("0")
    check("balancing: the refusal of a mass of 0 answered",
          refused(balance, "balance_zero", lambda: s.key("Tab")))
    s.shot("x_ce_balance_after.png")
    s.close_box(balance)
    check("balancing: the close box goes home", s.wait_for_return_to(home, 10))
    x, y, width, _ = s.geometry[home]
    s.click(x + width - 8, y + 8)  # the keyboard back to the home screen (no window manager)

    # Fourier: Enter with no variable, its message, then the close box.
    fft = xwalk.open_fourier(s, home)
    s.chord("Control_L", "a")
    s.key("BackSpace")
    check("Fourier: the refusal of no variable answered",
          refused(fft, "fourier_no_variable", lambda: s.key("Return")))
    for _ in range(2):  # the refusal's own second focus may bring it again
        if not s.wait_for_screen(fft, 1):
            break
        s.key("Return")
        s.wait_for_return_to(fft, 5)
    s.close_box(fft)
    check("Fourier: the close box goes home", s.wait_for_return_to(home, 10))
    s.click(x + width - 8, y + 8)

    # Two-position synthesis: letters refused by Calculate, then the close box.
    keys = xwalk.AccessKeys(s)
    synth = keys.open_from_menu(home, ["Alt+s", "w", "a"], "frm_Synth2A")
    s.type_text("abc")
    check("synthesis: the refusal of letters answered",
          refused(synth, "synthesis_letters", lambda: keys.press("c", 0)))
    keys.in_box()
    s.close_box(synth)
    check("synthesis, three angles: no close box", xwalk.stays_on_top(s, synth, 1))
    s.key("Escape")
    check("synthesis, three angles: Escape is Cancel", s.wait_for_return_to(home, 10))
    synth = keys.open_from_menu(home, ["Alt+s", "w", "v"], "frm_Synth2B")
    s.shot("x_ce_synthesis_vector.png")
    closed_home(synth, "synthesis, assumed vector")

    # The plot-type screen, the four-window selection and its plot.
    plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                          what="the plot-type screen")
    s.shot("x_ce_plot_type.png")
    closed_home(plot_type, "plot type")
    plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                          what="the plot-type screen again")
    select4 = s.press_until_next_screen(plot_type, lambda: s.chord("Alt_L", "d"), tries=1,
                                        what="the four-window selection")
    s.shot("x_ce_select4.png")
    closed_home(select4, "four-window selection")
    plot_type = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "p"),
                                          what="the plot-type screen a third time")
    select4 = s.press_until_next_screen(plot_type, lambda: s.chord("Alt_L", "d"), tries=1,
                                        what="the four-window selection again")
    s.shot("x_ce_select4_again.png")
    s.key("Down")  # the first preset, and Done takes the focus
    plot = s.press_until_next_screen(select4, lambda: s.key("Return"), tries=1,
                                     what="the four-window plot")
    check("the four-window plot is on top, not the selection or home",
          plot not in (select4, home) and s.geometry[plot][2] > 900)
    s.shot("x_ce_plot.png")
    closed_home(plot, "four-window plot")

    # Quit asks first to save the results: the dialog's close box is its Cancel, and the
    # quit screen follows. It has no close box; No goes home.
    save_as = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "q"),
                                        what="the Save as dialog")
    s.shot("x_ce_save_as.png")
    s.close_box(save_as)
    quit_screen = s.wait_for_screen(save_as, 10)
    check("Save as: the close box cancels it and the quit screen follows",
          quit_screen not in (None, save_as, home))
    s.close_box(quit_screen)
    check("quit: no close box", xwalk.stays_on_top(s, quit_screen, 1))
    s.chord("Alt_L", "n")
    check("quit: No goes home", s.wait_for_return_to(home, 10))

    # The home screen answers a key; Quit ends the program.
    xwalk.calculate_default(s, home)
    s.shot("x_ce_home.png")
    check("Quit ends the program", xwalk.quit_from_home(s, program, home))


def main():
    return xwalk.run_walk(sys.argv[1], sys.argv[2], walk, "close boxes and refusals walk")


if __name__ == "__main__":
    sys.exit(main())
