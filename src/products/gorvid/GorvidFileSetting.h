#pragma once
// A Gorvid page whose editor reads and writes the page's path
// (readConfigFile/writeConfigFile) and keeps its own saved flag, read through
// Saved. The product's page classes derive from this with their editor's
// class and only build the editor.

#include "PageSetting.h"

template <typename Editor, bool (Editor::*Saved)() const> class GorvidFileSetting : public PageSetting
{
public:
    using PageSetting::PageSetting;

protected:
    void readEditor(QWidget* editor, const QString& path) override
    {
        static_cast<Editor*>(editor)->readConfigFile(path);
    }
    bool writeEditor(QWidget* editor, const QString& path) override
    {
        return static_cast<Editor*>(editor)->writeConfigFile(path);
    }
    bool editorSaved(QWidget* editor) const override { return (static_cast<Editor*>(editor)->*Saved)(); }
};
