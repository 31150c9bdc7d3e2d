// Askel_LayoutWidget's page file, screen_layout.xml, and the custom layout
// file that travels beside it.
#include "Askel_LayoutWidget.h"

#include "AppGlobals.h"
#include "AskelLayoutValues.h"
#include "AskelPackageNames.h"
#include "CheckedXmlWrite.h"
#include "FolderOps.h"
#include "SafeName.h"
#include "XmlReport.h"

#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QXmlStreamWriter>

#include <iterator>

using namespace AskelLayoutValues;

// Runs the custom-file copy before writing, so its name is known and any error is shown first. The
// page file is written even when the copy failed, and both results decide the return value.
bool Askel_LayoutWidget::writeFile(const QString& fileName)
{
    QString customName;
    const bool copied = customLayoutName(customName);
    const bool written = writeXmlDocument(fileName, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("screen-layout"));
        xml.writeTextElement(QStringLiteral("version"), QStringLiteral("2"));
        // With neither radio checked, no layout-type element is written; readLayout then leaves
        // both radios as they are.
        if (bigLayoutRadioButton->isChecked())
            xml.writeTextElement(QStringLiteral("layout-type"), QStringLiteral("1"));
        else if (customLayoutRadioButton->isChecked())
            xml.writeTextElement(QStringLiteral("layout-type"), QStringLiteral("2"));
        // All four desktops are written whatever the layout type, so the table survives a switch
        // to the custom layout and back.
        xml.writeStartElement(QStringLiteral("large-layout"));
        for (int column = 0; column < DesktopCount; ++column) {
            // Column 0 becomes desktop1 and column 3 becomes desktop4, the names readLargeLayout
            // looks for.
            xml.writeStartElement(QStringLiteral("desktop%1").arg(column + 1));
            writeDesktop(xml, column);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("custom-layout"));
        // Always present. The name is empty unless the custom radio is checked, and readLayout
        // passes over an empty name in silence.
        xml.writeTextElement(QStringLiteral("file"), customName);
        xml.writeEndElement();
        xml.writeEndElement();
    });
    // A failed copy still leaves a page file on disk, but the page stays unsaved.
    if (!written || !copied)
        return false;
    saveFlag = true;
    return true;
}

void Askel_LayoutWidget::writeDesktop(QXmlStreamWriter& xml, int column)
{
    // Indexed by row, which holds because LeftWindowRow is 0 and RightWindowRow is 1.
    const char* const positions[] = {"left", "right"};
    for (int row = LeftWindowRow; row <= RightWindowRow; ++row) {
        // A typed entry beyond the applets has no value: written like "None".
        const QString value = appletValue(row, column);
        // No item element is written, so readDesktop finds nothing for that window and the cell
        // keeps the state the reset in readFile gave it.
        if (value.isEmpty())
            continue;
        xml.writeStartElement(QStringLiteral("item"));
        xml.writeAttribute(QStringLiteral("position"), QLatin1String(positions[row]));
        xml.writeCharacters(value);
        xml.writeEndElement();
    }
    for (int row = F1Row; row <= F4Row; ++row) {
        xml.writeStartElement(QStringLiteral("softkey"));
        // Every soft key is written; row F3Row (4) gives key F3, from 4 - 2 + 1.
        xml.writeAttribute(QStringLiteral("key"), QStringLiteral("F%1").arg(row - F1Row + 1));
        QString value = softKeyValue(row, column);
        if (value == QLatin1String(kSoftKeys[IpCall])) {
            // The cell text holds the name and the address, which readDesktop joins with "$$".
            // They are written as the display and data attributes beside the IPCall value.
            const IpCallValue ipCall = splitIpCall(layoutTableWidget->item(row, column)->text());
            xml.writeAttribute(QStringLiteral("display"), ipCall.display);
            xml.writeAttribute(QStringLiteral("data"), ipCall.address);
        } else if (value.isEmpty()) {
            // An empty value falls back to the first soft-key value, so every softkey element
            // carries text.
            value = QLatin1String(kSoftKeys[0]);
        }
        xml.writeCharacters(value);
        xml.writeEndElement();
    }
}

bool Askel_LayoutWidget::customLayoutName(QString& name)
{
    name.clear();
    // Without a custom layout there is nothing to copy: the name stays empty and the step
    // succeeds.
    if (!customLayoutRadioButton->isChecked())
        return true;
    const QString text = layoutFileLineEdit->text();
    // The package's own copy, as an opened package named it.
    if (!packageLayoutName.isEmpty() && text == packageLayoutName) {
        name = text;
        // A missing copy is only shown to the user. It never fails the save, and nothing is
        // copied.
        if (!AskelPackageNames::isExistingCopy(name, false))
            showCustomFileError();
        return true;
    }
    // Otherwise a file the user chose or typed in this run.
    const QString baseName = text.section(QLatin1Char('/'), -1);
    const QFileInfo source(text);
    // An empty, missing or badly named source is reported but does not fail the save. An
    // acceptable name is still recorded, so the written file keeps pointing at it.
    if (text.isEmpty() || !source.isFile() || !AskelPackageNames::isCopyName(baseName)) {
        showCustomFileError();
        if (AskelPackageNames::isCopyName(baseName))
            name = baseName;
        return true;
    }
    name = baseName;
    const QString target = tmpDir + QLatin1Char('/') + name;
    // An identical copy already in the working tree needs no copying.
    if (QFileInfo(target).isFile() && sameFileContent(text, target))
        return true;
    // The copy in the package is replaced only by a complete new one.
    const QString fresh = scratchFor(target);
    // The chain stops at the first failing step: copy into a scratch file, remove the old copy (or
    // find none), then rename the scratch file into place.
    const bool replaced = !fresh.isEmpty() && QFile::copy(text, fresh) &&
                          (QFile::remove(target) || !QFileInfo::exists(target)) &&
                          QFile::rename(fresh, target);
    // Called on success and on failure alike.
    dropScratch();
    if (!replaced)
        reportLine(QStringLiteral("Error: Cannot copy file ") + text);
    // Only a failed copy of a chosen file makes the save fail.
    return replaced;
}

