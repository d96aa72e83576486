#include "PictureExport.h"

#include <QClipboard>
#include <QGuiApplication>

#include "Image.h"

QImage PictureImage(Picture& image)
{
  image.canvas();  // makes the white picture if nothing has been painted yet
  const QImage view(image.Data(), image.PictureWidth(), image.PictureHeight(), image.Stride(),
                    QImage::Format_ARGB32_Premultiplied);
  // The picture is opaque; a plain RGB copy pastes the same everywhere.
  return view.convertToFormat(QImage::Format_RGB32);
}

void CopyPictureToClipboard(Picture& image)
{
  QGuiApplication::clipboard()->setImage(PictureImage(image));
}
