#pragma once
// Pictures named by a package or chosen by the user. The size is read from
// the file's header before anything is decoded: one far larger than a phone
// screen (a 20000 x 20000 PNG decodes into 1.6 GB) is refused with one line
// on standard error, and the caller goes on without it.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Largest width and height accepted. The phones' screens are at most 1280
// pixels wide and the editor shows these pictures smaller still; 4096 leaves
// room for any photo a user would take as a wallpaper while one decoded
// picture stays within 64 MiB.
constexpr int MaxPictureSide = 4096;

// True, after "Error: Picture too large: <path> (<w>x<h>)" or "Error: Picture
// size unknown: <path>" on standard error, when path is a picture whose
// header gives a size beyond the bound or none at all. False for a picture
// within the bound and for anything that is no picture.
bool isPictureTooLarge(const QString& path);

// The picture at path; a null one when it is too large or does not decode.
QImage readOutsideImage(const QString& path);
QPixmap readOutsidePixmap(const QString& path);
// The picture at path scaled to box (mode as for QSize::scaled), decoded at
// that size where the format allows it: a thumbnail never costs the
// decoding of a whole wallpaper.
QPixmap readOutsidePixmap(const QString& path, const QSize& box, Qt::AspectRatioMode mode);
QIcon readOutsideIcon(const QString& path);
