#pragma once
// A picture the user chose as a wallpaper, put into the package's wallpaper
// folder: refused when the judge of chosen pictures refuses it; copied as it is when it has the recommended
// size; otherwise filled into the size the phone is given, its aspect kept and the overflow cut off evenly,
// never squeezed. Every wallpaper page takes its pictures through here and tells the user in its own words.

#include "ChosenPicture.h"

#include <QSize>
#include <QString>

#include <functional>

class ChosenWallpaper
{
public:
    enum Outcome {
        Kept,       // copied byte for byte
        Filled,     // scaled and cropped to the stored size
        NoPicture,  // nothing copied
        TooLarge,   // nothing copied
        NotWritten, // the copy could not be written; nothing left behind
    };

    // Puts the chosen picture, as the judge read it, into target. kept: the
    // size a picture is copied at unchanged; stored: the size any other is
    // filled into.
    static Outcome store(const ChosenPicture::Judged& chosen, const QString& target, const QSize& kept,
                         const QSize& stored);

    // Texts, untranslated: the pages list them for the translators in their
    // own contexts and translate them there. A refusal is in the words of
    // every chosen picture (ChosenPicture).
    static const char* const recommendedText; // %1 x %2: the recommended size

    // The text of a refusal (NoPicture or TooLarge), translated by tr.
    static QString refusal(const ChosenPicture::Judged& chosen,
                           const std::function<QString(const char*)>& tr);
};
