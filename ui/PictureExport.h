// Handing the drawing area's picture to the system clipboard.
#pragma once

#include <QImage>

class TImage;

// An independent copy of the picture as last painted; a picture not yet made
// is made first, white at the control's size.
QImage PictureImage(TImage& image);

// Replaces the system clipboard's content with a copy of the picture.
void CopyPictureToClipboard(TImage& image);
