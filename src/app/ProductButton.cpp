#include "ProductButton.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>

ProductButton::ProductButton(const QPixmap& largePicture, const QPixmap& namePicture, QWidget* parent)
    : QToolButton(parent)
{
    setFixedSize(280, 400);
    setIcon(QIcon(largePicture));
    setIconSize(QSize(280, 300));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QToolButton {background: transparent; border: none;}"));

    auto* nameLabel = new QLabel(this);
    if (!namePicture.isNull())
        nameLabel->setPixmap(namePicture.scaled(110, 50, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    nameLabel->setGeometry(100, 300, 110, 50);
}
