#pragma once
// A picture file decoded the first time it is asked for, and then kept: most
// of a palette's pictures are never shown or dragged.

#include "OutsidePicture.h"

#include <QPixmap>
#include <QString>

class LazyPixmap
{
public:
    explicit LazyPixmap(const QString& path = QString()) : m_path(path) {}

    QPixmap get() const
    {
        if (!m_path.isEmpty()) {
            m_pixmap = readOutsidePixmap(m_path);
            m_path.clear();
        }
        return m_pixmap;
    }

private:
    mutable QString m_path; // cleared once decoded
    mutable QPixmap m_pixmap;
};
