/*
 * Gives two Qt widgets a background colour from a number and turns Qt's own notifications into
 * simpler signals. In a radio group an item's place in the list is also its button id, so hints,
 * the checked index and the grid cell all follow from that one number, counted from 0.
 */
#include "ui/Panels.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include "ui/Colors.h"

namespace {

void Fill(QWidget* w, int32_t color)
{
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, FromBGR(color));
  w->setPalette(pal);
  // A child widget does not paint its palette's background by itself; without this the colour set
  // above would not show.
  w->setAutoFillBackground(true);
}

}  // namespace

Panel::Panel(const QString& name, int32_t color, QWidget* parent) : QFrame(parent)
{
  setObjectName(name);
  Fill(this, color);
}

void Panel::resizeEvent(QResizeEvent* event)
{
  QFrame::resizeEvent(event);
  emit resized();
}

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
                       int32_t color, QWidget* parent)
    : QGroupBox(caption, parent), buttons(new QButtonGroup(this))
{
  setObjectName(name);
  Fill(this, color);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 0, 6, 2);
  grid->setVerticalSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    buttons->addButton(b, i);
    // Fills row by row: with 2 columns, item 3 goes to row 1, column 1. The divisor means columns
    // must be at least 1.
    grid->addWidget(b, i / columns, i % columns);
  }
  for (int c = 0; c < columns; ++c)
    grid->setColumnStretch(c, 1);
  // Moving the check toggles two buttons, the old one off and the new one on; passing on only the
  // latter sends one signal per change.
  connect(buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked)
      emit checkedChanged();
  });
}

void RadioGroup::SetHints(const QStringList& hints)
{
  for (int i = 0; i < hints.size(); ++i)
    if (QAbstractButton* b = buttons->button(i))
      b->setToolTip(hints[i]);
}

int RadioGroup::checkedIndex() const { return buttons->checkedId(); }

void RadioGroup::setCheckedIndex(int index)
{
  // An index without a button, such as -1, is ignored, so the present check stays.
  if (QAbstractButton* b = buttons->button(index))
    b->setChecked(true);
}

int RadioGroup::Count() const { return static_cast<int>(buttons->buttons().size()); }
