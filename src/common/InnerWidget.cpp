#include "InnerWidget.h"

#include "OutsidePicture.h"
#include "Setting.h"

#include <QDebug>
#include <QTabWidget>

InnerWidget::InnerWidget(QWidget* parent, Qt::WindowFlags f) : QWidget(parent, f) {}

InnerWidget::~InnerWidget()
{
    for (Setting* s : qAsConst(settings))
        delete s;
    settings.clear();
}

void InnerWidget::init()
{
    // A product's pages start from their own pictures: nothing of another
    // product's package is kept, and the budget of decoding is whole.
    OutsidePictures::beginOpen();
    createTabWidget();
    addSettingTabs();
}

void InnerWidget::createTabWidget()
{
    tabWidget = new QTabWidget(this);
    tabWidget->setFont(QFont(QStringLiteral("Times"), 11));
    tabWidget->setStyleSheet(
        QStringLiteral("QTabBar::scroller {width: 20px;} QTabBar QToolButton {background: #E6E4DA;}"));
    tabWidget->resize(850, 550);
}

void InnerWidget::addSettingTabs()
{
    if (!tabWidget)
        createTabWidget();
    createSettings();
    for (Setting* s : qAsConst(settings))
        tabWidget->addTab(s->widget(), s->title);
}

bool InnerWidget::allSaved()
{
    for (Setting* s : qAsConst(settings)) {
        if (s && !s->isSaved()) {
            qDebug() << QString(s->title + QStringLiteral(" No Saved!"));
            return false;
        }
    }
    return true;
}

bool InnerWidget::saveAll()
{
    bool ok = true;
    for (Setting* s : qAsConst(settings)) {
        if (s && !s->saveResult())
            ok = false;
    }
    return ok;
}

void InnerWidget::openAll()
{
    // Every page of the opened package reads its pictures afresh, each one
    // once, within one budget.
    OutsidePictures::beginOpen();
    for (Setting* s : qAsConst(settings)) {
        if (s)
            s->readFormerConfigFile();
    }
}

void InnerWidget::restoreCurrent()
{
    // The tab is matched by its page, not by its title: a product's own tab 0
    // and translated titles cannot shift the mapping.
    QWidget* current = tabWidget ? tabWidget->currentWidget() : nullptr;
    if (!current)
        return;
    OutsidePictures::beginOpen();
    for (Setting* s : qAsConst(settings)) {
        if (s && s->settingWidget == current) {
            s->setFormerValues();
            return;
        }
    }
}
