#pragma once
// What a picture makes its decoder keep besides the pixels, found by walking
// its structure (a few bytes a PNG chunk, a JPEG's segment markers) before
// any decoder sees it. The decoders pay for metadata before they know the
// size: libpng inflates every text chunk (a few kilobytes can inflate to
// megabytes, each of them), and the JPEG reader keeps every comment, EXIF
// and ICC segment as text. A walk costs a read of the chunk headers (a
// JPEG's whole data, for its markers) and inflates no more than the bound.

#include <QByteArray>
#include <QSize>

class QIODevice;

// What a picture may make its decoder keep besides the pixels: text as it
// inflates, profiles, EXIF. A photo's or a screenshot's are a few kilobytes;
// an editor's history can reach a few hundred.
constexpr qint64 MaxPictureMetadataBytes = qint64(1) * 1024 * 1024;
// The most metadata chunks (PNG) or segments (JPEG) a picture may hold.
constexpr int MaxPictureMetadataChunks = 256;
// The most scans a JPEG may hold. A progressive photo holds about ten; each
// scan costs the decoder a pass over the whole picture, so a few kilobytes of
// tiny scans can cost it minutes.
constexpr int MaxJpegScans = 64;

struct PictureWalk
{
    // PNG: the signature, IHDR first and sound, every chunk whole within the
    // data, no critical chunk the decoder does not know, IEND at the end.
    // JPEG: always (its decoder copes with damage).
    bool readable = false;
    QSize size;            // PNG: as IHDR gives it; invalid when it gives none
    int bytesPerPixel = 4; // PNG: what the decoder makes of a pixel
    // The metadata the decoder keeps, and its chunks or segments, counted
    // up to one past a bound.
    qint64 metadataBytes = 0;
    int metadataChunks = 0;
    int scans = 0; // JPEG: up to one past MaxJpegScans

    bool hasTooMuchMetadata() const
    {
        return metadataBytes > MaxPictureMetadataBytes || metadataChunks > MaxPictureMetadataChunks;
    }

    // Walk the picture on device from its start; device is left anywhere.
    static PictureWalk png(QIODevice& device);
    static PictureWalk jpeg(QIODevice& device);
};
