#!/usr/bin/python3
"""The files that networkx, python-igraph and Graphviz write, through nodwright and back.

  make_and_check.py NODWRIGHT [--full] [--table] [--keep DIR] [--verbose]

Makes well-known graphs (karate with its clubs and weights, Les Miserables with
its weights, Florentine families, a random geometric graph, Petersen, a graph
of texts that every format must escape (Unicode, commas, quotes, markup) with
attributes of each kind; with --full also random graphs of 2,000 and 10,000
vertices) in every format each tool writes, then for each file:

  read by us:    `nodwright convert FILE out.csv` and `nodwright info FILE` give
                 the file's counts, its names as labels (label, else name, else
                 id), its edges as pairs of labels and, when it has positions,
                 the same drawing up to a uniform scale and translation (y
                 turned over for Graphviz), placed as the README says;
                 and, for GraphML, GML, DOT and networkx's edge list, the file
                 saved by us in its own format is read by its reader (the tool,
                 Graphviz for DOT) with the same attributes of the graph, each
                 vertex and each edge, of the same types;
  written by us: out.csv converted to a format the tool reads, read back by the
                 tool: the same counts, labels, edges, and our positions as the
                 format carries them; when that is the file's own format, the
                 attributes the tool reads from its own file.

And a GraphML file whose keys have defaults, saved by us as GraphML: networkx
and python-igraph read the same values from it, and it declares the same
defaults, with data only on the elements whose values differ from them.

Exit status 0 when every check passes (known failures aside), 1 on a mismatch,
77 when python3's networkx or igraph or Graphviz is missing. --table prints the
results as a markdown table.
"""
import argparse
import concurrent.futures
import fnmatch
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import warnings

warnings.simplefilter("ignore")

SKIP = 77
# The drawing area of `convert` without --size.
AREA = (1920.0, 1080.0)
POINTS_PER_PIXEL = 72.0 / 96.0

# Cells known to fail, each with the item of the issue whose fault makes it fail:
# "TOOL FORMAT GRAPH read|written COLUMN" patterns (fnmatch), the first match
# counting, e.g. "igraph pajek * read positions": "6". A known cell that passes
# is shown as fixed, so that its entry can go. None is left.
KNOWN_FAILURES = {}

COLUMNS = ["counts", "labels", "edges", "positions", "attributes"]


def known(tool, fmt, graph, column):
    cell = " ".join((tool, fmt, graph, column))
    return next((item for pattern, item in KNOWN_FAILURES.items() if fnmatch.fnmatchcase(cell, pattern)), None)


# ---------------------------------------------------------------- the graphs


class Model:
    """A graph in one vertex order: names, edges as index pairs, attributes."""

    def __init__(self, name, names, edges, pos=None, node_attrs=None, edge_attrs=None, edge_labels=None,
                 graph_attrs=None, writers=None):
        self.name = name
        self.names = names
        self.edges = edges
        self.pos = pos
        self.edge_labels = edge_labels
        self.node_attrs = node_attrs or {}
        self.edge_attrs = edge_attrs or {}
        self.graph_attrs = graph_attrs or {}
        self.writers = writers  # the (tool, format) pairs that write it; None: all


def from_networkx(name, g, names=None, pos=None, node_attrs=(), edge_attrs=(), graph_attrs=()):
    nodes = list(g.nodes())
    index = {v: i for i, v in enumerate(nodes)}
    edges = [(index[u], index[v]) for u, v in g.edges()]
    return Model(
        name,
        names or [str(v) for v in nodes],
        edges,
        pos,
        {a: [g.nodes[v][a] for v in nodes] for a in node_attrs},
        {a: [d[a] for _, _, d in g.edges(data=True)] for a in edge_attrs},
        graph_attrs={a: g.graph[a] for a in graph_attrs},
    )


def karate():
    import networkx as nx
    g = nx.karate_club_graph()
    # networkx keeps the two leaders only as the clubs' names; the members get names with blanks too.
    names = ["Mr. Hi" if v == 0 else "Officer" if v == 33 else "Member %d" % v for v in g]
    m = from_networkx("karate", g, names=names, node_attrs=["club"], edge_attrs=["weight"], graph_attrs=["name"])
    # Edge labels in the files, which the readers leave out: each edge gets its default label.
    m.edge_labels = ["%d contexts" % w for w in m.edge_attrs["weight"]]
    return m


def les_miserables():
    import networkx as nx
    return from_networkx("lesmis", nx.les_miserables_graph(), edge_attrs=["weight"])


def florentine():
    import networkx as nx
    return from_networkx("florentine", nx.florentine_families_graph())


def geometric():
    import networkx as nx
    g = nx.random_geometric_graph(200, 0.125, seed=27)
    return from_networkx("geometric", g, pos=[tuple(g.nodes[v]["pos"]) for v in g])


def petersen():
    import igraph as ig
    g = ig.Graph.Famous("Petersen")
    names = ["outer %d" % i for i in range(5)] + ["inner %d" % i for i in range(5)]
    return Model("petersen", names, [e.tuple for e in g.es])


def random_graph(n, m, isolated, seed):
    import networkx as nx
    g = nx.gnm_random_graph(n - isolated, m, seed=seed)
    g.add_nodes_from(range(n - isolated, n))
    return from_networkx("gnm%d" % n, g)