bool Askel_LayoutWidget::readFile(const QString& fileName)
{
    QDomDocument doc;
    if (!loadXmlDocument(fileName, &doc))
        return false;
    const QDomElement root = doc.documentElement();
    // Checked before resetTable, so an XML file of another kind leaves the page untouched.
    if (root.tagName() != QLatin1String("screen-layout")) {
        reportNotA(QStringLiteral("screen-layout"));
        return false;
    }
    // The reset comes first so that cells the file does not mention lose their previous values.
    // Placed applets are rebuilt afterwards because readDesktop sets the lists with their signals
    // blocked.
    resetTable();
    readLayout(root);
    rebuildPlacedApplets();
    saveFlag = true;
    return true;
}

void Askel_LayoutWidget::readLayout(const QDomElement& root)
{
    // Top-level elements may come in any order. Unknown tags are ignored, and a layout-type other
    // than 1 or 2 leaves the radios unchanged.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (tag == QLatin1String("layout-type")) {
            if (e.text() == QLatin1String("1"))
                bigLayoutRadioButton->setChecked(true);
            else if (e.text() == QLatin1String("2"))
                customLayoutRadioButton->setChecked(true);
        } else if (tag == QLatin1String("large-layout")) {
            readLargeLayout(e);
        } else if (tag == QLatin1String("custom-layout")) {
            // Only the first child counts, and only if it is a file element; a text node there
            // converts to a null element.
            const QDomElement file = e.firstChild().toElement();
            if (file.isNull() || file.tagName() != QLatin1String("file"))
                continue;
            const QString name = file.text();
            // Only the package's own copy: never a path, a page file or a
            // folder of the working tree.
            if (AskelPackageNames::isExistingCopy(name, false) &&
                claimFileName(name, QStringLiteral("screen_layout.xml"))) {
                // Remembered so that customLayoutName later recognises this name as the package's
                // own copy and copies nothing.
                layoutFileLineEdit->setText(name);
                packageLayoutName = name;
            } else if (!name.isEmpty()) {
                reportLine(QStringLiteral("Error: No custom layout file ") + name +
                           QStringLiteral(" in the package"));
            }
        }
    }
}

void Askel_LayoutWidget::readLargeLayout(const QDomElement& largeLayout)
{
    // Each child is compared with desktop1 to desktop4. A repeated desktop element is read again,
    // and its values replace the earlier ones.
    for (QDomElement e = largeLayout.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        for (int column = 0; column < DesktopCount; ++column) {
            if (e.tagName() == QStringLiteral("desktop%1").arg(column + 1))
                readDesktop(e, column);
        }
    }
}

void Askel_LayoutWidget::readDesktop(const QDomElement& desktop, int column)
{
    for (QDomElement e = desktop.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        int row = -1;
        if (e.tagName() == QLatin1String("item")) {
            const QString position = e.attribute(QStringLiteral("position"));
            // Any other position leaves row at -1, and the element is skipped.
            row = position == QLatin1String("left")    ? LeftWindowRow
                  : position == QLatin1String("right") ? RightWindowRow
                                                       : -1;
        } else if (e.tagName() == QLatin1String("softkey")) {
            const QString key = e.attribute(QStringLiteral("key"));
            // Keys other than F1 to F4 leave row at -1.
            for (int r = F1Row; r <= F4Row; ++r) {
                if (key == QStringLiteral("F%1").arg(r - F1Row + 1))
                    row = r;
            }
        }
        if (row < 0)
            continue;
        const QString value = e.text();
        // The IPCall name and address go into the cell's text before the list is set, joined in
        // the form writeDesktop splits.
        if (row >= F1Row && value == QLatin1String(kSoftKeys[IpCall]))
            layoutTableWidget->item(row, column)
                ->setText(e.attribute(QStringLiteral("display")) + QLatin1String("$$") +
                          e.attribute(QStringLiteral("data")));
        const char* key = nullptr;
        // Keeps the first match and then stops. Soft keys search the regular values before the
        // extra ones, so a value found in kSoftKeys is not looked up again.
        const auto lookUp = [&](const char* const* values, int count) {
            for (int i = 0; i < count && !key; ++i) {
                if (value == QLatin1String(values[i]))
                    key = values[i];
            }
        };
        if (row <= RightWindowRow) {
            lookUp(kApplets, AppletCount);
        } else {
            lookUp(kSoftKeys, SoftKeyCount);
            lookUp(kExtraSoftKeys, int(std::size(kExtraSoftKeys)));
        }
        QComboBox* box = cell(row, column);
        // The untranslated value found in the tables is looked up by its translated text in the
        // cell's list, exactly and case-sensitively. A value not in the list leaves the cell
        // unchanged.
        const int found = key ? box->findText(tr(key), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
        if (found < 0)
            continue;
        // Adds the extra F3 and F4 keys before the soft keys are read. writeDesktop puts items
        // first, so an extra key named by a later softkey element is already in the list.
        if (row <= RightWindowRow)
            addBroughtKeys(Cell{row, column}, found);
        // Signals are blocked so the cell's change slots do not run for each entry; readFile
        // rebuilds the placed applets once after the whole read.
        const QSignalBlocker detached(box);
        box->setCurrentIndex(found);
    }
}
