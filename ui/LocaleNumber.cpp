#include "LocaleNumber.h"

#include <QLocale>

#include "Errors.h"

double EditToFloat(const QString& text)
{
  // TEMPORARY until the shared conversion lands.
  const QLocale loc;
  bool ok = false;
  const QString t = text.trimmed();
  double v = 0;
  if (!t.isEmpty() && !t.contains(loc.groupSeparator()))
    v = loc.toDouble(t, &ok);
  if (!ok)
    throw EConvertError("'" + text.toStdString() + "' is not a valid floating point value");
  return v;
}
