#pragma once
// A settings page whose editor is one page widget: builds the editor on
// demand inside a plain holder, adopts the file name an opened package gives
// (bare names only) and moves values between the editor and the page's file.
// Each page kind derives once and says how its editor reads, writes and
// reports saved; a product's class only says which editor to build.

#include "EditorDefaults.h"
#include "Setting.h"

#include <QPointer>

class QLayout;

class PageSetting : public Setting
{
    Q_OBJECT
public:
    // formerName is the product's module-wide name of this page's file that
    // an opened package may set; null when the page always keeps its path.
    PageSetting(QString filePath, QString title, QString* formerName);

    void createWidget() override;
    void startFromDefaults() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

protected:
    // The product's editor widget, made once per page.
    virtual QWidget* createEditor() = 0;
    // The layout that puts the editor into the holder; a row by default.
    virtual QLayout* createHolderLayout(QWidget* holder);
    // Connects the editor to the page's signals; called once after creation.
    virtual void wireEditor(QWidget* editor);
    // An opened package replaced the working tree (before the reread).
    virtual void workingTreeReplaced(QWidget* editor);
    virtual void readEditor(QWidget* editor, const QString& path) = 0;
    // True only when the page's file(s) were really written.
    virtual bool writeEditor(QWidget* editor, const QString& path) = 0;
    virtual bool editorSaved(QWidget* editor) const = 0;

    // Made on demand; null only when the holder could not be built.
    QWidget* editorWidget();
    // The editor if it was made.
    QWidget* builtEditor() const { return m_editor; }

private:
    QPointer<QWidget> m_editor;
    EditorDefaults m_defaults;
    const QString m_defaultPath;
    QString* m_formerName;
    bool m_atDefaults = false; // startFromDefaults ran, no read since
};
