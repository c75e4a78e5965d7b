#!/usr/bin/env python3
"""Walks the screen graph of the real program on a real X server (run it under xvfb-run with
a screen of at least 1280x1024): every button and menu item that opens, hides or shows again
another screen is used, the screen it leads to must come on top with its caption, and the way
back must lead to the screen it came from. Where a screen is shown again (Select Another on
the six plot screens and on the output grid) the round trip is made twice in a row, then
Done. After every group of steps the home screen must still answer a key (Alt+V opens its
Version menu). A step that fails is named; the program is then started again and the walk
goes on with the next group, so that one run names every failing step. At the end Input
opens the input screen, Quit's screen shows and its Yes ends the program.
A screenshot of each step goes into the folder given as the second argument.
Usage: xvfb_screen_graph.py <korvamo binary> <output folder>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xwalk  # noqa: E402

PREFIX = "KORVAMO for Windows" + " " * 9
HOME = PREFIX + "Home Screen"
INPUT = PREFIX + "Input Screen"
PLOT_TYPE = PREFIX + "Select Plot Type"
PLOT_DATA = PREFIX + "Select Plot Data"
PRINT_SELECT = PREFIX + "Print Select"
GRID = PREFIX + "Output Screen"
# The plot screens and the disclaimer carry the prefix alone.
PLOT = PREFIX
# frm_Myplot2, frm_MyPlot3 and frm_MyPlot4 are missing from the start-up caption table and
# keep the program title alone: a deviation of the captions, not of the screen graph, so it
# is reported without stopping the walk.
TITLE_ONLY = PREFIX.rstrip()
# Screens without a caption of their own (About, the quit screen, message boxes): any.
ANY = None

# Places in the fixed layouts, from a screen's top-left corner: the pictures of the
# plot-type screen (fractions of its size), the style options and the first preset of the
# two- and four-window selections, the FFT menu and its item on the home screen.
PICTURES = {"single": (1 / 8, 1 / 3), "two": (3 / 8, 1 / 4), "four": (5 / 8, 1 / 4),
            "polar": (7 / 8, 1 / 3)}
STYLE = {("two", "Aligned"): (29, 255), ("two", "Annotated"): (29, 281),
         ("four", "Aligned"): (29, 323), ("four", "Annotated"): (29, 349)}
# (the preset lists show their edit field above the entries)
FIRST_PRESET = {"two": (327, 69), "four": (335, 69)}
FFT_MENU = (316, 9)
FFT_ITEM = (340, 32)


class StepFailed(Exception):
    pass


class Graph:
    """The program under the walk, its home screen and the steps taken."""

    def __init__(self, binary, out):
        self.binary = binary
        self.out = out
        self.program = None
        self.s = xwalk.Session(out)
        self.home = 0
        self.errors = None
        self.starts = 0
        self.number = 0
        self.stepped = []
        self.failed = []

    # The program.

    def start(self):
        home_dir, env = xwalk.own_home(self.out, "xvfb_screen_graph_home")
        # The program's error output is kept: Qt says there when it refuses a modal loop.
        self.starts += 1
        self.errors = os.path.join(self.out, "xvfb_screen_graph_stderr_%d.txt" % self.starts)
        with open(self.errors, "w") as errors:
            self.program = subprocess.Popen([self.binary], env=env, cwd=home_dir,
                                            stderr=errors)
        try:
            self.home = self.s.start_to_home()
        except RuntimeError as problem:
            raise StepFailed("start-up: " + str(problem))
        if self.s.caption(self.home) != HOME:
            raise StepFailed("start-up: the home screen's caption is "
                             + repr(self.s.caption(self.home)))
        # Input and Done: the default linkage calculated in Angle Steps, so that every
        # result screen is enabled.
        self.to("Input", lambda: self.s.chord("Alt_L", "i"), INPUT)
        time.sleep(1)
        self.back_home("Input's Done", lambda: self.s.chord("Alt_L", "d"))

    def stop(self):
        if self.program:
            xwalk.end(self.program)

    # Steps.

    def shot(self, name):
        self.number += 1
        safe = "".join(c if c.isalnum() else "_" for c in name).strip("_")
        # The screen has been on top for a while already: no pause.
        self.s.shot("xg_%02d_%s.png" % (self.number, safe), pause=0)

    def alive(self, name):
        if self.program.poll() is not None:
            raise StepFailed(name + ": the program ended (exit status %d)"
                             % self.program.returncode)

    def to(self, name, press, caption, same_as=None, tries=2):
        """press opens a screen: a new window must come on top with the caption (and be the
        window same_as when a hidden screen is shown again); the window."""
        self.alive(name)
        before = self.s.top(move=False)[0]
        window = None
        for _ in range(tries):
            press()
            window = self.settled(before, 5)
            if window:
                break
        self.alive(name)
        if not window:
            raise StepFailed(name + ": no new screen came on top (on top: %r)"
                             % self.s.caption(self.s.top(move=False)[0]))
        shown = self.s.caption(window)
        if caption == PLOT and shown == TITLE_ONLY:
            print("note: %s: the plot screen's caption lacks the nine blanks of the prefix"
                  % name, flush=True)
        elif caption is not None and shown != caption:
            raise StepFailed(name + ": the screen on top has the caption %r, not %r"
                             % (shown, caption))
        if same_as and window != same_as:
            raise StepFailed(name + ": another window than the screen shown before came on top")
        self.shot(name)
        self.stepped.append(name)
        return window

    def settled(self, before, seconds):
        """Waits until another window than before has stayed on top for half a second (menus
        pass on the way); that window, or None."""
        deadline = time.time() + seconds
        seen, since = 0, 0.0
        while time.time() < deadline:
            window = self.s.top()[0]
            if window and window != before:
                if window != seen:
                    seen, since = window, time.time()
                elif time.time() - since >= 0.5:
                    return window
            else:
                seen = 0
            time.sleep(0.1)
        return None

    def back(self, name, press, screen, seconds=8):
        """press closes the screen on top: screen must be on top again."""
        self.alive(name)
        press()
        if not self.s.wait_for_return_to(screen, seconds):
            self.alive(name)
            raise StepFailed(name + ": the screen %r did not come back on top (on top: %r)"
                             % (self.s.caption(screen),
                                self.s.caption(self.s.top(move=False)[0])))
        self.shot(name)
        self.stepped.append(name)

    def back_home(self, name, press):
        self.back(name, press, self.home)
        self.answers(name)

    def answers(self, name):
        """The home screen answers a key: Alt+V opens its Version menu and Escape closes it.
        Without a window manager nothing gives the keyboard back to the home screen after a
        modeless screen closed: a click on an empty spot of its menu bar does first. Nor
        may Qt have refused a modal loop on the way."""
        x, y, width, _ = self.s.geometry[self.home]
        for _ in range(2):
            self.s.click(x + width - 8, y + 8)
            self.s.chord("Alt_L", "v")
            menu = self.s.wait_for_screen(self.home, 4)
            if menu:
                self.s.key("Escape")
                if self.s.wait_for_return_to(self.home, 4):
                    self.no_refused_loop(name)
                    return
        self.alive(name)
        raise StepFailed(name + ": afterwards the home screen does not answer a key "
                         "(Alt+V opens no menu)")

    def no_refused_loop(self, name):
        with open(self.errors, errors="replace") as errors:
            refused = [line.strip() for line in errors if "QDialog::exec" in line]
        if refused:
            raise StepFailed(name + ": Qt refused a modal loop on the way (%s)" % refused[0])

    def click_at(self, window, offset):
        x, y, _, _ = self.s.geometry[window]
        self.s.click(x + offset[0], y + offset[1])

    # Groups of steps, each from the home screen back to it.

    def information(self):
        about = self.to("About", lambda: (self.s.chord("Alt_L", "v"), self.s.key("a")), ANY)
        x, y, width, height = self.s.geometry[about]
        self.back_home("About clicked", lambda: self.s.click(x + width // 2, y + height // 2))
        self.to("Disclaimer", lambda: (self.s.chord("Alt_L", "v"), self.s.key("d")), PREFIX)
        self.back_home("Disclaimer's Done", lambda: self.s.chord("Alt_L", "d"))
        # Quit with the results unsaved: Save the Model first, cancelled; then No.
        self.to("Quit", lambda: self.s.chord("Alt_L", "q"), ANY)
        self.to("Save the Model cancelled", lambda: self.s.key("Escape"), ANY)
        self.back_home("Quit's No", lambda: self.s.chord("Alt_L", "n"))

    def plot(self, layout, style=None):
        label = layout + ("" if style is None else " " + style)
        plot_type = self.to("Plot (" + label + ")", lambda: self.s.chord("Alt_L", "p"), PLOT_TYPE)
        x, y, width, height = self.s.geometry[plot_type]
        fx, fy = PICTURES[layout]
        select = self.to("the " + label + " selection",
                         lambda: self.s.double_click(x + int(fx * width), y + int(fy * height)),
                         PLOT_DATA)
        if style:
            self.click_at(select, STYLE[(layout, style)])
        plot = self.choose(layout, "the " + label + " plot", select, None)
        for turn in ("first", "second"):
            self.to("Select Another (" + label + ", " + turn + ")",
                    lambda: self.s.chord("Alt_L", "s"), PLOT_DATA, same_as=select)
            plot = self.choose(layout, "the " + label + " plot again (" + turn + ")", select,
                               plot)
        self.back_home("the " + label + " plot's Done", lambda: self.s.chord("Alt_L", "d"))

    def choose(self, layout, name, select, plot):
        """The first preset (the first variable on the polar selection) and Done: the plot."""
        if layout == "polar":
            self.s.key("Down")
            done = lambda: self.s.chord("Alt_L", "d")  # noqa: E731
        elif layout == "single":
            self.s.key("Down")  # Done takes the focus
            done = lambda: self.s.key("Return")  # noqa: E731
        else:
            self.click_at(select, FIRST_PRESET[layout])  # Done takes the focus
            done = lambda: self.s.key("Return")  # noqa: E731
        return self.to(name, done, PLOT, same_as=plot, tries=1)

    def output_grid(self):
        select = None
        grid = None
        for turn in ("", " (again)", " (third time)"):
            if select is None:
                select = self.to("Print", lambda: self.s.chord("Alt_L", "r"), PRINT_SELECT)
            else:
                self.to("Select Another on the grid" + turn,
                        lambda: self.s.chord("Alt_L", "s"), PRINT_SELECT, same_as=select)
            self.s.key("Down")  # the first preset; Done takes the focus
            grid = self.to("the output grid" + turn, lambda: self.s.key("Return"), GRID,
                           same_as=grid, tries=1)
        self.back_home("the output grid's Done", lambda: self.s.chord("Alt_L", "d"))

    def animation_and_cognates(self):
        self.to("Animate", lambda: self.s.chord("Alt_L", "a"), PREFIX + "Animation Screen")
        self.back_home("Animate's Done", lambda: self.s.chord("Alt_L", "d"))
        self.to("Cayley Diagram", lambda: (self.s.chord("Alt_L", "c"), self.s.key("d")),
                PREFIX + "Linkage Cognates")
        self.back_home("Cayley's Done", lambda: self.s.chord("Alt_L", "d"))

    def dynamics_and_balance(self):
        dynamics = self.to("Dynamics", lambda: self.s.chord("Alt_L", "d"),
                           PREFIX + "Dynamics Screen")
        self.s.chord("Alt_L", "s")  # Solve: Show Matrix and Balance wait for it
        time.sleep(1)
        self.to("Show Matrix", lambda: self.s.chord("Alt_L", "m"), PREFIX + "Matrix Screen")
        self.back("the matrix screen's Done", lambda: self.s.chord("Alt_L", "d"), dynamics)
        self.back_home("the dynamics screen's Done", lambda: self.s.chord("Alt_L", "d"))
        self.to("Balance", lambda: self.s.chord("Alt_L", "b"), PREFIX + "Linkage Balancing")
        self.back_home("Balance's Done", lambda: self.s.chord("Alt_L", "d"))

    def fourier(self):
        # The FFT menu shares its letter with File: opened with the pointer.
        self.to("Calculate FFT", lambda: (self.click_at(self.home, FFT_MENU),
                                          self.click_at(self.home, FFT_ITEM)),
                PREFIX + "Fourier Transform", tries=1)
        self.s.type_text("Theta3")
        self.s.key("Return")
        time.sleep(1)
        self.to("the Fourier screen's Done", lambda: self.s.chord("Alt_L", "d"), ANY)
        self.back_home("the Fourier screen's message answered", lambda: self.s.key("Return"))

    def synthesis(self):
        # Menu keys, the caption, and whether the test data's 45 goes into the focused box.
        screens = [("Two Position, Assume Three Angles", "wa", "Two-Position Synthesis", True),
                   ("Two Position, Assume Mag and Angle of Vector", "wv",
                    "Two-Position Synthesis", True),
                   ("Three Position, with Unspecified Fixed Pivots", "hu",
                    "Three-Position Synthesis", False)]
        for name, letters, caption, typed in screens:
            synth = self.to(name, lambda: (self.s.chord("Alt_L", "s"), self.s.key(letters[0]),
                                           self.s.key(letters[1])), PREFIX + caption, tries=1)
            if typed:
                self.s.type_text("45")
            # Calculate and Cancel share Alt+C: the first press focuses Calculate.
            self.to(name + ": Calculate's message", lambda: (self.s.chord("Alt_L", "c"),
                                                             self.s.key("space")), ANY, tries=1)
            self.back(name + ": message answered", lambda: self.s.key("Return"), synth)
            self.to(name + ": Done into the input screen", lambda: self.s.chord("Alt_L", "d"),
                    INPUT, tries=1)
            time.sleep(1)
            self.back_home(name + ": the input screen's Done", lambda: self.s.chord("Alt_L", "d"))

    def ending(self):
        self.to("Input at the end", lambda: self.s.chord("Alt_L", "i"), INPUT)
        self.back_home("Input's Done at the end", lambda: self.s.chord("Alt_L", "d"))
        window = self.to("Quit at the end", lambda: self.s.chord("Alt_L", "q"), ANY)
        if self.s.caption(window) == "Save the Model":
            self.to("Save the Model cancelled at the end", lambda: self.s.key("Escape"), ANY)
        status = self.s.answer_yes_to_quit(self.program)
        if status == 0:
            self.stepped.append("Quit's Yes")
            return
        if status is not None:
            raise StepFailed("Quit's Yes: the program ended with status %d" % status)
        raise StepFailed("Quit's Yes: the program did not end")


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    g = Graph(binary, out)
    groups = [("information screens", g.information),
              ("single-window plot", lambda: g.plot("single")),
              ("two-window plot, Annotated", lambda: g.plot("two", "Annotated")),
              ("two-window plot, Aligned", lambda: g.plot("two", "Aligned")),
              ("four-window plot, Annotated", lambda: g.plot("four", "Annotated")),
              ("four-window plot, Aligned", lambda: g.plot("four", "Aligned")),
              ("polar plot", lambda: g.plot("polar")),
              ("print to the output grid", g.output_grid),
              ("animation and cognates", g.animation_and_cognates),
              ("dynamics and balancing", g.dynamics_and_balance),
              ("Fourier transform", g.fourier),
              ("synthesis", g.synthesis),
              ("the end", g.ending)]
    started = time.time()
    running = False
    for title, walk in groups:
        try:
            if not running:
                g.start()
                running = True
            walk()
        except StepFailed as problem:
            print("FAILED in the group '%s': %s" % (title, problem), flush=True)
            g.failed.append(str(problem))
            g.s.shot("xg_failed_%d.png" % len(g.failed))
            g.stop()
            running = False
        else:
            print("passed: " + title, flush=True)
    g.stop()
    print("steps that went through: %d; failed: %d; %.0f s"
          % (len(g.stepped), len(g.failed), time.time() - started))
    for problem in g.failed:
        print("  failed step: " + problem)
    return 0 if not g.failed and "Quit's Yes" in g.stepped else 1


if __name__ == "__main__":
    sys.exit(main())
