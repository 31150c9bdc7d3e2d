#pragma once
// A launcher menu editor that adds further applications from APK files: the
// import dialog, the inspection on the thread pool (MenuEditor), the APK
// copied into the package only once it proved good, the new entry, and for
// products whose menu data asks for it, the size of a home-screen widget the
// APK carries. The product class supplies its own dialogs.

#include "MenuEditor.h"

class AppletSizeDialog;
class ThirdAppDialog;

class MenuAppImportEditor : public MenuEditor
{
    Q_OBJECT
public:
    MenuAppImportEditor(const ProductMenuData& menuData, MenuTreeWidget* tree, QWidget* parent = nullptr);

signals:
    // The verdict of an import, once the inspection has reported.
    void signal_parse_result(bool ok);
    // Asks the size of the home-screen widget of the application just
    // imported (its package and the widget's provider class).
    void signal_applet_size(QString packageName, QString className);

public slots:
    // Adds the imported application (ok) or says why not, then ends the import.
    void slot_parse_result(bool ok);
    // Asks the widget's size and, when given, announces the widget to the
    // layout as the application's name + "_applet" with that many cells.
    void slot_applet_size(QString packageName, QString className);

protected slots:
    void addThirdParty_Slot() override;

protected:
    // The product's dialogs, made with the editor as parent.
    virtual ThirdAppDialog* createThirdAppDialog() = 0;
    virtual AppletSizeDialog* createAppletSizeDialog() = 0;
    // Runs the import dialog: false when cancelled; iconPath comes preset.
    virtual bool askThirdApp(QString* displayName, QString* apkPath, QString* iconPath);
    // Runs the widget size dialog: false when cancelled.
    virtual bool askAppletSize(int* width, int* height);

    void apkInspected(const ApkProbe& result) override;

    // The import under way (the last one once it has ended).
    QString m_3rdAppName;
    QString m_thirdAppApkName; // file name in tmp/apk; loses ".apk" when listed
    QString m_thirdAppIconPath;
    QString m_thirdAppDisplayName;
    QString m_thirdAppPackageName;
    QString m_thirdAppClassName;
    QString m_thirdAppSourcePath; // the APK the user chose
    QString m_thirdAppFailure;    // why it failed, when not the inspection
    // The widget of the last import that had one, and the size given for it.
    bool m_appletImport = false;
    int m_appletWidth = 0;
    int m_appletHeight = 0;
};
