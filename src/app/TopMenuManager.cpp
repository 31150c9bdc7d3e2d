#include "TopMenuManager.h"

#include "AppGlobals.h"
#include "InnerWidget.h"
#include "ProductButton.h"
#include "WidgetAskel.h"
#include "WidgetCorvad.h"
#include "WidgetDelmor.h"
#include "WidgetEsquin.h"
#include "WidgetFenzic.h"
#include "WidgetGorvid.h"
#include "WidgetHalvic.h"
#include "XmlReport.h"

#include <QButtonGroup>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QWidget>

namespace {
const QString kPhoneTypeFile = QStringLiteral("./config/phonetype_config.xml");
const QString kConfigDir = QStringLiteral("./config/");

// Where the product buttons wait: the two visible slots, and off-page on either side.
const QPoint kLeftSlot(100, 200);
const QPoint kRightSlot(470, 200);
const QPoint kAfterSlot(870, 200);
const QPoint kBeforeSlot(-300, 200);

QPropertyAnimation* moveAnimation(QWidget* button, const QPoint& from, const QPoint& to, QObject* parent)
{
    auto* animation = new QPropertyAnimation(button, QByteArrayLiteral("pos"), parent);
    animation->setStartValue(from);
    animation->setEndValue(to);
    return animation;
}
} // namespace

TopMenuManager::TopMenuManager(QObject* parent) : QObject(parent) {}

TopMenuManager::~TopMenuManager()
{
    delete topMenuWidget;
    delete innerWidget;
}

QWidget* TopMenuManager::topWidget()
{
    if (!topMenuWidget)
        createTopWidget();
    return topMenuWidget;
}

void TopMenuManager::createTopWidget()
{
    topMenuWidget = new QWidget(nullptr, Qt::WindowFlags());

    QPalette palette = topMenuWidget->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(kConfigDir + QStringLiteral("BG.png"))));
    topMenuWidget->setPalette(palette);
    topMenuWidget->setAutoFillBackground(true);

    auto* logo = new QLabel(topMenuWidget);
    const QPixmap logoPicture(kConfigDir + QStringLiteral("Logo.png"));
    if (!logoPicture.isNull())
        logo->setPixmap(logoPicture.scaled(468, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    logo->setGeometry(34, 34, 468, 100);

    createProductButtons();

    connect(topMenuWidget, &QObject::destroyed, this, &TopMenuManager::onTopMenuWidgetDestroyed,
            Qt::UniqueConnection);
}

QStringList TopMenuManager::readPhoneTypes(const QString& path)
{
    QStringList entries;
    QDomDocument doc;
    if (!loadXmlDocument(path, &doc))
        return entries;

    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("phone-type")) {
        reportNotA(QStringLiteral("phone-type"));
        return entries;
    }

    // Only elements count: a comment in the file must not become a product or
    // shift the ids of the products after it.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        entries << e.attribute(QStringLiteral("name")) + QLatin1Char('@') +
                       e.attribute(QStringLiteral("icon")) + QLatin1Char('@') + e.text();
    }
    return entries;
}

void TopMenuManager::createProductButtons()
{
    auto* group = new QButtonGroup(topMenuWidget);
    connect(group, &QButtonGroup::idClicked, this, &TopMenuManager::onSelectButtonClicked);

    const QStringList entries = readPhoneTypes(kPhoneTypeFile);
    const int count = entries.size();
    for (int i = 0; i < count; ++i) {
        const QStringList parts = entries.at(i).split(QLatin1Char('@'));
        const QString namePicture = parts.value(0);
        const QString largePicture = parts.value(1);
        const int number = parts.value(2).trimmed().toInt();

        auto* button =
            new ProductButton(QPixmap(kConfigDir + largePicture), QPixmap(kConfigDir + namePicture));
        button->setParent(topMenuWidget);
        group->addButton(button, i);

        if (count == 1)
            button->move(380, 500);
        else if (i < 2)
            button->move(370 * (number - 1) + 100, 200);
        else
            button->move(kAfterSlot);

        if (count > 2)
            productButtons.append(button);
    }
    if (count > 2)
        createArrowButtons();
}

void TopMenuManager::createArrowButtons()
{
    leftButton = new QPushButton(topMenuWidget);
    leftButton->setGeometry(0, 200, 66, 300);
    leftButton->setObjectName(QStringLiteral("leftButton"));
    leftButton->setStyleSheet(QStringLiteral(
        "#leftButton {background: transparent url('./config/arrow_left.png'); border: none;}"
        "#leftButton:pressed {background: transparent url('./config/arrow_left_pressed.png');}"
        "#leftButton:disabled {background: transparent url('./config/arrow_left_disabled.png');}"));
    connect(leftButton, &QPushButton::released, this, &TopMenuManager::slideLeft);

    rightButton = new QPushButton(topMenuWidget);
    rightButton->setGeometry(784, 200, 66, 300);
    rightButton->setObjectName(QStringLiteral("rightButton"));
    rightButton->setStyleSheet(QStringLiteral(
        "#rightButton {background: transparent url('./config/arrow_right.png'); border: none;}"
        "#rightButton:pressed {background: transparent url('./config/arrow_right_pressed.png');}"
        "#rightButton:disabled {background: transparent url('./config/arrow_right_disabled.png');}"));
    connect(rightButton, &QPushButton::released, this, &TopMenuManager::slideRight);

    leftButton->show();
    rightButton->show();
    leftButton->setEnabled(false);
    rightButton->setEnabled(true);
    position = 2;
}

