/*
 * Keeps, on each thread, a stack of live RefusedPicturesAtOpen chained through m_outer. The static
 * note functions therefore write into the innermost one on the calling thread, and do nothing when
 * none lives there.
 */
#include "RefusedPictures.h"

#include "OutsidePicture.h"

namespace {
thread_local RefusedPicturesAtOpen* t_open = nullptr;
} // namespace

RefusedPicturesAtOpen::RefusedPicturesAtOpen() : m_outer(t_open)
{
    t_open = this;
}

RefusedPicturesAtOpen::~RefusedPicturesAtOpen()
{
    t_open = m_outer;
}

void RefusedPicturesAtOpen::note(const QList<RefusedPicture>& pictures)
{
    if (t_open)
        t_open->m_pictures = pictures;
}

void RefusedPicturesAtOpen::noteLeftOut(const QString& reader, const QStringList& files)
{
    if (!t_open)
        return;
    // An empty list drops the reader's entry, so a page's later read that refuses nothing clears
    // what its earlier read noted.
    if (files.isEmpty())
        t_open->m_leftOut.remove(reader);
    else
        t_open->m_leftOut.insert(reader, files);
}

QStringList RefusedPicturesAtOpen::leftOut() const
{
    QStringList files;
    // QMap iterates in key order, so the pages' lists come out sorted by reader name.
    for (const QStringList& some : m_leftOut)
        files += some;
    return files;
}

void RefusedPicturesAtOpen::judgeLeftOut(const QString& reader, const QStringList& files)
{
    if (!t_open)
        return;
    QStringList refused;
    for (const QString& file : files) {
        // checkPicture runs once for each file, and only after the check above shows an instance
        // lives.
        if (!checkPicture(file).ok())
            refused << file;
    }
    noteLeftOut(reader, refused);
}
