/*
 * Answers the host's graph and scene questions from its document, and builds menu items that run
 * as guarded steps.
 */
#include "ui/WindowHost.h"

#include <QAction>
#include <QMenu>

#include "editor/Document.h"

Graph& WindowHost::graph() { return document().graph(); }

Scene& WindowHost::scene() { return document().scene(); }

Rect WindowHost::VisibleArea() { return scene().VisibleArea(); }

Random* WindowHost::LayoutRandom() { return document().FamilySite().random; }

QAction* AddStepItem(QMenu& menu, WindowHost& host, const char* name, const char* caption, const char* step,
                     std::function<void()> handler)
{
  // The lambda keeps host by reference and step as a bare pointer, so both must live as long as
  // the item.
  QAction* a = menu.addAction(caption);
  a->setObjectName(name);
  // The connection goes with the item.
  QObject::connect(a, &QAction::triggered, a,
                   [&host, step, handler = std::move(handler)] { host.Guard(handler, step); });
  return a;
}
