#pragma once
// The launcher menu editor of the Gorvid page ("App Setting"): the shared
// editor with the Gorvid menu data and dialogs and the import of further
// applications from APK files. Its property panel stays out of sight; beside
// the tree it shows only the "Custom APP:" choice, which menu.xml keeps in
// its closing customApp element and custom_app_file.xml names to the phone.
// No folder command: folders come only from an opened menu.xml.

#include "GorvidCustomAppList.h"
#include "MenuAppImportEditor.h"

class QComboBox;
class QGroupBox;
class QLabel;

class Gorvid_Menu : public MenuAppImportEditor
{
    Q_OBJECT
public:
    explicit Gorvid_Menu(QWidget* parent = nullptr);

    QComboBox* customAppBox() const { return comboBoxCustomApp; }
    const GorvidCustomAppList& customApps() const { return m_customApps; }

protected:
    bool askNewFolder(QString* name, QString* iconPath) override;
    ThirdAppDialog* createThirdAppDialog() override;
    AppletSizeDialog* createAppletSizeDialog() override;

    void entryShownChanged(QTreeWidgetItem* row, bool shown) override;
    void entriesRead() override;
    void readOtherElement(const QDomElement& element) override;
    void writeClosingElements(QXmlStreamWriter& xml) override;
    bool writeCompanionFiles() override;
    void changeEvent(QEvent* event) override;

private:
    // The list as the tree offers it: the built-in choices whose entries
    // are shown, then every other shown entry in tree order.
    void rebuildCustomApps();
    // Shows the list in the box, the same application chosen where it is
    // still offered (else the first).
    void showCustomApps(int chosen);
    CustomApp customAppOf(const QTreeWidgetItem* row) const;
    bool mayServeAsCustomApp(const CustomApp& app) const;
    // The package and launcher class of the chosen application; an import
    // whose package menu.xml did not carry has its APK inspected again.
    void packageOf(const CustomApp& app, QString* packageName, QString* className);

    QLabel* labelCustomApp;
    QComboBox* comboBoxCustomApp;
    QGroupBox* m_otherBox;
    GorvidCustomAppList m_customApps;
    // The customApp element of the menu.xml being read.
    bool m_choiceRead = false;
    QString m_choiceText;
    int m_choiceIndex = 0;
    // The index the opened menu.xml gave the choice, written back while
    // neither the list nor the choice changed: the list read back may order
    // the same applications otherwise than the one that wrote the file.
    int m_readIndex = -1;
    CustomApp m_readChoice;
};
