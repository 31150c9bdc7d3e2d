#pragma once
// A page whose editor reads and writes the page's file itself
// (readConfig/writeConfig) and keeps its own saved flag: the page kinds whose
// shared editor has that shape derive from this with their editor's class.

#include "PageSetting.h"

template <typename Editor> class ConfigPageSetting : public PageSetting
{
public:
    using PageSetting::PageSetting;

protected:
    void readEditor(QWidget* editor, const QString& path) override
    {
        static_cast<Editor*>(editor)->readConfig(path);
    }
    bool writeEditor(QWidget* editor, const QString& path) override
    {
        return static_cast<Editor*>(editor)->writeConfig(path);
    }
    bool editorSaved(QWidget* editor) const override { return static_cast<Editor*>(editor)->isSaved(); }
};
