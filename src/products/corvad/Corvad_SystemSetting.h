#pragma once
// The "System Setting" tab of the Corvad page: which sections the phone's
// settings menu shows, and the index of the other pages' files, kept in
// settings_config.xml (or the file an opened menu.xml names). Reading the
// file, on Open as on Undo, may disable pages; the tab then follows.

#include "PageSetting.h"
#include "SystemWidget.h"

namespace Corvad {

class SystemSetting : public PageSetting
{
    Q_OBJECT
public:
    SystemSetting(QString path, QString pageTitle);
    ~SystemSetting() override;

    SystemWidget* systemWidget() { return static_cast<SystemWidget*>(editorWidget()); }
    void readFormerConfigFile() override;
    void setFormerValues() override;

public slots:
    // A box of the Config Setting tab changed: the index names other files.
    // The boxes following a file this page read are no edit.
    void pageChoiceChanged();

signals:
    void flagConfigChanged();

protected:
    QWidget* createEditor() override { return new SystemWidget; }
    QLayout* createHolderLayout(QWidget* holder) override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override { return static_cast<SystemWidget*>(editor)->isSaved(); }

private:
    // Tells the Config Setting tab what the file just read says.
    void announceFlags();

    bool m_announcing = false;
};

} // namespace Corvad