def texts():
    """Labels and values that every format must escape: Unicode, commas, quotes, markup."""
    names = ['Zo\u00eb, "the" <one> & \u00fc', "comma, here", "quote's \"x\"", "\u674e \u2603", "na\u00efve; [x]",
             "plain", "and & amp;", "back\\slash"]
    n = len(names)
    edges = [(i, (i + 1) % n) for i in range(n)] + [(0, 4), (2, 6)]
    return Model(
        "texts", names, edges,
        node_attrs={"club": ['x, "y" & <%d> \u00fc' % i for i in range(n)], "rank": list(range(n)),
                    "score": [i / 4 for i in range(n)]},
        edge_attrs={"weight": [1.5 + k for k in range(len(edges))], "kind": ['k "%d", \u00e9' % k for k in
                                                                          range(len(edges))]},
        graph_attrs={"title": 'Graph, "quoted" \u00fc'},
        writers=[("networkx", "graphml"), ("networkx", "gml"), ("igraph", "graphml"), ("igraph", "gml"),
                 ("graphviz", "dot")])


def models(full):
    out = [karate(), les_miserables(), florentine(), geometric(), petersen(), texts()]
    if full:
        out += [random_graph(2000, 5000, 5, 1), random_graph(10000, 25000, 5, 2)]
    return out


# ---------------------------------------------------------------- what a file holds


class Expected:
    """What nodwright should read from a file: labels in file order, edges, positions."""

    def __init__(self, labels, edges, pos=None, flip=False):
        self.labels = labels
        self.edges = edges  # index pairs into labels
        self.pos = pos  # one (x, y) a label, or None
        self.flip = flip  # y upwards


def expect_all(m, names=None):
    names = names or m.names
    return Expected(list(names), list(m.edges), m.pos)


def expect_with_edges(m, labels):
    """The vertices that some edge names, in the order the edges name them first."""
    order, seen = [], {}
    for u, v in m.edges:
        for w in (u, v):
            if w not in seen:
                seen[w] = len(order)
                order.append(w)
    return Expected([labels[w] for w in order], [(seen[u], seen[v]) for u, v in m.edges])


def blankless(names):
    """Names for the formats that split lines at blanks."""
    return [n.replace(" ", "_") for n in names]


def nx_graph(m, names, positions=None):
    import networkx as nx
    g = nx.Graph()
    for i, n in enumerate(names):
        attrs = {a: vals[i] for a, vals in m.node_attrs.items()}
        if m.pos and positions:
            attrs.update(positions(m.pos[i]))
        g.add_node(n, **attrs)
    for k, (u, v) in enumerate(m.edges):
        attrs = {a: vals[k] for a, vals in m.edge_attrs.items()}
        if m.edge_labels:
            attrs["label"] = m.edge_labels[k]
        g.add_edge(names[u], names[v], **attrs)
    g.graph.update(m.graph_attrs)
    return g


def ig_graph(m):
    import igraph as ig
    g = ig.Graph(n=len(m.names), edges=m.edges)
    g.vs["name"] = m.names
    for a, vals in m.node_attrs.items():
        g.vs[a] = vals
    for a, vals in m.edge_attrs.items():
        g.es[a] = vals
    if m.edge_labels:
        g.es["label"] = m.edge_labels
    if m.pos:
        g.vs["x"] = [p[0] for p in m.pos]
        g.vs["y"] = [p[1] for p in m.pos]
    for a, v in m.graph_attrs.items():
        g[a] = v
    return g


def nx_graphml(m, path):
    import networkx as nx
    nx.write_graphml(nx_graph(m, m.names, lambda p: {"x": p[0], "y": p[1]}), path)
    return expect_all(m)


def nx_gml(m, path):
    import networkx as nx
    nx.write_gml(nx_graph(m, m.names, lambda p: {"graphics": {"x": p[0], "y": p[1]}}), path)
    return expect_all(m)


def nx_edgelist(m, path):
    import networkx as nx
    names = blankless(m.names)
    nx.write_edgelist(nx_graph(m, names), path)
    return expect_with_edges(m, names)


def nx_adjlist(m, path):
    import networkx as nx
    names = blankless(m.names)
    nx.write_adjlist(nx_graph(m, names), path)
    e = expect_all(m, names)
    e.pos = None
    return e


def ig_graphml(m, path):
    ig_graph(m).write_graphml(path)
    return expect_all(m)


def ig_gml(m, path):
    ig_graph(m).write_gml(path)
    return expect_all(m)


def ig_pajek(m, path):
    g = ig_graph(m)
    g.vs["id"] = m.names  # igraph's Pajek writer labels vertices by "id"
    g.write_pajek(path)
    return expect_all(m)


def ig_dot(m, path):
    ig_graph(m).write_dot(path)
    e = expect_all(m)
    e.pos = None  # igraph writes x and y as plain attributes, not as pos
    return e


def ig_edgelist(m, path):
    ig_graph(m).write_edgelist(path)
    return expect_with_edges(m, [str(i) for i in range(len(m.names))])


def dot_string(t):
    """A DOT string: inside quotes only \\" is an escape."""
    return '"' + t.replace('"', '\\"') + '"'


