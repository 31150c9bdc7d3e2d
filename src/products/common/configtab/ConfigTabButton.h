#pragma once
// A flat icon with its label on the Config Setting tab: it never looks pressed
// and hands presses to its parent, so clicking a row's icon changes nothing.

#include <QToolButton>

class ConfigTabButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ConfigTabButton(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
