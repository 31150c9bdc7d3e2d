#pragma once
// The products whose wallpaper, account and screensaver pages run on the
// shared page classes, each described once: how its page classes are made,
// the former file-name strings an opened package fills, and what its pages
// must hold, written down here apart from the product's own data. A product
// joins these tests by adding its entry to profiledPageProducts(), and the
// tests of its other pages through PageProducts.h.

#include "AccountPage.h"
#include "AccountSetting.h"
#include "AppGlobals.h"
#include "DelmorFormerFiles.h"
#include "Delmor_AccountSetting.h"
#include "Delmor_ScreenSetting.h"
#include "Delmor_ScreensaverSetting.h"
#include "ScreensaverSetting.h"
#include "WallpaperSetting.h"

#include "EsquinFormerFiles.h"
#include "Esquin_AccountSetting.h"
#include "Esquin_ScreenSetting.h"
#include "Esquin_ScreensaverSetting.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_AccountSetting.h"
#include "Fenzic_ScreenSetting.h"
#include "Fenzic_ScreensaverSetting.h"
#include "GorvidFormerFiles.h"
#include "Gorvid_AccountSetting.h"
#include "Gorvid_ScreenSetting.h"
#include "Gorvid_ScreensaverSetting.h"
#include "HalvicFormerFiles.h"
#include "Halvic_AccountSetting.h"
#include "Halvic_ScreenSetting.h"
#include "Halvic_ScreensaverSetting.h"

#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QtTest>
#include <type_traits>

// An element of account_config.xml and the page column it carries.
using AccountElements = QList<QPair<QByteArray, int>>;

struct ProfiledPageProduct
{
    const char* name = "";

    // The product's page classes, as its product page makes them.
    WallpaperSetting* (*wallpaper)(const QString& path) = nullptr;
    AccountSetting* (*account)(const QString& path) = nullptr;
    ScreensaverSetting* (*screensaver)(const QString& path) = nullptr;
    // Their editors' class names, which are also their translation contexts.
    QByteArray wallpaperEditor;
    QByteArray accountEditor;
    QByteArray screensaverEditor;
    // The strings in which an opened package names the pages' files.
    QString* backgroundFile = nullptr;
    QString* accountFile = nullptr;
    QString* screensaverFile = nullptr;

    // Wallpaper: the default pictures in order, the size a chosen picture
    // keeps, and the caption of the picture chooser.
    QStringList wallpapers;
    QSize keptSize;
    QString chooseCaption;
    // The "Disable change paper:" row and its config element; the layout's
    // screen count and home screen as attributes of the background.
    bool disableChangeRow = true;
    bool screenAttributes = false;

    // Account: the elements written per account, in file order (a field
    // without one is not offered), and the user-ID label after a language
    // switch.
    AccountElements accountElements;
    QString userIdLabel;

    // Screensaver: the values each list writes, by index, the package's
    // picture folder and its size limit in bytes.
    QList<QByteArray> sources;
    QList<QByteArray> timeouts;
    QList<QByteArray> lcdOffTimes;
    QList<QByteArray> intervals;
    QString pictureFolder;
    qint64 folderLimit = 0;
    // The "Landscape screen:" row and its forceOrientation element.
    bool orientation = true;
};
Q_DECLARE_METATYPE(ProfiledPageProduct)

// A product's three page classes, made with the titles its product page gives
// them, the names of their editors (Prefix_ScreenConfig, Prefix_AccountWidget,
// Prefix_ScreensaverWidget) and its strings for the pages' file names. A
// product whose wallpaper page is not on the shared editor gives void.
template <class Wallpaper, class Account, class Screensaver>
ProfiledPageProduct pageClasses(const char* name, const char* prefix, QString* backgroundFile, QString* accountFile,
                        QString* screensaverFile)
{
    ProfiledPageProduct p;
    p.name = name;
    if constexpr (!std::is_void_v<Wallpaper>) {
        p.wallpaper = [](const QString& path) -> WallpaperSetting* {
            return new Wallpaper(path, QStringLiteral("Screen Setting"));
        };
    }
    p.account = [](const QString& path) -> AccountSetting* {
        return new Account(path, QStringLiteral("Account Setting"));
    };
    p.screensaver = [](const QString& path) -> ScreensaverSetting* {
        return new Screensaver(path, QStringLiteral("Screensaver Setting"));
    };
    p.wallpaperEditor = QByteArray(prefix) + "_ScreenConfig";
    p.accountEditor = QByteArray(prefix) + "_AccountWidget";
    p.screensaverEditor = QByteArray(prefix) + "_ScreensaverWidget";
    p.backgroundFile = backgroundFile;
    p.accountFile = accountFile;
    p.screensaverFile = screensaverFile;
    return p;
}

