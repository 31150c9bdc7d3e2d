#pragma once
// A Gorvid page whose editor always reads and writes its own file in the
// working tree (readConfig/writeConfig), whatever path the page is given, and
// keeps its own saved flag (getSaveFlag). The product's page classes derive
// from this with their editor's class and only build the editor.

#include "PageSetting.h"

template <typename Editor> class GorvidFixedFileSetting : public PageSetting
{
public:
    GorvidFixedFileSetting(QString path, QString pageTitle)
        : PageSetting(std::move(path), std::move(pageTitle), nullptr)
    {
    }

protected:
    void readEditor(QWidget* editor, const QString&) override { static_cast<Editor*>(editor)->readConfig(); }
    bool writeEditor(QWidget* editor, const QString&) override
    {
        return static_cast<Editor*>(editor)->writeConfig();
    }
    bool editorSaved(QWidget* editor) const override { return static_cast<Editor*>(editor)->getSaveFlag(); }
};
