#include "ui/ProgressDialog.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>
#include <cmath>

namespace {

// Letting the events through costs; a few dozen times a second is enough for
// a live bar and a prompt Cancel.
constexpr qint64 EventsEvery = 30;  // ms
constexpr int Steps = 1000;

}  // namespace

ProgressDialog::ProgressDialog(QWidget* parent, QString label, std::chrono::milliseconds delay)
    : parent(parent), label(std::move(label)), delay(delay)
{
  clock.start();
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::Tick()
{
  const qint64 now = clock.elapsed();
  if (!dialog && now >= delay.count()) {
    dialog = std::make_unique<QProgressDialog>(label, "Cancel", 0, Steps, parent);
    dialog->setWindowTitle("Nodwright");
    // Modal to the whole program: no other command may start while this one runs.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    QObject::connect(dialog.get(), &QProgressDialog::canceled, [this] { cancelled = true; });
    dialog->show();
    lastEvents = -1;
  }
  if (dialog && (lastEvents < 0 || now - lastEvents >= EventsEvery)) {
    lastEvents = now;
    QApplication::processEvents();
  }
}

void ProgressDialog::Report(double done)
{
  Tick();
  if (dialog && std::isfinite(done))
    dialog->setValue(static_cast<int>(std::clamp(done, 0.0, 1.0) * Steps));
}

bool ProgressDialog::Cancelled()
{
  Tick();
  return cancelled;
}
