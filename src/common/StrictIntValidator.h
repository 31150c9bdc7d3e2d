#pragma once
// An integer validator that refuses what cannot become valid: plain digits
// only (a leading "-" only where the range allows it; no group or decimal
// separators of any locale), and never a value above the top. Qt's own
// QIntValidator keeps "400" in a 35..385 field as intermediate input.

#include <QValidator>

class StrictIntValidator : public QValidator
{
    Q_OBJECT
public:
    StrictIntValidator(int bottom, int top, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    int bottom() const { return m_bottom; }
    int top() const { return m_top; }

private:
    int m_bottom;
    int m_top;
};
