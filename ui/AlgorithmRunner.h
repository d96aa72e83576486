// The "Algorithms" menu and the step bar: runs an algorithm on the graph,
// shows its steps as marks over the drawing (never changing the graph), and
// keeps the result as one undo step. Editing the graph ends the run.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "algorithms/Catalogue.h"
#include "ui/WindowHost.h"

class Scene;

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QTimer;
class QToolBar;

class AlgorithmRunner : public QObject {
  Q_OBJECT
public:
  // Adds the menu to bar before `before` and the step bar, hidden, to the window.
  AlgorithmRunner(WindowHost& host, QMenuBar& bar, QAction* before);
  ~AlgorithmRunner() override;

  // After every handler of the window: a change of the graph ends the run.
  void Changed();
  // The run shown, null when none.
  const Recording* Shown() const { return run ? &*run : nullptr; }

private:
  WindowHost& host;
  // The document's, which outlives the window: the runner goes when the
  // window is already half destroyed, past asking it.
  Scene& scene;
  QToolBar* bar = nullptr;
  QLabel* count = nullptr;
  QLabel* text = nullptr;
  QPushButton* play = nullptr;
  QSlider* speed = nullptr;
  QTimer* timer = nullptr;
  QAction* exportSteps = nullptr;
  std::optional<Recording> run;
  const Algorithm* algorithm = nullptr;
  // The graph as the run saw it: a change of these ends the run.
  struct Seen {
    std::vector<int32_t> sources, targets;
    std::vector<std::pair<double, double>> places;
    std::vector<double> weights;  // a run's distances and trees follow them
    bool operator==(const Seen&) const = default;
  };
  Seen seen;

  Seen Look() const;
  void Start(const Algorithm& a);
  void Go(int32_t step);
  void Tick();
  void Keep();
  void ExportSteps();
  // Hides the bar and the marks; note goes to the status line when not empty.
  void End(const std::string& note);
  void ShowStep();
};