def gv_dot(m, path):
    """A plain DOT file laid out by neato (sfdp for the large ones), as `dot -Tdot` writes it."""
    plain = path + ".plain"
    with open(plain, "w", encoding="utf-8") as f:
        f.write("graph {\n")
        for a, v in m.graph_attrs.items():
            f.write("  graph [%s=%s];\n" % (a, dot_string(str(v))))
        for i, n in enumerate(m.names):
            attrs = ", ".join("%s=%s" % (a, dot_string(str(vals[i]))) for a, vals in m.node_attrs.items())
            f.write("  %s%s;\n" % (dot_string(n), " [%s]" % attrs if attrs else ""))
        for k, (u, v) in enumerate(m.edges):
            attrs = ["%s=%s" % (a, dot_string(str(vals[k]))) for a, vals in m.edge_attrs.items()]
            if m.edge_labels:
                attrs.append("label=%s" % dot_string(m.edge_labels[k]))
            label = " [%s]" % ", ".join(attrs) if attrs else ""
            f.write("  %s -- %s%s;\n" % (dot_string(m.names[u]), dot_string(m.names[v]), label))
        f.write("}\n")
    engine = "neato" if len(m.names) <= 1000 else "sfdp"
    subprocess.run(["dot", "-K" + engine, "-Tdot", "-o", path, plain], check=True, timeout=600)
    nodes, _ = gvpr_read(path)
    pos = {name: parse_pos(p) for name, _, p in nodes}
    return Expected(list(m.names), list(m.edges), [pos[n] for n in m.names], flip=True)


WRITERS = [
    ("networkx", "graphml", ".graphml", nx_graphml),
    ("networkx", "gml", ".gml", nx_gml),
    ("networkx", "edgelist", ".edgelist", nx_edgelist),
    ("networkx", "adjlist", ".adjlist", nx_adjlist),
    ("igraph", "graphml", ".graphml", ig_graphml),
    ("igraph", "gml", ".gml", ig_gml),
    ("igraph", "pajek", ".net", ig_pajek),
    ("igraph", "dot", ".dot", ig_dot),
    ("igraph", "edgelist", ".txt", ig_edgelist),
    ("graphviz", "dot", ".dot", gv_dot),
]

# The format of ours that the tool reads back after each of its own.
BACK = {
    ("networkx", "graphml"): "graphml",
    ("networkx", "gml"): "gml",
    ("networkx", "edgelist"): "txt",
    ("networkx", "adjlist"): "txt",
    ("igraph", "graphml"): "graphml",
    ("igraph", "gml"): "gml",
    ("igraph", "pajek"): "gml",
    ("igraph", "dot"): "gml",
    ("igraph", "edgelist"): "txt",
    ("graphviz", "dot"): "dot",
}


# ---------------------------------------------------------------- readers


def parse_pos(text):
    x, y = text.split(",")[:2]
    return float(x), float(y.rstrip("!"))


GVPR = r'''N { printf("N\t%s\t%s\t%s\n", $.name, aget($, "label"), aget($, "pos")); }
E { printf("E\t%s\t%s\t%s\n", $.tail.name, $.head.name, aget($, "label")); }'''


def gvpr_read(path):
    """Graphviz's own reading of a DOT file: nodes (name, label, pos) and edges (tail, head, label)."""
    out = subprocess.run(["gvpr", GVPR, path], check=True, capture_output=True, text=True, timeout=600).stdout
    nodes, edges = [], []
    for line in out.splitlines():
        f = line.split("\t")
        (nodes if f[0] == "N" else edges).append(tuple(f[1:4]))
    return nodes, edges


class Ours:
    """Our graph file as plain data."""

    def __init__(self, path):
        self.labels, self.pos, self.edges, self.edge_labels = [], [], [], []
        self.vertex_size = 0
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f.read().splitlines():
                if line.startswith("vertexbrushsize="):
                    self.vertex_size = int(line.split("=", 1)[1])
                elif line.startswith("V:"):
                    label, x, y = line[2:].rsplit(",", 2)
                    self.labels.append(label)
                    self.pos.append((float(x), float(y)))
                elif line.startswith("E:"):
                    label, s, t = line[2:].rsplit(",", 2)
                    self.edge_labels.append(label)
                    self.edges.append((int(s), int(t)))


class Back:
    """A file of ours as a tool reads it: labels (or None), edges as index pairs, positions (or
    None), and for DOT the edges' labels."""

    def __init__(self, labels, edges, pos=None, edge_labels=None):
        self.labels = labels
        self.edges = edges
        self.pos = pos
        self.edge_labels = edge_labels


def read_back(tool, fmt, path):
    import igraph as ig
    import networkx as nx
    if fmt == "txt":
        # With weights, as the weighted edge list (networkx) and ncol (igraph) read them.
        weighted = any(len(line.split()) == 3 for line in open(path))
        if tool == "networkx":
            g = nx.read_weighted_edgelist(path, nodetype=int) if weighted else nx.read_edgelist(path, nodetype=int)
            return Back(None, list(g.edges()), None), sorted(g.nodes())
        if weighted:
            g = ig.Graph.Read_Ncol(path, directed=False)
            edges = [(int(g.vs[e.source]["name"]), int(g.vs[e.target]["name"])) for e in g.es]
            return Back(None, edges), list(range(max((w for e in edges for w in e), default=-1) + 1))
        g = ig.Graph.Read_Edgelist(path, directed=False)
        return Back(None, [e.tuple for e in g.es]), list(range(g.vcount()))
    if fmt == "dot":
        nodes, edges = gvpr_read(path)
        index = {name: i for i, (name, _, _) in enumerate(nodes)}
        labels = [label if label and label != "\\N" else name for name, label, _ in nodes]
        return Back(labels, [(index[t], index[h]) for t, h, _ in edges],
                    [parse_pos(p) if p else None for _, _, p in nodes], [lab for _, _, lab in edges]), None
    if tool == "networkx":
        if fmt == "graphml":
            g = nx.read_graphml(path)
            xy = lambda d: (float(d["x"]), float(d["y"])) if "x" in d else None
        else:
            g = nx.read_gml(path, label="id")
            xy = lambda d: (float(d["graphics"]["x"]), float(d["graphics"]["y"])) if "graphics" in d else None
        nodes = list(g.nodes(data=True))
        index = {v: i for i, (v, _) in enumerate(nodes)}
        return Back([d.get("label", "") for _, d in nodes], [(index[u], index[v]) for u, v in g.edges()],
                    [xy(d) for _, d in nodes]), None
    g = ig.Graph.Read_GraphML(path) if fmt == "graphml" else ig.Graph.Read_GML(path)
    has = g.vs.attributes()
    pos = list(zip(g.vs["x"], g.vs["y"])) if "x" in has and "y" in has else [None] * g.vcount()
    labels = g.vs["label"] if "label" in has else [""] * g.vcount()
    if fmt == "gml":
        labels = [char_refs(t) for t in labels]
    return Back(labels, [e.tuple for e in g.es], pos), None