namespace ProfiledPageData {

inline QStringList defaultPictures(int count, const QList<int>& pngs)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("default%1.%2").arg(n).arg(pngs.contains(n) ? "png" : "jpg");
    return names;
}

inline AccountElements accountElements(const char* secondServer, bool voiceMail)
{
    AccountElements e{{"index", AccountPage::IndexColumn},
                      {"active", AccountPage::ActiveColumn},
                      {"name", AccountPage::NameColumn},
                      {"server", AccountPage::ServerColumn},
                      {secondServer, AccountPage::SecondServerColumn},
                      {"user-id", AccountPage::UserIdColumn},
                      {"auth-id", AccountPage::AuthIdColumn},
                      {"auth-pwd", AccountPage::AuthPwdColumn}};
    if (voiceMail)
        e.append({"void-mail-id", AccountPage::VoiceMailColumn});
    e.append({"display-name", AccountPage::DisplayNameColumn});
    return e;
}

// The products offer the same screensaver lists today.
inline void standardScreensaver(ProfiledPageProduct& p)
{
    p.sources = {"2", "3", "6"};
    p.timeouts = {"15", "30", "60", "120", "300", "600", "1200", "1800", "-1"};
    p.lcdOffTimes = {"120", "300", "600", "1200", "1800", "3600", "-1"};
    p.intervals = {"3", "5", "8", "10"};
    p.pictureFolder = QStringLiteral("self_define_folder");
    p.folderLimit = 5242880;
}

inline ProfiledPageProduct fenzic()
{
    ProfiledPageProduct p = pageClasses<Fenzic::Fenzic_ScreenSetting, Fenzic::Fenzic_AccountSetting,
                                Fenzic::Fenzic_ScreensaverSetting>(
        "fenzic", "Fenzic", &Fenzic_backgroundConfigFile, &Fenzic_accountConfigFile,
        &Fenzic_screensaverConfigFile);
    p.wallpapers = defaultPictures(16, {1, 13, 14, 15, 16});
    p.keptSize = QSize(1920, 1080);
    p.chooseCaption = QStringLiteral(
        "Select an image. Recommended dimension: 1920*1080. Recommended size: less than 500K.");
    p.accountElements = accountElements("secondServer", true);
    p.userIdLabel = QStringLiteral("User-ID :");
    standardScreensaver(p);
    return p;
}

inline ProfiledPageProduct esquin()
{
    ProfiledPageProduct p = pageClasses<Esquin::Esquin_ScreenSetting, Esquin::Esquin_AccountSetting,
                                Esquin::Esquin_ScreensaverSetting>(
        "esquin", "Esquin", &Esquin_backgroundConfigFile, &Esquin_accountConfigFile,
        &Esquin_screensaverConfigFile);
    p.wallpapers = defaultPictures(11, {1});
    p.keptSize = QSize(960, 800);
    p.chooseCaption =
        QStringLiteral("Select an image. Recommended dimension: 960*800. Recommended size: less than 500K.");
    // The secondary server travels as outbound-proxy; no voice-mail ID.
    p.accountElements = accountElements("outbound-proxy", false);
    p.userIdLabel = QStringLiteral("SIP User ID :");
    standardScreensaver(p);
    return p;
}

inline ProfiledPageProduct halvic()
{
    ProfiledPageProduct p = pageClasses<Halvic::Halvic_ScreenSetting, Halvic::Halvic_AccountSetting,
                                Halvic::Halvic_ScreensaverSetting>(
        "halvic", "Halvic", &Halvic_backgroundConfigFile, &Halvic_accountConfigFile,
        &Halvic_screensaverConfigFile);
    p.wallpapers = defaultPictures(1, {1});
    p.keptSize = QSize(960, 800);
    p.chooseCaption =
        QStringLiteral("Select an image. Recommended dimension: 960*800. Recommended size: less than 500K.");
    p.accountElements = accountElements("outbound-proxy", false);
    p.userIdLabel = QStringLiteral("SIP User ID :");
    standardScreensaver(p);
    p.orientation = false;
    return p;
}

