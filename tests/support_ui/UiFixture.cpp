/*
 * Builds the windows for a test, replaces their dialogs with scripted answers and turns test calls
 * into mouse events on the drawing area. The dialog hooks take answers from the front of the
 * fixture's queues and record what was asked, so a test must queue its answers before the action
 * that needs them.
 */
#include "UiFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "ui/Colors.h"
#include "ui/Panels.h"

UiTest::UiTest()
{
  w.SetToolWindows(&config, &algo);
  w.dialogs.ShowError = [this](QWidget*, const QString& m) { errors.push_back(m); };
  auto file = [this](QString& name) {
    proposals.push_back(name);
    // An unplanned file dialog fails the test and then acts as Cancel, so the program under test
    // can carry on.
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return false;
    }
    const std::optional<QString> a = answers.front();
    answers.pop_front();
    // A queued nullopt is used up as Cancel and leaves the proposed name unchanged.
    if (!a)
      return false;
    name = *a;
    return true;
  };
  w.dialogs.OpenFile = [file](QWidget*, QString& name, const QString&) { return file(name); };
  w.dialogs.SaveFile = [file](QWidget*, QString& name, const QString&) { return file(name); };
  w.dialogs.AskToSave = [this](QWidget*, const QString& question) {
    questions.push_back(question);
    if (choices.empty())
      return SaveChoice::Discard;
    const SaveChoice c = choices.front();
    choices.pop_front();
    return c;
  };
  w.dialogs.Confirm = [this](QWidget*, const QString& question) {
    questions.push_back(question);
    return true;
  };
  w.resize(1200, 800);
  w.show();
  QApplication::processEvents();
}

void UiTest::Send(QEvent::Type type, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m)
{
  const QPointF local(p);
  QMouseEvent e(type, local, AreaOf(w)->mapToGlobal(local), b, held, m);
  QApplication::sendEvent(AreaOf(w), &e);
}

void UiTest::Press(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m)
{
  // Qt's buttons() includes the button being pressed but no longer the one being released, so held
  // changes before the event is sent, here and in Release.
  held |= b;
  Send(QEvent::MouseButtonPress, b, p, m);
}

void UiTest::Move(QPoint p, Qt::KeyboardModifiers m) { Send(QEvent::MouseMove, Qt::NoButton, p, m); }

void UiTest::Release(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m)
{
  held &= ~Qt::MouseButtons(b);
  Send(QEvent::MouseButtonRelease, b, p, m);
}

void UiTest::Click(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m)
{
  Press(b, p, m);
  Release(b, p, m);
}

void UiTest::SetMode(int mode)
{
  const auto buttons = ModesOf(w)->findChildren<QRadioButton*>();
  // A failed ASSERT returns from SetMode only; the calling test goes on.
  ASSERT_LT(mode, buttons.size());
  QTest::mouseClick(buttons[mode], Qt::LeftButton);
  ASSERT_EQ(ModesOf(w)->checkedIndex(), mode);
}

void UiTest::Place(const std::vector<QPoint>& pts)
{
  for (const QPoint& p : pts)
    Click(Qt::LeftButton, p);
}

QRgb UiTest::Pixel(int x, int y)
{
  Picture& img = AreaOf(w)->picture;
  const unsigned char* data = img.Data();
  if (data == nullptr || x < 0 || y < 0 || x >= img.PictureWidth() || y >= img.PictureHeight()) {
    ADD_FAILURE() << "no pixel at " << x << "," << y;
    return 0;
  }
  // The stride counts bytes, so the row is found by byte offset before the cast to 32-bit pixels.
  // Widening y first keeps the product from overflowing int.
  const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * img.Stride());
  // Alpha is forced to 255 so that the result can be compared with Rgb, whose colours are opaque.
  return row[x] | 0xFF000000u;
}

QRgb UiTest::Rgb(int32_t bgr) { return FromBGR(bgr).rgb(); }

std::vector<std::pair<double, double>> UiTest::Positions()
{
  std::vector<std::pair<double, double>> r;
  for (const VertexPtr& v : g().vertices.vertices)
    r.emplace_back(v->x, v->y);
  return r;
}
