"""The Python package against the real program: edit() through a stand-in for
the window that saves as the program reads and writes (tests/stub/nodwright),
draw() to every format, opened by outside readers, and show()'s SVG.

Run with NODWRIGHT_REAL naming the built program:
    NODWRIGHT_REAL=build/bin/nodwright /usr/bin/python3 -m unittest discover -s python/tests
"""

import copy
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import nodwright  # noqa: E402

try:
    import networkx as nx
except ImportError:  # pragma: no cover
    nx = None
try:
    import igraph as ig
except ImportError:  # pragma: no cover
    ig = None

REAL = os.environ.get("NODWRIGHT_REAL", "")
STUB = os.path.join(HERE, "stub", "nodwright")


def unicode_graph():
    G = nx.Graph()
    for n, label in [(0, "\u03b1\u03b2\u03b3"), (1, "\u65e5\u672c"), (2, "caf\u00e9 \u2014 \u00fc"), (3, "\U0001f600")]:
        G.add_node(n, label=label)
    G.add_edges_from([(0, 1), (1, 2), (2, 3), (3, 0)])
    return G


def petersen():
    g = ig.Graph.Famous("Petersen")
    g.vs["name"] = [f"p{i}" for i in range(g.vcount())]
    return g


def nx_summary(G):
    """Nodes with their attributes, positions aside; edges with theirs; the graph's."""
    nodes = {n: {a: v for a, v in d.items() if a != "pos"} for n, d in G.nodes(data=True)}
    edges = {frozenset((u, v)): d for u, v, d in G.edges(data=True)}
    return nodes, edges, dict(G.graph)


def ig_summary(g):
    names = [a for a in g.vs.attributes() if a not in ("x", "y")]
    nodes = [{a: v[a] for a in names} for v in g.vs]
    edges = sorted((tuple(sorted((e.source, e.target))), sorted(e.attributes().items())) for e in g.es)
    return nodes, edges, {a: g[a] for a in g.attributes()}


