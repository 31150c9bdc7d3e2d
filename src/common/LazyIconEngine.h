#pragma once
// An icon from a picture file that is decoded when it is first drawn, not
// when it is made, through the reader of outside pictures (OutsidePicture),
// so that every icon of one file shares one decoding. A catalogue of a hundred entries costs no decoding until
// its rows are shown, and only the rows shown are decoded. Sizes are read
// from the file's header alone.

#include <QIcon>
#include <QIconEngine>
#include <QString>

#include <memory>

class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(const QString& path);

    // What QIcon(path) gives for a picture a phone shows, decoded on first use.
    static QIcon icon(const QString& path);
    // The same for a picture from outside (a package's icon): judged by its
    // header now, as every outside picture is, so that a refused one gives
    // no icon; decoded when first drawn. A package of thousands of entries
    // opens without decoding pictures no row shows yet.
    static QIcon judged(const QString& path);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    void virtual_hook(int id, void* data) override;

private:
    struct Picture
    {
        QString path; // cleared once decoded
        QIcon icon;
    };

    QIcon& decoded() const;

    // Shared with clones, so that one decoding serves every copy.
    std::shared_ptr<Picture> m_picture;
};
