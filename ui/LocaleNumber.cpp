#include "ui/LocaleNumber.h"

#include <QLocale>

#include "base/Convert.h"

namespace {

// The locale's separator as one character; a separator outside ASCII
// cannot be told to the conversion, which then reads a point.
char DecimalSeparator()
{
  const QString sep = QLocale().decimalPoint();
  return sep.size() == 1 && sep[0].unicode() < 0x80 ? static_cast<char>(sep[0].unicode()) : '.';
}

}  // namespace

double EditToFloat(const QString& text) { return StrToFloat(text.toStdString(), DecimalSeparator()); }

QString FloatToEdit(double value) { return QString::fromStdString(FloatToStr(value, DecimalSeparator())); }
