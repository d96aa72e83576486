/*
 * Builds menu items that each keep a copy of the seam's step, but just the pointer to its name,
 * hence a literal.
 */
#include "WindowSeam.h"

#include <QAction>
#include <QMenu>

QAction* AddStepItem(QMenu& menu, const WindowSeam& seam, const char* name, const char* caption, const char* step,
                     std::function<void()> handler)
{
  QAction* a = menu.addAction(caption);
  a->setObjectName(name);
  // The connection goes with the item.
  QObject::connect(a, &QAction::triggered, a,
                   [run = seam.step, step, handler = std::move(handler)] { run(handler, step); });
  return a;
}
