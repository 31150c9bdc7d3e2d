// Default wallpapers, numbered so that each number gives its own hues and
// layout. The photographic kinds are saved as JPEG, the flat kinds as PNG,
// where few colours keep the files small.
#pragma once

#include <QImage>
#include <QSize>

namespace art {

using WallpaperStyle = QImage (*)(int number, const QSize& size);

QImage softDiscs(int number, const QSize& size); // diagonal gradient, soft discs and a wave
QImage flatBands(int number, const QSize& size); // curved bands in neighbouring hues and a moon
QImage hills(int number, const QSize& size);     // sky gradient, three layers of hills, a sun
QImage mosaic(int number, const QSize& size);    // triangles in four shades and a moon

} // namespace art
