#!/usr/bin/env python3
"""Starts the program on a real X server (run it under xvfb-run) and walks it as a person
would with key presses: Enter on the title, Enter on the disclaimer (which stands in the
display's middle), a user name and Enter
twice on the user screen; Input (the default linkage calculated and drawn), a ground link
of 0 calculated with Enter on the focused Calculate button (an error box, after which the
screen stays and answers), the link mended and calculated again, and Done; Save as through
the real file dialog, checking the 80-line model file it writes with the mended link; Open
of a named pipe, refused with a message instead of hanging; Open again, cancelled with
Escape; then Quit and Yes on the quit screen. The program runs with a home folder of its
own, which holds nothing at the end: the file dialogs keep no settings file. Screenshots of
each screen go into the folder given as the second argument.
Usage: xvfb_startup.py <korvamo binary> <output folder>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    home_folder, env = xwalk.own_home(out, "xvfb_startup_home")
    env.pop("XDG_CONFIG_HOME", None)  # Qt's settings would go under the home folder
    program = subprocess.Popen([binary], env=env)
    s = xwalk.Session(out)

    alive = False
    saved = False
    mended = False
    pipe_refused = False
    cancelled = False
    centred = False
    ended = False
    try:
        title = s.wait_for_screen(None, 20)
        if not title:
            raise RuntimeError("the title screen did not appear")
        s.shot("x_title.png")
        disclaimer = s.press_until_next_screen(title, lambda: s.key("Return"))  # Start has the focus
        s.shot("x_disclaimer.png")
        # Centred by the title screen before it shows: its middle is the display's.
        x, y, w, h = s.geometry[disclaimer]
        width, height = xwalk.display_size(s)
        off = (x + w / 2 - width / 2, y + h / 2 - height / 2)
        centred = abs(off[0]) <= 1 and abs(off[1]) <= 1
        print("the disclaimer at", (x, y), "size", (w, h), "off the display's middle by", off)
        user = s.press_until_next_screen(disclaimer, lambda: s.key("Return"))  # Done is the default
        s.shot("x_user.png")

        def sign_in():
            s.type_text("Ada")
            s.key("Return")  # to Done
            s.key("Return")  # Done
        home = s.press_until_next_screen(user, sign_in, tries=1)
        s.shot("x_home.png")
        alive = program.poll() is None

        # Input: the default linkage calculated and drawn, the focus on Animate.
        inputs = s.press_until_next_screen(home, lambda: s.chord("Alt_L", "i"),
                                           what="the input screen")
        s.shot("x_input.png")
        # Animate, Done, Cancel, then the ground link's box; 0 there, then back past Cancel
        # (Animate, Step and Done wait for a calculation) to Calculate, and Enter on it.
        for _ in range(3):
            s.key("Tab")
        s.key("0")
        s.back_tab(1)
        s.back_tab(1)
        error_box = s.press_until_next_screen(inputs, lambda: s.key("Return"), tries=1,
                                              what="the error box of the calculation")
        s.shot("x_input_error.png")
        s.key("Return")  # OK
        if not s.wait_for_return_to(inputs, 10):
            raise RuntimeError("the input screen did not stay after the error")
        # It answers: Calculate has the focus; on past Done and Cancel to the ground link.
        for _ in range(3):
            s.key("Tab")
        s.type_text("5.5")
        s.back_tab(1)
        s.back_tab(1)
        s.key("Return")
        time.sleep(1.5)
        mended = s.top_screen() == inputs and error_box != inputs
        s.shot("x_input_mended.png")
        print("after the error the input screen answered and calculated:", mended)
        s.chord("Alt_L", "d")
        if not s.wait_for_return_to(home, 10):
            raise RuntimeError("the input screen did not close")

        # Save as through the real file dialog: a model file of 80 lines.
        model = os.path.join(out, "x_model.kvx")
        if os.path.exists(model):
            os.remove(model)
        saveas = s.press_until_next_screen(home, lambda: s.chord("Control_L", "a"),
                                           what="the save dialog")
        s.shot("x_saveas.png")
        s.type_text(model)
        s.key("Return")
        # The dialog closes and the written-to box comes up; OK goes back to the home screen.
        dialog_gone = time.time() + 10
        while s.top_screen() == saveas and time.time() < dialog_gone:
            time.sleep(0.1)
        time.sleep(0.5)
        s.shot("x_saved.png")
        s.key("Return")
        if not s.wait_for_return_to(home, 10):
            raise RuntimeError("the save dialog or its message did not close")
        with open(model, "rb") as f:
            lines = f.read().split(b"\r\n")
        saved = len(lines) == 81 and lines[-1] == b"" and b"KORVAMO for Windows" in lines[0]
        print("Save as wrote an 80-line model file:", saved)
        ground = lines[10] if len(lines) > 10 else b""
        mended = mended and ground == b"5.5"
        print("the model holds the mended ground link:", ground)

        # Open on a named pipe: refused at once with a message; the home screen answers.
        pipe = os.path.join(out, "x_pipe.kvx")
        if os.path.exists(pipe):
            os.remove(pipe)
        os.mkfifo(pipe)
        opening = s.press_until_next_screen(home, lambda: s.chord("Control_L", "o"),
                                            what="the open dialog")
        s.type_text(pipe)
        s.key("Return")
        refusal = s.wait_for_screen(opening, 10)
        if refusal and refusal != home:
            s.shot("x_pipe_refused.png")
            s.key("Return")
            pipe_refused = s.wait_for_return_to(home, 10)
        print("Open refused the named pipe and came back:", pipe_refused)

        # Open once more, cancelled: nothing is opened and the home screen is back.
        s.press_until_next_screen(home, lambda: s.chord("Control_L", "o"),
                                  what="the open dialog again")
        s.shot("x_open_cancelled.png")
        s.key("Escape")
        cancelled = s.wait_for_return_to(home, 10)
        print("Open cancelled with Escape came back:", cancelled)

        # Quit: Alt+Q on the home screen, then Alt+Y on the question ends the program.
        ended = False
        s.press_until_next_screen(home, lambda: s.chord("Alt_L", "q"), what="the quit screen")
        s.shot("x_quit.png")
        ended = s.answer_yes_to_quit(program) == 0
    except RuntimeError as problem:
        print("start-up walk stopped:", problem)
    finally:
        xwalk.end(program)
    print("program was running at the home screen:", alive)
    print("quit screen's Yes ended the program:", ended)
    left = [os.path.relpath(os.path.join(root, name), home_folder)
            for root, dirs, files in os.walk(home_folder) for name in dirs + files]
    print("left under the home folder:", left)
    nothing_left = ended and not left
    print("the disclaimer was centred:", centred)
    return 0 if (alive and saved and mended and pipe_refused and cancelled and nothing_left
                 and centred) else 1


if __name__ == "__main__":
    sys.exit(main())
