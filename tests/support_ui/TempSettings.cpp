/*
 * Redirects user-scope QSettings and XDG_STATE_HOME into a temporary folder, and on destruction to
 * a fixed path under the system's temporary folder. Both settings are process-wide, and setPath
 * does not affect QSettings objects that already exist, so create this object before them.
 */
#include "TempSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

TempSettings::TempSettings()
{
  if (!dir.isValid())
    ADD_FAILURE() << "no temporary folder for the settings";
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  // The recovery files too.
  qputenv("XDG_STATE_HOME", QFile::encodeName(dir.path() + "/state"));
}

TempSettings::~TempSettings()
{
  // Whatever runs afterwards writes nowhere that lasts.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath() + "/nodwright-no-settings");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir::tempPath() + "/nodwright-no-settings");
  qputenv("XDG_STATE_HOME", QFile::encodeName(QDir::tempPath() + "/nodwright-no-settings/state"));
}
