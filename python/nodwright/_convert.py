"""networkx and python-igraph graphs to and from the GraphML that Nodwright
reads and writes."""

from __future__ import annotations

from typing import Any, Dict, List, Mapping, Optional, Tuple

from ._graphml import KEY_ATTRIBUTE, Read, is_default_edge_label, positions_of, write_graphml

NETWORKX, IGRAPH = "networkx", "igraph"


def kind_of(G: Any) -> str:
    module = type(G).__module__.split(".")[0]
    if module == "networkx":
        if G.is_directed() or G.is_multigraph():
            raise TypeError("nodwright edits simple undirected graphs: pass an nx.Graph")
        return NETWORKX
    if module == "igraph":
        if G.is_directed():
            raise TypeError("nodwright edits undirected graphs: pass an undirected igraph.Graph")
        return IGRAPH
    raise TypeError(f"nodwright takes a networkx or python-igraph Graph, not {type(G).__name__}")


class Before:
    """What the written file cannot say of the caller's graph: which
    attributes were there, to tell the program's own additions from them."""

    def __init__(self) -> None:
        self.had_node_labels = False
        self.had_edge_labels = False
        self.default_labels: Dict[Any, str] = {}  # node key (or index) -> the label written for it
        self.keys: Dict[Any, Any] = {}  # the key as written -> the node key (a tuple's written as text)


def _point(p: Any) -> Optional[Tuple[float, float]]:
    try:
        x, y = p
        return float(x), float(y)
    except (TypeError, ValueError):
        return None


def write(G: Any, path: str, pos: Optional[Mapping[Any, Any]] = None) -> Before:
    before = Before()
    nodes: List[Tuple[str, Dict[str, Any]]] = []
    edges: List[Tuple[str, str, Dict[str, Any]]] = []
    if kind_of(G) == NETWORKX:
        ids = {}
        for k, (n, data) in enumerate(G.nodes(data=True)):
            ids[n] = f"n{k}"
            attributes = {a: v for a, v in data.items() if a not in ("pos", "x", "y", KEY_ATTRIBUTE)}
            before.had_node_labels |= "label" in data
            label = str(data.get("label", n))
            before.default_labels[n] = label
            attributes["label"] = label
            written = n if isinstance(n, (int, str)) and not isinstance(n, bool) else repr(n)
            before.keys[written] = n
            attributes[KEY_ATTRIBUTE] = written
            p = _point(pos[n]) if pos is not None and n in pos else _point(data.get("pos"))
            if p:
                attributes["x"], attributes["y"] = p
            nodes.append((ids[n], attributes))
        for u, v, data in G.edges(data=True):
            before.had_edge_labels |= "label" in data
            edges.append((ids[u], ids[v], dict(data)))
        graph = dict(G.graph)
    else:
        names = G.vs.attributes()
        before.had_node_labels = "label" in names
        for v in G.vs:
            attributes = {a: v[a] for a in names if v[a] is not None}
            label = attributes.get("label", attributes.get("name", str(v.index)))
            before.default_labels[v.index] = str(label)
            attributes["label"] = str(label)
            nodes.append((f"n{v.index}", attributes))
        before.had_edge_labels = "label" in G.es.attributes()
        for e in G.es:
            data = {a: e[a] for a in G.es.attributes() if e[a] is not None}
            edges.append((f"n{e.source}", f"n{e.target}", data))
        graph = {a: G[a] for a in G.attributes()}
    write_graphml(path, nodes, edges, graph)
    return before


def _edge_data(before: Before, data: Dict[str, Any]) -> Dict[str, Any]:
    data = dict(data)
    if not before.had_edge_labels and is_default_edge_label(data.get("label")):
        del data["label"]
    return data


def read(kind: str, G: Any, before: Before, path: str) -> Any:
    r = Read(path)
    if kind == NETWORKX:
        H = type(G)()
        H.graph.update(r.graph)
        keys: List[Any] = []
        used = set()
        for node_id, data in r.nodes:
            if KEY_ATTRIBUTE in data:
                written = data.pop(KEY_ATTRIBUTE)
                key = before.keys.get(written, written)
            else:
                key = data.get("label", node_id)
                while key in used or key in G:
                    key = f"{key}'"
            used.add(key)
            keys.append(key)
        for key, (node_id, data) in zip(keys, r.nodes):
            attributes = {a: v for a, v in data.items() if a not in ("x", "y", KEY_ATTRIBUTE)}
            if not before.had_node_labels and attributes.get("label") == before.default_labels.get(key, str(key)):
                attributes.pop("label", None)
            p = positions_of(data)
            if p:
                attributes["pos"] = p
            H.add_node(key, **attributes)
        for s, t, data in r.edges:
            H.add_edge(keys[s], keys[t], **_edge_data(before, data))
        return H

    import igraph  # only here: the caller's graph is one

    H = igraph.Graph(n=len(r.nodes))
    for name, value in r.graph.items():
        H[name] = value
    names: List[str] = []
    for _, data in r.nodes:
        for a in data:
            if a not in names and a != KEY_ATTRIBUTE:
                names.append(a)
    for a in names:
        H.vs[a] = [data.get(a) for _, data in r.nodes]
    if not before.had_node_labels and "label" in names:
        # The labels the program gave (a name or an index) are no attribute of their own.
        defaults = all(data.get("label") in (data.get("name"), None) or
                       data.get("label") == before.default_labels.get(i) for i, (_, data) in enumerate(r.nodes))
        if defaults:
            del H.vs["label"]
    H.add_edges([(s, t) for s, t, _ in r.edges])
    edge_names: List[str] = []
    cleaned = [_edge_data(before, data) for _, _, data in r.edges]
    for data in cleaned:
        for a in data:
            if a not in edge_names:
                edge_names.append(a)
    for a in edge_names:
        H.es[a] = [data.get(a) for data in cleaned]
    return H
