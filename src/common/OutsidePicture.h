#pragma once
// Pictures named by a package or chosen by the user. Every such picture is
// read here, so that one set of rules holds for all of them:
// - it is judged by its content, not by its name: only the raster formats a
//   phone shows are decoded (a drawing or a text named .png is no picture,
//   and decoding a drawing can take minutes);
// - what the decoder would keep besides the pixels is measured first, by a
//   walk of the picture's chunks (PictureWalk): a PNG whose text inflates
//   past the bound, or a JPEG of more comment, EXIF and ICC segments than
//   the bound, is refused before any decoder pays for them;
// - its size is read from the header before anything is decoded (a PNG's
//   from its IHDR, as the walk finds it): one far larger than a phone
//   screen (a 20000 x 20000 PNG decodes into 1.6 GB) is refused with one
//   line on standard error. A GIF counts at the larger of its canvas and its
//   first frame, as the decoder allocates the canvas whatever the frame; a
//   JPEG of more scans than a photo has is refused, as each scan costs the
//   decoder a pass over the whole picture;
// - within one Open a picture is decoded once, however many entries name it,
//   and the pictures of an Open together decode into at most
//   MaxOpenPictureBytes, counted as the decoder allocates them; the caller
//   goes on without a refused picture.

#include "PictureWalk.h"

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// Largest width and height accepted. The phones' screens are at most 1280
// pixels wide and the editor shows these pictures smaller still; 4096 leaves
// room for any photo a user would take as a wallpaper while one decoded
// picture stays within 64 MiB.
constexpr int MaxPictureSide = 4096;

// What the pictures of one Open may decode into together: eight pictures of
// the largest size, or sixty full-HD wallpapers.
constexpr qint64 MaxOpenPictureBytes = qint64(512) * 1024 * 1024;

struct PictureCheck
{
    enum Verdict
    {
        Picture,    // a raster picture within the bound
        NoPicture,  // missing, unreadable, not a raster format a phone shows,
                    // a damaged PNG chunk list, metadata past the bound, or
                    // a JPEG of more than MaxJpegScans scans
        TooLarge,   // wider or higher than MaxPictureSide
        SizeUnknown // a raster format whose header gives no size
    };
    Verdict verdict = NoPicture;
    QByteArray format; // "png", "jpeg", "bmp", "gif" or "webp"
    QSize size;        // from the header; for a GIF the canvas where that is larger
    qint64 bytes = 0;  // what decoding it whole allocates

    bool ok() const { return verdict == Picture; }
};

// Reads the first bytes and the header only, a PNG's chunk headers and a
// JPEG's segment markers. TooLarge and SizeUnknown put "Error: Picture too
// large: <path> (<w>x<h>)" or "Error: Picture size unknown: <path>" on
// standard error, metadata past the bound "Error: Picture of too much
// metadata: <path>", a JPEG of too many scans "Error: Picture of more than
// <n> scans: <path>".
PictureCheck checkPicture(const QString& path);
// The same without a line: for views that ask again on every paint.
PictureCheck pictureHeader(const QString& path);
// The same judge over a picture already read into memory; name stands for
// it in the lines.
PictureCheck checkPictureBytes(const QByteArray& bytes, const QString& name);
// Decodes bytes that checkPictureBytes accepted as picture; a null picture
// when they do not decode.
QImage decodePictureBytes(const QByteArray& bytes, const PictureCheck& picture);

// True when checkPicture gives TooLarge or SizeUnknown (and after its line);
// false for a picture within the bound and for anything that is no picture.
bool isPictureTooLarge(const QString& path);

// The picture at path; a null one when it is refused or does not decode.
// Decoded once per Open: a second call for the same unchanged file gives the
// same picture without decoding it again.
QImage readOutsideImage(const QString& path);
QPixmap readOutsidePixmap(const QString& path);
// The picture at path scaled to box (mode as for QSize::scaled), decoded at
// that size where the format allows it: a thumbnail never costs the
// decoding of a whole wallpaper.
QPixmap readOutsidePixmap(const QString& path, const QSize& box, Qt::AspectRatioMode mode);
QIcon readOutsideIcon(const QString& path);

// Decodes the picture at path afresh, kept nowhere: for a file the user has
// just chosen, or one about to be replaced by a scaled copy. Refused as the
// readers above refuse, but counted in no Open.
QImage decodePicture(const QString& path);

// The picture scaled to fill size with its aspect kept, the overflow cut off
// evenly on both sides: a photo of another shape is neither squeezed nor
// framed by empty bands.
QImage fillPicture(const QImage& picture, const QSize& size);

namespace OutsidePictures {
// Starts an Open: what earlier reads decoded is dropped and the budget
// (MaxOpenPictureBytes unless a test asks for less) is whole again.
void beginOpen(qint64 budget = MaxOpenPictureBytes);
// Decodes done since the program started (for tests and benchmarks).
int decodeCount();
} // namespace OutsidePictures
