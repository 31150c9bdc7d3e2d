#pragma once
// Menu entries whose pictures cannot ship (no file, or no picture the phone
// can show): a save stops on every one of them, and an Open tells them all
// at once, so that a package naming hundreds is never mended one save at a
// time. An Open tells in the same words the other pictures that pages leave
// out (wallpapers, a background).

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct RefusedPicture
{
    QString entry; // as the menu tree shows it
    QString file;  // the path the entry names
};

// While one lives, the menu pages note here the entries of the package
// being opened whose pictures are refused; the window tells them once the
// package is open.
class RefusedPicturesAtOpen
{
public:
    RefusedPicturesAtOpen();
    ~RefusedPicturesAtOpen();
    RefusedPicturesAtOpen(const RefusedPicturesAtOpen&) = delete;
    RefusedPicturesAtOpen& operator=(const RefusedPicturesAtOpen&) = delete;

    const QList<RefusedPicture>& pictures() const { return m_pictures; }
    // The other pictures of the package that pages leave out (wallpapers,
    // a background), by page, each page's in the order it read them.
    QStringList leftOut() const;
    // What the menu page's read found, in the tree's order: a product has
    // one menu page, and its last read is what the page shows. Nothing
    // while none lives.
    static void note(const QList<RefusedPicture>& pictures);
    // The files of the package that the page named reader read and leaves
    // out, no picture the phone can show; its last read is what it shows.
    static void noteLeftOut(const QString& reader, const QStringList& files);
    // While one lives: judges the files as every picture from outside is
    // judged, and notes those refused as left out by reader. Nothing
    // (and no cost) while none lives.
    static void judgeLeftOut(const QString& reader, const QStringList& files);

private:
    RefusedPicturesAtOpen* m_outer;
    QList<RefusedPicture> m_pictures;
    QMap<QString, QStringList> m_leftOut;
};
