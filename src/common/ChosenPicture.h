#pragma once
// A picture the user chose (a wallpaper, a background, a menu entry's icon),
// judged before anything of it is taken: read into memory once, judged by
// the one picture judge and decoded from those bytes, so that a picture
// whose header is sound but whose data is not is refused as well, and what
// is copied is what was judged. Wherever a picture is chosen, a refusal is
// told in the same words.

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// The most bytes a chosen picture's file may hold: a 4096 x 4096 picture of
// 16-bit channels stored without compression, with room for its metadata.
constexpr qint64 MaxPictureFileBytes = qint64(160) * 1024 * 1024;

namespace ChosenPicture {

enum Verdict
{
    Picture,   // a picture the phone shows, within the size bound
    NoPicture, // missing, unreadable, larger than MaxPictureFileBytes, not a
               // format the phone shows, or not decodable
    TooLarge   // wider or higher than the bound
};

// A chosen file as it was read, judged and decoded.
struct Judged
{
    Verdict verdict = NoPicture;
    QString path;
    QByteArray bytes; // the file as it was read and judged
    QImage image;     // decoded from bytes, counted in no Open
    QSize size;       // as its header gives it

    bool ok() const { return verdict == Picture; }
    // Writes bytes to target, a file that does not exist yet; false, with
    // nothing left behind, when it exists or cannot be written.
    bool writeTo(const QString& target) const;
};

// Reads the file at path once and judges it.
Judged judge(const QString& path);

// The texts, untranslated: a page lists them in its own context too.
inline constexpr const char* noPictureText = QT_TRANSLATE_NOOP(
    "ChosenPicture", "%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.");
inline constexpr const char* tooLargeText = QT_TRANSLATE_NOOP(
    "ChosenPicture", "%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.");

// Why a refused picture was refused, translated by tr.
QString refusal(const Judged& picture, const std::function<QString(const char*)>& tr);

// Judges the picture at path; a refused one is told in a warning, its text
// translated in context. True when it may be taken; its decoded picture then
// goes to *decoded when given.
bool accept(const QString& path, const char* context = "ChosenPicture", QImage* decoded = nullptr);

// Asked of a picture a menu entry names before a save ships it: a file the
// judge takes by its header. Not decoded: a menu may name thousands.
bool canShip(const QString& path);

} // namespace ChosenPicture