@unittest.skipUnless(REAL and os.access(REAL, os.X_OK), "NODWRIGHT_REAL names no built program")
class Package(unittest.TestCase):
    def setUp(self):
        self.env = dict(os.environ)
        os.environ["NODWRIGHT"] = STUB
        os.environ.pop("NODWRIGHT_STUB_EDIT", None)
        os.environ.pop("NODWRIGHT_STUB_CLOSE", None)
        self.folder = tempfile.mkdtemp()

    def tearDown(self):
        os.environ.clear()
        os.environ.update(self.env)
        shutil.rmtree(self.folder)

    @unittest.skipUnless(nx, "networkx is missing")
    def test_networkx_graphs_come_back_with_their_attributes_and_positions(self):
        cases = [
            ("karate with club", nx.karate_club_graph()),
            ("Les Mis\u00e9rables with weights", nx.les_miserables_graph()),
            ("Unicode labels", unicode_graph()),
            ("nodes keyed by pairs", nx.grid_2d_graph(3, 2)),
        ]
        for name, G in cases:
            with self.subTest(name):
                kept = copy.deepcopy(G)
                G2 = nodwright.edit(G)
                self.assertIsInstance(G2, type(G))
                self.assertEqual(nx_summary(G2), nx_summary(G))
                for n, d in G2.nodes(data=True):
                    x, y = d["pos"]
                    self.assertIsInstance(x, float, n)
                    self.assertIsInstance(y, float, n)
                # Positions from the program, one place per vertex.
                self.assertEqual(len({d["pos"] for _, d in G2.nodes(data=True)}), G.number_of_nodes())
                # The caller's graph is untouched.
                self.assertEqual(nx_summary(G), nx_summary(kept))
                self.assertFalse(any("pos" in d for _, d in G.nodes(data=True)))

    @unittest.skipUnless(ig, "python-igraph is missing")
    def test_an_igraph_graph_comes_back_with_its_names_and_positions(self):
        g = petersen()
        g2 = nodwright.edit(g)
        self.assertIsInstance(g2, ig.Graph)
        self.assertEqual(ig_summary(g2), ig_summary(g))
        self.assertTrue(all(isinstance(v["x"], float) and isinstance(v["y"], float) for v in g2.vs))
        self.assertNotIn("x", g.vs.attributes())

    @unittest.skipUnless(nx, "networkx is missing")
    def test_given_positions_are_kept(self):
        G = nx.path_graph(4)
        pos = {0: (10.0, 20.0), 1: (110.5, 20.0), 2: (210.0, 80.25), 3: (300.0, -5.0)}
        G2 = nodwright.edit(G, pos=pos)
        self.assertEqual({n: d["pos"] for n, d in G2.nodes(data=True)}, pos)
        nx.set_node_attributes(G, pos, "pos")
        G3 = nodwright.edit(G)
        self.assertEqual({n: d["pos"] for n, d in G3.nodes(data=True)}, pos)

    @unittest.skipUnless(nx and ig, "networkx or python-igraph is missing")
    def test_edits_in_the_window_come_back(self):
        script = os.path.join(self.folder, "edits.py")
        with open(script, "w") as f:
            f.write(
                "def edit(root, ns):\n"
                "    g = root.find('g:graph', ns)\n"
                "    keys = {k.get('attr.name'): k.get('id') for k in root.findall('g:key', ns) if k.get('for') == 'node'}\n"
                "    nodes = g.findall('g:node', ns)\n"
                "    # a label changed, an edge removed, a vertex added with an edge to the first\n"
                "    for d in nodes[1].findall('g:data', ns):\n"
                "        if d.get('key') == keys['label']:\n"
                "            d.text = 'renamed'\n"
                "    g.remove(g.findall('g:edge', ns)[0])\n"
                "    import xml.etree.ElementTree as ET\n"
                "    new = ET.SubElement(g, '{%s}node' % ns['g'], {'id': 'added'})\n"
                "    for name, value in (('label', 'fresh'), ('x', '5'), ('y', '6')):\n"
                "        ET.SubElement(new, '{%s}data' % ns['g'], {'key': keys[name]}).text = value\n"
                "    ET.SubElement(g, '{%s}edge' % ns['g'], {'source': 'added', 'target': nodes[0].get('id')})\n"
            )
        os.environ["NODWRIGHT_STUB_EDIT"] = script
        G = nx.Graph([("a", "b"), ("b", "c")])
        G2 = nodwright.edit(G)
        self.assertEqual(set(G2.nodes), {"a", "b", "c", "fresh"})
        self.assertEqual(G2.nodes["b"]["label"], "renamed")  # the key stays, the label changes
        self.assertEqual({frozenset(e) for e in G2.edges}, {frozenset(("b", "c")), frozenset(("fresh", "a"))})
        self.assertEqual(G2.nodes["fresh"]["pos"], (5.0, 6.0))
        g2 = nodwright.edit(ig.Graph([(0, 1), (1, 2)]))
        self.assertEqual(g2.vcount(), 4)
        self.assertEqual(g2.vs["label"][1], "renamed")
        self.assertEqual(sorted(tuple(sorted(e.tuple)) for e in g2.es), [(0, 3), (1, 2)])

    @unittest.skipUnless(nx, "networkx is missing")
    def test_a_window_that_cannot_show_is_an_error_not_a_graph_left_unsaved(self):
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            os.environ.pop(name, None)
        with self.assertRaises(nodwright.NodwrightError) as raised:
            nodwright.edit(nx.path_graph(2), program=REAL)
        self.assertIn("no display", str(raised.exception))

    @unittest.skipUnless(nx, "networkx is missing")
    def test_closing_without_saving_gives_none(self):
        os.environ["NODWRIGHT_STUB_CLOSE"] = "1"
        self.assertIsNone(nodwright.edit(nx.path_graph(3)))

    def test_a_missing_program_says_how_to_get_it(self):
        cases = [
            ("NODWRIGHT names nothing", {"NODWRIGHT": os.path.join(self.folder, "none")}, None, "NODWRIGHT"),
            ("program= names nothing", {}, os.path.join(self.folder, "none"), "program="),
            ("nothing on PATH", {"NODWRIGHT": "", "PATH": self.folder}, None, "PATH"),
        ]
        for name, env, program, says in cases:
            with self.subTest(name):
                os.environ.update(env)
                with self.assertRaises(nodwright.NodwrightNotFound) as raised:
                    nodwright.find_program(program)
                self.assertIn(says, str(raised.exception))
                self.assertIn("scripts/build", str(raised.exception))
                os.environ["NODWRIGHT"] = STUB
                os.environ["PATH"] = self.env.get("PATH", "")

    def test_the_program_is_taken_from_the_argument_the_environment_or_path(self):
        link = os.path.join(self.folder, "nodwright")
        os.symlink(REAL, link)
        os.environ["PATH"] = self.folder + os.pathsep + self.env.get("PATH", "")
        self.assertEqual(nodwright.find_program(REAL), REAL)
        self.assertEqual(nodwright.find_program(), STUB)
        os.environ.pop("NODWRIGHT")
        self.assertEqual(nodwright.find_program(), link)

    @unittest.skipUnless(nx, "networkx is missing")
    def test_draw_writes_each_format_that_outside_readers_open(self):
        G = nx.cycle_graph(5)
        tools = {t: shutil.which(t) for t in ("pdfinfo", "identify", "pdflatex")}
        cases = [
            ("g.svg", {"labels": True}, None),
            ("g.pdf", {"arrange": "circle"}, ["pdfinfo"]),
            ("g.jpg", {"size": (640, 480)}, ["identify", "-format", "%m %wx%h"]),
            ("g.tex", {"tikz_width": 6, "standalone": True}, ["pdflatex", "-interaction=nonstopmode", "-halt-on-error"]),
        ]
        for name, options, reader in cases:
            with self.subTest(name):
                out = os.path.join(self.folder, name)
                nodwright.draw(G, out, **options)
                self.assertGreater(os.path.getsize(out), 0)
                if name.endswith(".svg"):
                    self.assertEqual(ET.parse(out).getroot().tag, "{http://www.w3.org/2000/svg}svg")
                    continue
                if not tools[reader[0]]:
                    self.skipTest(f"{reader[0]} is missing")
                r = subprocess.run([*reader, out], cwd=self.folder, capture_output=True, text=True, timeout=120)
                self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
                if name.endswith(".jpg"):
                    self.assertEqual(r.stdout.strip(), "JPEG 640x480")
                if name.endswith(".pdf"):
                    self.assertRegex(r.stdout, r"Pages:\s+1\n")
        with self.assertRaises(TypeError):
            nodwright.draw(G, os.path.join(self.folder, "x.svg"), colour="red")
        with self.assertRaises(ValueError):
            nodwright.draw(G, os.path.join(self.folder, "x.png"))

    @unittest.skipUnless(nx and ig, "networkx or python-igraph is missing")
    def test_show_gives_an_svg_for_the_notebook(self):
        for name, G in (("networkx", nx.star_graph(4)), ("igraph", petersen())):
            with self.subTest(name):
                svg = nodwright.show(G, labels=True)._repr_svg_()
                root = ET.fromstring(svg)
                self.assertEqual(root.tag, "{http://www.w3.org/2000/svg}svg")
                self.assertTrue(float(root.get("width", "0").rstrip("pt")) > 0)

    @unittest.skipUnless(subprocess.run(["/usr/bin/python3", "-m", "pip", "--version"], capture_output=True).returncode == 0,
                         "pip is missing")
    def test_pip_installs_it_offline_and_the_installed_package_draws(self):
        source = os.path.join(self.folder, "source")
        shutil.copytree(os.path.dirname(HERE), source, ignore=shutil.ignore_patterns("__pycache__", "tests"))
        target = os.path.join(self.folder, "target")
        r = subprocess.run(["/usr/bin/python3", "-m", "pip", "install", "--no-build-isolation", "--no-deps", "--no-index",
                            "--target", target, source], capture_output=True, text=True, timeout=120)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        out = os.path.join(self.folder, "drawn.svg")
        env = dict(os.environ, PYTHONPATH=target, NODWRIGHT=REAL)
        code = ("import nodwright, sys; assert nodwright.__file__.startswith(sys.argv[1]), nodwright.__file__; "
                "import networkx as nx; nodwright.draw(nx.path_graph(3), sys.argv[2])")
        r = subprocess.run(["/usr/bin/python3", "-c", code, target, out], cwd=self.folder, env=env,
                           capture_output=True, text=True, timeout=60)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(ET.parse(out).getroot().tag, "{http://www.w3.org/2000/svg}svg")

    def test_other_graphs_are_refused(self):
        for name, G in (("a list", [1, 2]), ("a directed graph", nx.DiGraph([(0, 1)]) if nx else None)):
            if G is None:
                continue
            with self.subTest(name):
                with self.assertRaises(TypeError):
                    nodwright.edit(G)


if __name__ == "__main__":
    unittest.main()
