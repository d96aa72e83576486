"""The layer checker (scripts/check-layers) on small trees: the includes and
the CMake links it allows and the ones it reports."""
import importlib.machinery
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-layers")
_loader = importlib.machinery.SourceFileLoader("check_layers", SCRIPT)
_spec = importlib.util.spec_from_loader("check_layers", _loader)
layers = importlib.util.module_from_spec(_spec)
_loader.exec_module(layers)

# A small house: the model over base/, the renderer beside it, the painter over both.
BELOW = {"base": [], "render": ["base"], "model": ["base"], "paint": ["model", "render", "base"], "ui": ["paint", "model",
                                                                                                      "render", "base"]}
NO_QT = {"base", "render", "model", "paint"}
CMAKE = {
    "base": "add_library(base STATIC Errors.cpp)\n",
    "render": "add_library(render STATIC Canvas.cpp)\ntarget_link_libraries(render PUBLIC base PkgConfig::CAIRO JPEG::JPEG)\n",
    "model": "add_library(model STATIC Graph.cpp)\ntarget_link_libraries(model PUBLIC base)\n",
    "paint": "add_library(paint STATIC Draw.cpp)\ntarget_link_libraries(paint PUBLIC model render)\n",
    "ui": "add_library(ui STATIC Window.cpp)\ntarget_link_libraries(ui PUBLIC paint Qt6::Widgets)\n",
}
HEADERS = {"base": "Errors.h", "render": "Canvas.h", "model": "Graph.h", "paint": "Draw.h", "ui": "Window.h"}


class Check(unittest.TestCase):
    def make_tree(self, root, cmake, extra):
        for folder in BELOW:
            os.mkdir(os.path.join(root, folder))
            with open(os.path.join(root, folder, "CMakeLists.txt"), "w", encoding="utf-8") as f:
                f.write(cmake[folder])
            with open(os.path.join(root, folder, HEADERS[folder]), "w", encoding="utf-8") as f:
                f.write("#pragma once\n#include <string>\n")
        for rel, text in extra.items():
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(text)

    def faults(self, cmake=None, extra=None):
        with tempfile.TemporaryDirectory() as root:
            self.make_tree(root, {**CMAKE, **(cmake or {})}, extra or {})
            return (layers.include_faults(root, BELOW, NO_QT), layers.link_faults(root, BELOW))

    def test_a_legal_tree_has_no_fault(self):
        extra = {"paint/Draw.cpp": '#include "paint/Draw.h"\n#include "render/Canvas.h"\n#include "model/Graph.h"\n'
                                   '#include <cairo.h>\n',
                 "ui/Window.cpp": '#include <QWidget>\n#include "paint/Draw.h"\n'}
        self.assertEqual(self.faults(extra=extra), ([], []))

    def test_includes(self):
        # (what, file, text, the end of the one fault expected)
        cases = [
            ("the model includes the renderer", "model/Graph.cpp", '#include "render/Canvas.h"\n',
             "(model/ may not include from render/)"),
            ("the renderer includes the model", "render/Canvas.cpp", '#  include "model/Graph.h"\n',
             "(render/ may not include from model/)"),
            ("an include upwards", "model/Graph.cpp", '#include "ui/Window.h"\n', "(model/ may not include from ui/)"),
            ("a header without its folder", "paint/Draw.cpp", '#include "Graph.h"\n',
             '(name the header\'s folder: "model/Graph.h")'),
            ("a header under another folder's name", "paint/Draw.cpp", '#include "render/Graph.h"\n',
             '(name the header\'s folder: "model/Graph.h")'),
            ("Qt below ui/", "paint/Draw.cpp", "#include <QImage>\n", "(Qt below ui/)"),
        ]
        for what, rel, text, expected in cases:
            with self.subTest(what):
                includes, links = self.faults(extra={rel: text})
                self.assertEqual(len(includes), 1, includes)
                self.assertTrue(includes[0].startswith(f"{rel}:1:"), includes[0])
                self.assertTrue(includes[0].endswith(expected), includes[0])
                self.assertEqual(links, [])

    def test_links(self):
        # (what, folder, its CMakeLists.txt, the faults expected)
        cases = [
            ("the model links the renderer", "model",
             "add_library(model STATIC Graph.cpp)\ntarget_link_libraries(model PUBLIC base render)\n",
             ["model/CMakeLists.txt: model links render  (model/ may not link render/)"]),
            ("the model links cairo itself", "model",
             "add_library(model STATIC Graph.cpp)\ntarget_link_libraries(model\n  PUBLIC base\n  PRIVATE PkgConfig::CAIRO)\n",
             ["model/CMakeLists.txt: model links PkgConfig::CAIRO  (a drawing library: only render/ may link it)"]),
            ("the painter links libjpeg past the renderer", "paint",
             "add_library(paint STATIC Draw.cpp)\ntarget_link_libraries(paint PUBLIC model render JPEG::JPEG)\n",
             ["paint/CMakeLists.txt: paint links JPEG::JPEG  (a drawing library: only render/ may link it)"]),
            ("a target of another name is still its folder's", "base",
             "add_library(nodwright_base STATIC Errors.cpp)\ntarget_link_libraries(nodwright_base PUBLIC model)\n",
             ["base/CMakeLists.txt: nodwright_base links model  (base/ may not link model/)"]),
            ("Qt below ui/", "paint",
             "add_library(paint STATIC Draw.cpp)\ntarget_link_libraries(paint PUBLIC model render Qt6::Gui)\n",
             ["paint/CMakeLists.txt: paint links Qt6::Gui  (Qt: only app/, ui/ may link it)"]),
            ("a link in a comment is none", "model",
             "add_library(model STATIC Graph.cpp)\n# target_link_libraries(model PUBLIC render)\n"
             "target_link_libraries(model PUBLIC base)\n", []),
        ]
        for what, folder, cmake, expected in cases:
            with self.subTest(what):
                includes, links = self.faults(cmake={folder: cmake})
                self.assertEqual(includes, [])
                self.assertEqual(links, expected)

    def test_the_program_keeps_its_layers(self):
        root = os.path.join(HERE, "..", "..")
        self.assertEqual(layers.include_faults(root), [])
        self.assertEqual(layers.link_faults(root), [])


if __name__ == "__main__":
    unittest.main()
