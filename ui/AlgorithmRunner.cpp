/*
 * Runs a catalogue algorithm to the end first, then replays its recording step by step as marks
 * over the scene. Start stores the Recording in run, lends its marks to the scene and opens the
 * bar; the buttons and the timer move through it by Go, which ends in ShowStep for labels and
 * redraw. run is the state the rest hangs on: while it is empty, no marks are lent and the bar is
 * hidden. End is the way back to that state, reached from Close, from Keep, or from Changed when
 * the graph differs from the copy taken at the start.
 */
#include "ui/AlgorithmRunner.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolBar>

#include "editor/StepsExport.h"
#include "model/Weight.h"
#include "paint/MarksPaint.h"
#include "paint/Scene.h"
#include "ui/Dialogs.h"

namespace {

QPushButton* BarButton(QToolBar& bar, const char* name, const QString& caption, const QString& tip)
{
  auto* b = new QPushButton(caption, &bar);
  b->setObjectName(name);
  b->setToolTip(tip);
  bar.addWidget(b);
  return b;
}

}  // namespace

AlgorithmRunner::AlgorithmRunner(WindowHost& host, QMenuBar& menuBar, QAction* before)
    : QObject(&host.Owner()), host(host), scene(host.scene())
{
  // Its own letter, so that the bar's others keep theirs (Alt+L stays the generator panel's).
  auto* menu = new QMenu("Al&gorithms", &host.Owner());
  menu->setObjectName("algorithmsMenu");
  menuBar.insertMenu(before, menu);
  for (const Algorithm& a : Algorithms()) {
    const std::string needs = NeedsText(a);
    QString caption = QString::fromUtf8(a.caption.data(), static_cast<qsizetype>(a.caption.size()));
    if (!needs.empty())
      caption += " (" + QString::fromStdString(needs) + ")";
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString("algorithm-") +
                        QString::fromUtf8(a.name.data(), static_cast<qsizetype>(a.name.size())));
    // The handler holds a reference to the catalogue entry, and Start later keeps its address in
    // algorithm, so the list behind Algorithms() must stay in place as long as the menu. Writing
    // this->host picks the member, since the constructor's parameter of the same name is not
    // captured.
    connect(item, &QAction::triggered, this, [this, &a] { this->host.Guard([this, &a] { Start(a); }, nullptr); });
  }
  menu->addSeparator();
  exportSteps = menu->addAction("Export Steps…");
  exportSteps->setObjectName("exportStepsAction");
  exportSteps->setEnabled(false);
  connect(exportSteps, &QAction::triggered, this, [this] { this->host.Guard([this] { ExportSteps(); }, nullptr); });

  bar = new QToolBar("Steps", &host.Owner());
  bar->setObjectName("stepBar");
  bar->setMovable(false);
  count = new QLabel(bar);
  count->setObjectName("stepCount");
  bar->addWidget(count);
  // Each control runs as a handler of the window, which records no step for it.
  auto step = [this](auto f) { return [this, f] { this->host.Guard([f] { f(); }, nullptr); }; };
  connect(BarButton(*bar, "stepFirst", "First", "Show the first step"), &QPushButton::clicked, this,
          step([this] { Go(0); }));
  connect(BarButton(*bar, "stepBack", "Back", "Show the step before"), &QPushButton::clicked, this,
          step([this] { Go(run->At() - 1); }));
  play = BarButton(*bar, "stepPlay", "Play", "Show the steps one after the other; Pause stops");
  // Play on the last step starts over: with 12 steps and At() at 11, 11 + 1 >= 12, so step 0 is
  // shown before the timer starts. ShowStep comes last because the button's caption is read from
  // the timer's state.
  connect(play, &QPushButton::clicked, this, step([this] {
            if (timer->isActive()) {
              timer->stop();
            } else {
              if (run->At() + 1 >= run->Count())
                Go(0);
              timer->start();
            }
            ShowStep();
          }));
  connect(BarButton(*bar, "stepForward", "Forward", "Show the next step"), &QPushButton::clicked, this,
          step([this] { Go(run->At() + 1); }));
  connect(BarButton(*bar, "stepLast", "Last", "Show the last step, the result"), &QPushButton::clicked, this,
          step([this] { Go(run->Count() - 1); }));
  speed = new QSlider(Qt::Horizontal, bar);
  speed->setObjectName("stepSpeed");
  speed->setToolTip("Steps a second while playing");
  speed->setRange(1, 20);
  speed->setValue(4);
  speed->setMaximumWidth(120);
  bar->addWidget(speed);
  text = new QLabel(bar);
  text->setObjectName("stepText");
  bar->addWidget(text);
  connect(BarButton(*bar, "keepResult", "Keep Result", "Select the result, as one step that Undo takes back"),
          &QPushButton::clicked, this, [this] { this->host.Guard([this] { Keep(); }, "Keep Result"); });
  connect(BarButton(*bar, "endRun", "Close", "End the run and take its marks off the drawing"), &QPushButton::clicked,
          this, step([this] { End(""); }));
  timer = new QTimer(this);
  // The slider counts steps a second and the timer wants milliseconds: 4 gives 250, 20 gives 50.
  // The range starts at 1, which keeps the division from meeting a zero.
  connect(speed, &QSlider::valueChanged, this, [this](int v) { timer->setInterval(1000 / v); });
  // The slider got its value before the connection above existed, so the first interval has to be
  // set by hand.
  timer->setInterval(1000 / speed->value());
  connect(timer, &QTimer::timeout, this, [this] { this->host.Guard([this] { Tick(); }, nullptr); });
  if (auto* window = qobject_cast<QMainWindow*>(&host.Owner()))
    window->addToolBar(Qt::BottomToolBarArea, bar);
  bar->hide();
}

