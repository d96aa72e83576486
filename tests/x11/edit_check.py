"""`nodwright edit FILE` through the real window under X11, as the Python
package starts it: the title, a vertex added with the mouse, then Save
(Ctrl+S) and close, or close and Discard at the question, or close with
nothing changed. The exit status says whether FILE was saved (0) or not (1),
and FILE holds the vertex, with the attributes it had, or is unchanged.

usage: edit_check.py NODWRIGHT  (run under an X server)"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import x11run


def attribute_names(path):
    root = ET.parse(path).getroot()
    return {k.get("attr.name") for k in root.iter(x11run.GRAPHML + "key")}


def main():
    program = sys.argv[1]
    check = x11run.Check()
    # (what, add a vertex, how the window ends, exit status, vertices added to the file)
    cases = [
        ("add, save, close", True, "save", 0, 1),
        ("add, close, discard", True, "discard", 1, 0),
        ("close unchanged", False, "close", 1, 0),
    ]
    with tempfile.TemporaryDirectory() as work:
        for what, add, end, status, added in cases:
            path = os.path.join(work, "from-python.graphml")
            subprocess.run(["/usr/bin/python3", "-c",
                            "import networkx as nx, sys\n"
                            "g = nx.Graph()\n"
                            "g.add_node(0, label='a', x=100.0, y=100.0, club='red')\n"
                            "g.add_node(1, label='b', x=300.0, y=100.0, club='blue')\n"
                            "g.add_edge(0, 1, weight=2.5)\n"
                            "nx.write_graphml(g, sys.argv[1])", path], check=True)
            with open(path, "rb") as f:
                before = f.read()
            vertices = len(x11run.graph_of(program, path, work)[0])
            w = x11run.Program(program, ["edit", path], work, os.path.join(work, f"edit-{end}.log"))
            try:
                check.equal(f"{what}: title", w.title(), "from-python.graphml \u2014 Nodwright (from Python)")
                if add:
                    w.click(500, 400)
                    check.true(f"{what}: the title marks the change ({w.title()!r})", "*" in w.title())
                if end == "save":
                    w.keys("ctrl+s")
                    x11run.wait_for(lambda: "*" not in w.title(), 5)
                x11run.close_window(w.window)
                if end == "discard":
                    box = x11run.dialog_of(w.process)
                    check.true(f"{what}: the question shows", box)
                    if box:
                        # Save has the focus; the next button is Discard.
                        subprocess.run(["xdotool", "windowfocus", "--sync", box], capture_output=True, timeout=10)
                        for k in ("Tab", "space"):
                            subprocess.run(["xdotool", "key", "--window", box, k], capture_output=True, timeout=10)
                check.equal(f"{what}: exit status", w.wait(10), status)
            finally:
                w.stop()
            if added:
                check.equal(f"{what}: vertices in the file", len(x11run.graph_of(program, path, work)[0]),
                            vertices + added)
                check.true(f"{what}: the file keeps its attributes", {"club", "weight"} <= attribute_names(path))
            else:
                with open(path, "rb") as f:
                    check.true(f"{what}: the file is unchanged", f.read() == before)
        for f in check.failures:
            print("FAIL:", f)
        if check.failures:
            for log in sorted(os.listdir(work)):
                if log.endswith(".log"):
                    print(f"--- {log}:\n" + open(os.path.join(work, log), errors="replace").read())
    print("edit mode through the window:", "failed" if check.failures else "passed")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
