// The cached painting through the real main window: two windows hold the same
// generated graph, one painting in full; one recorded sequence of mouse, key and
// button events goes to both, and after every event their pictures (equal, or
// within one step per channel) and their models must agree.
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "GraphFixtures.h"
#include "Screen.h"  // Compare
#include "TwinWindow.h"
#include "Widgets.h"
#include "generators/Generators.h"
#include "model/Random.h"
#include "ui/AppearanceDialog.h"
#include "ui/DrawingArea.h"
#include "ui/MainWindow.h"
#include "ui/Panels.h"

namespace {

struct Window : TwinWindow {
  Window(bool full, int left) : TwinWindow(full, left, 20240611) {}
};

// What a step does; the point is absolute, or an offset from a vertex's centre.
enum class K { Press, Move, Release, Mode, Tool, Labels, Undo, Redo };

struct Ev {
  K k;
  int v = -1;  // the vertex the point is taken from, -1 for none
  QPoint p;
  Qt::MouseButton b = Qt::NoButton;
  Qt::KeyboardModifiers m = {};
  int arg = 0;  // the mode, the tool button or the labels switch
};

Ev Press(Qt::MouseButton b, int v, QPoint p, Qt::KeyboardModifiers m = {}) { return {K::Press, v, p, b, m}; }
Ev Move(int v, QPoint p, Qt::KeyboardModifiers m = {}) { return {K::Move, v, p, Qt::NoButton, m}; }
Ev Release(Qt::MouseButton b, int v, QPoint p, Qt::KeyboardModifiers m = {}) { return {K::Release, v, p, b, m}; }
Ev Mode(int mode) { return {K::Mode, -1, {}, Qt::NoButton, {}, mode}; }
Ev Tool(int button) { return {K::Tool, -1, {}, Qt::NoButton, {}, button}; }
Ev Labels(bool on) { return {K::Labels, -1, {}, Qt::NoButton, {}, on ? 1 : 0}; }
Ev Undo() { return {K::Undo, -1, {}}; }
Ev Redo() { return {K::Redo, -1, {}}; }

constexpr Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
constexpr int None = -1;

// Everything of the model the two windows must share.
struct Shot {
  std::vector<std::tuple<double, double, std::string>> vertices;
  std::vector<std::tuple<int32_t, int32_t, std::string>> edges;
  IndexList selection;
  int32_t selectedEdge = -1;
  std::vector<std::pair<double, double>> ends;  // start and end vertex, where set
  bool operator==(const Shot&) const = default;
};

Shot Take(const Scene& sc)
{
  const Graph& g = sc.graph;
  Shot s;
  for (const VertexPtr& v : g.vertices.vertices)
    s.vertices.emplace_back(v->x, v->y, v->label);
  s.edges = EdgesOf(g);
  s.selection = g.selection;
  s.selectedEdge = sc.highlightedEdge;
  for (const VertexPtr& v : {sc.startVertex, sc.hoverVertex})
    s.ends.emplace_back(v ? std::pair(v->x, v->y) : std::pair(-1e9, -1e9));
  return s;
}

std::string Name(const Ev& e)
{
  static const char* const names[] = {"press", "move", "release", "mode", "tool", "labels", "undo", "redo"};
  return names[static_cast<int>(e.k)] + std::string(" ") + std::to_string(e.arg);
}

class WindowPaint : public ::testing::Test {
protected:
  // Side by side, as a user would compare them.
  Window full{true, 0}, cached{false, 1110};
  int done = 0;

  void Generate(int32_t n, int32_t m, int32_t size)
  {
    for (Window* t : {&full, &cached}) {
      t->doc.graph().appearance.vertexSize = size;
      t->w.Guard([t, n, m] { generators::RandomGnm(t->doc.graph(), t->doc.FamilySite(), n, m, 700, 440); });
    }
    Check("generate");
  }

