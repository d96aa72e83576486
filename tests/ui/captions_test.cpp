// Every caption of every window fits the control that shows it, measured with
// the control's own font and style: a clipped caption reads as a different word.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <optional>
#include <string>

#include "UiFixture.h"

using ::testing::IsEmpty;

namespace {

struct Caption {
  QString text;
  QSize need;  // what the text (with the control's indicator or frame) takes
  QSize room;  // what the control gives it
};

std::optional<Caption> CaptionOf(const QWidget& w)
{
  const QFontMetrics fm = w.fontMetrics();
  const int frame = 2 * w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &w);
  // The style's size hint is exactly the indicator, the gap and the text.
  if (qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QCheckBox*>(&w))
    return Caption{static_cast<const QAbstractButton&>(w).text(), w.sizeHint(), w.size()};
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
    return Caption{b->text(), QSize(fm.horizontalAdvance(b->text()) + frame, fm.height()), w.size()};
  if (const auto* l = qobject_cast<const QLabel*>(&w))
    return Caption{l->text(), QSize(fm.horizontalAdvance(l->text()), fm.height()), l->contentsRect().size()};
  if (const auto* g = qobject_cast<const QGroupBox*>(&w))
    return Caption{g->title(), QSize(fm.horizontalAdvance(g->title()) + frame, fm.height()), w.size()};
  return std::nullopt;
}

// "class "text": needs WxH, has WxH" for each caption that does not fit.
std::vector<std::string> Clipped(QWidget& root)
{
  for (QLayout* l : root.findChildren<QLayout*>())
    l->activate();
  std::vector<std::string> clipped;
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    if (w->window() != &root)
      continue;  // a tool window is checked on its own
    const std::optional<Caption> c = CaptionOf(*w);
    if (!c || c->text.isEmpty())
      continue;
    if (c->need.width() > c->room.width() || c->need.height() > c->room.height())
      clipped.push_back(std::string(w->metaObject()->className()) + " \"" + c->text.toStdString() + "\": needs " +
                        std::to_string(c->need.width()) + "x" + std::to_string(c->need.height()) + ", has " +
                        std::to_string(c->room.width()) + "x" + std::to_string(c->room.height()));
  }
  return clipped;
}

}  // namespace

TEST_F(UiTest, NoCaptionIsClippedInAnyWindow)
{
  config.show();
  algo.show();
  struct Window {
    const char* name;
    QWidget* root;
  };
  const Window windows[] = {{"main window", &w}, {"Configuration", &config}, {"Algos", &algo}};
  for (const Window& win : windows) {
    SCOPED_TRACE(win.name);
    EXPECT_THAT(Clipped(*win.root), IsEmpty());
  }
}

TEST_F(UiTest, TheMeasureSeesACaptionTooLongForItsControl)
{
  // The same check must fail on a control made too small, or it proves nothing.
  struct Case {
    QWidget* control;
    QSize size;
  };
  QWidget window;
  auto* radio = new QRadioButton("Standard", &window);
  auto* label = new QLabel("Contour Width", &window);
  auto* button = new QPushButton("Edge Color", &window);
  const Case cases[] = {
      {radio, QSize(radio->sizeHint().width() - 1, radio->sizeHint().height())},
      {radio, QSize(radio->sizeHint().width(), radio->sizeHint().height() - 1)},
      {label, QSize(label->fontMetrics().horizontalAdvance(label->text()) - 1, 20)},
      {button, QSize(button->fontMetrics().horizontalAdvance(button->text()), 25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->metaObject()->className());
    c.control->resize(c.size);
    EXPECT_THAT(Clipped(window), ::testing::SizeIs(1));
    c.control->resize(c.control->sizeHint() + QSize(20, 0));
    EXPECT_THAT(Clipped(window), IsEmpty());
  }
}
