#!/usr/bin/env python3
"""Reads a GraphML file with networkx and prints it in a plain line form.

G <directed> <multigraph> <nodes> <edges>
N <id> <x as float.hex> <y as float.hex> <label as UTF-8 hex or ->
E <key> <end> <end> <label as UTF-8 hex or ->   (networkx's view, by edge id)
R <id> <source> <target>                          (the file's own order and ends)
"""
import sys
import xml.etree.ElementTree as ET

import networkx as nx


def hexlabel(d):
    label = d.get("label", "")
    return label.encode("utf-8").hex() or "-"


path = sys.argv[1]
g = nx.read_graphml(path)
print("G", int(g.is_directed()), int(g.is_multigraph()), g.number_of_nodes(), g.number_of_edges())
for n, d in g.nodes(data=True):
    print("N", n, float(d["x"]).hex(), float(d["y"]).hex(), hexlabel(d))
if g.is_multigraph():
    edges = [(k, u, v, d) for u, v, k, d in g.edges(keys=True, data=True)]
else:
    edges = [(d["id"], u, v, d) for u, v, d in g.edges(data=True)]
for k, u, v, d in sorted(edges, key=lambda e: int(e[0][1:])):
    print("E", k, u, v, hexlabel(d))
ns = {"g": "http://graphml.graphdrawing.org/xmlns"}
for e in ET.parse(path).getroot().iterfind("g:graph/g:edge", ns):
    print("R", e.get("id"), e.get("source"), e.get("target"))
