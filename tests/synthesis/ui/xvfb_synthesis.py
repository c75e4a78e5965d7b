#!/usr/bin/env python3
"""Starts the program on a real X server (run it under xvfb-run) and walks the synthesis
screens as a person would with key presses, from the home screen's Synthesis and Examples
menus, each menu item once: on each screen a box that gives an error message first, then
Calculate on the test data with its result message, Done, and the input screen calculating
the synthesized linkage; once, Print through the real print dialog into a PDF that is read
back. Screenshots of each step go into the folder given as the second argument.
Usage: xvfb_synthesis.py <korvamo binary> <output folder>"""
import ctypes
import os
import shutil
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
XTST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
XTST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    # The program's home folder, so the PDF it prints without a printer lands here.
    home_dir = os.path.join(out, "xvfb_synthesis_home")
    shutil.rmtree(home_dir, ignore_errors=True)
    os.makedirs(home_dir)
    env = dict(os.environ, HOME=home_dir)
    env.pop("XDG_DOCUMENTS_DIR", None)
    program = subprocess.Popen([binary], env=env)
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

    def wait_for_dialog(previous, seconds, min_width):
        """Waits until a window at least min_width wide other than previous is on top (menus
        that pop up on the way are narrower)."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            current = top_screen()
            if current and current != previous:
                attributes = XWindowAttributes()
                X11.XGetWindowAttributes(display, current, ctypes.byref(attributes))
                if attributes.width >= min_width:
                    time.sleep(0.3)
                    return current
            time.sleep(0.1)
        return None

    def open_from_menu(home, keys, what):
        # Without a window manager nobody gives the keyboard back to the home screen when
        # the modeless input screen closes: a click on an empty spot of its menu bar does.
        attributes = XWindowAttributes()
        X11.XGetWindowAttributes(display, home, ctypes.byref(attributes))
        XTST.XTestFakeMotionEvent(display, screen, attributes.x + attributes.width - 8,
                                  attributes.y + 8, 0)
        XTST.XTestFakeButtonEvent(display, 1, 1, 0)
        XTST.XTestFakeButtonEvent(display, 1, 0, 0)
        X11.XFlush(display)
        time.sleep(0.4)
        for _ in range(3):
            for k in keys:
                if k.startswith("Alt+"):
                    alt(k[4:])
                else:
                    key(k)
            screen_ = wait_for_dialog(home, 6, 500)
            if screen_:
                return screen_
            key("Escape")
            key("Escape")
            key("Escape")
        raise RuntimeError(what + " did not appear")

    def box_then_back(screen_, name, press):
        """press raises a message box; it is shot and answered with Enter."""
        box = press_until_next_screen(screen_, press, tries=2, what=name)
        shot(name)
        key("Return")
        if not wait_for_return_to(screen_, 10):
            raise RuntimeError(name + " did not close")
        return box

    # Calculate and Cancel share Alt+C, Copy and Print Alt+P: presses of one in a row put
    # the focus on the buttons in turn (starting with Calculate, Copy), and Space presses the
    # one with the focus. Any other Alt chord starts the turn again.
    turn = {"c": 0, "p": 0}

    def alt(letter):
        for shared in turn:
            turn[shared] = 0
        chord("Alt_L", letter)

    def shared_button(letter, nth):
        """Focuses the nth (0 or 1) of the two buttons that share the letter and presses it."""
        for shared in turn:
            if shared != letter:
                turn[shared] = 0
        if turn[letter] % 2 != nth:
            chord("Alt_L", letter)
            turn[letter] += 1
        chord("Alt_L", letter)
        turn[letter] += 1
        key("space")

    def calculate():
        shared_button("c", 0)

    def cancel():
        shared_button("c", 1)

    def copy():
        shared_button("p", 0)

    def print_form():
        shared_button("p", 1)

    steps = []
    try:
        title = wait_for_screen(None, 20)
        if not title:
            raise RuntimeError("the title screen did not appear")
        disclaimer = press_until_next_screen(title, lambda: key("Return"))
        user = press_until_next_screen(disclaimer, lambda: key("Return"))

        def sign_in():
            type_text("Ada")
            key("Return")
            key("Return")
        home = press_until_next_screen(user, sign_in, tries=1)

        def hand_over(synth, name):
            """Done shows the input screen, which calculates the linkage; its Done goes home."""
            shot("x_" + name + "_solved.png")
            alt("d")
            if not wait_for_dialog(synth, 10, 300):
                raise RuntimeError("Done of " + name + " did not show the input screen")
            shot("x_" + name + "_input.png")
            alt("d")
            if not wait_for_return_to(home, 10):
                raise RuntimeError("the input screen did not close after " + name)
            steps.append(name)

        # Two positions, three angles: the focus is in Beta2; letters there are refused, then
        # the test data's 45 is calculated.
        synth = open_from_menu(home, ["Alt+s", "w", "a"], "frm_Synth2A")
        shot("x_synth2a.png")
        type_text("abc")
        box_then_back(synth, "x_synth2a_refused.png", calculate)
        type_text("45")  # the refused box has the focus again, its text selected
        box_then_back(synth, "x_synth2a_result.png", calculate)
        hand_over(synth, "synth2a")

        # Two positions, assumed vector (the vectors Z and S of the first screen): an empty
        # Beta2 is refused.
        synth = open_from_menu(home, ["Alt+s", "w", "v"], "frm_Synth2B")
        shot("x_synth2b.png")
        key("BackSpace")
        box_then_back(synth, "x_synth2b_refused.png", calculate)
        type_text("45")
        box_then_back(synth, "x_synth2b_result.png", calculate)
        hand_over(synth, "synth2b")

        # Three positions, free pivots: a number beyond range in Beta2 is a run-time error.
        synth = open_from_menu(home, ["Alt+s", "h", "u"], "frm_Synth3")
        shot("x_synth3_free.png")
        type_text("1e400")
        box_then_back(synth, "x_synth3_free_error.png", calculate)
        # Nothing was read: Cancel, and the screen opened again shows the inputs as they were.
        cancel()
        if not wait_for_return_to(home, 10):
            raise RuntimeError("Cancel did not close frm_Synth3")
        synth = open_from_menu(home, ["Alt+s", "h", "u"], "frm_Synth3")
        box_then_back(synth, "x_synth3_free_result.png", calculate)
        hand_over(synth, "synth3_free")

        # Three positions, specified pivots, from the Synthesis Test Linkage: the focus is in
        # O2x; a number beyond range there is a run-time error. Cancel, open it again, and
        # calculate the linkage from its pivots; Copy's box; Done.
        synth = open_from_menu(home, ["Alt+e", "s"], "frm_Synth3")
        shot("x_synth3_pivots.png")
        type_text("1e400")
        box_then_back(synth, "x_synth3_pivots_error.png", calculate)
        cancel()
        if not wait_for_return_to(home, 10):
            raise RuntimeError("Cancel did not close frm_Synth3")
        synth = open_from_menu(home, ["Alt+e", "s"], "frm_Synth3")
        box_then_back(synth, "x_synth3_pivots_result.png", calculate)
        box_then_back(synth, "x_synth3_pivots_copy.png", copy)

        # Print through the real print dialog: print to file, the PDF read back.
        press_until_next_screen(synth, print_form, tries=2, what="the print dialog")
        shot("x_synth3_print_dialog.png")
        key("Return")
        if not wait_for_return_to(synth, 20):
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
        synth = open_from_menu(home, ["Alt+s", "h", "s"], "frm_Synth3")
        box_then_back(synth, "x_synth3_spec_result.png", calculate)
        hand_over(synth, "synth3_spec")
    except RuntimeError as problem:
        print("synthesis walk stopped:", problem)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=10)
    print("screens walked:", steps)
    return 0 if len(steps) == 5 else 1


if __name__ == "__main__":
    sys.exit(main())
