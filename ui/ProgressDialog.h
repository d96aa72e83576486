// Progress of work done on the window's thread: once the work has taken longer
// than the delay, a modal dialog shows how far it got, and its Cancel
// button stops it. Report and Cancelled let the window's events through, so
// the dialog repaints and its button can be pressed.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <memory>

#include "base/Progress.h"
#include "editor/LongWork.h"

class QProgressDialog;
class QWidget;

class ProgressDialog final : public Progress {
public:
  static constexpr std::chrono::milliseconds DefaultDelay{kProgressDelayMs};

  ProgressDialog(QWidget* parent, QString label, std::chrono::milliseconds delay = DefaultDelay);
  ~ProgressDialog() override;

  void Report(double done) override;
  bool Cancelled() override;

  // The dialog once shown, else null.
  QProgressDialog* Dialog() const { return dialog.get(); }

private:
  QWidget* parent;
  QString label;
  std::chrono::milliseconds delay;
  QElapsedTimer clock;
  qint64 lastEvents = -1;  // when the events were last let through
  bool cancelled = false;
  std::unique_ptr<QProgressDialog> dialog;

  // Shows the dialog when it is due, and lets the events through now and then.
  void Tick();
};
