#include "ui/FieldMark.h"

#include <QLineEdit>
#include <QPalette>

namespace {

const char* const Marked = "nodwrightMarked";
const char* const UsualTip = "nodwrightUsualTip";  // the field's own tooltip, back once the text is good

}  // namespace

void MarkField(QLineEdit& field, const QString& problem)
{
  const bool bad = !problem.isEmpty();
  if (!bad && !IsMarked(field))
    return;  // as usual already
  if (bad && !IsMarked(field))
    field.setProperty(UsualTip, field.toolTip());
  const QString tip = bad ? problem : field.property(UsualTip).toString();
  if (bad == IsMarked(field) && field.toolTip() == tip)
    return;
  field.setProperty(Marked, bad);
  field.setToolTip(tip);
  // The palette of the field's own style, tinted: readable in dark and light themes.
  QPalette p = field.parentWidget() ? field.parentWidget()->palette() : QPalette();
  if (bad) {
    p.setColor(QPalette::Base, QColor(255, 200, 200));
    p.setColor(QPalette::Text, Qt::black);
  }
  field.setPalette(p);
}

bool IsMarked(const QLineEdit& field) { return field.property(Marked).toBool(); }