  void Do(Window& t, const Ev& e)
  {
    QPoint p = e.p;
    if (e.v >= 0) {
      const Vertex& c = *t.doc.graph().vertices.vertices.at(static_cast<size_t>(e.v));
      p += QPoint(static_cast<int>(c.x), static_cast<int>(c.y));
    }
    switch (e.k) {
    case K::Press:
      t.held |= e.b;
      t.Send(QEvent::MouseButtonPress, e.b, p, e.m);
      break;
    case K::Move:
      t.Send(QEvent::MouseMove, Qt::NoButton, p, e.m);
      break;
    case K::Release:
      t.held &= ~Qt::MouseButtons(e.b);
      t.Send(QEvent::MouseButtonRelease, e.b, p, e.m);
      break;
    case K::Mode: {
      const auto buttons = ModesOf(t.w)->findChildren<QRadioButton*>();
      QTest::mouseClick(buttons.at(e.arg), Qt::LeftButton);
      ASSERT_EQ(ModesOf(t.w)->checkedIndex(), e.arg);
      break;
    }
    case K::Tool: {
      QToolButton* b =
          std::vector{Child<QToolButton>(t.w, "selectAllButton"),  Child<QToolButton>(t.w, "invertSelectionButton"),
                      Child<QToolButton>(t.w, "cliqueButton"),     Child<QToolButton>(t.w, "stableButton"),
                      Child<QToolButton>(t.w, "complementButton"), Child<QToolButton>(t.w, "deleteButton")}
              .at(static_cast<size_t>(e.arg));
      ASSERT_TRUE(b->isVisible());
      QTest::mouseClick(b, Qt::LeftButton);
      break;
    }
    case K::Labels:
      // The dialog's check boxes, then its Apply.
      Child<QCheckBox>(t.config, "vertexLabels")->setChecked(e.arg != 0);
      Child<QCheckBox>(t.config, "edgeLabels")->setChecked(e.arg != 0);
      QTest::mouseClick(Child<QPushButton>(t.config, "applyButton"), Qt::LeftButton);
      break;
    case K::Undo:
    case K::Redo:
      // Shortcuts go to the active window only.
      t.w.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&t.w));
      QTest::keyClick(&t.w, Qt::Key_Z, e.k == K::Undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
      break;
    }
  }

  void Check(const std::string& what)
  {
    SCOPED_TRACE("after event " + std::to_string(done) + " (" + what + ")");
    EXPECT_TRUE(full.errors.empty());
    EXPECT_TRUE(cached.errors.empty());
    const Scene& a = full.doc.scene();
    const Scene& b = cached.doc.scene();
    ASSERT_EQ(Take(a), Take(b));
    Picture& pa = AreaOf(full.w)->picture;
    Picture& pb = AreaOf(cached.w)->picture;
    ASSERT_TRUE(pa.HasPicture());
    ASSERT_TRUE(pb.HasPicture());
    const FrameDiff d = Compare(pa, pb);
    ASSERT_LE(d.max, 1) << d.pixels << " pixels differ, the most at (" << d.x << ", " << d.y << ")";
  }

  void Replay(const std::vector<Ev>& events)
  {
    for (const Ev& e : events) {
      ++done;
      Do(full, e);
      Do(cached, e);
      Check(Name(e) + " at vertex " + std::to_string(e.v) + " + (" + std::to_string(e.p.x()) + ", " +
            std::to_string(e.p.y()) + ")");
      if (::testing::Test::HasFatalFailure())
        return;  // the first difference tells; the rest would repeat it
    }
  }
};

