/*
 * Base of a settings page. It holds the page's file path and title, builds the editor through
 * createWidget() on the first widget() call, and sends the restoreValues and demo signals on to
 * setFormerValues() and the demo widget.
 */
#include "Setting.h"

#include <QWidget>

Setting::Setting(QString path, QString pageTitle)
    : QObject(nullptr), filePath(std::move(path)), title(std::move(pageTitle))
{
    connect(this, &Setting::restoreValues, this, &Setting::onRestore);
    connect(this, &Setting::demo, this, &Setting::onDemo);
}

Setting::~Setting()
{
    if (settingWidget)
        settingWidget->deleteLater();
}

bool Setting::isSaved()
{
    return true;
}

QStringList Setting::packageFolders() const
{
    return {};
}

QWidget* Setting::demoWidget()
{
    return nullptr;
}

QWidget* Setting::widget()
{
    if (!settingWidget)
        createWidget();
    return settingWidget;
}

void Setting::show()
{
    if (QWidget* w = widget())
        w->show();
}

void Setting::onRestore()
{
    setFormerValues();
}

void Setting::onDemo()
{
    if (QWidget* w = demoWidget())
        w->show();
}

QString Setting::pageName() const
{
    // For a class named "A::B::Page", section("::", -1) keeps "Page". A name with no namespace
    // comes back whole.
    return QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1);
}
