/*
 * Imports a further application from an APK in three stages. addThirdParty_Slot runs the dialog,
 * resets the per-import fields and starts the inspection. apkInspected copies a good APK into the
 * store, announces the application to the layout and may ask for a widget size. slot_parse_result
 * then adds the menu row or warns, and ends the import. Both internal signals go to this object's
 * own slots, so when emitted from its thread they run at once: the size dialog finishes before
 * slot_parse_result reads the size.
 */
#include "MenuAppImportEditor.h"

#include "AppletSizeDialog.h"
#include "Log.h"
#include "MenuRow.h"
#include "ProductMenuData.h"
#include "ThirdAppDialog.h"
#include "ThirdAppStore.h"
#include "UserPrompt.h"

#include <QFileInfo>
#include <memory>

namespace {
// Every imported application starts with this icon.
const QString kThirdAppIcon = QStringLiteral("./config/third_party.png");
} // namespace

MenuAppImportEditor::MenuAppImportEditor(const ProductMenuData& menuData, MenuTreeWidget* tree,
                                         QWidget* parent)
    : MenuEditor(menuData, tree, parent)
{
    connect(this, &MenuAppImportEditor::signal_parse_result, this, &MenuAppImportEditor::slot_parse_result);
    connect(this, &MenuAppImportEditor::signal_applet_size, this, &MenuAppImportEditor::slot_applet_size);
}

bool MenuAppImportEditor::askThirdApp(QString* displayName, QString* apkPath, QString* iconPath)
{
    // The unique_ptr deletes the dialog after exec() on both the cancel and the accept path.
    const std::unique_ptr<ThirdAppDialog> dialog(createThirdAppDialog());
    dialog->setIconPath(*iconPath);
    dialog->setWindowTitle(t("Add Third Party Application"));
    if (dialog->exec() != QDialog::Accepted)
        return false;
    *displayName = dialog->displayName();
    *apkPath = dialog->apkPath();
    *iconPath = dialog->iconPath();
    return true;
}

bool MenuAppImportEditor::askAppletSize(int* width, int* height)
{
    const std::unique_ptr<AppletSizeDialog> dialog(createAppletSizeDialog());
    if (dialog->exec() != QDialog::Accepted)
        return false;
    *width = dialog->appletWidth();
    *height = dialog->appletHeight();
    return true;
}

void MenuAppImportEditor::addThirdParty_Slot()
{
    qCDebug(lcProducts) << "addThirdParty";
    // Only one import at a time; a second click while one runs is refused here.
    if (refuseWhileImporting())
        return;
    QString name;
    QString apk;
    // Preset so the dialog opens with the default icon, which the user may replace.
    QString icon = kThirdAppIcon;
    if (!askThirdApp(&name, &apk, &icon))
        return;
    m_thirdAppSourcePath = apk;
    m_thirdAppApkName = QFileInfo(apk).fileName();
    m_thirdAppIconPath = icon;
    m_thirdAppDisplayName = name;
    m_3rdAppName = name;
    // Cleared so a failed inspection cannot show the previous import's package, class, failure
    // text or widget size.
    m_thirdAppPackageName.clear();
    m_thirdAppClassName.clear();
    m_thirdAppFailure.clear();
    m_appletImport = false;
    m_appletWidth = 0;
    m_appletHeight = 0;
    // The chosen file is inspected where it lies; only a good APK is copied
    // into the package.
    startApkProbe(apk);
}

void MenuAppImportEditor::apkInspected(const ApkProbe& result)
{
    m_thirdAppPackageName = result.packageName;
    m_thirdAppClassName = result.className;
    bool ok = result.ok;
    if (ok) {
        QString error;
        // An empty name means the copy failed; error then says why, and only the log sees it.
        const QString stored = ThirdAppStore::store(m_thirdAppSourcePath, &error);
        ok = !stored.isEmpty();
        if (ok) {
            // From here on the stored file name replaces the chosen file's own name.
            m_thirdAppApkName = stored;
            // Known to the layout by the name its entry gets from the APK.
            if (m_data.importsKnownByApkName)
                m_3rdAppName = ThirdAppStore::entryNameOf(stored);
        } else {
            qCWarning(lcProducts).noquote() << "Error:" << error;
            m_thirdAppFailure = t("The APK file cannot be copied into the package.");
        }
    }
    if (ok) {
        qCDebug(lcProducts) << "m_3rdAppName = " << m_3rdAppName
                            << "m_thirdAppPackageName = " << m_thirdAppPackageName
                            << "m_thirdAppClassName = " << m_thirdAppClassName;
        // The layout hears of the application first, then of its widget.
        emit addFinished(m_3rdAppName, m_thirdAppPackageName, m_thirdAppClassName, QSize(1, 1));
        // Without a widget any size from an earlier import is dropped, so slot_parse_result writes
        // no width or height.
        if (!result.hasAppWidget) {
            m_appletImport = false;
            m_appletWidth = 0;
            m_appletHeight = 0;
        } else if (m_data.asksAppletSize) {
            qCDebug(lcProducts) << "isApplet thirdapp";
            // The launcher places a widget by its provider, not by the
            // application's activity.
            const QString provider =
                result.appWidgetClass.isEmpty() ? m_thirdAppClassName : result.appWidgetClass;
            emit signal_applet_size(m_thirdAppPackageName, provider);
        }
    }
    // Emitted on success and on failure alike, so finishApkImport always follows.
    emit signal_parse_result(ok);
}

void MenuAppImportEditor::slot_parse_result(bool ok)
{
    if (ok) {
        // The list keeps the stored file name; the row then gets the name entryNameOf derives from
        // it.
        m_apkList.insert(m_thirdAppApkName);
        m_thirdAppApkName = ThirdAppStore::entryNameOf(m_thirdAppApkName);
        QTreeWidgetItem* row = insertThirdAppRow(m_thirdAppDisplayName, m_thirdAppIconPath, m_thirdAppApkName,
                                                 m_thirdAppPackageName, m_thirdAppClassName);
        // Only a size the user gave for this import's widget.
        if (m_data.keepsImportedWidgetSize && m_appletWidth > 0 && m_appletHeight > 0) {
            MenuRow::setText(row, AppletWidthColumn, QString::number(m_appletWidth));
            MenuRow::setText(row, AppletHeightColumn, QString::number(m_appletHeight));
        }
    } else {
        UserPrompt::instance()->warning(
            nullptr, t("Add Third-Party Application"),
            m_thirdAppFailure.isEmpty()
                ? t("apk not supported or parse error, please contact with us to help resolve this problem.")
                : m_thirdAppFailure);
    }
    finishApkImport();
}

void MenuAppImportEditor::slot_applet_size(QString packageName, QString className)
{
    m_appletImport = true;
    int width = 0;
    int height = 0;
    // On cancel m_appletImport stays true but the size stays 0, so no widget is announced and the
    // row gets no size.
    if (!askAppletSize(&width, &height))
        return;
    m_appletWidth = width;
    m_appletHeight = height;
    // E.g. "Mail" sized 2 by 1 is announced as "Mail_applet" with QSize(2, 1), after the
    // application itself was announced with 1 by 1.
    emit addFinished(m_3rdAppName + QStringLiteral("_applet"), packageName, className,
                     QSize(m_appletWidth, m_appletHeight));
}
