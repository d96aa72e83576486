#include "MenuKeys.h"

#include <QAction>
#include <QStringList>

QString CaptionWithKeys(const QString& caption, const QList<QKeySequence>& keys)
{
  if (keys.size() < 2)
    return caption;
  QStringList names;
  for (const QKeySequence& k : keys)
    names << k.toString(QKeySequence::NativeText);
  return caption + '\t' + names.join(", ");
}

void ShowAllKeys(QAction& action)
{
  action.setText(CaptionWithKeys(action.text().section('\t', 0, 0), action.shortcuts()));
}
