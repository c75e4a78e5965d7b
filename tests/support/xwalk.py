"""Driving the real program on an X server as a person would, with the XTest extension:
key presses and typed text, the screen on top (by stacking order; the pointer is kept over
it, since without a window manager the keyboard follows the pointer), waiting for screens
to come and go, and screenshots of the whole display, saved as PNG or read as pixels."""
import ctypes
import os
import shutil
import subprocess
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
X11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
X11.XInternAtom.restype = ctypes.c_ulong
X11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                   ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_void_p)]
XTST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]

class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


X11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.POINTER(XEvent)]
CLIENT_MESSAGE = 33

SHIFTED = {"_": "minus", ":": "semicolon"}

# The Tab stops of the screens with link and run boxes, in Tab order (Session.tab_to); a group
# of options is one stop, entered at its chosen option. The link boxes L0 to L5 (ground,
# crank, coupler, rocker, coupler-point distance and angle) and the circuit come first.
LINK_STOPS = ["L0", "L1", "L2", "L3", "L4", "L5", "circuit"]
# The animation screen with its tables valid, and after an edit (Run, Step, Copy and Done
# off, Recalc on); R0 to R2 are the range boxes.
ANIMATE_SETTINGS = ["R0", "R1", "R2", "cycles", "wait", "autoscale", "trace", "links", "coupler",
                    "centrodes"]
ANIMATE_STOPS = LINK_STOPS + ANIMATE_SETTINGS + ["run", "step", "copy", "done", "figure"]
ANIMATE_EDITED_STOPS = LINK_STOPS + ANIMATE_SETTINGS + ["recalc", "figure"]


def input_stops(mode, calculated):
    """The input screen's Tab stops in a calculation mode (1 One Position, 2 Time Steps, 3
    Angle Steps), with its run rows R0 to R5 as the mode shows them; calculated: Step, Animate
    (not in One Position) and Done on, as after Calculate, else off, as after an edit."""
    rows = {1: ["R3", "R4", "R5"], 2: ["R0", "R1", "R2", "R3", "R4", "R5"],
            3: ["R0", "R1", "R2", "R3", "R5"]}[mode]
    buttons = ["calc"]
    if calculated:
        buttons += ["step"] + (["animate"] if mode != 1 else []) + ["done"]
    return LINK_STOPS + ["mode"] + rows + buttons + ["cancel"]
NAMED = {"/": "slash", ".": "period", "-": "minus", " ": "space"}


