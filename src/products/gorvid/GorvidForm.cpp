/*
 * Helpers the Gorvid forms share. They fill and choose in combo boxes, lay label-and-control rows
 * into grids, and read and write numbers as XML element text.
 */
#include "GorvidForm.h"

#include "OutsideXml.h"
#include "PageText.h"
#include "XmlReport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace GorvidForm {

void fill(QComboBox* box, const Items& items, const char* context)
{
    // Saved before clear(), which leaves no current item. An empty box gives -1, which is turned
    // into 0, the first item.
    const int current = box->currentIndex();
    QStringList texts;
    for (const char* item : items)
        texts << pageTr(context, item);
    box->clear();
    box->addItems(texts);
    box->setCurrentIndex(current < 0 ? 0 : current);
}

int number(QXmlStreamReader& r)
{
    // Surrounding spaces are dropped first, so " 3 " reads as 3, while "x" reads as 0.
    return readAllElementText(r).trimmed().toInt();
}

void choose(QComboBox* box, int index)
{
    // An index read from a file may lie past the list, e.g. 7 in a box of 5 items; then the
    // current choice stays and one error line is reported.
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
    else
        reportLine(QStringLiteral("Error: no item %1 in the list, the choice is kept.").arg(index));
}

void addRows(QGridLayout* grid, const Rows& rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows.at(row).first, row, 0);
        grid->addWidget(rows.at(row).second, row, 1);
    }
}

void layRows(QGroupBox* group, const Rows& rows, int minimumWidth)
{
    auto* grid = new QGridLayout;
    addRows(grid, rows);
    group->setLayout(grid);
    if (minimumWidth > 0)
        group->setMinimumWidth(minimumWidth);
}

void writeNumber(QXmlStreamWriter& w, const char* name, int value)
{
    w.writeTextElement(QLatin1String(name), QString::number(value));
}

} // namespace GorvidForm
