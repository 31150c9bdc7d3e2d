#include "InnerWidget.h"

#include "OutsideXml.h"
#include "SafeName.h"
#include "Setting.h"

#include <QDebug>
#include <QFileInfo>
#include <QTabWidget>

InnerWidget::InnerWidget(QWidget* parent, Qt::WindowFlags f) : QWidget(parent, f)
{
    // Names an earlier product's package claimed bind no page of this one.
    clearFileNameClaims();
}

InnerWidget::~InnerWidget()
{
    for (Setting* s : qAsConst(settings))
        delete s;
    settings.clear();
}

void InnerWidget::init()
{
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
    // The names a package gives its pages' files are claimed afresh.
    clearFileNameClaims();
    for (Setting* s : qAsConst(settings)) {
        if (s)
            s->readFormerConfigFile();
    }
}

QStringList InnerWidget::readAllPages()
{
    QStringList failures;
    {
        const OutsideXmlWatch watch;
        openAll();
        failures = watch.failures();
    }
    for (Setting* s : qAsConst(settings)) {
        if (s && QFileInfo(s->filePath).isDir())
            failures.append(s->filePath + QStringLiteral(": Not a file"));
    }
    failures.removeDuplicates();
    return failures;
}

void InnerWidget::restoreCurrent()
{
    // The tab is matched by its page, not by its title: a product's own tab 0
    // and translated titles cannot shift the mapping.
    QWidget* current = tabWidget ? tabWidget->currentWidget() : nullptr;
    if (!current)
        return;
    for (Setting* s : qAsConst(settings)) {
        if (s && s->settingWidget == current) {
            s->setFormerValues();
            return;
        }
    }
}
