/*
 * Gives the actions of a window their tool tips from one fixed table. GiveTips walks the actions
 * that exist below the window, looks each up by its object name and sets the text of the matching
 * row, then makes the menus show tips at all. The object name is the only link between a command
 * and its row, so renaming an action without its row drops the tip with no error. MainWindow calls
 * it near the end of its constructor, once the menus and the key actions have been made.
 */
#include "ui/MenuTips.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <string_view>

namespace {

// One row of the table. Both members refer to string literals, which live as long as the program,
// so the table can be constexpr and owns nothing. Names are compared whole and with their case:
// "algorithm-bfs" and "undoAction" follow different patterns, and no prefix or ending is added or
// cut. The order of the rows has no effect while each name stands only once.
struct Tip {
  std::string_view action;  // the action's object name
  // Turned into a QString when the tip is set, which reads the bytes as UTF-8. Unlike the text of
  // Undo and Redo, it does not change with the document.
  const char* text;
};

// One place for them all, so that the test finds any command left without one.
constexpr Tip kTips[] = {
    {"newAction", "Start an empty untitled graph (asks first about unsaved changes)"},
    {"newWindowAction", "Open another window with an empty graph of its own"},
    {"openAction", "Open a graph file of this program or of another tool"},
    {"importAction", "Add the graph of a file to this one, selected, at the centre of the view"},
    {"saveAction", "Save the graph to its file"},
    {"saveAsAction", "Save the graph to a new file"},
    {"saveImageAction", "Save the view as shown as a JPEG picture"},
    {"savePdfAction", "Save the view as a PDF page"},
    {"saveSvgAction", "Save the graph as an SVG picture, in its own coordinates"},
    {"saveFittedPdfAction", "Save the whole drawing, labels included, with a margin, as PDF"},
    {"saveFittedSvgAction", "Save the whole drawing, labels included, with a margin, as SVG"},
    {"exportGraphMLAction", "Write the graph as GraphML for other graph tools"},
    {"exportTikzAction", "Write the graph as a TikZ picture for LaTeX"},
    {"exportTikzDocumentAction", "Write the graph as a complete LaTeX document with a TikZ picture"},
    {"exportDotAction", "Write the graph in Graphviz's DOT language"},
    {"exportGmlAction", "Write the graph as GML"},
    {"exportEdgeListAction", "Write the graph's edges, one pair of vertices a line"},
    {"tikzGridUnitsAction", "Write the TikZ in grid steps, whole numbers, when every vertex lies on the grid"},
    {"tikzWidthAction", "Set the TikZ drawings' width in cm"},
    {"exitAction", "Close every window and end the program (asks first about each one's unsaved changes)"},
    {"undoAction", "Take back the last change"},
    {"redoAction", "Make again the change last taken back"},
    {"cutAction", "Copy the selected vertices to the clipboard, then delete them"},
    {"copyAction", "Copy the selected vertices and the edges among them to the clipboard"},
    {"pasteAction", "Add the graph on the clipboard, selected, at the pointer or the view's centre"},
    {"copyImageAction", "Put a picture of the view on the clipboard"},
    {"findAction", "Select the vertices whose label holds a text, or matches a /regular expression"},
    {"editLabelAction", "Edit the label of the selected vertex where it is drawn (a double click edits any)"},
    {"labelSelectedAction", "Label the selected vertices from a pattern with a running number, as v{i}"},
    {"zoomInAction", "Show the graph larger, about the centre"},
    {"zoomOutAction", "Show the graph smaller, about the centre"},
    {"actualSizeAction", "Show the graph at 100 %"},
    {"showWeightsAction", "Show each edge's weight where its label goes (an edge without one: its label if shown)"},
    {"fitAction", "Zoom and scroll so that the whole drawing shows, with a margin"},
    {"showGridAction", "Show or hide a grid under the graph"},
    {"snapToGridAction", "Make new and moved vertices land on grid points (Alt held: freely)"},
    {"gridSpacingAction", "Set the distance between the grid's lines"},
    {"arrangeForceAction", "Lay out the selection (all vertices when none is) by forces"},
    {"arrangeKamadaKawaiAction", "Lay out the selection (all vertices when none is) by springs"},
    {"arrangeCircleAction", "Place the selection (all vertices when none is) on a circle"},
    {"arrangeGridAction", "Place the selection (all vertices when none is) on a grid"},
    {"arrangeTreeAction", "Place the selection (all vertices when none is) as a tree, in levels"},
    {"arrangeBipartiteAction", "Place the two sides of the selection (all vertices when none is) in two columns"},
    {"spreadAction", "Move the selection (all vertices when none is) apart or together by a factor"},
    {"selectComponentsAction", "Select the components of the selection (of the graph when none is selected)"},
    {"selectNeighboursAction", "Select the neighbours of the selection (of the graph when none is selected)"},
    {"selectShortestPathAction",
     "Select a shortest path of the selection (a longest one of the graph when none is selected)"},
    {"selectMaximumCliqueAction", "Select a largest clique of the selection (of the graph when none is selected)"},
    {"selectMaximumIndependentSetAction",
     "Select a largest set of vertices of the selection no two of which are joined"},
    {"selectBipartiteSidesAction",
     "Select the sides of the selection (of the graph when none is selected) if it is bipartite"},
    {"algorithm-bfs", "Visit the graph level by level from the selected vertex, step by step"},
    {"algorithm-dfs", "Go as deep as possible from the selected vertex, then back, step by step"},
    {"algorithm-shortest-path",
     "Find a shortest path from the first selected vertex to the second, by Dijkstra's method"},
    {"algorithm-distances", "Find every vertex's distance from the selected vertex, by Dijkstra's method"},
    {"algorithm-kruskal", "Build a minimum spanning tree (a forest) edge by edge, the lightest first"},
    {"algorithm-prim", "Grow a minimum spanning tree from a vertex by its lightest leaving edge"},
    {"algorithm-components", "Show each connected component in a colour of its own"},
    {"algorithm-bridges", "Find the edges and the vertices whose removal leaves the graph in more parts"},
    {"algorithm-blocks", "Find the biconnected components (blocks), each in a colour of its own"},
    {"algorithm-colour-selection", "Colour greedily, the selected vertices first in selection order"},
    {"algorithm-colour-largest", "Colour greedily, the vertices of largest degree first"},
    {"algorithm-colour-dsatur", "Colour greedily, next the vertex with the most colours around it"},
    {"algorithm-chromatic", "Find the fewest colours that colour the graph, and such a colouring"},
    {"algorithm-matching", "Find a largest set of edges no two of which meet, by augmenting paths"},
    {"algorithm-weight-matching", "Find the heaviest set of edges no two of which meet, by an exact search"},
    {"algorithm-independent-set", "Show a largest set of vertices no two of which are joined"},
    {"algorithm-clique", "Show a largest set of vertices all joined to each other"},
    {"algorithm-euler", "Walk every edge once (Hierholzer), or say why no such walk exists"},
    {"algorithm-hamilton-path", "Search for a path through every vertex once, by backtracking"},
    {"algorithm-hamilton-cycle", "Search for a cycle through every vertex once, by backtracking"},
    {"exportStepsAction", "Write the steps of the run shown as PDF pages or LaTeX beamer slides"},
    {"alignLeftAction", "Move the selected vertices to the leftmost one's x"},
    {"alignCentreAction", "Move the selected vertices to their middle x"},
    {"alignRightAction", "Move the selected vertices to the rightmost one's x"},
    {"alignTopAction", "Move the selected vertices to the topmost one's y"},
    {"alignMiddleAction", "Move the selected vertices to their middle y"},
    {"alignBottomAction", "Move the selected vertices to the lowest one's y"},
    {"distributeHorizontallyAction", "Space the selected vertices evenly from left to right"},
    {"distributeVerticallyAction", "Space the selected vertices evenly from top to bottom"},
    {"stackRowAction", "Line the selected vertices up in a row at a chosen spacing"},
    {"stackColumnAction", "Line the selected vertices up in a column at a chosen spacing"},
    {"rotateLeftAction", "Turn the selection a quarter anticlockwise"},
    {"rotateRightAction", "Turn the selection a quarter clockwise"},
    {"rotateAction", "Turn the selection by a chosen angle"},
    {"reflectHorizontallyAction", "Mirror the selection left to right"},
    {"reflectVerticallyAction", "Mirror the selection top to bottom"},
    {"pinAction", "Pin the selected vertices: layouts leave them where they are"},
    {"unpinAction", "Let layouts move the selected vertices again"},
    {"appearanceAction", "Show or hide the appearance window: colours, sizes and labels"},
    {"generatorAction", "Show or hide the generator panel, which builds graph families"},
    {"propertiesAction", "Show or hide the window of the graph's and the selection's properties"},
    {"styleAction", "Show or hide the window of the selection's own colours, sizes, shapes and dashes"},
    {"shortcutsAction", "List every command's keyboard shortcut"},
    {"guideAction", "Show this program's user guide in a window"},
    {"aboutAction", "The version, the libraries and the licence"},
    {"deleteKeyAction", "Delete the selected vertices and their edges"},
    {"selectAllKeyAction", "Select every vertex"},
    {"escapeKeyAction", "Give up the edge being drawn, else empty the selection"},
    {"verticesModeKey", "Clicks place and delete vertices"},
    {"edgesModeKey", "Clicks join and delete edges"},
    {"selectModeKey", "Clicks and rectangles select; drags move the selection"},
};

}  // namespace

