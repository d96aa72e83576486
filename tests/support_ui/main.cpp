// The widget tests run inside one QApplication on the offscreen platform.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Settings of their own: each test moves them into a folder that it removes (TempSettings).
  QCoreApplication::setOrganizationName("NodwrightTests");
  QCoreApplication::setApplicationName("NodwrightTests");
  // Recovery files and their locks never go into the user's own state folder.
  QTemporaryDir state;
  if (state.isValid())
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
