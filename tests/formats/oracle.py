#!/usr/bin/python3
"""networkx and igraph as outside readers and writers of graph files.

  oracle.py write LIB FORMAT PATH SEED   writes a graph made from SEED, then prints it
  oracle.py read LIB FORMAT PATH         reads PATH and prints it

LIB is networkx or igraph; FORMAT is graphml, gml or edgelist, and for
writing also pajek and (networkx) adjlist. The graph is
printed in the file's node order as plain lines:

  N <count>
  V <x as float.hex or -> <y as float.hex or ->
  E <index> <index>
"""
import random
import warnings

warnings.simplefilter("ignore")
import sys


def show(n, positions, edges):
    print("N", n)
    for p in positions:
        print("V", *(("-", "-") if p is None else (float(p[0]).hex(), float(p[1]).hex())))
    for u, v in edges:
        print("E", u, v)


def made(seed):
    """A cycle (no vertex without an edge) with random chords and positions."""
    rnd = random.Random(seed)
    n = rnd.randint(5, 30)
    edges = {(i, (i + 1) % n) for i in range(n)}
    for _ in range(n):
        u, v = rnd.sample(range(n), 2)
        if (u, v) not in edges and (v, u) not in edges:
            edges.add((u, v))
    positions = [(rnd.uniform(-500, 1500), rnd.uniform(-300, 900)) for _ in range(n)]
    return n, positions, sorted(edges)


def nx_write(fmt, path, seed):
    import networkx as nx
    n, positions, edges = made(seed)
    g = nx.Graph()
    for i, (x, y) in enumerate(positions):
        if fmt == "gml":
            g.add_node(i, graphics={"x": x, "y": y})
        else:
            g.add_node(i, x=x, y=y)
    g.add_edges_from(edges)
    if fmt == "graphml":
        nx.write_graphml(g, path)
    elif fmt == "gml":
        nx.write_gml(g, path)
    elif fmt == "pajek":
        nx.write_pajek(g, path)
    elif fmt == "adjlist":
        nx.write_adjlist(g, path)
        positions = [None] * n
    else:
        nx.write_edgelist(g, path)
        positions = [None] * n
    show(n, positions, edges)


def ig_write(fmt, path, seed):
    import igraph as ig
    n, positions, edges = made(seed)
    g = ig.Graph(n=n, edges=edges)
    g.vs["x"] = [p[0] for p in positions]
    g.vs["y"] = [p[1] for p in positions]
    if fmt == "graphml":
        g.write_graphml(path)
    elif fmt == "gml":
        g.write_gml(path)
    elif fmt == "pajek":
        g.write_pajek(path)
    else:
        g.write_edgelist(path)
        positions = [None] * n
    show(n, positions, edges)


def nx_read(fmt, path):
    import networkx as nx
    if fmt == "graphml":
        g = nx.read_graphml(path)
        pos = lambda d: (d["x"], d["y"])
    elif fmt == "gml":
        g = nx.read_gml(path, label="id")
        pos = lambda d: (d["graphics"]["x"], d["graphics"]["y"])
    else:
        g = nx.read_edgelist(path, nodetype=int)
        g = nx.relabel_nodes(g, {v: v for v in g})
        nodes = sorted(g.nodes())
        index = {v: i for i, v in enumerate(nodes)}
        show(len(nodes), [None] * len(nodes), [(index[u], index[v]) for u, v in g.edges()])
        return
    nodes = list(g.nodes(data=True))
    index = {v: i for i, (v, _) in enumerate(nodes)}
    show(len(nodes), [pos(d) for _, d in nodes], [(index[u], index[v]) for u, v in g.edges()])


def ig_read(fmt, path):
    import igraph as ig
    if fmt == "graphml":
        g = ig.Graph.Read_GraphML(path)
    elif fmt == "gml":
        g = ig.Graph.Read_GML(path)
    else:
        g = ig.Graph.Read_Edgelist(path, directed=False)
    if fmt == "edgelist":
        positions = [None] * g.vcount()
    else:
        positions = list(zip(g.vs["x"], g.vs["y"]))
    show(g.vcount(), positions, [e.tuple for e in g.es])


def main():
    what, lib, fmt, path = sys.argv[1:5]
    if what == "write":
        (nx_write if lib == "networkx" else ig_write)(fmt, path, int(sys.argv[5]))
    else:
        (nx_read if lib == "networkx" else ig_read)(fmt, path)


main()
