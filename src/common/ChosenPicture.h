#pragma once
// A picture the user chose (a wallpaper, a background, a menu entry's icon),
// judged before anything of it is taken: by the one picture judge, and
// decoded once, so that a picture whose header is sound but whose data is not
// is refused as well. Wherever a picture is chosen, a refusal is told in the
// same words.

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <functional>

namespace ChosenPicture {

enum Verdict
{
    Picture,   // a picture the phone shows, within the size bound
    NoPicture, // missing, unreadable, not a format the phone shows, or not decodable
    TooLarge   // wider or higher than the bound
};

// Judges the file at path; a picture is decoded afresh, counted in no Open,
// into *decoded when given.
Verdict judge(const QString& path, QImage* decoded = nullptr);

// The texts, untranslated: a page lists them in its own context too.
inline constexpr const char* noPictureText = QT_TRANSLATE_NOOP(
    "ChosenPicture", "%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.");
inline constexpr const char* tooLargeText = QT_TRANSLATE_NOOP(
    "ChosenPicture", "%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.");

// Why a picture of that verdict was refused, translated by tr.
QString refusal(Verdict verdict, const QString& path, const std::function<QString(const char*)>& tr);

// Judges the picture at path; a refused one is told in a warning, its text
// translated in context. True when it may be taken.
bool accept(const QString& path, const char* context = "ChosenPicture");

// Asked of a picture a menu entry names before a save ships it: a file the
// judge takes by its header. Not decoded: a menu may name thousands.
bool canShip(const QString& path);

} // namespace ChosenPicture
