"""Edit, draw and show networkx and python-igraph graphs with Nodwright.

    import nodwright
    G2 = nodwright.edit(G)                 # the window; the edited copy, or None
    nodwright.draw(G, "g.pdf", labels=True, arrange="fr")
    nodwright.show(G)                      # in a notebook: the graph as SVG

The program is the one passed as ``program=``, else the one the environment
variable ``NODWRIGHT`` names, else ``nodwright`` on ``PATH``.
"""

from __future__ import annotations

import os
import shutil
import subprocess
import tempfile
from typing import Any, Dict, Mapping, Optional, Tuple

from . import _convert

__all__ = ["edit", "draw", "show", "Shown", "find_program", "NodwrightNotFound", "NodwrightError"]


class NodwrightNotFound(FileNotFoundError):
    """The program could not be found."""


class NodwrightError(RuntimeError):
    """The program failed; the message holds what it said."""


_HOW_TO_GET_IT = (
    "Build it from the source folder with `scripts/build build` (the program is then build/bin/nodwright) "
    "or install it with `cmake --install build`; then put it on PATH, set the environment variable "
    "NODWRIGHT to its path, or pass program=PATH."
)


def find_program(program: Optional[str] = None) -> str:
    """The program to run: program when given, else $NODWRIGHT, else nodwright on PATH."""
    for candidate, source in ((program, "program="), (os.environ.get("NODWRIGHT"), "NODWRIGHT")):
        if candidate:
            found = shutil.which(candidate) if os.sep not in candidate else candidate
            if found and os.path.isfile(found) and os.access(found, os.X_OK):
                return found
            raise NodwrightNotFound(f"Nodwright not found: {source} names {candidate!r}, which is no program. "
                                    + _HOW_TO_GET_IT)
    found = shutil.which("nodwright")
    if not found:
        raise NodwrightNotFound("Nodwright not found on PATH. " + _HOW_TO_GET_IT)
    return found


def edit(G: Any, pos: Optional[Mapping[Any, Tuple[float, float]]] = None, *, program: Optional[str] = None) -> Any:
    """Opens G in Nodwright's window and waits until the window closes.

    G is a networkx ``Graph`` or a python-igraph ``Graph`` (undirected); its
    attributes travel with it, and its positions: networkx's ``pos`` node
    attribute or the ``pos`` dict given, igraph's ``x`` and ``y`` vertex
    attributes. G itself is never changed.

    Returns a new graph of G's type with the edits (vertices and edges added
    or removed, labels, attributes, styles) and every vertex's position (as
    ``pos`` for networkx, ``x`` and ``y`` for igraph) when the graph was
    saved (Ctrl+S) before the window closed; None when it was closed without
    saving. A networkx vertex keeps its node key; one added in the window
    takes its label as key.
    """
    exe = find_program(program)
    kind = _convert.kind_of(G)
    with tempfile.TemporaryDirectory(prefix="nodwright-") as folder:
        path = os.path.join(folder, "graph.graphml")
        before = _convert.write(G, path, pos)
        r = subprocess.run([exe, "edit", path], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, text=True)
        if r.returncode == 0:
            return _convert.read(kind, G, before, path)
        # 1 is a window closed without saving, unless no window could show.
        if r.returncode == 1 and "no display" not in r.stderr:
            return None
        raise NodwrightError(f"{exe} edit failed with status {r.returncode}: {r.stderr.strip()}")


_FORMATS = (".svg", ".pdf", ".jpg", ".jpeg", ".tex")


def _options(options: Dict[str, Any]) -> list:
    args = []
    for name, value in options.items():
        if name == "labels":
            if value:
                args.append("--labels")
        elif name == "edge_labels":
            if value:
                args.append("--edge-labels")
        elif name == "actual_size":
            if value:
                args.append("--actual-size")
        elif name == "standalone":
            if value:
                args.append("--standalone")
        elif name == "size":
            w, h = value
            args += ["--size", f"{int(w)}x{int(h)}"]
        elif name == "arrange":
            args += ["--arrange", str(value)]
        elif name == "tikz_width":
            args += ["--tikz-width", repr(float(value))]
        else:
            raise TypeError(f"draw() got an unknown option {name!r}")
    return args


def _convert_to(G: Any, out: str, pos: Optional[Mapping[Any, Tuple[float, float]]], program: Optional[str],
                options: Dict[str, Any]) -> None:
    exe = find_program(program)
    with tempfile.TemporaryDirectory(prefix="nodwright-") as folder:
        path = os.path.join(folder, "graph.graphml")
        _convert.write(G, path, pos)
        r = subprocess.run([exe, "convert", path, out, *_options(options)], stdin=subprocess.DEVNULL,
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise NodwrightError(f"{exe} convert failed with status {r.returncode}: {r.stderr.strip()}")


def draw(G: Any, path: str, *, pos: Optional[Mapping[Any, Tuple[float, float]]] = None,
         program: Optional[str] = None, **options: Any) -> None:
    """Writes a picture of G to path as SVG, PDF, JPEG or TikZ (by its
    extension: .svg, .pdf, .jpg, .tex), as ``nodwright convert`` does.

    options are the command line's: ``labels=True``, ``edge_labels=True``,
    ``size=(w, h)`` (the drawing area in pixels), ``actual_size=True``,
    ``arrange="fr"`` (or kk, circle, grid, tree, bipartite),
    ``tikz_width=cm`` and ``standalone=True`` (TikZ as a LaTeX document).
    """
    if not path.lower().endswith(_FORMATS):
        raise ValueError(f"draw() writes {', '.join(_FORMATS)}, not {path!r}")
    _convert_to(G, path, pos, program, options)


class Shown:
    """A graph as a notebook shows it: its ``_repr_svg_`` is Nodwright's SVG."""

    def __init__(self, G: Any, pos: Optional[Mapping[Any, Tuple[float, float]]] = None,
                 program: Optional[str] = None, **options: Any) -> None:
        self._svg: Optional[str] = None
        self._args = (G, pos, program, options)

    def _repr_svg_(self) -> str:
        if self._svg is None:
            G, pos, program, options = self._args
            with tempfile.TemporaryDirectory(prefix="nodwright-") as folder:
                out = os.path.join(folder, "graph.svg")
                _convert_to(G, out, pos, program, options)
                with open(out, encoding="utf-8") as f:
                    self._svg = f.read()
        return self._svg


def show(G: Any, *, pos: Optional[Mapping[Any, Tuple[float, float]]] = None, program: Optional[str] = None,
         **options: Any) -> Shown:
    """An object that a notebook shows as the drawing of G (SVG), with draw()'s options."""
    return Shown(G, pos, program, **options)
