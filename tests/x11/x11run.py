"""The real program under X11 for the checks between processes: started in a
folder of its own with settings and recovery files kept there, its window
found by its process, keys sent to it as the user types them, and graph files
read back through the program's own GraphML writer."""

import ctypes
import os
import subprocess
import time
import xml.etree.ElementTree as ET

GRAPHML = "{http://graphml.graphdrawing.org/xmlns}"


class Check:
    """Collects failures; each says what was expected and what came."""

    def __init__(self):
        self.failures = []

    def equal(self, what, got, want):
        if got != want:
            self.failures.append(f"{what}: got {got!r}, want {want!r}")
        return got == want

    def true(self, what, value):
        if not value:
            self.failures.append(what)
        return bool(value)


def wait_for(predicate, seconds=10.0, step=0.1):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def environment(work):
    env = dict(os.environ)
    env.update(QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_STATE_HOME=os.path.join(work, "state"), XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def xdotool(*args, timeout=10):
    r = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=timeout)
    return r.stdout.split()


class Program:
    """One running program with a window."""

    def __init__(self, program, args, work, log):
        self.log = open(log, "w")
        self.process = subprocess.Popen([program, *args], cwd=work, env=environment(work),
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.window = wait_for(lambda: self._window(), 15)
        if not self.window:
            self.stop()
            raise RuntimeError(f"no window of {program} {' '.join(args)} appeared; see {log}")
        time.sleep(0.5)  # the first paint and the event loop under way

    def _window(self):
        if self.process.poll() is not None:
            return None
        ids = xdotool("search", "--all", "--onlyvisible", "--pid", str(self.process.pid), "--name", "Nodwright")
        return ids[0] if ids else None

    def title(self):
        r = subprocess.run(["xdotool", "getwindowname", self.window], capture_output=True, text=True, timeout=10)
        return r.stdout.strip()

    def keys(self, *keys):
        """Types keys ("ctrl+a") into the window, which takes the focus first."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], capture_output=True, timeout=10)
        time.sleep(0.2)
        for k in keys:
            xdotool("key", "--window", self.window, "--clearmodifiers", k)
            time.sleep(0.3)

    def point(self, x, y):
        xdotool("mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.15)

    def click(self, x, y):
        self.point(x, y)
        xdotool("click", "1")
        time.sleep(0.3)

    def wait(self, seconds=10):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def close_window(window):
    """Asks the window to close, as its close button does (WM_DELETE_WINDOW)."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):  # XEvent: 24 longs
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    e = Event()
    e.message.type = 33  # ClientMessage
    e.message.window = int(window)
    e.message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    e.message.format = 32
    e.message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, int(window), 0, 0, ctypes.byref(e))
    x.XFlush(display)
    x.XCloseDisplay(display)


def dialog_of(process, title="Nodwright", seconds=10):
    """The window of process named exactly title (a message box), once shown."""
    def find():
        ids = xdotool("search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name", f"^{title}$")
        return ids[0] if ids else None
    return wait_for(find, seconds)


def graph_of(program, path, work):
    """(sorted vertex labels, sorted edges as sorted label pairs) of any file the program reads."""
    out = os.path.join(work, "read-back.graphml")
    subprocess.run([program, "convert", path, out], check=True, capture_output=True, timeout=30)
    root = ET.parse(out).getroot()
    keys = {k.get("id"): k.get("attr.name") for k in root.iter(GRAPHML + "key")}
    labels = {}
    for node in root.iter(GRAPHML + "node"):
        label = node.get("id")
        for d in node.iter(GRAPHML + "data"):
            if keys.get(d.get("key")) == "label":
                label = d.text or ""
        labels[node.get("id")] = label
    edges = sorted(tuple(sorted((labels[e.get("source")], labels[e.get("target")])))
                   for e in root.iter(GRAPHML + "edge"))
    return sorted(labels.values()), edges


def empty_graph_file(program, path, work):
    """A graph file with no vertices, as the program writes one."""
    one = os.path.join(work, "one.txt")
    with open(one, "w") as f:
        f.write("a b\n")
    full = os.path.join(work, "one.csv")
    subprocess.run([program, "convert", one, full], check=True, capture_output=True, timeout=30)
    with open(full) as f, open(path, "w") as out:
        out.writelines(line for line in f if not line.startswith(("V:", "E:")))
