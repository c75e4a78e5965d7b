#!/usr/bin/env python3
"""Starts the program on a real X server (run it under xvfb-run) and walks it as a person
would with key presses: Enter on the title, Enter on the disclaimer, a user name and Enter
twice on the user screen; Input (the default linkage calculated and drawn), a ground link
of 0 calculated with Enter on the focused Calculate button (an error box, after which the
screen stays and answers), the link mended and calculated again, and Done; Save as through
the real file dialog, checking the 80-line model file it writes with the mended link; Open
of a named pipe, refused with a message instead of hanging; then Quit and Yes on the quit
screen. Screenshots of each screen go into the folder given as the second argument.
Usage: xvfb_startup.py <korvamo binary> <output folder>"""
import ctypes
import os
import subprocess
import sys
import time

X11 = ctypes.CDLL("libX11.so.6")
XTST = ctypes.CDLL("libXtst.so.6")
X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
X11.XStringToKeysym.restype = ctypes.c_ulong
X11.XFlush.argtypes = [ctypes.c_void_p]
X11.XDefaultScreen.argtypes = [ctypes.c_void_p]
X11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
X11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


X11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
X11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(XWindowAttributes)]
X11.XFree.argtypes = [ctypes.c_void_p]
X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X11.XDefaultRootWindow.restype = ctypes.c_ulong
XTST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
XTST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    program = subprocess.Popen([binary])
    display = X11.XOpenDisplay(None)
    screen = X11.XDefaultScreen(display)
    # Without a window manager the keyboard follows the pointer: keep it over the middle of
    # the display, where every screen is centred.
    XTST.XTestFakeMotionEvent(display, screen, X11.XDisplayWidth(display, screen) // 2,
                              X11.XDisplayHeight(display, screen) // 2, 0)
    X11.XFlush(display)

    def key(name):
        code = X11.XKeysymToKeycode(display, X11.XStringToKeysym(name.encode()))
        XTST.XTestFakeKeyEvent(display, code, 1, 0)
        XTST.XTestFakeKeyEvent(display, code, 0, 0)
        X11.XFlush(display)
        time.sleep(0.2)

    def back_tab():
        chord("Shift_L", "Tab")

    def chord(modifier, name):
        code = X11.XKeysymToKeycode(display, X11.XStringToKeysym(modifier.encode()))
        XTST.XTestFakeKeyEvent(display, code, 1, 0)
        key(name)
        XTST.XTestFakeKeyEvent(display, code, 0, 0)
        X11.XFlush(display)

    def shot(name):
        time.sleep(0.5)
        subprocess.run(["import", "-window", "root", os.path.join(out, name)], check=True)

    root = X11.XDefaultRootWindow(display)

    def top_screen():
        """The screen on top: the last viewable top-level window in stacking order. The
        pointer is moved to its middle, since without a window manager the keyboard goes to
        the window under the pointer."""
        r, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not X11.XQueryTree(display, root, ctypes.byref(r), ctypes.byref(parent),
                              ctypes.byref(children), ctypes.byref(count)):
            return 0
        found = 0
        try:
            for i in reversed(range(count.value)):
                attributes = XWindowAttributes()
                if not X11.XGetWindowAttributes(display, children[i], ctypes.byref(attributes)):
                    continue
                if attributes.map_state == 2 and attributes.width > 20 and attributes.height > 20:
                    found = children[i]
                    XTST.XTestFakeMotionEvent(display, screen,
                                              attributes.x + attributes.width // 2,
                                              attributes.y + attributes.height // 2, 0)
                    X11.XFlush(display)
                    break
        finally:
            if children:
                X11.XFree(children)
        return found

    def wait_for_screen(previous, seconds):
        """Waits until another screen than previous is on top; its window, or None."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            current = top_screen()
            if current and current != previous:
                time.sleep(0.3)  # let it take the focus and paint
                return current
            time.sleep(0.1)
        return None

    def press_until_next_screen(current, press, tries=4, what="the next screen"):
        """Presses (again, on a loaded machine a key can arrive before the screen has the
        focus) until another screen is on top; returns it."""
        for _ in range(tries):
            press()
            nxt = wait_for_screen(current, 4)
            if nxt:
                return nxt
        raise RuntimeError(what + " did not appear")

    shifted = {"_": "minus", ":": "semicolon"}
    named = {"/": "slash", ".": "period", "-": "minus", " ": "space"}

    def type_text(text):
        shift = X11.XKeysymToKeycode(display, X11.XStringToKeysym(b"Shift_L"))
        for letter in text:
            if letter.isupper() or letter in shifted:
                XTST.XTestFakeKeyEvent(display, shift, 1, 0)
                key(shifted.get(letter, letter.lower()))
                XTST.XTestFakeKeyEvent(display, shift, 0, 0)
            else:
                key(named.get(letter, letter))

    def wait_for_return_to(screen, seconds):
        """Waits until screen is on top again (the screen above it has closed)."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if top_screen() == screen:
                time.sleep(0.3)
                return True
            time.sleep(0.1)
        return False

    alive = False
    saved = False
    mended = False
    pipe_refused = False
    ended = False
    try:
        title = wait_for_screen(None, 20)
        if not title:
            raise RuntimeError("the title screen did not appear")
        shot("x_title.png")
        disclaimer = press_until_next_screen(title, lambda: key("Return"))  # Start has the focus
        shot("x_disclaimer.png")
        user = press_until_next_screen(disclaimer, lambda: key("Return"))  # Done is the default
        shot("x_user.png")

        def sign_in():
            type_text("Ada")
            key("Return")  # to Done
            key("Return")  # Done
        home = press_until_next_screen(user, sign_in, tries=1)
        shot("x_home.png")
        alive = program.poll() is None

        # Input: the default linkage calculated and drawn, the focus on Animate.
        inputs = press_until_next_screen(home, lambda: chord("Alt_L", "i"),
                                         what="the input screen")
        shot("x_input.png")
        # Animate, Done, Cancel, then the ground link's box; 0 there, then back past Cancel
        # (Animate, Step and Done wait for a calculation) to Calculate, and Enter on it.
        for _ in range(3):
            key("Tab")
        key("0")
        back_tab()
        back_tab()
        error_box = press_until_next_screen(inputs, lambda: key("Return"), tries=1,
                                            what="the error box of the calculation")
        shot("x_input_error.png")
        key("Return")  # OK
        if not wait_for_return_to(inputs, 10):
            raise RuntimeError("the input screen did not stay after the error")
        # It answers: Calculate has the focus; on past Done and Cancel to the ground link.
        for _ in range(3):
            key("Tab")
        type_text("5.5")
        back_tab()
        back_tab()
        key("Return")
        time.sleep(1.5)
        mended = top_screen() == inputs and error_box != inputs
        shot("x_input_mended.png")
        print("after the error the input screen answered and calculated:", mended)
        chord("Alt_L", "d")
        if not wait_for_return_to(home, 10):
            raise RuntimeError("the input screen did not close")

        # Save as through the real file dialog: a model file of 80 lines.
        model = os.path.join(out, "x_model.kvx")
        if os.path.exists(model):
            os.remove(model)
        saveas = press_until_next_screen(home, lambda: chord("Control_L", "a"),
                                        what="the save dialog")
        shot("x_saveas.png")
        type_text(model)
        key("Return")
        # The dialog closes and the written-to box comes up; OK goes back to the home screen.
        dialog_gone = time.time() + 10
        while top_screen() == saveas and time.time() < dialog_gone:
            time.sleep(0.1)
        time.sleep(0.5)
        shot("x_saved.png")
        key("Return")
        if not wait_for_return_to(home, 10):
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
        opening = press_until_next_screen(home, lambda: chord("Control_L", "o"),
                                          what="the open dialog")
        type_text(pipe)
        key("Return")
        refusal = wait_for_screen(opening, 10)
        if refusal and refusal != home:
            shot("x_pipe_refused.png")
            key("Return")
            pipe_refused = wait_for_return_to(home, 10)
        print("Open refused the named pipe and came back:", pipe_refused)

        # Quit: Alt+Q on the home screen, then Alt+Y on the question ends the program.
        ended = False
        press_until_next_screen(home, lambda: chord("Alt_L", "q"), what="the quit screen")
        shot("x_quit.png")
        for _ in range(4):
            chord("Alt_L", "y")
            try:
                ended = program.wait(timeout=4) == 0
                break
            except subprocess.TimeoutExpired:
                continue
    except RuntimeError as problem:
        print("start-up walk stopped:", problem)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=10)
    print("program was running at the home screen:", alive)
    print("quit screen's Yes ended the program:", ended)
    return 0 if alive and saved and mended and pipe_refused and ended else 1


if __name__ == "__main__":
    sys.exit(main())
