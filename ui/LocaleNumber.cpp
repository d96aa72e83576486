#include "LocaleNumber.h"

#include <QLocale>

#include "Convert.h"

double EditToFloat(const QString& text)
{
  // The locale's separator as one character; a separator outside ASCII
  // cannot be told to the conversion, which then reads a point.
  const QString sep = QLocale().decimalPoint();
  const char decimal =
      sep.size() == 1 && sep[0].unicode() < 0x80 ? static_cast<char>(sep[0].unicode()) : '.';
  return StrToFloat(text.toStdString(), decimal);
}