AlgorithmRunner::~AlgorithmRunner()
{
  // Without a run the scene's marks were not lent from here and stay untouched. With one, they
  // point into run, which is about to be destroyed.
  if (run)
    scene.marks = nullptr;
}

// Copies the ends, places and weights for Changed to compare by value. Selection, colours and
// labels are not among them, so changing those leaves a run going, while moving a vertex ends it.
AlgorithmRunner::Seen AlgorithmRunner::Look() const
{
  const Graph& g = host.graph();
  Seen s{g.edges.sources, g.edges.targets, {}, EdgeWeights(g)};
  s.places.reserve(g.vertices.vertices.size());
  for (const VertexPtr& v : g.vertices.vertices)
    s.places.push_back({v->x, v->y});
  return s;
}

void AlgorithmRunner::Start(const Algorithm& a)
{
  const Graph& g = host.graph();
  // The inner function limits the life of the progress display: it is gone before the first step
  // appears. The recording is finished before any member changes, so an exception from Record
  // leaves an earlier run as it was.
  Recording r = [&] {
    const std::unique_ptr<Progress> progress = host.Asking().ShowProgress(&host.Owner(), "Running\u2026");
    return Record(a, g, g.selection, progress.get());
  }();
  timer->stop();
  run.emplace(std::move(r));
  algorithm = &a;
  seen = Look();
  run->Show(0);
  // The scene gets a pointer into run, not a copy. Whatever empties run must also clear this
  // pointer, as End and the destructor do.
  host.scene().marks = &run->Shown();
  exportSteps->setEnabled(true);
  bar->show();
  ShowStep();
  host.ShowResult(std::string(a.caption) + ": " + run->result.summary);
}

void AlgorithmRunner::Go(int32_t step)
{
  if (!run)
    return;
  // The index is passed on as given: Back on step 0 asks for -1. ShowStep then reads At(), so the
  // label tells where the recording stands, not what was asked for.
  run->Show(step);
  ShowStep();
}

void AlgorithmRunner::Tick()
{
  // The last step keeps its full interval: of 5 steps, the tick after index 4 finds 5 >= 5, stops
  // the timer and lets ShowStep turn Pause back into Play.
  if (!run || run->At() + 1 >= run->Count()) {
    timer->stop();
    ShowStep();
    return;
  }
  Go(run->At() + 1);
}

void AlgorithmRunner::ShowStep()
{
  if (!run)
    return;
  count->setText(QString("Step %1 of %2").arg(run->At() + 1).arg(run->Count()));
  text->setText(QString::fromStdString(run->Text(run->At())));
  play->setText(timer->isActive() ? "Pause" : "Play");
  host.scene().Draw();
}

void AlgorithmRunner::Keep()
{
  if (!run)
    return;
  // The graph is changed here and not while stepping, which is why this handler alone passes Guard
  // a step name. A negative colour means the vertex has none and keeps its fill.
  Graph& g = host.graph();
  const RunResult& r = run->result;
  g.selection = r.vertices;
  // Colour classes become the vertices' fills, a tree's, path's or matching's
  // edges drawn as the marks showed them.
  for (size_t v = 0; v < r.colours.size() && v < g.vertices.vertices.size(); ++v)
    if (r.colours[v] >= 0)
      g.vertices.vertices[v]->EditData().style.fillColor = MarkFill({Mark::None, r.colours[v]});
  for (int32_t k : r.edges) {
    EdgeStyle& style = g.edges.EditData(k).style;
    style.color = MarkLine({Mark::Result, -1});
    // Twice the graph's edge width, but at least 2: a width of 3 gives 6, and 0 gives 2.
    style.width = std::max(2, 2 * g.appearance.edgeWidth);
  }
  // Built before End, which clears algorithm and destroys the result that r refers to.
  const std::string what = std::string(algorithm->caption) + ": " + std::to_string(g.selection.size()) +
                           (g.selection.size() == 1 ? " vertex selected" : " vertices selected");
  End(what);
}

void AlgorithmRunner::ExportSteps()
{
  if (!run)
    return;
  QString name = "steps.pdf";
  // A false answer leaves without writing a file or a status text.
  if (!host.Asking().SaveFile(&host.Owner(), name,
                              "PDF, one page a step (*.pdf);;LaTeX beamer, one frame a step (*.tex)"))
    return;
  ::ExportSteps(*run, host.graph(), std::string(algorithm->caption), name.toStdString());
  host.ShowResult("Export Steps: " + std::to_string(run->Count()) + " steps written to " + name.toStdString());
}

void AlgorithmRunner::End(const std::string& note)
{
  if (!run)
    return;
  // The timer stops before the run goes, and the marks are cleared before Draw, so the redraw
  // shows the plain drawing.
  timer->stop();
  run.reset();
  algorithm = nullptr;
  host.scene().marks = nullptr;
  exportSteps->setEnabled(false);
  bar->hide();
  host.scene().Draw();
  if (!note.empty())
    host.ShowResult(note);
}

void AlgorithmRunner::Changed()
{
  // The graph is copied and compared only while a run is shown. The note is a finished string
  // before End begins, so it may use algorithm, which End sets to null.
  if (run && Look() != seen)
    End(std::string("The graph changed: the run of ") + std::string(algorithm->caption) + " ended");
}
