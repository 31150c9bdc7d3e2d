#pragma once
// The Corvad system page: per section of the phone's settings menu a "show"
// box (and a lock the page keeps but does not show), written with the page
// files of the other Corvad pages as settings_config.xml.

#include <QVector>
#include <QWidget>
#include <functional>

class QCheckBox;
class QDomElement;
class ToolSystemButton;

class SystemWidget : public QWidget
{
    Q_OBJECT
public:
    // One section of settings_config.xml, in file order. The system page's
    // rows are the sections with a label.
    struct Section
    {
        const char* label;   // the row's text; null for the call section, which has no row
        const char* element; // the section element
        const char* icon;
        unsigned char bit;       // the page group whose file the section names; 0: none
        QString* formerName;     // the name an opened file gives that page
        const char* defaultFile; // null: no config-file; "" for the account section's empty one
        bool clearsBit;          // a section read without config-file disables its page
        bool alwaysNamed;        // the config-file is written whatever the page's bit
    };
    static const QVector<Section>& sections();

    explicit SystemWidget(QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    // A box of the Config Setting tab changed which page files the index names.
    void pageChoiceChanged() { setSaveFlag_Slot(); }
    bool writeFile(const QString& path);
    bool readFile(const QString& path);
    // Where a page really writes its file: the writer names that file. An
    // empty name: the page writes none now, and the section names none.
    void setPageFile(const char* element, std::function<QString()> fileName);

    ToolSystemButton* button(int row) const { return m_buttons.value(row); }
    QCheckBox* showBox(int row) const { return m_show.value(row); }
    QCheckBox* lockBox(int row) const { return m_lock.value(row); }

private slots:
    void setSaveFlag_Slot();

protected:
    void changeEvent(QEvent* event) override;

private:
    void readSettings(const QDomElement& root);
    void retranslateUi();
    // The file the section's config-file names (empty for the account
    // section); false when the page writes no file for it.
    bool namedFile(const Section& section, QString* name) const;

    QVector<ToolSystemButton*> m_buttons;
    QVector<QCheckBox*> m_show;
    QVector<QCheckBox*> m_lock;
    QMap<QString, std::function<QString()>> m_pageFiles;
    bool saveFlag = true;
};
