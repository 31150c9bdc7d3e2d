#pragma once
// The "Layout Setting" page of one product: its editor is the product's own
// frame class, kept in the field the product's page is known by.

#include "LayoutSettingBase.h"

template <class Frame> class LayoutSettingOf : public LayoutSettingBase
{
public:
    LayoutSettingOf(QString path, QString pageTitle)
        : LayoutSettingBase(std::move(path), std::move(pageTitle))
    {
    }

    // The editor inside the page widget; null until createWidget has run.
    Frame* screenLayout = nullptr;

protected:
    HomeScreenFrame* newEditor() override
    {
        screenLayout = new Frame(nullptr);
        return screenLayout;
    }
};