// Works on what exists at the time of the call. An action or menu made later gets nothing from it,
// so call it after everything is built, or again: a second call just sets the same texts. Actions
// that SetToolWindows later shares with the tool windows keep their tips there, because they are
// the same objects.
void GiveTips(QWidget& window)
{
  // The search goes down through all levels, so actions owned by submenus are found as well. It
  // follows ownership, not use: an action that was only added to a widget of this window, but has
  // its parent elsewhere, is not reached.
  for (QAction* a : window.findChildren<QAction*>()) {
    // Converted once for each action, before the rows are tried, because a QString does not
    // compare with a string_view. An action whose name is in no row, such as a separator, keeps
    // the tip Qt derives from its own text.
    const std::string name = a->objectName().toStdString();
    // Every row is tried even after a match, so if a name stood twice the later row would win. The
    // plain scan is cheap enough, as it runs when a window is built and not on each event. For
    // "undoAction" the tip becomes "Take back the last change", and it stays so when ShowUndoState
    // changes the caption to something like "Undo Move", since a tip set explicitly no longer
    // follows the text.
    for (const Tip& t : kTips)
      if (t.action == name)
        a->setToolTip(t.text);
  }
  // Qt menus do not show the tips of their actions unless told to, so without this loop the texts
  // would be set but not appear in any menu. The setting belongs to each menu by itself and is not
  // passed on to submenus, hence the search through all levels. The drawing area's context menu is
  // included, being a child of the window that BuildAreaMenu makes before this call.
  for (QMenu* m : window.findChildren<QMenu*>())
    m->setToolTipsVisible(true);
}
