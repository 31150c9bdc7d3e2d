#pragma once
// The launcher menu editor of the Fenzic page ("App Setting").

#include "MenuEditor.h"

class Fenzic_Menu : public MenuEditor
{
    Q_OBJECT
public:
    explicit Fenzic_Menu(QWidget* parent = nullptr);

protected slots:
    void addThirdParty_Slot() override;

protected:
    bool askNewFolder(QString* name, QString* iconPath) override;
};
