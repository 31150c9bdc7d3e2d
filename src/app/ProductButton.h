#pragma once
// One large picture button of the product chooser: the product's picture with
// its name picture below it.

#include <QToolButton>

class QPixmap;

class ProductButton : public QToolButton
{
    Q_OBJECT
public:
    ProductButton(const QPixmap& largePicture, const QPixmap& namePicture, QWidget* parent = nullptr);
};
