/*
 * Builds fonts of one family name, which the first call looks up and a static keeps for all later
 * calls.
 */
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

QFont UiFont(int pixelHeight, bool bold)
{
  static const QString family = [] {
    if (QFontDatabase::families().contains("Tahoma", Qt::CaseInsensitive))
      return QString("Tahoma");
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  QFont f(family);
  f.setPixelSize(pixelHeight);
  f.setBold(bold);
  return f;
}