# ---------------------------------------------------------------- attributes


# What the readers give besides the attributes: labels, positions, ids, and
# graphviz's layout results (which we leave out, as they no longer hold once a
# vertex moves).
NODE_OWN = {"label", "x", "y", "id", "graphics", "pos"}
EDGE_OWN = {"id", "pos", "lp", "xlp", "head_lp", "tail_lp"}
GRAPH_OWN = {"bb", "lp", "directed"}

GVPR_ATTRS = r'''BEGIN { string a; }
BEG_G { for (a = fstAttr($G, "G"); a != ""; a = nxtAttr($G, "G", a)) printf("G\t%s=%s\n", a, aget($G, a)); }
N { printf("N\t%s", $.name);
  for (a = fstAttr($G, "N"); a != ""; a = nxtAttr($G, "N", a)) printf("\t%s=%s", a, aget($, a)); printf("\n"); }
E { printf("E\t%s\t%s", $.tail.name, $.head.name);
  for (a = fstAttr($G, "E"); a != ""; a = nxtAttr($G, "E", a)) printf("\t%s=%s", a, aget($, a)); printf("\n"); }'''


def char_refs(t):
    """python-igraph 0.10's GML reader leaves numeric character references as they are (it warns
    so), which GML's writers must use beyond ASCII and networkx's reader requires."""
    return re.sub(r"&#(x[0-9a-fA-F]+|[0-9]+);",
                  lambda m: chr(int(m.group(1)[1:], 16) if m.group(1)[0] in "xX" else int(m.group(1))), t)


def typed(v):
    return (type(v).__name__, v)


def label_of(key, d):
    """The vertex's label as we read it: its label, else its name, else its id."""
    for k in ("label", "name"):
        if d.get(k) not in (None, ""):
            return str(d[k])
    return str(key)


class Values:
    """The attributes a tool reads from a file: the graph's, each vertex's by label and each
    edge's by the labels of its ends, values with their Python types."""

    def __init__(self, graph, nodes, edges):
        keep = lambda d, own: {k: typed(v) for k, v in d.items() if k not in own and v not in (None, "")}
        self.graph = keep(graph, GRAPH_OWN)
        self.nodes = {label: keep(d, NODE_OWN) for label, d in nodes}
        self.edges = {}
        for ends, d in edges:
            self.edges.setdefault(tuple(sorted(ends)), []).append(keep(d, EDGE_OWN))


def values_of(reader, fmt, path, names=None):
    """names: the labels of our vertices, which our edge list writes as indices."""
    import igraph as ig
    import networkx as nx
    if fmt == "dot":
        out = subprocess.run(["gvpr", GVPR_ATTRS, path], check=True, capture_output=True, text=True,
                             timeout=600).stdout
        graph, nodes, edges, labels = {}, [], [], {}
        for line in out.splitlines():
            f = line.split("\t")
            pairs = dict(x.split("=", 1) for x in f[{"G": 1, "N": 2, "E": 3}[f[0]]:])
            if f[0] == "G":
                graph.update(pairs)
            elif f[0] == "N":
                labels[f[1]] = label_of(f[1], {k: v for k, v in pairs.items() if not (k == "label" and v == "\\N")})
                nodes.append((labels[f[1]], pairs))
            else:
                edges.append(((f[1], f[2]), pairs))
        return Values(graph, nodes, [((labels[u], labels[v]), d) for (u, v), d in edges])
    if fmt in ("edgelist", "txt"):
        if fmt == "txt" and any(len(line.split()) == 3 for line in open(path)):
            g = nx.read_weighted_edgelist(path)
        else:
            g = nx.read_edgelist(path)
        # Weights as numbers: networkx's own file writes them as Python data, ours as a column.
        name = (lambda v: names[int(v)]) if names else str
        return Values({}, [], [((name(u), name(v)), {k: float(w) for k, w in d.items() if k == "weight"})
                               for u, v, d in g.edges(data=True)])
    if reader == "networkx":
        g = nx.read_graphml(path) if fmt == "graphml" else nx.read_gml(path, label="id")
        label = {v: label_of(v, d) for v, d in g.nodes(data=True)}
        return Values(g.graph, [(label[v], d) for v, d in g.nodes(data=True)],
                      [((label[u], label[v]), d) for u, v, d in g.edges(data=True)])
    g = ig.Graph.Read_GraphML(path) if fmt == "graphml" else ig.Graph.Read_GML(path)
    fix = char_refs if fmt == "gml" else (lambda t: t)
    clean = lambda d: {k: fix(v) if isinstance(v, str) else v for k, v in d.items()}
    nodes = [clean(v.attributes()) for v in g.vs]
    label = [label_of(i, d) for i, d in enumerate(nodes)]
    return Values(clean({a: g[a] for a in g.attributes()}), [(label[i], d) for i, d in enumerate(nodes)],
                  [((label[e.source], label[e.target]), clean(e.attributes())) for e in g.es])


