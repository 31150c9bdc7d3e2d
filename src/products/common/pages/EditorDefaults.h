#pragma once
// The values a settings editor shows when it is new: taken once, put back
// before the editor reads an opened package, so that whatever the package's
// files leave out (a whole file, or a section of one) shows its defaults and
// not what the previous package set. Covers the editor's line and text
// fields, boxes, check and radio buttons, spin boxes, date and time fields
// and sliders.

#include <QPointer>
#include <QVariant>
#include <QVector>

class QWidget;

class EditorDefaults
{
public:
    void capture(QWidget* editor);
    void restore() const;

private:
    struct Value
    {
        QPointer<QWidget> widget;
        QVariant value;
    };
    QVector<Value> m_values;
};
