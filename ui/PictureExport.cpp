#include "PictureExport.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "Image.h"

QImage PictureImage(TImage& image)
{
  image.Canvas();  // makes the white picture if nothing has been painted yet
  const QImage view(image.Data(), image.PictureWidth(), image.PictureHeight(), image.Stride(),
                    QImage::Format_ARGB32_Premultiplied);
  // The picture is opaque; a plain RGB copy pastes the same everywhere.
  return view.convertToFormat(QImage::Format_RGB32);
}

void CopyPictureToClipboard(TImage& image)
{
  QGuiApplication::clipboard()->setImage(PictureImage(image));
}

void OpenInViewer(const std::string& filename)
{
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(filename)));
}

std::string WithDefaultExtension(const std::string& name, const std::string& ext)
{
  const size_t slash = name.find_last_of('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = name.find_last_of('.');
  // A leading dot names a hidden file, not an extension.
  if (dot != std::string::npos && dot > base)
    return name;
  return name + ext;
}
