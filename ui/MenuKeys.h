// Menu items that answer to more than one key show them all: a menu shows an
// item's first key only, unless its text names the keys after a tab.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;

// "Open\tF3, Ctrl+O" for two keys or more; the caption alone otherwise.
QString CaptionWithKeys(const QString& caption, const QList<QKeySequence>& keys);

// The action's text (what stands before a tab) with its own keys.
void ShowAllKeys(QAction& action);
