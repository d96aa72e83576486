// Opening, importing and exporting the graph formats of other tools: Open's
// reading of any known format, the "Import…" item and the "Export" submenu.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/Formats.h"
#include "formats/Open.h"
#include "ui/Dialogs.h"
#include "ui/WindowHost.h"

class QAction;
class QMenu;

// The Open dialog's filters: every file that Open reads first ("All graph
// files"), then the graph file, each format read, and all files.
QString OpenFilter();

class FormatActions : public QObject {
  Q_OBJECT
public:
  // Adds "Import…" after open in the project menu, and an "Export" submenu in
  // the place of exportGraphML, which becomes its first item; "TikZ in Grid
  // Units" and "TikZ Width…" end it.
  FormatActions(WindowHost& host, QMenu& project, QAction* open, QAction* exportGraphML);
  ~FormatActions() override;

  // Replaces the window's graph with the file's, all or nothing, and says what
  // was left out. Runs inside the caller's step. True for the program's own
  // graph file, which then holds the graph as it is.
  bool Open(const std::string& filename);
  // Adds the file's graph to the window's, selected, around the centre of the
  // visible area. Runs inside the caller's step.
  void Import(const std::string& filename);
  // Adds the graph of text (the clipboard's, in any format that reads from
  // memory) to the window's, selected, centred on the graph point at. Runs
  // inside the caller's step; bad text changes nothing.
  GraphChange Paste(std::string_view text, std::pair<double, double> at);

private:
  // One export item: its format and options, and its file dialog.
  struct Export {
    const Format* format;
    WriteOptions options;
    std::unique_ptr<FileDialog> dialog;
  };

  WindowHost& host;
  FileDialog importDialog;
  std::vector<Export> exports;  // in menu order, after "Export GraphML"
  // The TikZ drawings' width in centimetres once "TikZ Width…" has set it;
  // until then each fits 12 cm x 18 cm.
  std::optional<double> tikzWidth;
  // Checked: the TikZ exports count in steps of the window's grid when every
  // vertex lies on it.
  QAction* tikzGridUnits = nullptr;

  ImportArea Area() const;
  // Another tool's positions may lie beyond the view, or be spread wider than
  // it to keep the vertices apart: when a vertex's centre lies out of view,
  // the view fits the whole graph.
  void ShowAll();
  // Reads the file into a scratch graph, with a progress dialog for a big one.
  Opened Read(Graph& into, const std::string& filename, const QString& label);
  void Report(const Opened& opened);
  void ExportClick(Export& e);
  void TikzWidthClick();
};
