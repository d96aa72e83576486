/*
 * Fills the function slots of Dialogs with Qt dialogs, and builds the file dialog's ask-again loop
 * on top of them. Slots that take a value by reference propose it and write it back only on
 * confirmation, so Cancel leaves the caller's value alone. FileDialog calls through the Dialogs
 * object it was given, so a replaced slot takes effect there too. OpenDocument differs from the
 * modal slots: it returns without waiting and reports failure through process signals.
 */
#include "ui/Dialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "ui/Colors.h"
#include "ui/ProgressDialog.h"

namespace {

bool RunFileDialog(QWidget* parent, QString& fileName, bool save, const QString& filter)
{
  QFileDialog dlg(parent);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt would ask about the name as typed, before Execute adds the default extension: about "net"
  // although "net.jpg" is written. Execute asks instead.
  if (save)
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
  if (!filter.isEmpty())
    dlg.setNameFilters(filter.split(";;"));
  if (!fileName.isEmpty())
    dlg.selectFile(fileName);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return false;
  fileName = dlg.selectedFiles().constFirst();
  return true;
}

bool RunLabelPatternDialog(QWidget* parent, QString& pattern, int64_t& start)
{
  QDialog dlg(parent);
  dlg.setObjectName("labelPatternDialog");
  dlg.setWindowTitle("Label Selected");
  auto* form = new QFormLayout(&dlg);
  auto* text = new QLineEdit(pattern, &dlg);
  text->setObjectName("labelPattern");
  text->setToolTip("{i} stands for the running number; {{ and }} for braces");
  auto* first = new QSpinBox(&dlg);
  first->setObjectName("labelStart");
  first->setRange(-1000000000, 1000000000);
  // The number is 64 bits wide but the spin box holds an int, so it is clamped before the cast:
  // 5000000000 is proposed as 1000000000. Confirming then stores the clamped number.
  first->setValue(static_cast<int>(std::clamp<int64_t>(start, first->minimum(), first->maximum())));
  form->addRow("Pattern:", text);
  form->addRow("First number:", first);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  form->addRow(buttons);
  if (dlg.exec() != QDialog::Accepted)
    return false;
  pattern = text->text();
  start = first->value();
  return true;
}

}  // namespace

Dialogs::Dialogs()
{
  OpenFile = [](QWidget* parent, QString& fileName, const QString& filter) {
    return RunFileDialog(parent, fileName, false, filter);
  };
  SaveFile = [](QWidget* parent, QString& fileName, const QString& filter) {
    return RunFileDialog(parent, fileName, true, filter);
  };
  ShowError = [](QWidget* parent, const QString& message) { QMessageBox::critical(parent, "Nodwright", message); };
  ShowWarning = [](QWidget* parent, const QString& message) { QMessageBox::warning(parent, "Nodwright", message); };
  ShowInformation = [](QWidget* parent, const QString& message) {
    QMessageBox::information(parent, "Nodwright", message);
  };
  AskNumber = [](QWidget* parent, const QString& title, const QString& label, double& value) {
    bool ok = false;
    // The accepted range is 1 to 1000000 with one decimal. Only ok tells a confirmed number from a
    // cancelled dialog, as a number is returned either way.
    const double v = QInputDialog::getDouble(parent, title, label, value, 1, 1e6, 1, &ok);
    if (ok)
      value = v;
    return ok;
  };
  ChooseColor = [](QWidget* parent, int32_t& color) {
    const QColor c = QColorDialog::getColor(FromBGR(color), parent);
    // Cancel comes back as an invalid colour, not as a special value, so black (0) remains a
    // normal choice.
    if (!c.isValid())
      return false;
    color = ToBGR(c);
    return true;
  };
  OpenDocument = [](QWidget* parent, const QString& fileName, const std::function<void()>& failed) {
    // xdg-open exits with a failure when no viewer is configured: its status is
    // watched, not waited for. The opener deletes itself once done; it is no
    // child of the window, so that closing the window stops nothing.
    auto* opener = new QProcess;
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    // With the null device as input, an opener that reads from it meets the end of file at once
    // instead of waiting.
    opener->setStandardInputFile(QProcess::nullDevice());
    // Failing to start is the one error that no finished follows.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError error) {
      if (error == QProcess::FailedToStart)
        opener->deleteLater();
    });
    // With parent as the context object, Qt drops the connection when the window is destroyed, so
    // failed cannot run after that. It is captured by value because the process outlives this
    // call.
    QObject::connect(opener, &QProcess::finished, parent, [failed](int code, QProcess::ExitStatus status) {
      if (status != QProcess::NormalExit || code != 0)
        failed();
    });
    QObject::connect(opener, &QProcess::errorOccurred, parent, [failed](QProcess::ProcessError error) {
      if (error == QProcess::FailedToStart)
        failed();
    });
    // Started only after all connections are made, so that a failure reported during the start is
    // not missed.
    opener->start("xdg-open", {fileName});
  };
  // Anything but an explicit Yes counts as No, including closing the box.
  Confirm = [](QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, "Nodwright", question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
  };
  AskLabelPattern = RunLabelPatternDialog;
  AskToSave = [](QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, "Nodwright", question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChoice::Save;
    case QMessageBox::Discard:
      return SaveChoice::Discard;
    // Escape and closing the box land here too, so neither can discard changes.
    default:
      return SaveChoice::Cancel;
    }
  };
  AskToRecover = [](QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, "Nodwright", question, QMessageBox::NoButton, parent);
    QPushButton* recover = box.addButton("Recover", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("Discard", QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton("Later", QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    // Closing the box counts as Later, which keeps the recovery file.
    box.setEscapeButton(later);
    box.exec();
    // The buttons are custom ones, so the choice is read by comparing pointers, not from the
    // result of exec.
    if (box.clickedButton() == recover)
      return RecoverChoice::Recover;
    return box.clickedButton() == discard ? RecoverChoice::Discard : RecoverChoice::Later;
  };
  ShowProgress = [](QWidget* parent, const QString& label) -> std::unique_ptr<Progress> {
    return std::make_unique<ProgressDialog>(parent, label);
  };
}

FileDialog::FileDialog(Dialogs& dialogs, QWidget* owner, Kind kind, Options options)
    : dialogs(dialogs), owner(owner), kind(kind), options(std::move(options))
{}

bool FileDialog::Execute()
{
  // Each round proposes FileName, which a refused replacement has already updated; the loop ends
  // on Cancel or on an accepted name.
  for (;;) {
    QString name = FileName;
    const bool ok =
        kind == Open ? dialogs.OpenFile(owner, name, options.filter) : dialogs.SaveFile(owner, name, options.filter);
    if (!ok)
      return false;
    // Only the last path component is searched for a dot: with "jpg", "a.b/net" becomes
    // "a.b/net.jpg", while "net.v2" stays as it is.
    if (!options.defaultExt.isEmpty() && !QFileInfo(name).fileName().contains('.'))
      name += "." + options.defaultExt;
    // Asked about the name that is written, with its extension; after No the
    // dialog proposes that name.
    FileName = name;
    // The order of the tests matters: Confirm is reached only when saving, with confirmReplace
    // set, onto a file that exists. Its No starts another round.
    if (kind == Open || !options.confirmReplace || !QFileInfo::exists(name) ||
        dialogs.Confirm(owner, QString("\"%1\" already exists. Replace it?").arg(QFileInfo(name).fileName())))
      return true;
  }
}

std::string FileDialog::LocalFileName() const { return QFile::encodeName(FileName).toStdString(); }
