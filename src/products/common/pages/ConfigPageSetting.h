#pragma once
// A page whose editor reads and writes the page's file itself and keeps its
// own saved flag (isSaved): the page kinds whose editor has that shape derive
// from this with their editor's class, and with its read and write functions
// where they are not named readConfig and writeConfig.

#include "PageSetting.h"

template <typename Editor, auto read = &Editor::readConfig, auto write = &Editor::writeConfig>
class ConfigPageSetting : public PageSetting
{
public:
    using PageSetting::PageSetting;

protected:
    void readEditor(QWidget* editor, const QString& path) override { (static_cast<Editor*>(editor)->*read)(path); }
    bool writeEditor(QWidget* editor, const QString& path) override
    {
        return (static_cast<Editor*>(editor)->*write)(path);
    }
    bool editorSaved(QWidget* editor) const override { return static_cast<Editor*>(editor)->isSaved(); }
};