// No "Disable change paper" row; the layout's screens travel in the file.
inline ProfiledPageProduct gorvid()
{
    ProfiledPageProduct p = pageClasses<Gorvid::Gorvid_ScreenSetting, Gorvid::Gorvid_AccountSetting,
                                Gorvid::Gorvid_ScreensaverSetting>(
        "gorvid", "Gorvid", &Gorvid_backgroundConfigFile, &Gorvid_accountConfigFile,
        &Gorvid_screensaverConfigFile);
    p.wallpapers = defaultPictures(9, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    p.keptSize = QSize(640, 272);
    p.chooseCaption =
        QStringLiteral("Select an image. Recommended dimension: 640*272. Recommended size: less than 500K.");
    p.disableChangeRow = false;
    p.screenAttributes = true;
    p.accountElements = accountElements("outbound-proxy", false);
    p.userIdLabel = QStringLiteral("SIP User ID :");
    standardScreensaver(p);
    p.orientation = false;
    return p;
}

// As Gorvid's, the wallpaper page has no "Disable change paper" row and
// carries the layout's screens.
inline ProfiledPageProduct delmor()
{
    ProfiledPageProduct p = pageClasses<Delmor::Delmor_ScreenSetting, Delmor::Delmor_AccountSetting,
                                Delmor::Delmor_ScreensaverSetting>(
        "delmor", "Delmor", &Delmor_backgroundConfigFile, &Delmor_accountConfigFile,
        &Delmor_screensaverConfigFile);
    p.wallpapers = defaultPictures(14, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    p.keptSize = QSize(640, 272);
    p.chooseCaption =
        QStringLiteral("Select an image. Recommended dimension: 640*272. Recommended size: less than 500K.");
    p.disableChangeRow = false;
    p.screenAttributes = true;
    p.accountElements = accountElements("outbound-proxy", false);
    p.userIdLabel = QStringLiteral("SIP User ID :");
    standardScreensaver(p);
    // The timeouts start at one minute.
    p.timeouts = {"60", "120", "300", "600", "1200", "1800", "-1"};
    p.orientation = false;
    return p;
}

} // namespace ProfiledPageData

inline const QList<ProfiledPageProduct>& profiledPageProducts()
{
    static const QList<ProfiledPageProduct> products{ProfiledPageData::fenzic(), ProfiledPageData::esquin(),
                                                     ProfiledPageData::halvic(), ProfiledPageData::gorvid(),
                                                     ProfiledPageData::delmor()};
    return products;
}

// The column "product" with one row per product.
inline void addProductRows()
{
    QTest::addColumn<ProfiledPageProduct>("product");
    for (const ProfiledPageProduct& p : profiledPageProducts())
        QTest::newRow(p.name) << p;
}

// Rows product x name for a table with more columns than the product.
inline QTestData& productRow(const ProfiledPageProduct& p, const char* what)
{
    return QTest::addRow("%s %s", p.name, what) << p;
}

// A table of one more column: each case for every product.
template <class T> void addProductRows(const char* column, const QList<QPair<const char*, T>>& cases)
{
    QTest::addColumn<ProfiledPageProduct>("product");
    QTest::addColumn<T>(column);
    for (const ProfiledPageProduct& p : profiledPageProducts()) {
        for (const auto& c : cases)
            productRow(p, c.first) << c.second;
    }
}

// The names an opened package may give a page's file: a bare name is taken,
// anything that leads elsewhere leaves the page's path as it was.
inline void formerFileNameRows()
{
    QTest::addColumn<ProfiledPageProduct>("product");
    QTest::addColumn<QString>("former");
    QTest::addColumn<bool>("taken");
    for (const ProfiledPageProduct& p : profiledPageProducts()) {
        productRow(p, "bare name") << "former.xml" << true;
        productRow(p, "up and out") << "../../former.xml" << false;
        productRow(p, "absolute") << "/etc/passwd" << false;
    }
}

// After an edit: a file that cannot be written leaves the page unsaved.
inline void checkFailedWrite(Setting& page)
{
    page.filePath = QStringLiteral("no/such/folder/") + QFileInfo(page.filePath).fileName();
    QVERIFY(!page.saveResult());
    QVERIFY(!page.isSaved());
}

// Reads a package through the page with the former name set; the name is
// used up either way and the page then writes where its path says.
inline void checkFormerFileName(Setting& page, QString& formerName, const QString& former, bool taken)
{
    const QString before = page.filePath;
    formerName = former;
    page.readFormerConfigFile();
    QVERIFY(formerName.isEmpty());
    QCOMPARE(page.filePath, taken ? tmpDir + QLatin1Char('/') + former : before);
    QVERIFY(page.saveResult());
    QVERIFY(QFile::exists(page.filePath));
}
