"""Copy and Paste between two real programs under X11: a selection copied in
one Nodwright and pasted into another (the program's own type), GraphML text
that a text editor would put on the clipboard, and an edge list typed there.
The program that put the data on the clipboard keeps running while the other
pastes, as X11 needs the owner to serve it.

usage: clipboard_check.py NODWRIGHT CLIPBOARD_TOOL  (run under an X server)"""

import os
import subprocess
import sys
import tempfile

import x11run

OWN_TYPE = "application/x-nodwright-graph"


def put_text(tool, path, work):
    """A program other than Nodwright owning the clipboard with path's text."""
    log = open(os.path.join(work, "clipboard_tool.log"), "w")
    p = subprocess.Popen([tool, "put", path], stdout=subprocess.PIPE, stderr=log, text=True,
                         env=x11run.environment(work))
    if p.stdout.readline().strip() != "ready":
        p.kill()
        raise RuntimeError("clipboard_tool did not take the clipboard")
    return p


def formats(tool, work):
    r = subprocess.run([tool, "formats"], capture_output=True, text=True, timeout=30, env=x11run.environment(work))
    return set(r.stdout.split())


def paste_into(program, work, name, check, want, what):
    """Starts a second program on an empty graph file, pastes, saves, and compares."""
    target = os.path.join(work, name)
    x11run.empty_graph_file(program, target, work)
    b = x11run.Program(program, [target], work, os.path.join(work, name + ".log"))
    try:
        b.point(400, 300)  # over the drawing area: Paste puts the graph there
        b.keys("ctrl+v", "ctrl+s")
        got = x11run.wait_for(lambda: x11run.graph_of(program, target, work)[0] == want[0] and
                              x11run.graph_of(program, target, work), 10) or x11run.graph_of(program, target, work)
        check.equal(what + ": pasted and saved graph", got, want)
        check.equal(what + ": title after Save", b.title(), name + " \u2014 Nodwright")
    finally:
        b.stop()


def main():
    program, tool = sys.argv[1], sys.argv[2]
    check = x11run.Check()
    with tempfile.TemporaryDirectory() as work:
        # 1. The program's own type, from another Nodwright.
        edges = os.path.join(work, "source.txt")
        with open(edges, "w", encoding="utf-8") as f:
            f.write("\u03b1 beta\nbeta gamma\ngamma \u03b1\ngamma delta\n")
        source = os.path.join(work, "source.csv")
        subprocess.run([program, "convert", edges, source], check=True, capture_output=True)
        want = x11run.graph_of(program, source, work)
        a = x11run.Program(program, [source], work, os.path.join(work, "a.log"))
        try:
            a.keys("ctrl+a", "ctrl+c")
            offered = x11run.wait_for(lambda: OWN_TYPE in formats(tool, work) and formats(tool, work), 10) or set()
            for t in (OWN_TYPE, "application/graphml+xml", "text/plain", "image/png"):
                check.true(f"the copy offers {t} (offered: {sorted(offered)})", t in offered)
            paste_into(program, work, "own.csv", check, want, "own type")
            check.true("the copying program still runs", a.process.poll() is None)
        finally:
            a.stop()

        # 2. GraphML text, as a text editor copies a file written by networkx.
        graphml = os.path.join(work, "tool.graphml")
        subprocess.run(["/usr/bin/python3", "-c",
                        "import networkx as nx, sys; "
                        "g = nx.Graph([('u', 'v'), ('v', 'w'), ('w', 'x'), ('x', 'u'), ('u', 'w')]); "
                        "nx.write_graphml(g, sys.argv[1])", graphml], check=True)
        owner = put_text(tool, graphml, work)
        try:
            check.true("the GraphML text is on the clipboard as plain text", "text/plain" in formats(tool, work))
            paste_into(program, work, "graphml.csv", check,
                       (["u", "v", "w", "x"], [("u", "v"), ("u", "w"), ("u", "x"), ("v", "w"), ("w", "x")]),
                       "GraphML text")
        finally:
            owner.kill()
            owner.wait()

        # 3. An edge list typed into a terminal and copied.
        typed = os.path.join(work, "typed.txt")
        with open(typed, "w") as f:
            f.write("x y\ny z\nz x\nz w\n")
        owner = put_text(tool, typed, work)
        try:
            paste_into(program, work, "typed.csv", check,
                       (["w", "x", "y", "z"], [("w", "z"), ("x", "y"), ("x", "z"), ("y", "z")]), "edge list")
        finally:
            owner.kill()
            owner.wait()

        for f in check.failures:
            print("FAIL:", f)
        if check.failures:
            for log in sorted(os.listdir(work)):
                if log.endswith(".log"):
                    print(f"--- {log}:\n" + open(os.path.join(work, log), errors="replace").read())
    print("clipboard between processes:", "failed" if check.failures else "passed")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
