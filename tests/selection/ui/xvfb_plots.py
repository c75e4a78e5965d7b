#!/usr/bin/env python3
"""Walks the plots in the real program on a real X server (run it under xvfb-run with a
screen of at least 1280x1024): signs in, switches the input screen to Time Steps (the only
style there is Annotated) and calculates; then Plot, Done on the plot-type screen and the
first preset on the four-window screen; Print Form through the real print dialog into a
PDF that is read back; the single- and two-window plots by double-clicking their pictures;
and a row typed with a name that is in no list, refused with a message box. Screenshots
of each screen go into the folder given as the second argument.
Usage: xvfb_plots.py <korvamo binary> <output folder>"""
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
X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X11.XDefaultRootWindow.restype = ctypes.c_ulong
X11.XFree.argtypes = [ctypes.c_void_p]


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
XTST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
XTST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]
XTST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]


class Walk:
    def __init__(self, out):
        self.out = out
        self.display = X11.XOpenDisplay(None)
        self.screen = X11.XDefaultScreen(self.display)
        self.root = X11.XDefaultRootWindow(self.display)

    def key(self, name):
        code = X11.XKeysymToKeycode(self.display, X11.XStringToKeysym(name.encode()))
        XTST.XTestFakeKeyEvent(self.display, code, 1, 0)
        XTST.XTestFakeKeyEvent(self.display, code, 0, 0)
        X11.XFlush(self.display)
        time.sleep(0.25)

    def chord(self, modifier, name):
        code = X11.XKeysymToKeycode(self.display, X11.XStringToKeysym(modifier.encode()))
        XTST.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.key(name)
        XTST.XTestFakeKeyEvent(self.display, code, 0, 0)
        X11.XFlush(self.display)
        time.sleep(0.1)

    def type_text(self, text):
        for letter in text:
            if letter.isupper():
                self.chord("Shift_L", letter.lower())
            else:
                self.key({" ": "space"}.get(letter, letter))

    def click(self, x, y):
        XTST.XTestFakeMotionEvent(self.display, self.screen, x, y, 0)
        X11.XFlush(self.display)
        time.sleep(0.2)
        XTST.XTestFakeButtonEvent(self.display, 1, 1, 0)
        XTST.XTestFakeButtonEvent(self.display, 1, 0, 0)
        X11.XFlush(self.display)
        time.sleep(0.4)

    def double_click(self, x, y):
        XTST.XTestFakeMotionEvent(self.display, self.screen, x, y, 0)
        X11.XFlush(self.display)
        time.sleep(0.2)
        for _ in range(2):
            XTST.XTestFakeButtonEvent(self.display, 1, 1, 0)
            XTST.XTestFakeButtonEvent(self.display, 1, 0, 0)
            X11.XFlush(self.display)
            time.sleep(0.05)
        time.sleep(0.3)

    def shot(self, name):
        time.sleep(0.6)
        subprocess.run(["import", "-window", "root", os.path.join(self.out, name)], check=True)

    def top(self, move=True):
        """The screen on top (last viewable top-level window in stacking order) and its
        geometry; the pointer goes to its middle, where the keyboard then goes."""
        r, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not X11.XQueryTree(self.display, self.root, ctypes.byref(r), ctypes.byref(parent),
                              ctypes.byref(children), ctypes.byref(count)):
            return 0, None
        try:
            for i in reversed(range(count.value)):
                a = XWindowAttributes()
                if not X11.XGetWindowAttributes(self.display, children[i], ctypes.byref(a)):
                    continue
                if a.map_state == 2 and a.width > 20 and a.height > 20:
                    if move:
                        XTST.XTestFakeMotionEvent(self.display, self.screen, a.x + a.width // 2,
                                                  a.y + a.height // 2, 0)
                        X11.XFlush(self.display)
                    return children[i], (a.x, a.y, a.width, a.height)
        finally:
            if children:
                X11.XFree(children)
        return 0, None

    def next_screen(self, current, press, what, tries=4):
        for _ in range(tries):
            press()
            deadline = time.time() + 4
            while time.time() < deadline:
                window, geometry = self.top()
                if window and window != current:
                    time.sleep(0.4)
                    return window, geometry
                time.sleep(0.1)
        raise RuntimeError(what + " did not appear")

    def back_to(self, screen, seconds=10):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.top()[0] == screen:
                time.sleep(0.3)
                return True
            time.sleep(0.1)
        raise RuntimeError("the screen above did not close")


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    # The program's home folder, so the PDF it prints without a printer lands here.
    home = os.path.join(out, "xvfb_plots_home")
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    env = dict(os.environ, HOME=home)
    env.pop("XDG_DOCUMENTS_DIR", None)
    program = subprocess.Popen([binary], env=env)
    w = Walk(out)
    checks = {}
    try:
        title, _ = w.next_screen(None, lambda: None, "the title screen", tries=5)
        disclaimer, _ = w.next_screen(title, lambda: w.key("Return"), "the disclaimer")
        user, _ = w.next_screen(disclaimer, lambda: w.key("Return"), "the user screen")

        def sign_in():
            w.type_text("Ada")
            w.key("Return")
            w.key("Return")
        home_screen, _ = w.next_screen(user, sign_in, "the home screen", tries=1)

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
        select3, _ = w.next_screen(plot_type, lambda: w.key("Return"), "the four-window selection")
        w.shot("x_select_four.png")
        w.key("Down")  # the first preset; Done takes the focus
        plot3, _ = w.next_screen(select3, lambda: w.key("Return"), "the four-window plot")
        w.shot("x_plot_four.png")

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
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=10)
    print("checks:", checks)
    return 0 if checks.get("pdf holds the screen") and checks.get("refusal box") else 1


if __name__ == "__main__":
    sys.exit(main())
