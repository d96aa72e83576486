#include "FieldMark.h"

#include <QLineEdit>
#include <QPalette>

namespace {

const char* const Marked = "nodwrightMarked";

}  // namespace

void MarkField(QLineEdit& field, const QString& problem)
{
  const bool bad = !problem.isEmpty();
  if (bad == IsMarked(field) && field.toolTip() == problem)
    return;
  field.setProperty(Marked, bad);
  field.setToolTip(problem);
  // The palette of the field's own style, tinted: readable in dark and light themes.
  QPalette p = field.parentWidget() ? field.parentWidget()->palette() : QPalette();
  if (bad) {
    p.setColor(QPalette::Base, QColor(255, 200, 200));
    p.setColor(QPalette::Text, Qt::black);
  }
  field.setPalette(p);
}

bool IsMarked(const QLineEdit& field)
{
  return field.property(Marked).toBool();
}
