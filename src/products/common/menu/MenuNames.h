#pragma once
// The labels of a product's built-in entries: a func-name's translated display
// text in the product's context, and the relabelling after a language change.

struct ProductMenuData;
class QString;
class QTreeWidgetItem;

class MenuNames
{
public:
    explicit MenuNames(const ProductMenuData& data) : m_data(data) {}

    // The translated label of a built-in func-name; any other text unchanged.
    QString displayNameOf(const QString& funcName) const;
    // Relabels the built-in rows below and at row (and folders the product
    // lists); links, further applications and market links keep their names.
    void retranslateItem(QTreeWidgetItem* row) const;

private:
    const ProductMenuData& m_data;
};
