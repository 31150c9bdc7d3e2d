#pragma once
// One product's wallpaper page ("Screen Setting"), made through the product's
// own page class in an empty working tree with the scripted prompt in place;
// the wallpaper tests over the products derive from it.

#include "ProfiledPageProducts.h"

#include "AppGlobals.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "WallpaperPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <memory>

class WallpaperPageFixture
{
protected:
    ProfiledPageProduct m_product;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<WallpaperSetting> m_setting;
    WallpaperPage* m_page = nullptr;

    // The page of the current test row's product, with the default pictures
    // the program ships in its config/.
    void open()
    {
        QFETCH(ProfiledPageProduct, product);
        m_product = product;
        if (!m_product.wallpaper)
            QSKIP("the product's wallpaper page is not on the shared editor");
        QVERIFY(installShippedConfig(QStringLiteral("*_default*")));
        QDir(tmpDir).removeRecursively();
        QDir(QStringLiteral("pics")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("pics")));
        openPage();
    }
    void openPage()
    {
        m_prompt = std::make_unique<ScriptedPrompt>();
        m_setting.reset(m_product.wallpaper(path()));
        m_page = m_setting->widget()->findChild<WallpaperPage*>();
        QVERIFY(m_page);
    }
    // Where the program takes a default picture from.
    QString configPicture(const QString& name) const
    {
        const QString product =
            QString::fromLatin1(m_product.wallpaperEditor).section(QLatin1Char('_'), 0, 0);
        return QStringLiteral("config/") + product + QLatin1Char('_') + name;
    }
    void close()
    {
        m_setting.reset();
        m_prompt.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_product.backgroundFile->clear();
    }

    QToolButton* button(const char* name) const
    {
        return m_page->findChild<QToolButton*>(QLatin1String(name));
    }
    QLabel* thumb(int i) const
    {
        return m_page->findChild<QLabel*>(QStringLiteral("thumbnailLabel%1").arg(i));
    }
    QCheckBox* box() const { return m_page->findChild<QCheckBox*>(QStringLiteral("checkbox")); }
    QPushButton* choose() const { return m_page->findChild<QPushButton*>(QStringLiteral("pushButton")); }
    int defaults() const { return m_product.wallpapers.size(); }
    void chooseFile(const QString& file)
    {
        m_prompt->fileNames << file;
        choose()->click();
    }

    static QString path() { return tmpDir + QStringLiteral("/background_config.xml"); }
    static QString inFolder(const QString& name) { return tmpDir + QStringLiteral("/wallpaper/") + name; }
    // The group that shows the picture at this place of the list.
    static int groupOf(int index) { return index / WallpaperPage::ThumbnailCount; }
    static void press(QWidget* w, Qt::MouseButton button)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void makePicture(const QString& path, const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path));
    }
};
