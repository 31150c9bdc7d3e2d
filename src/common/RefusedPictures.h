#pragma once
// Menu entries whose pictures cannot ship (no file, or no picture the phone
// can show): a save stops on every one of them, and an Open tells them all
// at once, so that a package naming hundreds is never mended one save at a
// time.

#include <QList>
#include <QString>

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
    // What the menu page's read found, in the tree's order: a product has
    // one menu page, and its last read is what the page shows. Nothing
    // while none lives.
    static void note(const QList<RefusedPicture>& pictures);

private:
    RefusedPicturesAtOpen* m_outer;
    QList<RefusedPicture> m_pictures;
};
