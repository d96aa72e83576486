// Long work in the window: a progress dialog that can be cancelled, leaving
// graph, selection, picture and history as they were; short work shows no
// dialog; every operation's result in the status line.
#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "GeneratorFixtures.h"
#include "State.h"
#include "UiFixture.h"
#include "Widgets.h"
#include "ui/ProgressDialog.h"
#include "ui/SpinEdit.h"

namespace {

class LongWork : public UiTest {
protected:
  int progressShown = 0;

  LongWork()
  {
    // Short work must not ask for a dialog at all.
    w.dialogs.ShowProgress = [](QWidget*, const QString&) -> std::unique_ptr<Progress> {
      ADD_FAILURE() << "a progress dialog for short work";
      return nullptr;
    };
  }

  // The real dialog, shown at once, whose Cancel the user presses as soon as it is up.
  void CancelAtOnce()
  {
    w.dialogs.ShowProgress = [this](QWidget* parent, const QString& label) -> std::unique_ptr<Progress> {
      ++progressShown;
      auto p = std::make_unique<ProgressDialog>(parent, label, std::chrono::milliseconds(0));
      ProgressDialog* shown = p.get();
      QTimer::singleShot(0, [shown] {
        if (QProgressDialog* d = shown->Dialog())
          d->findChild<QPushButton*>()->click();
      });
      return p;
    };
  }

  QString Result() { return Child<QLabel>(w, "statusResult")->text(); }
  void Generate(const char* button) { QTest::mouseClick(Child<QPushButton>(algo, button), Qt::LeftButton); }
};

TEST_F(LongWork, CancellingAMillionVertexGenerationLeavesEverythingAsItWas)
{
  Place({{100, 100}, {400, 100}, {250, 300}});
  SetMode(1);
  Click(Qt::LeftButton, {100, 100});
  Click(Qt::LeftButton, {400, 100});
  SetMode(0);
  g().selection = {2, 0};
  w.Guard([this] { scene().Draw(); });
  const Graph before = CopyGraph(g());
  const std::vector<unsigned char> picture = Pixels(AreaOf(w)->picture);
  const size_t steps = doc.history().Steps();
  const QString title = w.windowTitle();

  CancelAtOnce();
  Child<SpinEdit>(algo, "randomVertices")->SetValue(1000000);
  Child<SpinEdit>(algo, "randomEdges")->SetValue(2000000);
  Generate("randomGenerate");

  EXPECT_EQ(progressShown, 1);
  EXPECT_TRUE(SameState(g(), before));
  EXPECT_EQ(Pixels(AreaOf(w)->picture), picture);
  EXPECT_EQ(doc.history().Steps(), steps);   // no undo step
  EXPECT_EQ(ModesOf(w)->checkedIndex(), 0);  // not switched to Select
  EXPECT_EQ(w.windowTitle(), title);
  EXPECT_TRUE(errors.empty());  // a cancel is no error
  EXPECT_FALSE(Result().startsWith("Generate"));
}

TEST_F(LongWork, AResizeWhileTheGraphIsHalfMadePaintsNothingOfIt)
{
  Place({{100, 100}, {400, 100}});
  const Graph before = CopyGraph(g());
  const std::vector<unsigned char> picture = Pixels(AreaOf(w)->picture);
  // The window is resized (as a window manager may do) while the events of
  // the work are let through; then the user cancels.
  w.dialogs.ShowProgress = [this](QWidget* parent, const QString& label) -> std::unique_ptr<Progress> {
    auto p = std::make_unique<ProgressDialog>(parent, label, std::chrono::milliseconds(0));
    ProgressDialog* shown = p.get();
    QTimer::singleShot(0, [this, shown] {
      w.resize(w.width() - 120, w.height() - 80);
      QApplication::processEvents();
      if (QProgressDialog* d = shown->Dialog())
        d->findChild<QPushButton*>()->click();
    });
    return p;
  };
  Child<SpinEdit>(algo, "randomVertices")->SetValue(1000000);
  Child<SpinEdit>(algo, "randomEdges")->SetValue(2000000);
  Generate("randomGenerate");
  EXPECT_TRUE(SameState(g(), before));
  EXPECT_EQ(Pixels(AreaOf(w)->picture), picture);
  // Once the work is over, the picture is painted at the new size.
  QApplication::processEvents();
  EXPECT_EQ(AreaOf(w)->picture.PictureWidth(), AreaOf(w)->width());
  EXPECT_TRUE(SameState(g(), before));
}

TEST_F(LongWork, ACancelledLongTransformChangesNothing)
{
  Child<SpinEdit>(algo, "stableCount")->SetValue(6000);  // 18 million pairs for a clique
  Generate("stableGenerate");
  ASSERT_EQ(g().selection.size(), 6000u);
  const Graph before = CopyGraph(g());
  const size_t steps = doc.history().Steps();

  CancelAtOnce();
  QTest::mouseClick(Child<QToolButton>(w, "cliqueButton"), Qt::LeftButton);
  EXPECT_EQ(progressShown, 1);
  EXPECT_TRUE(SameState(g(), before));
  EXPECT_EQ(doc.history().Steps(), steps);
  EXPECT_TRUE(errors.empty());
}

TEST_F(LongWork, ACancelledLongLayoutChangesNothing)
{
  Child<SpinEdit>(algo, "randomVertices")->SetValue(1500);
  Child<SpinEdit>(algo, "randomEdges")->SetValue(12000);
  Generate("randomGenerate");
  ASSERT_EQ(g().vertices.size(), 1500);
  const Graph before = CopyGraph(g());
  const std::vector<unsigned char> picture = Pixels(AreaOf(w)->picture);
  const size_t steps = doc.history().Steps();

  CancelAtOnce();
  for (const char* item : {"arrangeForceAction", "arrangeKamadaKawaiAction"}) {
    SCOPED_TRACE(item);
    progressShown = 0;
    ActionOf(w, item)->trigger();
    EXPECT_EQ(progressShown, 1);
    EXPECT_TRUE(SameState(g(), before));
    EXPECT_EQ(Pixels(AreaOf(w)->picture), picture);
    EXPECT_EQ(doc.history().Steps(), steps);
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(LongWork, ShortWorkShowsNoDialogAndItsResult)
{
  Generate("cycleGenerate");
  EXPECT_EQ(Result(), "Generate Cycle: 5 vertices, 5 edges added");
  QTest::mouseClick(Child<QToolButton>(w, "cliqueButton"), Qt::LeftButton);
  EXPECT_EQ(Result(), "Clique: 5 edges added");
  QTest::mouseClick(Child<QToolButton>(w, "complementButton"), Qt::LeftButton);
  EXPECT_EQ(Result(), "Complement: 10 edges removed");
  QTest::mouseClick(Child<QToolButton>(w, "deleteButton"), Qt::LeftButton);
  EXPECT_EQ(Result(), "Delete Selected: 5 vertices removed");
  EXPECT_TRUE(errors.empty());
}

}  // namespace