class Session:
    """One X display and the screenshots folder."""

    def __init__(self, out):
        self.out = out
        os.makedirs(out, exist_ok=True)
        self.display = X11.XOpenDisplay(None)
        self.screen = X11.XDefaultScreen(self.display)
        self.root = X11.XDefaultRootWindow(self.display)
        self.geometry = {}
        XTST.XTestFakeMotionEvent(self.display, self.screen,
                                  X11.XDisplayWidth(self.display, self.screen) // 2,
                                  X11.XDisplayHeight(self.display, self.screen) // 2, 0)
        X11.XFlush(self.display)

    def key(self, name, pause=0.2):
        code = X11.XKeysymToKeycode(self.display, X11.XStringToKeysym(name.encode()))
        XTST.XTestFakeKeyEvent(self.display, code, 1, 0)
        XTST.XTestFakeKeyEvent(self.display, code, 0, 0)
        X11.XFlush(self.display)
        time.sleep(pause)

    def keys(self, name, count):
        for _ in range(count):
            self.key(name, 0.1)

    def chord(self, modifier, name):
        code = X11.XKeysymToKeycode(self.display, X11.XStringToKeysym(modifier.encode()))
        XTST.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.key(name)
        XTST.XTestFakeKeyEvent(self.display, code, 0, 0)
        X11.XFlush(self.display)

    def back_tab(self, count):
        for _ in range(count):
            self.chord("Shift_L", "Tab")

    def tab_to(self, chain, start, goal):
        """Moves the focus from start to goal along a screen's Tab stops (chain: their names in
        Tab order as they stand, a group of options one stop), by the fewer presses of Tab or
        Shift+Tab."""
        forward = (chain.index(goal) - chain.index(start)) % len(chain)
        if forward <= len(chain) - forward:
            self.keys("Tab", forward)
        else:
            self.back_tab(len(chain) - forward)

    def type_text(self, text):
        shift = X11.XKeysymToKeycode(self.display, X11.XStringToKeysym(b"Shift_L"))
        for letter in text:
            if letter.isupper() or letter in SHIFTED:
                XTST.XTestFakeKeyEvent(self.display, shift, 1, 0)
                self.key(SHIFTED.get(letter, letter.lower()))
                XTST.XTestFakeKeyEvent(self.display, shift, 0, 0)
            else:
                self.key(NAMED.get(letter, letter))

    def shot(self, name, pause=0.5):
        """A screenshot of the whole display into the folder, after pause seconds (for the
        screen on top to paint)."""
        time.sleep(pause)
        subprocess.run(["import", "-window", "root", os.path.join(self.out, name)], check=True)

    def pixels(self, window):
        """The pixels of a window as the display shows it: width, height and RGB bytes."""
        x, y, w, h = self.geometry[window]
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        # P6 header: magic, width, height, maximum, each followed by white space.
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        width = int(fields[1])
        body = data[pos + 1:]
        rows = [body[((y + r) * width + x) * 3:((y + r) * width + x + w) * 3] for r in range(h)]
        return w, h, b"".join(rows)

    def count(self, window, rgb, columns=None):
        """Pixels of exactly that colour in the window; with columns (a range of x in the
        window) only in those columns."""
        w, _, body = self.pixels(window)
        target = bytes(rgb)
        return sum(1 for i in range(0, len(body), 3)
                   if body[i:i + 3] == target and (columns is None or (i // 3) % w in columns))

    def dark_on(self, window, ground, edge=3):
        """Dark pixels (every channel below 64) of the window, its outer edge left out, that
        touch a pixel of the ground colour: black text or lines drawn on that ground."""
        w, h, body = self.pixels(window)
        target = bytes(ground)

        def at(x, y):
            i = (y * w + x) * 3
            return body[i:i + 3]
        count = 0
        for y in range(edge, h - edge):
            for x in range(edge, w - edge):
                p = at(x, y)
                if p[0] < 64 and p[1] < 64 and p[2] < 64 and target in (
                        at(x + 1, y), at(x - 1, y), at(x, y + 1), at(x, y - 1)):
                    count += 1
        return count

    def top(self, move=True):
        """The last viewable top-level window in stacking order and its geometry (x, y,
        width, height), or (0, None); with move the pointer goes to its middle, where the
        keyboard then goes."""
        r, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        n = ctypes.c_uint()
        if not X11.XQueryTree(self.display, self.root, ctypes.byref(r), ctypes.byref(parent),
                              ctypes.byref(children), ctypes.byref(n)):
            return 0, None
        try:
            for i in reversed(range(n.value)):
                a = XWindowAttributes()
                if not X11.XGetWindowAttributes(self.display, children[i], ctypes.byref(a)):
                    continue
                if a.map_state == 2 and a.width > 20 and a.height > 20:
                    found = children[i]
                    self.geometry[found] = (a.x, a.y, a.width, a.height)
                    if move:
                        XTST.XTestFakeMotionEvent(self.display, self.screen,
                                                  a.x + a.width // 2, a.y + a.height // 2, 0)
                        X11.XFlush(self.display)
                    return found, self.geometry[found]
        finally:
            if children:
                X11.XFree(children)
        return 0, None

    def top_screen(self):
        """The screen on top (see top), the pointer moved to its middle; 0 if none."""
        return self.top()[0]

    def wait_for_screen(self, previous, seconds):
        """Waits until another screen than previous is on top; its window, or None."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            current = self.top_screen()
            if current and current != previous:
                time.sleep(0.3)
                return current
            time.sleep(0.1)
        return None

    def press_until_next_screen(self, current, press, tries=4, what="the next screen"):
        """Presses (again: on a loaded machine a key can come before the screen has the
        focus) until another screen is on top; returns it."""
        for _ in range(tries):
            press()
            nxt = self.wait_for_screen(current, 4)
            if nxt:
                return nxt
        raise RuntimeError(what + " did not appear")

    def wait_for_return_to(self, screen, seconds):
        """Waits until screen is on top again."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.top_screen() == screen:
                time.sleep(0.3)
                return True
            time.sleep(0.1)
        return False

    def start_to_home(self):
        """Title, disclaimer and user screen (the name Ada) to the home screen."""
        title = self.wait_for_screen(None, 20)
        if not title:
            raise RuntimeError("the title screen did not appear")
        disclaimer = self.press_until_next_screen(title, lambda: self.key("Return"))
        user = self.press_until_next_screen(disclaimer, lambda: self.key("Return"))

        def sign_in():
            self.type_text("Ada")
            self.key("Return")
            self.key("Return")
        return self.press_until_next_screen(user, sign_in, tries=1)

    def click(self, x, y):
        """A left click at a point of the display."""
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

    def next_screen(self, current, press, what, tries=4):
        """As press_until_next_screen, with the new screen's geometry: (window, geometry)."""
        window = self.press_until_next_screen(current, press, tries, what)
        return window, self.geometry[window]

    def back_to(self, screen, seconds=10):
        """Waits until screen is on top again; raises if the screen above does not close."""
        if not self.wait_for_return_to(screen, seconds):
            raise RuntimeError("the screen above did not close")
        return True

    def wait_for_dialog(self, previous, seconds, min_width):
        """Waits until a window at least min_width wide other than previous is on top (menus
        that pop up on the way are narrower); the window, or None."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            current = self.top_screen()
            if current and current != previous and self.geometry[current][2] >= min_width:
                time.sleep(0.3)
                return current
            time.sleep(0.1)
        return None

    def caption(self, window):
        """The window's caption (_NET_WM_NAME, else WM_NAME) as text; "" if it has none."""
        for name in (b"_NET_WM_NAME", b"WM_NAME"):
            atom = X11.XInternAtom(self.display, name, 0)
            kind, fmt = ctypes.c_ulong(), ctypes.c_int()
            items, after = ctypes.c_ulong(), ctypes.c_ulong()
            data = ctypes.c_void_p()
            # AnyPropertyType (0): UTF8_STRING, STRING or COMPOUND_TEXT alike.
            if X11.XGetWindowProperty(self.display, window, atom, 0, 1024, 0, 0,
                                      ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(items),
                                      ctypes.byref(after), ctypes.byref(data)) != 0:
                continue
            if not data.value:
                continue
            try:
                if fmt.value == 8 and items.value:
                    return ctypes.string_at(data.value, items.value).decode("utf-8", "replace")
            finally:
                X11.XFree(data)
        return ""

    def close_box(self, window):
        """The window's close box, as a window manager would work it (there is none here):
        the WM_DELETE_WINDOW message of the window protocols."""
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = X11.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.l[0] = X11.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        X11.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        X11.XFlush(self.display)
        time.sleep(0.5)

    def clipboard(self):
        """The clipboard's text (the program serves it while it runs), or None."""
        got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                             text=True, timeout=5, check=False)
        return got.stdout if got.returncode == 0 else None

    def box_text(self):
        """The text of the box that has the focus, read back through the clipboard with
        Ctrl+A and Ctrl+C (keys the box sees as any user's)."""
        self.chord("Control_L", "a")
        self.chord("Control_L", "c")
        time.sleep(0.3)
        return self.clipboard()

    def answer_yes_to_quit(self, program, tries=4):
        """Alt+Y on the quit screen, again until the program ends (a key can come before
        the screen has the focus); its exit status, or None when it goes on running."""
        for _ in range(tries):
            self.chord("Alt_L", "y")
            try:
                return program.wait(timeout=4)
            except subprocess.TimeoutExpired:
                continue
        return None


def own_home(out, name):
    """A fresh home folder out/name for the program, so that nothing it writes (a PDF
    printed without a printer, a saved file) lands elsewhere: the folder and the
    environment to start the program with."""
    home = os.path.join(out, name)
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    env = dict(os.environ, HOME=home)
    env.pop("XDG_DOCUMENTS_DIR", None)
    return home, env


def end(program):
    """Ends the program if it is still running."""
    if program.poll() is None:
        program.terminate()
        program.wait(timeout=10)


class Checks:
    """Named checks of a walk, printed as they are made; the walk passes when every one
    held (and at least one was made)."""

    def __init__(self):
        self.results = {}

    def __call__(self, name, ok):
        self.results[name] = bool(ok)
        print(name + ":", bool(ok))

    def passed(self):
        return bool(self.results) and all(self.results.values())


def quit_from_home(session, program, home):
    """Quit from the home screen and Yes on the quit screen (a Save as dialog that comes
    first, when the results are not saved, is cancelled); True when the program ended."""
    quit_screen = session.press_until_next_screen(home, lambda: session.chord("Alt_L", "q"),
                                                  what="the quit screen")
    for _ in range(4):
        session.chord("Alt_L", "y")
        try:
            return program.wait(timeout=4) == 0
        except subprocess.TimeoutExpired:
            if session.top_screen() == quit_screen:
                session.key("Escape")
    return False


def press_calculate(session):
    """Calculate on the input screen just opened, by its keys. The screen puts the focus on
    Animate (on Done in One Position); Calculate and Cancel share Alt+C, and a shared letter
    goes to the next control carrying it after the focus: Cancel first, then round to
    Calculate, which Space presses."""
    session.chord("Alt_L", "c")
    session.chord("Alt_L", "c")
    session.key("space")


def calculate_default(session, home):
    """Input and Done on the home screen: the input screen calculates its linkage."""
    session.press_until_next_screen(home, lambda: session.chord("Alt_L", "i"),
                                    what="the input screen")
    session.chord("Alt_L", "d")
    if not session.wait_for_return_to(home, 10):
        raise RuntimeError("the input screen did not close")


def run_walk(binary, out, walk, name):
    """Starts the program, runs walk(session, program, checks) and ends the program if the
    walk left it running; the exit status of a test script (0 when every check held)."""
    program = subprocess.Popen([binary])
    session = Session(out)
    checks = Checks()
    try:
        walk(session, program, checks)
    except RuntimeError as problem:
        print(name + " stopped:", problem)
        checks("walk finished", False)
    finally:
        end(program)
    return 0 if checks.passed() else 1


def type_quickly(session, text, pause=0.01):
    """Types a long text of lower-case letters, digits and blanks with a short pause between
    the keys."""
    for letter in text:
        session.key(NAMED.get(letter, letter), pause)
    time.sleep(0.3)


def display_size(session):
    """Width and height of the X display."""
    return (X11.XDisplayWidth(session.display, session.screen),
            X11.XDisplayHeight(session.display, session.screen))


def stays_on_top(session, screen, seconds):
    """True when screen is still the one on top after the given time."""
    time.sleep(seconds)
    return session.top_screen() == screen


def colour_count(path, hex_colour):
    """Pixels of one colour in a screenshot file, from ImageMagick's histogram."""
    histogram = subprocess.run(["convert", path, "-format", "%c", "histogram:info:-"],
                               capture_output=True, text=True, check=True).stdout
    return sum(int(line.split(":")[0]) for line in histogram.splitlines()
               if hex_colour in line)


class AccessKeys:
    """Alt chords on the screens whose buttons share letters (the synthesis screens: Calculate
    and Cancel share C, Copy and Print P). A shared letter moves the focus to the next button
    that carries it after the focused control, in Tab order and round from the last to the
    first, and clicks nothing; so the walk keeps track of where the focus is: in a box (the
    boxes come before the buttons) or on a button. The buttons are named in Tab order with
    their letters."""

    BUTTONS = (("calculate", "c"), ("copy", "p"), ("print", "p"), ("done", "d"), ("cancel", "c"))

    def __init__(self, session, buttons=BUTTONS):
        self.s = session
        self.buttons = buttons
        self.at = None  # None: a box

    def in_box(self):
        """The focus has gone into a box (a click, Tab from the last button, a screen
        opened)."""
        self.at = None

    def alt(self, letter):
        """A chord some enabled control or menu answers; a button's letter that no other
        button carries puts the focus on it."""
        self.s.chord("Alt_L", letter)
        carriers = [name for name, key in self.buttons if key == letter]
        if len(carriers) == 1:
            self.at = carriers[0]

    def unanswered(self, letter):
        """A chord no enabled control answers (a disabled button's, or no control's)."""
        self.s.chord("Alt_L", letter)

    def _next(self, letter):
        names = [name for name, _ in self.buttons]
        start = -1 if self.at is None else names.index(self.at)
        for k in range(1, len(names) + 1):
            name, key = self.buttons[(start + k) % len(names)]
            if key == letter:
                return name
        raise ValueError("no button carries " + letter)

    def focus(self, letter, nth):
        """The focus to the nth (0 or 1, in Tab order) of the buttons that carry the letter."""
        target = [name for name, key in self.buttons if key == letter][nth]
        for _ in range(len(self.buttons)):
            if self.at == target:
                return
            self.s.chord("Alt_L", letter)
            self.at = self._next(letter)
        raise RuntimeError("the focus did not reach " + target)

    def press(self, letter, nth, key="space"):
        """The focus to the nth button of the letter, then key (Space or Return) on it."""
        self.focus(letter, nth)
        self.s.key(key)

    def open_from_menu(self, home, sequence, what):
        """A screen opened from the home screen's menus by keys ("Alt+s", "w", ...); the
        screen, at least 500 wide. Without a window manager nobody gives the keyboard back
        to the home screen when a modeless screen closes: a click on an empty spot of its
        menu bar does that first."""
        x, y, width, _ = self.s.geometry[home]
        self.s.click(x + width - 8, y + 8)
        for _ in range(3):
            for k in sequence:
                if k.startswith("Alt+"):
                    self.alt(k[4:])
                else:
                    self.s.key(k)
            screen = self.s.wait_for_dialog(home, 6, 500)
            if screen:
                self.in_box()
                return screen
            for _ in range(3):
                self.s.key("Escape")
        raise RuntimeError(what + " did not appear")


def no_screen_over(session, screen, seconds=2):
    """True when screen is still on top after the time: no box came over it and it did not
    close."""
    return session.wait_for_screen(screen, seconds) is None


def open_fourier(session, home):
    """Calculate FFT from the home screen's FFT menu (File and FFT share the letter F, so
    the menu is clicked, at its place in the home screen's fixed layout); the Fourier
    screen's window."""
    _, (hx, hy, _, _) = session.top()

    def press():
        session.click(hx + 316, hy + 9)
        session.click(hx + 340, hy + 32)
    return session.press_until_next_screen(home, press, tries=2, what="the Fourier screen")
