// A field whose text is not a usable value says so by its colour and its
// tooltip, while the user types, instead of a message box per keystroke.
#pragma once

#include <QString>

class QLineEdit;

// problem empty: the field looks as usual, with its own tooltip; otherwise its
// background is tinted and its tooltip is the problem ("'-' is not a valid
// floating point value").
void MarkField(QLineEdit& field, const QString& problem);
// Whether MarkField last marked the field as bad.
bool IsMarked(const QLineEdit& field);
