#pragma once
// The launcher menu editor of the Fenzic page ("App Setting"), with the
// import of further applications from APK files.

#include "MenuEditor.h"

class Fenzic_Menu : public MenuEditor
{
    Q_OBJECT
public:
    explicit Fenzic_Menu(QWidget* parent = nullptr);

signals:
    // The verdict of an import, once the inspection has reported.
    void signal_parse_result(bool ok);
    // Asks the size of a home-screen widget; nothing in this product emits it.
    void signal_applet_size(QString first, QString second);

public slots:
    // Adds the imported application (ok) or says why not, then ends the
    // import.
    void slot_parse_result(bool ok);
    void slot_applet_size(QString first, QString second);

protected slots:
    void addThirdParty_Slot() override;

protected:
    bool askNewFolder(QString* name, QString* iconPath) override;
    void apkInspected(const ApkInspection& result) override;
    // The import dialog: false when cancelled; iconPath comes preset.
    virtual bool askThirdApp(QString* displayName, QString* apkPath, QString* iconPath);
    // The widget size dialog: false when cancelled.
    virtual bool askAppletSize(int* width, int* height);

    // The import under way (the last one once it has ended).
    QString m_3rdAppName;
    QString m_thirdAppApkName; // file name in tmp/apk; loses ".apk" when listed
    QString m_thirdAppIconPath;
    QString m_thirdAppDisplayName;
    QString m_thirdAppPackageName;
    QString m_thirdAppClassName;
    QString m_thirdAppSourcePath; // the APK the user chose
    QString m_thirdAppFailure;    // why it failed, when not the inspection
    // The widget request; nothing reads these in this product.
    bool m_appletImport = false;
    int m_appletWidth = 0;
    int m_appletHeight = 0;
};
