// Handing the drawing area's picture to the system clipboard.
#pragma once

#include <QImage>

class Picture;

// An independent copy of the picture as last painted; a picture not yet made
// is made first, white at the control's size.
QImage PictureImage(Picture& image);

// Replaces the system clipboard's content with a copy of the picture.
void CopyPictureToClipboard(Picture& image);
