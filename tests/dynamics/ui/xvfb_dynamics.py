#!/usr/bin/env python3
"""Walks the dynamics screens in the real program on a real X server (run it under
xvfb-run), with key presses as a person would: through the start-up screens to the home
screen; Input and Done (the default linkage calculated); Dynamics; a friction of "1.2.3"
and Solve, refused with an error box whose OK leaves the screen answering; the friction
mended and Solve again; Show Matrix and its Done; the dynamics screen's Done; then Quit,
Cancel on the Save as dialog it opens first, and Yes. Screenshots of each screen go into
the folder given as the second argument.
Usage: xvfb_dynamics.py <korvamo binary> <output folder>"""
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
    refused = False
    answered = False
    back_home = False
    ended = False
    try:
        title = wait_for_screen(None, 20)
        if not title:
            raise RuntimeError("the title screen did not appear")
        disclaimer = press_until_next_screen(title, lambda: key("Return"))
        user = press_until_next_screen(disclaimer, lambda: key("Return"))

        def sign_in():
            type_text("Ada")
            key("Return")  # to Done
            key("Return")  # Done
        home = press_until_next_screen(user, sign_in, tries=1)
        alive = program.poll() is None

        # Input and Done: the default linkage is calculated, Dynamics is enabled.
        press_until_next_screen(home, lambda: chord("Alt_L", "i"), what="the input screen")
        chord("Alt_L", "d")
        if not wait_for_return_to(home, 10):
            raise RuntimeError("the input screen did not close")

        # Dynamics: the screen opens with the focus on Solve.
        dynamics = press_until_next_screen(home, lambda: chord("Alt_L", "d"),
                                           what="the dynamics screen")
        shot("x_dynamics.png")
        # Back from Solve to the friction box, the last box; typing replaces its text.
        back_tab()
        type_text("1.2.3")
        error = press_until_next_screen(dynamics, lambda: chord("Alt_L", "s"),
                                        what="the refusal of 1.2.3")
        shot("x_dynamics_error.png")
        refused = True
        key("Return")  # OK
        if not wait_for_return_to(dynamics, 10):
            raise RuntimeError("the error box did not close")
        # The focus is back in the friction box with its text selected: mend it and Solve.
        type_text("0.5")
        chord("Alt_L", "s")
        time.sleep(1)
        shot("x_dynamics_solved.png")
        # Show Matrix is enabled only after a Solve went through: the screen answered.
        matrix = press_until_next_screen(dynamics, lambda: chord("Alt_L", "m"),
                                         what="the matrix screen")
        answered = error != matrix
        shot("x_matrix.png")
        chord("Alt_L", "d")  # the matrix screen's Done
        if not wait_for_return_to(dynamics, 10):
            raise RuntimeError("the matrix screen did not close")
        chord("Alt_L", "d")  # the dynamics screen's Done
        back_home = wait_for_return_to(home, 10)
        if not back_home:
            raise RuntimeError("the dynamics screen did not close")
        shot("x_dynamics_done.png")

        # Quit: results not saved, so Save as comes first; Escape cancels it, then Yes.
        saveas = press_until_next_screen(home, lambda: chord("Alt_L", "q"),
                                         what="the save dialog of Quit")
        press_until_next_screen(saveas, lambda: key("Escape"), what="the quit screen")
        for _ in range(4):
            chord("Alt_L", "y")
            try:
                ended = program.wait(timeout=4) == 0
                break
            except subprocess.TimeoutExpired:
                continue
    except RuntimeError as problem:
        print("dynamics walk stopped:", problem)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=10)
    print("program was running at the home screen:", alive)
    print("Solve refused 1.2.3 with an error box:", refused)
    print("after OK the screen solved and showed the matrix:", answered)
    print("Done went back to the home screen:", back_home)
    print("quit screen's Yes ended the program:", ended)
    return 0 if alive and refused and answered and back_home and ended else 1


if __name__ == "__main__":
    sys.exit(main())
