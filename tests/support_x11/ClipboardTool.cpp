// The system clipboard as another program uses it, for the checks between
// processes under X11:
//   clipboard_tool put FILE     puts FILE's text on the clipboard as plain text
//                               (as a text editor would) and serves it until
//                               another program takes the clipboard or 60 s pass
//   clipboard_tool formats      prints the types on the clipboard, one a line
//   clipboard_tool get TYPE     prints the clipboard's data of TYPE
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

int Usage()
{
  std::fputs("usage: clipboard_tool put FILE | formats | get TYPE\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 2)
    return Usage();
  QGuiApplication app(argc, argv);
  QClipboard* clipboard = QGuiApplication::clipboard();
  const char* command = argv[1];
  if (std::strcmp(command, "put") == 0 && argc == 3) {
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "clipboard_tool: cannot read %s\n", argv[2]);
      return 1;
    }
    clipboard->setText(QString::fromUtf8(file.readAll()));
    // The owner serves the text while it runs: it stays until someone else takes over.
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [clipboard, &app] {
      if (!clipboard->ownsClipboard())
        app.quit();
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
  }
  const QMimeData* data = clipboard->mimeData();
  if (std::strcmp(command, "formats") == 0 && argc == 2) {
    if (data)
      for (const QString& f : data->formats())
        std::printf("%s\n", f.toUtf8().constData());
    return 0;
  }
  if (std::strcmp(command, "get") == 0 && argc == 3) {
    if (!data || !data->hasFormat(argv[2]))
      return 1;
    const QByteArray bytes = data->data(argv[2]);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return 0;
  }
  return Usage();
}