def same_values(want, got, edge_labels=True):
    """got holds the attributes of want, each of the same type and value, and no others; the
    edges' labels too where want's edges have them, unless not asked (ours have one each)."""
    for ends, ds in got.edges.items():
        for k, d in enumerate(ds):
            w = want.edges.get(ends, [])
            if not edge_labels or k >= len(w) or "label" not in w[k]:
                d.pop("label", None)
                if k < len(w):
                    w[k].pop("label", None)
    for ds in list(want.edges.values()) + list(got.edges.values()):
        ds.sort(key=repr)
    if want.graph != got.graph:
        return False, "the graph's differ: %r read from theirs, %r from ours" % (want.graph, got.graph)
    for what, a, b in (("vertex", want.nodes, got.nodes), ("edge", want.edges, got.edges)):
        for k in sorted(set(a) | set(b), key=repr):
            if a.get(k) != b.get(k):
                return False, "%s %r: %r read from theirs, %r from ours" % (what, k, a.get(k), b.get(k))
    return True, ""


# ---------------------------------------------------------------- comparisons


def pairs(labels, edges):
    return sorted(tuple(sorted((labels[u], labels[v]))) for u, v in edges)


def labelled(labels, edges, edge_labels):
    """Each edge as its ends' labels and its own label."""
    return sorted((tuple(sorted((labels[u], labels[v]))), lab) for (u, v), lab in zip(edges, edge_labels))


def same_labels(labels, exp):
    return sorted(labels) == sorted(exp.labels), "e.g. %r for %r" % (labels[:3], exp.labels[:3])


def same_edges(labels, edges, exp, same_order_edges):
    """Edges as pairs of labels; where the labels differ, by vertex order against
    same_order_edges, the edges of a file in the same vertex order."""
    if pairs(labels, edges) == pairs(exp.labels, exp.edges):
        return True
    order = [str(i) for i in range(len(labels))]
    if any(w >= len(order) for e in same_order_edges for w in e):
        return False
    return pairs(order, edges) == pairs(order, same_order_edges)


def similarity(src, dst):
    """Scale and largest miss of dst against a uniform scale and translation of src."""
    n = len(src)
    sx, sy = sum(p[0] for p in src) / n, sum(p[1] for p in src) / n
    dx, dy = sum(p[0] for p in dst) / n, sum(p[1] for p in dst) / n
    a = [(x - sx, y - sy) for x, y in src]
    b = [(x - dx, y - dy) for x, y in dst]
    den = sum(x * x + y * y for x, y in a)
    s = sum(p[0] * q[0] + p[1] * q[1] for p, q in zip(a, b)) / den if den else 0.0
    miss = max(math.hypot(q[0] - s * p[0], q[1] - s * p[1]) for p, q in zip(a, b))
    return s, miss


