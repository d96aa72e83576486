#include "ui/FormatActions.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "editor/Outcome.h"
#include "editor/Snapping.h"
#include "model/Graph.h"
#include "paint/Scene.h"
#include "ui/LongRun.h"

namespace {

// "GraphML (*.graphml *.xml)"
QString FilterOf(const Format& f)
{
  QStringList patterns;
  for (std::string_view ext : f.extensions)
    patterns << "*" + QString::fromUtf8(ext.data(), static_cast<qsizetype>(ext.size()));
  return QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size())) + " (" + patterns.join(' ') + ")";
}

struct ExportItem {
  const char* name;  // the action's object name
  const char* caption;
  const Format& (*format)();
  bool standalone;
  const char* filter;
};

const ExportItem kExports[] = {
    {"exportTikzAction", "Export TikZ", TikzFormat, false, "TikZ Picture (*.tex)"},
    {"exportTikzDocumentAction", "Export TikZ Document", TikzFormat, true, "LaTeX Document with TikZ (*.tex)"},
    {"exportDotAction", "Export DOT", DotFormat, false, "DOT File (*.dot)"},
    {"exportGmlAction", "Export GML", GmlFormat, false, "GML File (*.gml)"},
    {"exportEdgeListAction", "Export Edge List", EdgeListFormat, false, "Edge List (*.txt)"},
};

// The graph of a file as the importer takes it: labels, positions and index pairs.
Imported ImportedOf(const Graph& g)
{
  Imported r;
  r.vertices.reserve(g.vertices.vertices.size());
  for (const VertexPtr& v : g.vertices.vertices)
    r.vertices.push_back({v->label, std::make_pair(v->x, v->y)});
  r.edges.reserve(g.edges.sources.size());
  for (size_t k = 0; k < g.edges.sources.size(); ++k)
    r.edges.emplace_back(g.edges.sources[k], g.edges.targets[k]);
  return r;
}

}  // namespace

QString OpenFilter()
{
  QStringList filters{GraphFileFilter};
  for (const Format* f : Formats())
    if (f->read)
      filters << FilterOf(*f);
  // The patterns of them all, each once, in their order.
  QStringList patterns;
  for (const QString& filter : filters) {
    const qsizetype open = filter.lastIndexOf('(');
    for (const QString& p : filter.mid(open + 1).chopped(1).split(' ', Qt::SkipEmptyParts))
      if (!patterns.contains(p))
        patterns << p;
  }
  filters.prepend("All graph files (" + patterns.join(' ') + ")");
  filters << AllFilesFilter;
  return filters.join(";;");
}

FormatActions::FormatActions(WindowHost& host, QMenu& project, QAction* open, QAction* exportGraphML)
    : QObject(&host.Owner()), host(host), importDialog(host.Asking(), &host.Owner(), FileDialog::Open, {OpenFilter()})
{
  auto* importAction = new QAction("Import…", &host.Owner());
  importAction->setObjectName("importAction");
  connect(importAction, &QAction::triggered, this, [this] {
    this->host.Guard(
        [this] {
          if (importDialog.Execute())
            Import(importDialog.LocalFileName());
        },
        "Import");
  });
  const QList<QAction*> items = project.actions();
  const qsizetype at = items.indexOf(open);
  project.insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, importAction);

  auto* exportMenu = new QMenu("Export", &host.Owner());
  exportMenu->setObjectName("exportMenu");
  project.insertMenu(exportGraphML, exportMenu);
  project.removeAction(exportGraphML);
  exportMenu->addAction(exportGraphML);
  exports.reserve(std::size(kExports));
  for (const ExportItem& item : kExports) {
    const Format& format = item.format();
    const std::string_view ext = format.extensions.front().substr(1);  // without the dot
    exports.push_back(
        {&format, WriteOptions{item.standalone},
         std::make_unique<FileDialog>(
             host.Asking(), &host.Owner(), FileDialog::Save,
             FileDialog::Options{item.filter, QString::fromUtf8(ext.data(), static_cast<qsizetype>(ext.size()))})});
    const size_t k = exports.size() - 1;
    AddStepItem(*exportMenu, host, item.name, item.caption, nullptr, [this, k] { ExportClick(exports[k]); });
  }
  // Whether the TikZ exports count in grid steps; kept until the window closes.
  tikzGridUnits = exportMenu->addAction("TikZ in Grid Units");
  tikzGridUnits->setObjectName("tikzGridUnitsAction");
  tikzGridUnits->setCheckable(true);
  AddStepItem(*exportMenu, host, "tikzWidthAction", "TikZ Width\u2026", nullptr, [this] { TikzWidthClick(); });
}

FormatActions::~FormatActions() = default;

ImportArea FormatActions::Area() const
{
  const Rect r = host.VisibleArea();
  return {r.Width(), r.Height(), r.left, r.top};
}

