#pragma once
// The language and keyboard page ("Language&&keybord") of the products that
// use the shared language editor. Its file is language_config.xml (or the
// name an opened package gives) whatever path the page is given, so the page
// path and the former-name hook are unused; the editor knows its file.

#include "PageSetting.h"

class LanguageSetting : public PageSetting
{
    Q_OBJECT
public:
    LanguageSetting(QString filePath, QString title);

    QStringList packageFolders() const override;

protected:
    QLayout* createHolderLayout(QWidget* holder) override;
    void workingTreeReplaced(QWidget* editor) override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};
