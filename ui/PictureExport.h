// Handing the drawing area's picture to the system: the clipboard and the viewer.
#pragma once

#include <QImage>
#include <string>

class TImage;

// An independent copy of the picture as last painted; a picture not yet made
// is made first, white at the control's size.
QImage PictureImage(TImage& image);

// Replaces the system clipboard's content with a copy of the picture.
void CopyPictureToClipboard(TImage& image);

// Asks the desktop to show a file in its viewer, without waiting for it.
void OpenInViewer(const std::string& filename);

// A name without an extension gets ext (".jpg", ".pdf"); any other name is kept.
std::string WithDefaultExtension(const std::string& name, const std::string& ext);
