// Menu items that answer to more than one key show them all: a menu shows an
// item's first key only, unless its text names the keys after a tab.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenuBar;

// "Open\tF3, Ctrl+O" for two keys or more; the caption alone otherwise.
QString CaptionWithKeys(const QString& caption, const QList<QKeySequence>& keys);

// The action's text (what stands before a tab) with its own keys.
void ShowAllKeys(QAction& action);

// Alt and a letter for each item of the bar: the first letter of its caption
// that no item before it has taken. The captions read as before.
void GiveMnemonics(QMenuBar& bar);