// Presses, drags and moves of the three modes, with labels off, then the same with labels on.
std::vector<Ev> Session()
{
  return {
      // Edges: the nearest edge follows the pointer, a vertex within reach becomes the end vertex.
      Mode(1),
      Move(None, {40, 30}),
      Move(None, {500, 300}),
      Move(None, {980, 640}),
      Move(7, {2, 1}),
      Move(7, {30, 30}),
      Move(12, {0, 0}),
      Move(None, {-5, -5}),
      // A start vertex, the rubber band, an edge to another vertex.
      Press(L, 3, {1, 1}),
      Release(L, 3, {1, 1}),
      Move(None, {300, 200}),
      Move(9, {40, -20}),
      Move(None, {10, 600}),
      Press(L, 9, {0, 0}),
      Release(L, 9, {0, 0}),
      Move(9, {3, 2}),
      // A start vertex and empty space: a new end vertex joined to it.
      Press(L, 5, {0, 0}),
      Release(L, 5, {0, 0}),
      Move(None, {8, 8}),
      Press(M, None, {4, 6}),
      Release(M, None, {4, 6}),
      // Right presses delete the nearest edge, or only cancel a start vertex.
      Move(None, {450, 280}),
      Press(R, None, {450, 280}),
      Release(R, None, {450, 280}),
      Move(None, {700, 100}),
      Press(R, None, {700, 100}),
      Release(R, None, {700, 100}),
      Press(L, 20, {0, 0}),
      Release(L, 20, {0, 0}),
      Press(R, 20, {0, 0}),
      Release(R, 20, {0, 0}),
      Move(None, {600, 400}),
      // Select: a rectangle from the empty margin, another added with Ctrl, a plain one that
      // replaces them.
      Mode(2),
      Press(L, None, {20, 20}),
      Move(None, {200, 150}),
      Move(None, {320, 260}),
      Release(L, None, {320, 260}),
      Press(L, None, {880, 640}, Qt::ControlModifier),
      Move(None, {600, 420}, Qt::ControlModifier),
      Move(None, {560, 380}, Qt::ControlModifier),
      Release(L, None, {560, 380}, Qt::ControlModifier),
      Press(L, None, {10, 640}),
      Move(None, {150, 450}),
      Move(None, {260, 460}),
      Release(L, None, {260, 460}),
      // A small selection dragged by one of its vertices, across the edge of the area and back.
      Press(L, 4, {0, 0}),
      Move(4, {30, 10}),
      Move(4, {60, -20}),
      Move(None, {-20, 300}),
      Move(None, {400, 350}),
      Release(L, None, {400, 350}),
      // Moves without a button, and with Shift held, leave the selection in place.
      Move(4, {50, 50}),
      Press(L, 4, {0, 0}),
      Move(4, {20, 0}, Qt::ShiftModifier),
      Release(L, 4, {20, 0}),
      // All selected, dragged as one.
      Tool(0),
      Press(L, 11, {0, 0}),
      Move(11, {15, 5}),
      Move(11, {-40, 30}),
      Move(11, {5, -60}),
      Release(L, 11, {5, -60}),
      // The complement of a small selection, then the clique on it.
      Press(L, None, {880, 20}),
      Move(None, {700, 200}),
      Move(None, {560, 280}),
      Release(L, None, {560, 280}),
      Tool(4),
      Tool(2),
      // Undo and redo bring back earlier graphs, which paint in full.
      Undo(),
      Undo(),
      Redo(),
      Press(L, 8, {0, 0}),
      Move(8, {25, 25}),
      Release(L, 8, {25, 25}),
      Undo(),
      // Back to Edges over the changed graph.
      Mode(1),
      Move(None, {350, 220}),
      Move(2, {0, 0}),
      Press(L, 2, {0, 0}),
      Move(None, {800, 500}),
      Press(L, 6, {0, 0}),
      Release(L, 6, {0, 0}),
      Mode(0),
  };
}

TEST_F(WindowPaint, RecordedSessionPaintsAsTheFullRepaint)
{
  Generate(120, 360, 14);
  std::vector<Ev> events = Session();
  events.push_back(Labels(true));
  for (const Ev& e : Session())
    events.push_back(e);
  events.push_back(Labels(false));
  events.push_back(Mode(2));
  events.push_back(Press(L, 1, {0, 0}));
  events.push_back(Move(1, {12, 12}));
  events.push_back(Release(L, 1, {12, 12}));
  Replay(events);
  EXPECT_EQ(done, static_cast<int>(events.size()));
}

}  // namespace
