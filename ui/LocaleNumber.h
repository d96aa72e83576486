// Numbers typed by the user, read with the decimal separator of the user's locale.
#pragma once

#include <QString>

// The text as a floating-point number; NumberFormatError
// "'TEXT' is not a valid floating point value" when it is not one.
double EditToFloat(const QString& text);
// The number as EditToFloat reads it back: "412,5" in a German locale.
QString FloatToEdit(double value);
