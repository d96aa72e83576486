// The platform's settings of the program and its recovery files, moved to a folder of the test's own
// for as long as the object lives: a test neither reads nor changes the
// user's settings, nor those of another test.
#pragma once

#include <QTemporaryDir>

class TempSettings {
public:
  TempSettings();
  ~TempSettings();
  TempSettings(const TempSettings&) = delete;
  TempSettings& operator=(const TempSettings&) = delete;

  QString Path() const { return dir.path(); }

private:
  QTemporaryDir dir;
};
