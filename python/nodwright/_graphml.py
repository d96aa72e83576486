"""GraphML as Nodwright reads and writes it, for networkx and python-igraph
graphs: only the standard library here; the graph libraries are reached
through the caller's graph."""

from __future__ import annotations

import math
import xml.etree.ElementTree as ET
from typing import Any, Callable, Dict, List, Mapping, Optional, Tuple

NS = "http://graphml.graphdrawing.org/xmlns"
_G = "{" + NS + "}"

# The attribute that carries a networkx node's key through the program, so
# that a vertex keeps its identity when its label is edited.
KEY_ATTRIBUTE = "nodwright_key"
# What the program itself reads as a vertex's label and position.
_OWN_NODE_KEYS = {"label", "x", "y"}

Point = Tuple[float, float]


def _type_of(value: Any) -> Optional[str]:
    if isinstance(value, bool):
        return "boolean"
    if isinstance(value, int):
        return "long"
    if isinstance(value, float):
        return "double"
    if isinstance(value, str):
        return "string"
    return None


def _text_of(value: Any) -> str:
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        return repr(value)
    return str(value)


def _value_of(text: Optional[str], kind: str) -> Any:
    text = text or ""
    if kind == "boolean":
        return text.strip().lower() in ("true", "1")
    if kind in ("int", "long"):
        try:
            return int(text)
        except ValueError:
            return text
    if kind in ("float", "double"):
        try:
            return float(text)
        except ValueError:
            return text
    return text


class _Keys:
    """The <key> elements: one per (domain, name, type)."""

    def __init__(self) -> None:
        self.ids: Dict[Tuple[str, str, str], str] = {}

    def of(self, domain: str, name: str, kind: str) -> str:
        k = (domain, name, kind)
        if k not in self.ids:
            self.ids[k] = f"d{len(self.ids)}"
        return self.ids[k]


def write_graphml(path: str, nodes: List[Tuple[str, Dict[str, Any]]],
                  edges: List[Tuple[str, str, Dict[str, Any]]], graph: Mapping[str, Any]) -> None:
    """Writes nodes (id, attributes), edges (source id, target id, attributes)
    and the graph's attributes; values of other types than bool, int, float
    and str are left out."""
    keys = _Keys()
    body = ET.Element(_G + "graph", {"id": "G", "edgedefault": "undirected"})

    def data(parent: ET.Element, domain: str, attributes: Mapping[str, Any]) -> None:
        for name, value in attributes.items():
            kind = _type_of(value)
            if kind is None or (isinstance(value, float) and not math.isfinite(value)):
                continue
            d = ET.SubElement(parent, _G + "data", {"key": keys.of(domain, str(name), kind)})
            d.text = _text_of(value)

    data(body, "graph", graph)
    for node_id, attributes in nodes:
        data(ET.SubElement(body, _G + "node", {"id": node_id}), "node", attributes)
    for k, (source, target, attributes) in enumerate(edges):
        data(ET.SubElement(body, _G + "edge", {"id": f"e{k}", "source": source, "target": target}), "edge",
             attributes)
    root = ET.Element(_G + "graphml")
    for (domain, name, kind), key_id in keys.ids.items():
        ET.SubElement(root, _G + "key", {"id": key_id, "for": domain, "attr.name": name, "attr.type": kind})
    root.append(body)
    ET.register_namespace("", NS)
    ET.ElementTree(root).write(path, encoding="utf-8", xml_declaration=True)


class Read:
    """A GraphML file as read: its nodes in order (id, attributes), its edges
    (source index, target index, attributes) and the graph's attributes."""

    def __init__(self, path: str) -> None:
        root = ET.parse(path).getroot()
        keys: Dict[str, Tuple[str, str, str, Optional[str]]] = {}
        for k in root.iter(_G + "key"):
            default = k.find(_G + "default")
            keys[k.get("id", "")] = (k.get("for", "all"), k.get("attr.name", k.get("id", "")),
                                     k.get("attr.type", "string"), default.text if default is not None else None)
        graph = root.find(_G + "graph")
        if graph is None:
            raise ValueError(f"{path}: no graph in the GraphML file")

        def values(element: ET.Element, domain: str) -> Dict[str, Any]:
            found: Dict[str, Any] = {}
            for _, (for_, name, kind, default) in keys.items():
                if default is not None and for_ in (domain, "all"):
                    found[name] = _value_of(default, kind)
            for d in element.findall(_G + "data"):
                key = keys.get(d.get("key", ""))
                if key and key[0] in (domain, "all"):
                    found[key[1]] = _value_of(d.text, key[2])
            return found

        self.graph = values(graph, "graph")
        self.nodes: List[Tuple[str, Dict[str, Any]]] = []
        index: Dict[str, int] = {}
        for n in graph.findall(_G + "node"):
            index[n.get("id", "")] = len(self.nodes)
            self.nodes.append((n.get("id", ""), values(n, "node")))
        self.edges: List[Tuple[int, int, Dict[str, Any]]] = []
        for e in graph.findall(_G + "edge"):
            self.edges.append((index[e.get("source", "")], index[e.get("target", "")], values(e, "edge")))


def positions_of(attributes: Mapping[str, Any]) -> Optional[Point]:
    x, y = attributes.get("x"), attributes.get("y")
    if isinstance(x, (int, float)) and isinstance(y, (int, float)):
        return float(x), float(y)
    return None


def is_default_edge_label(label: Any) -> bool:
    """The label the program gives an edge that has none: "E" and a number."""
    return isinstance(label, str) and len(label) > 1 and label[0] == "E" and label[1:].isdigit()


KeyMaker = Callable[[str, Dict[str, Any]], Any]
