#pragma once
// The "App Setting" tab of the Corvad page: the menu editor Menu and
// menu.xml. A reread reads the tree's own copy once more, in memory, so that
// the entries end in the file's order.

#include "PageSetting.h"

class Menu;

namespace Corvad {

class MenuSetting : public PageSetting
{
    Q_OBJECT
public:
    MenuSetting(QString path, QString pageTitle);
    ~MenuSetting() override;

    Menu* menuWidget();
    // The entries' pictures.
    QStringList packageFolders() const override;

signals:
    void appletChanged(int flagApplet);
    void screensaverChanged(unsigned char flagApplet);
    void appletStateChangedFromMenu();

protected:
    QWidget* createEditor() override;
    QLayout* createHolderLayout(QWidget* holder) override;
    void wireEditor(QWidget* editor) override;
    void workingTreeReplaced(QWidget* editor) override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;

private:
    bool m_opening = false;
};

} // namespace Corvad
