// The main window with its menus of formats, layouts and structure, and the
// Properties window: every message and question answered by the test.
#pragma once

#include <QAction>
#include <QFile>
#include <deque>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "layouts/Fit.h"
#include <QLabel>

#include "GraphFixtures.h"
#include "UiFixture.h"
#include "Widgets.h"
#include "formats/Formats.h"
#include "formats/GraphFile.h"
#include "render/Picture.h"
#include "ui/PropertiesPanel.h"

class Features : public UiTest {
protected:
  Features()
  {
    w.dialogs.ShowWarning = [this](QWidget*, const QString& m) { warnings.push_back(m); };
    w.dialogs.ShowInformation = [this](QWidget*, const QString& m) { news.push_back(m); };
    auto open = w.dialogs.OpenFile;
    w.dialogs.OpenFile = [this, open](QWidget* p, QString& name, const QString& filter) {
      filters.push_back(filter);
      return open(p, name, filter);
    };
    auto save = w.dialogs.SaveFile;
    w.dialogs.SaveFile = [this, save](QWidget* p, QString& name, const QString& filter) {
      filters.push_back(filter);
      return save(p, name, filter);
    };
    w.dialogs.AskNumber = [this](QWidget*, const QString&, const QString&, double& value) {
      asked.push_back(value);
      if (numbers.empty()) {
        ADD_FAILURE() << "unexpected question";
        return false;
      }
      const std::optional<double> a = numbers.front();
      numbers.pop_front();
      if (!a)
        return false;
      value = *a;
      return true;
    };
  }

  std::vector<QString> warnings;
  std::vector<QString> news;  // ShowInformation's messages

  // The status line's report of the last operation.
  QString StatusResult() const { return Child<QLabel>(w, "statusResult")->text(); }
  std::vector<QString> filters;               // of the file dialogs, in order
  std::deque<std::optional<double>> numbers;  // answers to AskNumber; nullopt cancels
  std::vector<double> asked;                  // the values it proposed

  // The window's menu items, by their object names.
  QAction* Item(const QString& name) { return ActionOf(w, name); }
  static std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }
  std::string LocalPath(const QString& name) const { return Local(Path(name)); }
  void Write(const QString& name, const std::string& text) const
  {
    std::ofstream(LocalPath(name), std::ios::binary) << text;
  }
  std::string Read(const QString& name) const
  {
    std::ifstream in(LocalPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The visible area as the window passes it to layouts and imports.
  Rect Area()
  {
    const Picture& p = AreaOf(w)->picture;
    return {0, 0, static_cast<double>(p.Width), static_cast<double>(p.Height)};
  }
  // A graph of its own with g's appearance, vertices, edges and selection.
  static Graph Copied(const Graph& g)
  {
    Graph c;
    c.appearance = g.appearance;
    for (const VertexPtr& v : g.vertices.vertices)
      c.vertices.vertices.push_back(std::make_shared<Vertex>(*v));
    c.edges = g.edges;
    c.selection = g.selection;
    return c;
  }
  // Replaces the window's graph with g, as one step the test can undo to.
  void Use(const Graph& g)
  {
    w.Guard([&] {
      doc.graph().SelectAll();
      doc.scene().DeleteSelected();
      Graph c = Copied(g);
      doc.graph().vertices = std::move(c.vertices);
      doc.graph().edges = std::move(c.edges);
      doc.graph().selection = std::move(c.selection);
      doc.scene().Draw();
    });
  }
  bool Inside(const Rect& area) { return Inside(g(), area); }
  static bool Inside(const Graph& g, const Rect& area)
  {
    for (const VertexPtr& v : g.vertices.vertices)
      if (!(v->x >= area.left && v->x <= area.right && v->y >= area.top && v->y <= area.bottom))
        return false;
    return true;
  }
  void Undo() { Item("undoAction")->trigger(); }
  QString UndoText() { return Item("undoAction")->text(); }
  int ModeIndex() { return ModesOf(w)->checkedIndex(); }
  // Selection included, which the graph file leaves out.
  static std::string State(const Graph& g)
  {
    std::string s = GraphFileText(g) + "selection:";
    for (int32_t i : g.selection)
      s += " " + std::to_string(i);
    return s;
  }
};
