#include "RefusedPictures.h"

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
