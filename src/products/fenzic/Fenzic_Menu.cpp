#include "Fenzic_Menu.h"

#include "FenzicMenuData.h"
#include "Fenzic_AddLinkDialog.h"
#include "Fenzic_AddThirdPartyAppletDialog.h"
#include "Fenzic_AddThirdPartyDialog.h"
#include "Fenzic_AppTreeWidget.h"
#include "Log.h"
#include "ProductMenuData.h"
#include "ThirdAppStore.h"
#include "UserPrompt.h"

#include <QFileInfo>

namespace {
// Every imported application starts with this icon; the panel can change it.
const QString kThirdAppIcon = QStringLiteral("./config/third_party.png");

[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Add Third-Party Application"),
    QT_TRANSLATE_NOOP(
        "Fenzic_Menu",
        "apk not supported or parse error, please contact with us to help resolve this problem."),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "The APK file cannot be copied into the package."),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "An application is being added. Please wait until it has been added."),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "the import of an application"),
};
} // namespace

Fenzic_Menu::Fenzic_Menu(QWidget* parent)
    : MenuEditor(fenzicMenuData(), new Fenzic_AppTreeWidget(nullptr), parent)
{
    connect(this, &Fenzic_Menu::signal_parse_result, this, &Fenzic_Menu::slot_parse_result);
    connect(this, &Fenzic_Menu::signal_applet_size, this, &Fenzic_Menu::slot_applet_size);
}

bool Fenzic_Menu::askNewFolder(QString* name, QString* iconPath)
{
    Fenzic_AddLinkDialog dialog(this);
    dialog.setIconPath(m_data.newFolderIcon);
    dialog.setWindowTitle(t("AddFolder"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *name = dialog.displayName();
    *iconPath = dialog.iconPath();
    return true;
}

bool Fenzic_Menu::askThirdApp(QString* displayName, QString* apkPath, QString* iconPath)
{
    Fenzic_AddThirdPartyDialog dialog(this);
    dialog.setIconPath(*iconPath);
    dialog.setWindowTitle(t("Add Third Party Application"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *displayName = dialog.displayName();
    *apkPath = dialog.apkPath();
    *iconPath = dialog.iconPath();
    return true;
}

bool Fenzic_Menu::askAppletSize(int* width, int* height)
{
    Fenzic_AddThirdPartyAppletDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *width = dialog.appletWidth();
    *height = dialog.appletHeight();
    return true;
}

void Fenzic_Menu::addThirdParty_Slot()
{
    qCDebug(lcProducts) << "addThirdParty";
    if (refuseWhileImporting())
        return;
    QString displayName;
    QString apkPath;
    QString iconPath = kThirdAppIcon;
    if (!askThirdApp(&displayName, &apkPath, &iconPath))
        return;
    m_thirdAppSourcePath = apkPath;
    m_thirdAppApkName = QFileInfo(apkPath).fileName();
    m_thirdAppIconPath = iconPath;
    m_thirdAppDisplayName = displayName;
    m_3rdAppName = displayName;
    m_thirdAppPackageName.clear();
    m_thirdAppClassName.clear();
    m_thirdAppFailure.clear();
    // The pool thread inspects the chosen file itself: the working tree gets
    // the APK only once it is known to be good, so a bad one leaves no trace.
    startApkInspection(apkPath);
}

void Fenzic_Menu::apkInspected(const ApkInspection& result)
{
    m_thirdAppPackageName = result.packageName;
    m_thirdAppClassName = result.className;
    bool ok = result.ok;
    if (ok) {
        QString error;
        const QString stored = ThirdAppStore::store(m_thirdAppSourcePath, &error);
        if (stored.isEmpty()) {
            qCWarning(lcProducts).noquote() << "Error:" << error;
            m_thirdAppFailure = t("The APK file cannot be copied into the package.");
            ok = false;
        } else {
            m_thirdAppApkName = stored;
        }
    }
    if (ok) {
        if (!result.hasAppWidget) {
            m_appletImport = false;
            m_appletWidth = 0;
            m_appletHeight = 0;
        }
        qCDebug(lcProducts) << "m_3rdAppName = " << m_3rdAppName
                            << "m_thirdAppPackageName = " << m_thirdAppPackageName
                            << "m_thirdAppClassName = " << m_thirdAppClassName;
        // The layout editor learns of the application before the menu lists it.
        emit addFinished(m_3rdAppName, m_thirdAppPackageName, m_thirdAppClassName, QSize(1, 1));
    }
    emit signal_parse_result(ok);
}

void Fenzic_Menu::slot_parse_result(bool ok)
{
    if (ok) {
        if (!m_apkList.contains(m_thirdAppApkName))
            m_apkList.append(m_thirdAppApkName);
        m_thirdAppApkName = ThirdAppStore::entryNameOf(m_thirdAppApkName);
        insertThirdAppRow(m_thirdAppDisplayName, m_thirdAppIconPath, m_thirdAppApkName, m_thirdAppPackageName,
                          m_thirdAppClassName);
    } else {
        const QString text =
            m_thirdAppFailure.isEmpty()
                ? t("apk not supported or parse error, please contact with us to help resolve this problem.")
                : m_thirdAppFailure;
        UserPrompt::instance()->warning(nullptr, t("Add Third-Party Application"), text);
    }
    finishApkImport();
}

void Fenzic_Menu::slot_applet_size(QString first, QString second)
{
    m_appletImport = true;
    int width = 0;
    int height = 0;
    if (!askAppletSize(&width, &height))
        return;
    m_appletWidth = width;
    m_appletHeight = height;
    emit addFinished(m_3rdAppName + QStringLiteral("_applet"), first, second,
                     QSize(m_appletWidth, m_appletHeight));
}
