/*
 * Writes key names and Alt letters into the captions of actions; ShowAllKeys first cuts off what
 * follows a tab, so repeated calls do not pile the keys up.
 */
#include "ui/MenuKeys.h"

#include <QAction>
#include <QMenuBar>
#include <QSet>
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

void GiveMnemonics(QMenuBar& bar)
{
  QSet<QChar> taken;
  for (QAction* a : bar.actions()) {
    QString caption = a->text();
    if (a->isSeparator() || caption.contains('&'))
      continue;
    // Once "Edit" has taken e, a later "Export" becomes "E&xport". A caption with no free letter
    // or digit is left unchanged.
    for (qsizetype i = 0; i < caption.size(); ++i) {
      const QChar c = caption[i].toLower();
      if (!c.isLetterOrNumber() || taken.contains(c))
        continue;
      taken.insert(c);
      a->setText(caption.insert(i, '&'));
      break;
    }
  }
}