def extent(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def median_nearest(points):
    """The median distance from a point to its nearest other one (of at most 1,000 of them)."""
    sample = points if len(points) <= 1000 else random.Random(27).sample(points, 1000)
    nearest = sorted(min((px - qx) ** 2 + (py - qy) ** 2 for qx, qy in points if (qx, qy) != (px, py))
                     for px, py in sample)
    return math.sqrt(nearest[len(nearest) // 2])


def mapped_well(src, dst, flip, width):
    """dst is src as Open maps another tool's positions, for vertices width pixels wide.

    The shape is kept: one positive scale, y turned over for Graphviz. Positions at
    our scale (the box's larger side from width to 64 times the area's) stay, or are
    moved unscaled to the area's centre when they lie left of or above the origin.
    Others are centred on the area and scaled to fit it less width on every side,
    or larger, up to 16 times that, so that the median distance to a nearest vertex
    is width."""
    if flip:  # DOT's points, y upwards, as pixels
        src = [(x / POINTS_PER_PIXEL, -y / POINTS_PER_PIXEL) for x, y in src]
    s, miss = similarity(src, dst)
    x0, y0, x1, y1 = extent(dst)
    side = max(x1 - x0, y1 - y0)
    tol = 1e-6
    slack = tol * max(side, 1.0)
    if s <= 0 or miss > slack:
        return False, "not the file's drawing: scale %.6g, largest miss %.6g px" % (s, miss)
    sx0, sy0, sx1, sy1 = extent(src)
    ours = width <= max(sx1 - sx0, sy1 - sy0) <= 64 * max(AREA)
    centred = abs((x0 + x1) / 2 - AREA[0] / 2) <= slack and abs((y0 + y1) / 2 - AREA[1] / 2) <= slack
    box = "(%.1f, %.1f)-(%.1f, %.1f)" % (x0, y0, x1, y1)
    if ours and sx1 >= 0 and sy1 >= 0:
        moved = max(math.hypot(p[0] - q[0], p[1] - q[1]) for p, q in zip(src, dst))
        return moved <= slack, "at our scale but moved to %s" % box
    if not centred:
        return False, "not centred on the area: %s" % box
    if ours:
        return abs(s - 1) <= tol, "at our scale but scaled by %.6g" % s
    # How many times the box is the largest that fits the area less width on every side.
    fill = max((x1 - x0) / (AREA[0] - 2 * width), (y1 - y0) / (AREA[1] - 2 * width))
    if abs(fill - 1) <= tol or abs(fill - 16) <= tol * 16:
        return True, ""
    nearest = median_nearest(dst)
    spaced = 1 < fill < 16 and abs(nearest - width) <= (tol if len(dst) <= 1000 else 0.05) * width
    return spaced, "%s is %.4g times the area's fit, median nearest %.4g px for %.4g" % (box, fill, nearest,
                                                                                          width)


def same_positions(ours, back, fmt):
    """Our positions as the format carries them: pixels, or DOT's points with y upwards."""
    if any(p is None for p in back):
        return False, "positions missing"
    for (x, y), (bx, by) in zip(ours, back):
        want = (x * POINTS_PER_PIXEL, -y * POINTS_PER_PIXEL) if fmt == "dot" else (x, y)
        if math.hypot(bx - want[0], by - want[1]) > 1e-6 * max(1.0, abs(want[0]), abs(want[1])):
            return False, "(%r, %r) written, (%r, %r) read" % (want[0], want[1], bx, by)
    return True, ""


def run(args, timeout=120):
    try:
        p = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return -1, "", "timed out after %d s" % timeout


# ---------------------------------------------------------------- one file


class Row:
    def __init__(self, tool, fmt, graph, back):
        self.tool, self.fmt, self.graph, self.back = tool, fmt, graph, back
        self.read = {}  # column -> (ok or None for not applicable, detail)
        self.written = {}
        self.size = ""  # the file's vertices/edges


def check_read(nodwright, path, exp, out_csv, row):
    rc, _, err = run([nodwright, "convert", path, out_csv])
    if rc != 0 or not os.path.exists(out_csv):
        for c in COLUMNS:
            row.read[c] = (None if c == "positions" and exp.pos is None else False,
                           "convert failed (%d): %s" % (rc, err.strip()[:200]))
        return None
    ours = Ours(out_csv)
    rc, info, err = run([nodwright, "info", path])
    counts = dict(line.split(": ", 1) for line in info.splitlines() if ": " in line)
    want = (len(exp.labels), len(exp.edges))
    got = (len(ours.labels), len(ours.edges))
    told = (counts.get("vertices", "").replace(",", ""), counts.get("edges", "").replace(",", ""))
    row.read["counts"] = (got == want and told == tuple(str(n) for n in want),
                          "%d/%d expected, convert %d/%d, info %s/%s" % (want + got + told))
    row.read["labels"] = same_labels(ours.labels, exp)
    row.read["edges"] = (same_edges(ours.labels, ours.edges, exp, exp.edges), "edges differ")
    row.read["attributes"] = kept_in_own_format(nodwright, path, row, os.path.dirname(out_csv), ours.labels)
    if exp.pos is None:
        row.read["positions"] = (None, "")
    elif got[0] != want[0]:
        row.read["positions"] = (False, "vertex counts differ")
    else:
        # By label where the labels match, else by order.
        if sorted(ours.labels) == sorted(exp.labels) and len(set(exp.labels)) == len(exp.labels):
            where = {label: i for i, label in enumerate(ours.labels)}
            dst = [ours.pos[where[label]] for label in exp.labels]
        else:
            dst = ours.pos
        row.read["positions"] = mapped_well(exp.pos, dst, exp.flip, 3 * ours.vertex_size)
    return ours


# Our writer of each format that a tool writes, and who reads both.
OWN = {"graphml": ".graphml", "gml": ".gml", "dot": ".dot", "edgelist": ".txt"}


def reader_of(tool, fmt):
    return "graphviz" if fmt == "dot" else "networkx" if fmt in ("edgelist", "txt") else tool


def kept_in_own_format(nodwright, path, row, work, labels):
    """The file opened and saved in its own format: its reader reads the same attributes from both."""
    ext = OWN.get(row.fmt)
    if ext is None or (row.fmt == "edgelist" and row.tool != "networkx"):
        return (None, "")
    same = os.path.join(work, "same" + ext)
    rc, _, err = run([nodwright, "convert", path, same])
    if rc != 0:
        return (False, "convert to %s failed (%d): %s" % (ext, rc, err.strip()[:200]))
    reader = reader_of(row.tool, row.fmt)
    try:
        return same_values(values_of(reader, row.fmt, path), values_of(reader, ext[1:], same, labels))
    except Exception as e:  # the tool refusing our file is the finding
        return (False, "%s cannot read our %s: %s" % (reader, ext, str(e)[:200]))


def fail_written(row, why):
    for c in COLUMNS:
        row.written[c] = (None if row.back == "txt" and c in ("labels", "positions") else False, why)


def relabelled(ours, out_csv, path):
    """out_csv with every third edge labelled by hand, the others keeping their default label."""
    with open(out_csv, encoding="utf-8") as f:
        lines = f.read().splitlines()
    k = 0
    with open(path, "w", encoding="utf-8", newline="") as f:
        for line in lines:
            if line.startswith("E:"):
                if k % 3 == 0:
                    line = "E:w %d," % k + line[2:].split(",", 1)[1]
                    ours.edge_labels[k] = "w %d" % k
                k += 1
            f.write(line + "\r\n")
    return path


def check_written(nodwright, ours, exp, out_csv, work, row, path):
    tool, fmt = ("graphviz" if row.back == "dot" else row.tool), row.back
    back_path = os.path.join(work, "back." + fmt)
    if fmt == "dot":
        out_csv = relabelled(ours, out_csv, os.path.join(work, "labelled.csv"))
    rc, _, err = run([nodwright, "convert", out_csv, back_path])
    if rc != 0:
        fail_written(row, "convert to .%s failed (%d): %s" % (fmt, rc, err.strip()[:200]))
        return
    try:
        back, numbered = read_back(tool, fmt, back_path)
    except Exception as e:  # the tool refusing our file is the finding
        fail_written(row, "%s cannot read our .%s: %s" % (tool, fmt, str(e)[:200]))
        return
    if fmt == "txt":
        # Vertices numbered from 0, those without edges lost: compare with our own graph.
        used = sorted({w for e in ours.edges for w in e}) if tool == "networkx" else \
            list(range(max((w for e in ours.edges for w in e), default=-1) + 1))
        row.written["counts"] = (numbered == used and len(back.edges) == len(ours.edges),
                                 "%d/%d read back, %d/%d written" % (len(numbered), len(back.edges), len(used),
                                                                     len(ours.edges)))
        row.written["labels"] = (None, "")
        order = [str(i) for i in range(len(ours.labels))]
        row.written["edges"] = (pairs(order, back.edges) == pairs(order, ours.edges), "edges differ")
        row.written["positions"] = (None, "")
        row.written["attributes"] = written_attributes(row, path, back_path, ours.labels)
        return
    want = (len(exp.labels), len(exp.edges))
    row.written["counts"] = ((len(back.labels), len(back.edges)) == want,
                             "%d/%d read back, %d/%d expected" % ((len(back.labels), len(back.edges)) + want))
    labels_ok, detail = same_labels(back.labels, exp)
    if labels_ok and fmt == "dot":
        # DOT draws every label it is given: only those other than the default ones.
        given = [(e, lab) for e, lab in zip(back.edges, back.edge_labels) if lab]
        wanted = [(e, lab) for k, (e, lab) in enumerate(zip(ours.edges, ours.edge_labels)) if lab != "E%d" % k]
        labels_ok = labelled(back.labels, *zip(*given) if given else ([], [])) == \
            labelled(ours.labels, *zip(*wanted) if wanted else ([], []))
        detail = "edge labels %r drawn, %r wanted" % ([lab for _, lab in given][:3], [lab for _, lab in wanted][:3])
    row.written["labels"] = (labels_ok, detail)
    row.written["edges"] = (same_edges(back.labels, back.edges, exp, ours.edges), "edges differ")
    if len(back.pos) != len(ours.pos):
        row.written["positions"] = (False, "vertex counts differ")
    else:
        row.written["positions"] = same_positions(ours.pos, back.pos, fmt)
    row.written["attributes"] = written_attributes(row, path, back_path, ours.labels)


def written_attributes(row, path, back_path, labels):
    """Through our graph file and back to the tool's format: the attributes the tool reads from its own file."""
    fmt = row.back
    if OWN.get(row.fmt, "")[1:] != fmt or (fmt == "txt" and row.tool != "networkx"):
        return (None, "")
    reader = reader_of(row.tool, fmt)
    try:
        # DOT's edge labels were changed on the way (every third), as the labels column checks.
        return same_values(values_of(reader, row.fmt, path), values_of(reader, fmt, back_path, labels), fmt != "dot")
    except Exception as e:
        return (False, "%s cannot read our .%s: %s" % (reader, fmt, str(e)[:200]))


def check_file(nodwright, root, m, key):
    tool, fmt, ext, write = next(w for w in WRITERS if w[:2] == key)
    work = os.path.join(root, "%s-%s-%s" % (tool, fmt, m.name))
    os.makedirs(work)
    path = os.path.join(work, m.name + ext)
    exp = write(m, path)
    row = Row(tool, fmt, m.name, BACK[(tool, fmt)])
    row.size = "%d/%d" % (len(exp.labels), len(exp.edges))
    out_csv = os.path.join(work, "out.csv")
    ours = check_read(nodwright, path, exp, out_csv, row)
    if ours is None:
        fail_written(row, "nothing to write back")
    else:
        check_written(nodwright, ours, exp, out_csv, work, row, path)
    return row


DEFAULTS_GRAPHML = """<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="c" for="node" attr.name="club" attr.type="string"><default>Mr. Hi</default></key>
  <key id="a" for="node" attr.name="age" attr.type="int"><default>30</default></key>
  <key id="w" for="edge" attr.name="weight" attr.type="double"><default>1.0</default></key>
  <key id="r" for="edge" attr.name="role" attr.type="string"><default>x, "y" &amp; &#xFC;</default></key>
  <key id="n" for="node" attr.name="note" attr.type="string"/>
  <graph edgedefault="undirected">
    <node id="a"><data key="c">Officer</data><data key="n">first</data></node>
    <node id="b"/>
    <node id="c"><data key="c">Mr. Hi</data><data key="a">41</data></node>
    <node id="d"><data key="a">30</data></node>
    <edge source="a" target="b"><data key="w">4.5</data></edge>
    <edge source="b" target="c"/>
    <edge source="c" target="d"><data key="r">link</data></edge>
  </graph>
</graphml>
"""


def defaulted_values(reader, path):
    """Each vertex's and edge's attributes in the file's order, a key's default given to the
    elements without it: python-igraph does so itself, networkx keeps the defaults apart, in
    the graph's node_default and edge_default."""
    import igraph as ig
    import networkx as nx
    own = {"id", "label", "x", "y"}
    keep = lambda d: {k: typed(v) for k, v in d.items() if k not in own and v not in (None, "")}
    if reader == "networkx":
        g = nx.read_graphml(path)
        nodes = [dict(g.graph.get("node_default", {}), **d) for _, d in g.nodes(data=True)]
        edges = [dict(g.graph.get("edge_default", {}), **d) for _, _, d in g.edges(data=True)]
    else:
        g = ig.Graph.Read_GraphML(path)
        nodes, edges = [v.attributes() for v in g.vs], [e.attributes() for e in g.es]
    return [keep(d) for d in nodes], [keep(d) for d in edges]


def check_defaults(nodwright, root):
    """A GraphML file whose keys have defaults, opened and saved as GraphML: networkx and igraph
    read the same values from both, and ours declares the same defaults, its elements carrying
    data only where they differ from them."""
    import xml.etree.ElementTree as ET
    work = os.path.join(root, "defaults")
    os.makedirs(work)
    src, ours = os.path.join(work, "defaults.graphml"), os.path.join(work, "ours.graphml")
    with open(src, "w", encoding="utf-8") as f:
        f.write(DEFAULTS_GRAPHML)
    rc, _, err = run([nodwright, "convert", src, ours])
    if rc != 0:
        return ["defaults: convert failed (%d): %s" % (rc, err.strip()[:200])]
    failures = []
    for reader in ("networkx", "igraph"):
        theirs, mine = defaulted_values(reader, src), defaulted_values(reader, ours)
        if theirs != mine:
            failures.append("defaults: %s reads %r from the file, %r from ours" % (reader, theirs, mine))
    ns = {"g": "http://graphml.graphdrawing.org/xmlns"}

    def keys(path):
        doc = ET.parse(path).getroot()
        found = {}
        for k in doc.findall("g:key", ns):
            d = k.find("g:default", ns)
            found[(k.get("for"), k.get("attr.name"))] = (k.get("id"), None if d is None else d.text)
        return doc, found

    _, theirs = keys(src)
    doc, mine = keys(ours)
    want = {k: v[1] for k, v in theirs.items() if v[1] is not None}
    got = {k: v[1] for k, v in mine.items() if v[1] is not None}
    if got != want:
        failures.append("defaults: ours declares %r, the file %r" % (got, want))
    for (kind, name), (key_id, default) in mine.items():
        if default is None:
            continue
        for element in doc.iter("{%s}%s" % (ns["g"], kind)):
            for d in element.findall("g:data", ns):
                if d.get("key") == key_id and d.text == default:
                    failures.append("defaults: %s %s carries the default of %s" % (kind, element.get("id"), name))
    return failures


# ---------------------------------------------------------------- report


def cell(row, side, column):
    ok, _ = getattr(row, side)[column]
    item = known(row.tool, row.fmt, row.graph, side + " " + column)
    if ok is None:
        return "—"
    if ok:
        return "ok (item %s fixed)" % item if item else "ok"
    return "fails (item %s)" % item if item else "**FAIL**"


def table(rows):
    head = ["tool", "format", "graph", "V/E"] + ["read: " + c for c in COLUMNS] + ["back as"] + \
           ["back: " + c for c in COLUMNS]
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for r in rows:
        cells = [r.tool, r.fmt, r.graph, r.size] + [cell(r, "read", c) for c in COLUMNS] + [r.back] + \
                [cell(r, "written", c) for c in COLUMNS]
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def missing_tools():
    try:
        import igraph  # noqa: F401
        import networkx  # noqa: F401
    except ImportError as e:
        return str(e)
    for tool in ("dot", "gvpr"):
        if shutil.which(tool) is None:
            return tool + " (graphviz) is missing"
    return ""


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("nodwright")
    ap.add_argument("--full", action="store_true", help="also the graphs of 2,000 and 10,000 vertices")
    ap.add_argument("--table", action="store_true", help="print the markdown table")
    ap.add_argument("--keep", help="make the files in this folder and keep them")
    ap.add_argument("--verbose", action="store_true", help="say why each failing cell fails")
    a = ap.parse_args()
    why = missing_tools()
    if why:
        print("skipped:", why, "(scripts/install-deps installs it)")
        return SKIP
    with tempfile.TemporaryDirectory() as tmp:
        root = a.keep or tmp
        if a.keep:
            shutil.rmtree(root, ignore_errors=True)
            os.makedirs(root)
        jobs = [(m, w) for m in models(a.full) for w in WRITERS if m.writers is None or w[:2] in m.writers]
        # Processes, not threads: python-igraph prints its warnings when called off the main thread.
        with concurrent.futures.ProcessPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
            rows = list(pool.map(check_file, [a.nodwright] * len(jobs), [root] * len(jobs),
                                 [m for m, _ in jobs], [w[:2] for _, w in jobs]))
        failures = check_defaults(a.nodwright, root)
    rows.sort(key=lambda r: ([w[:2] for w in WRITERS].index((r.tool, r.fmt)), r.graph))
    for r in rows:
        for side in ("read", "written"):
            for c in COLUMNS:
                ok, detail = getattr(r, side)[c]
                if ok is False and not known(r.tool, r.fmt, r.graph, side + " " + c):
                    failures.append("%s %s %s, %s %s: %s" % (r.tool, r.fmt, r.graph, side, c, detail))
                elif ok is False and a.verbose:
                    print("known: %s %s %s, %s %s: %s" % (r.tool, r.fmt, r.graph, side, c, detail))
    if a.table:
        print(table(rows))
    for f in failures:
        print("FAIL", f)
    cells = sum(1 for r in rows for side in ("read", "written") for c in COLUMNS
                if getattr(r, side)[c][0] is not None)
    print("%d files, %d checks, %d failed" % (len(rows), cells, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
