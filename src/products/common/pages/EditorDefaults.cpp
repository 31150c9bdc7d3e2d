#include "EditorDefaults.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>

namespace {

// The value w shows, or an invalid QVariant when w is no input.
QVariant valueOf(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->isEditable() ? QVariant(combo->currentText()) : QVariant(combo->currentIndex());
    if (auto* dateTime = qobject_cast<QDateTimeEdit*>(w))
        return dateTime->dateTime();
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return spin->value();
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(w))
        return spin->value();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->toPlainText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return text->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->isCheckable() ? QVariant(button->isChecked()) : QVariant();
    // A scroll bar's place is no value of the page.
    if (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w))
        return static_cast<QAbstractSlider*>(w)->value();
    return {};
}

// Through the widgets' signals, so that what depends on a value (enabled
// fields, slider captions) follows it; the read that comes next leaves the
// page saved.
void setValue(QWidget* w, const QVariant& value)
{
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable())
            combo->setEditText(value.toString());
        else if (value.toInt() < combo->count())
            combo->setCurrentIndex(value.toInt());
    } else if (auto* dateTime = qobject_cast<QDateTimeEdit*>(w)) {
        dateTime->setDateTime(value.toDateTime());
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->setValue(value.toInt());
    } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
        dspin->setValue(value.toDouble());
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(value.toString());
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
        text->setPlainText(value.toString());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setPlainText(value.toString());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setChecked(value.toBool());
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
        slider->setValue(value.toInt());
    }
}

// The line edit inside a box or a spin box is part of that widget's value.
bool insideCompoundInput(const QWidget* w)
{
    for (const QObject* p = w->parent(); p; p = p->parent()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    }
    return false;
}

} // namespace

void EditorDefaults::capture(QWidget* editor)
{
    m_values.clear();
    if (!editor)
        return;
    for (QWidget* w : editor->findChildren<QWidget*>()) {
        if (insideCompoundInput(w))
            continue;
        const QVariant value = valueOf(w);
        if (value.isValid())
            m_values.append({w, value});
    }
}

void EditorDefaults::restore() const
{
    for (const Value& v : m_values) {
        if (v.widget)
            setValue(v.widget, v.value);
    }
}