bool FormatActions::Open(const std::string& filename)
{
  Graph& g = host.graph();
  Scene& scene = host.scene();
  // The whole file is read into a scratch graph first, so that a file that cannot
  // be read or holds a bad line leaves the current graph as it was. The scratch
  // graph starts from the current settings: those the file lacks are kept. It
  // has no picture, so nothing is painted until the file has been taken over.
  Graph loaded;
  loaded.appearance = g.appearance;
  const Opened opened = Read(loaded, filename, "Opening\u2026");

  g.SelectAll();
  scene.DeleteSelected();
  g.appearance = loaded.appearance;
  g.vertices = std::move(loaded.vertices);
  g.edges = std::move(loaded.edges);
  g.attributes = std::move(loaded.attributes);
  g.namedStyles = std::move(loaded.namedStyles);
  g.keyDefaults = std::move(loaded.keyDefaults);
  scene.Draw();
  if (!opened.line.empty())
    ShowAll();
  Report(opened);
  return opened.line.empty();
}

void FormatActions::Import(const std::string& filename)
{
  // Read whole first, in any format the Open dialog offers, the graph file
  // included; the appearance stays the window's.
  Graph& g = host.graph();
  Graph loaded;
  loaded.appearance = g.appearance;  // the vertex size that positions are mapped for
  const Opened opened = Read(loaded, filename, "Importing\u2026");
  AddImported(g, ImportedOf(loaded), Placement::AtCentre, Area());
  LandSelection(g, host.scene().grid);  // the new part, selected
  host.scene().Draw();
  if (!opened.line.empty())
    ShowAll();
  host.SwitchToSelect();
  Report(opened);
}

GraphChange FormatActions::Paste(std::string_view text, std::pair<double, double> at)
{
  Graph& g = host.graph();
  Graph loaded;
  loaded.appearance = g.appearance;
  // The visible area's size, around the point.
  ImportArea area = Area();
  area.left = at.first - area.width / 2;
  area.top = at.second - area.height / 2;
  const Opened opened = OpenGraphText(loaded, "clipboard text", text, Placement::Mapped, area);
  const GraphChange added = AddImported(g, ImportedOf(loaded), Placement::AtCentre, area);
  host.SwitchToSelect();
  if (opened.changed)
    host.Asking().ShowWarning(&host.Owner(), QString::fromStdString(opened.line));
  return added;
}

Opened FormatActions::Read(Graph& into, const std::string& filename, const QString& label)
{
  std::error_code unknown;
  const uintmax_t bytes = std::filesystem::file_size(filename, unknown);
  // Our own graph file (or a name no format claims) reads fastest.
  const Format* format = FormatByExtension(filename);
  const bool own = !format || format == &GraphFileFormat();
  return WithProgress(host.Asking(), &host.Owner(), OpenWork(unknown ? 0 : bytes, own), label,
                      [&](Progress* p) { return OpenGraphFile(into, filename, Placement::Mapped, Area(), p); });
}

void FormatActions::ShowAll()
{
  const Graph& g = host.graph();
  const Rect seen = host.VisibleArea();
  for (const VertexPtr& v : g.vertices.vertices)
    if (!(v->x >= seen.left && v->x <= seen.right && v->y >= seen.top && v->y <= seen.bottom)) {
      host.FitView();
      return;
    }
}

void FormatActions::Report(const Opened& opened)
{
  // What was read goes to the status line; a graph that is not all that the
  // file held is worth a warning.
  host.ShowResult(OpenOutcome(opened));
  if (opened.changed)
    host.Asking().ShowWarning(&host.Owner(), QString::fromStdString(opened.line));
}

void FormatActions::ExportClick(Export& e)
{
  if (!e.dialog->Execute())
    return;
  WriteOptions options = e.options;
  const bool tikz = e.format == &TikzFormat();
  if (tikz) {
    options.widthCm = tikzWidth;
    if (tikzGridUnits->isChecked())
      options.gridUnits = host.scene().grid.spacing;
  }
  ExportGraph(host.graph(), e.dialog->LocalFileName(), *e.format, options);
  // The file is written all the same; the status line says what it lacks.
  std::string note = ExportNote(*e.format, host.graph());
  if (tikz && options.gridUnits && !TikzInGridUnits(host.graph(), *options.gridUnits))
    note += (note.empty() ? "" : "; ") + std::string("Not every vertex lies on the grid: the TikZ is in centimetres");
  if (!note.empty())
    host.ShowResult(note);
}

void FormatActions::TikzWidthClick()
{
  // Proposed: the width set before, else the one this graph's drawing gets.
  double width = 12;
  if (tikzWidth)
    width = *tikzWidth;
  else if (const auto fitted = TikzWidthOf(host.graph()))
    width = std::max(std::floor(*fitted * 10) / 10, 1.0);
  if (host.Asking().AskNumber(&host.Owner(), "TikZ Width", "Width of the drawing (cm)", width))
    tikzWidth = width;
}