void TopMenuManager::updateArrowButtons()
{
    const int count = productButtons.size();
    if (count <= 2 || !leftButton || !rightButton)
        return;
    if (position == 2) {
        leftButton->setEnabled(false);
        rightButton->setEnabled(true);
    } else if (position > 2 && position < count) {
        leftButton->setEnabled(true);
        rightButton->setEnabled(true);
    } else if (position == count) {
        leftButton->setEnabled(true);
        rightButton->setEnabled(false);
    }
}

void TopMenuManager::releaseArrowButtons()
{
    delete leftButton;
    leftButton = nullptr;
    delete rightButton;
    rightButton = nullptr;
}

void TopMenuManager::slideRight()
{
    if (running)
        return;
    // The arrow is disabled at the end of the row; a stray call must not run past it.
    if (position < 2 || position >= productButtons.size())
        return;
    running = true;

    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(moveAnimation(productButtons.at(position - 2), kLeftSlot, kBeforeSlot, group));
    group->addAnimation(moveAnimation(productButtons.at(position - 1), kRightSlot, kLeftSlot, group));
    group->addAnimation(moveAnimation(productButtons.at(position), kAfterSlot, kRightSlot, group));
    connect(group, &QAbstractAnimation::finished, this, &TopMenuManager::stopRunning);
    connect(group, &QAbstractAnimation::finished, group, &QObject::deleteLater);

    position += 1;
    group->start();
    updateArrowButtons();
}

void TopMenuManager::slideLeft()
{
    if (running)
        return;
    if (position <= 2 || position > productButtons.size())
        return;
    running = true;

    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(moveAnimation(productButtons.at(position - 1), kRightSlot, kAfterSlot, group));
    group->addAnimation(moveAnimation(productButtons.at(position - 2), kLeftSlot, kRightSlot, group));
    group->addAnimation(moveAnimation(productButtons.at(position - 3), kBeforeSlot, kLeftSlot, group));
    connect(group, &QAbstractAnimation::finished, this, &TopMenuManager::stopRunning);
    connect(group, &QAbstractAnimation::finished, group, &QObject::deleteLater);

    position -= 1;
    group->start();
    updateArrowButtons();
}

void TopMenuManager::stopRunning()
{
    running = false;
}

void TopMenuManager::onSelectButtonClicked(int id)
{
    InnerWidget* page = nullptr;
    QString custName;
    switch (id) {
    case 0:
        page = new WidgetHalvic(nullptr, Qt::WindowFlags());
        custName = QStringLiteral("halviccust");
        break;
    case 1:
        page = new WidgetGorvid(nullptr, Qt::WindowFlags());
        custName = QStringLiteral("gorvidcust");
        break;
    case 2:
        page = new WidgetEsquin(nullptr, Qt::WindowFlags());
        custName = QStringLiteral("esquincust");
        break;
    case 3:
        page = new WidgetFenzic(nullptr, Qt::WindowFlags());
        custName = QStringLiteral("fenziccust");
        break;
    case 4:
        page = new WidgetDelmor(nullptr, Qt::WindowFlags());
        custName = QStringLiteral("delmorcust");
        break;
    case 5:
        page = new WidgetCorvad(nullptr, Qt::WindowFlags());
        custName = QStringLiteral("brenitv2cust");
        break;
    case 6:
        page = new WidgetAskel(nullptr, Qt::WindowFlags());
        custName = QStringLiteral("askelcust");
        break;
    default:
        return;
    }

    innerWidget = page;
    currentCustName = custName;
    connect(innerWidget, &QObject::destroyed, this, &TopMenuManager::onInnerWidgetDestroyed,
            Qt::UniqueConnection);
    emit changeCentralWidget(1);
}

void TopMenuManager::onInnerWidgetDestroyed()
{
    // A page deleted late (deleteLater) must not clear the pointer to its successor.
    if (sender() == static_cast<QObject*>(innerWidget))
        innerWidget = nullptr;
}

void TopMenuManager::onTopMenuWidgetDestroyed()
{
    if (sender() != static_cast<QObject*>(topMenuWidget))
        return;
    topMenuWidget = nullptr;
    productButtons.clear();
}
