/*
 * Edits the Askel screen layout as a table of editable combo boxes. Each desktop is a column, and
 * its rows are the left and right windows followed by the soft keys F1 to F4. A big-or-custom
 * layout choice sits above the table and an IP-call name/address editor below it. Each box stores
 * its own cell in item 0's data, so slots and the event filter find the cell from the box itself
 * rather than from the table's current cell. Choosing a window applet refuses duplicates, adds the
 * keys that applet brings to F3 and F4 of its desktop and may disable the partner window.
 * tidyTable then takes back keys and disabled states that no longer apply. saveFlag starts true
 * after construction and drops to false on edits.
 */
#include "Askel_LayoutWidget.h"

#include "AskelLayoutValues.h"
#include "UserPrompt.h"

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace AskelLayoutValues;

namespace {

// Never read: it only lists the header captions for translation tools in this context.
[[maybe_unused]] const char* const kHeaderTexts[] = {QT_TRANSLATE_NOOP("Askel_LayoutWidget", "DeskTop1"),
                                                     QT_TRANSLATE_NOOP("Askel_LayoutWidget", "DeskTop2"),
                                                     QT_TRANSLATE_NOOP("Askel_LayoutWidget", "DeskTop3"),
                                                     QT_TRANSLATE_NOOP("Askel_LayoutWidget", "DeskTop4"),
                                                     QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Left Window"),
                                                     QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Right Window"),
                                                     QT_TRANSLATE_NOOP("Askel_LayoutWidget", "F1"),
                                                     QT_TRANSLATE_NOOP("Askel_LayoutWidget", "F2"),
                                                     QT_TRANSLATE_NOOP("Askel_LayoutWidget", "F3"),
                                                     QT_TRANSLATE_NOOP("Askel_LayoutWidget", "F4")};

// The soft keys a desktop's applet brings, and the applet that keeps them.
const struct
{
    // An index into kApplets, compared against a window box's current index.
    int applet;
    // At most two keys; a null second entry means the applet brings one key only.
    const char* keys[2];
} kBroughtKeys[] = {{Askel_LayoutWidget::ZylApplet, {ZylF1, ZylF2}},
                    {Askel_LayoutWidget::MultimediaNews, {NewsDetail, NewsNext}},
                    {Askel_LayoutWidget::RssNews, {MoreNews, nullptr}}};

// Encodes the cell as two qint32 values for item data, which cellOf decodes in the same order.
QByteArray cellAddress(int row, int column)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(row) << qint32(column);
    return bytes;
}

int initialPosition(int row)
{
    // F1 starts on soft key 3 and F2 on soft key 4. Every other row starts at index 0, and for the
    // window rows that is None.
    return row == Askel_LayoutWidget::F1Row ? 3 : row == Askel_LayoutWidget::F2Row ? 4 : 0;
}

} // namespace

Askel_LayoutWidget::Askel_LayoutWidget(QWidget* parent) : QWidget(parent)
{
    setMaximumSize(650, 400);
    setFont(QFont(QStringLiteral("Times"), 11));
    bigLayoutRadioButton = new QRadioButton(this);
    customLayoutRadioButton = new QRadioButton(this);
    bigLayoutRadioButton->setChecked(true);
    layoutFileLabel = new QLabel(this);
    layoutFileLineEdit = new QLineEdit(this);
    // Created without a parent; the grid adopts it when setLayout runs.
    browseButton = new QPushButton;
    for (QWidget* w : std::initializer_list<QWidget*>{bigLayoutRadioButton, customLayoutRadioButton,
                                                      layoutFileLabel, layoutFileLineEdit, browseButton})
        w->setMinimumHeight(35);
    // Hidden until Custom Layout is toggled on; the toggled connections below then drive their
    // visibility.
    layoutFileLabel->hide();
    layoutFileLineEdit->hide();
    browseButton->hide();

    layoutTableWidget = new QTableWidget(RowCount, DesktopCount, this);
    layoutTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layoutTableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layoutTableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < DesktopCount; ++column) {
            auto* box = new QComboBox(this);
            box->setEditable(true);
            // Rows up to RightWindowRow list applets; the rows below list the fixed soft keys.
            const bool applet = row <= RightWindowRow;
            for (int i = 0, n = applet ? AppletCount : SoftKeyCount; i < n; ++i)
                box->addItem(tr(applet ? kApplets[i] : kSoftKeys[i]));
            // Item 0 carries the cell address, so a box with no items cannot be placed by cellOf.
            box->setItemData(0, cellAddress(row, column), Qt::UserRole);
            // Set before connectCell, so the starting index triggers no slot and marks nothing
            // unsaved.
            box->setCurrentIndex(initialPosition(row));
            // The filter lets a press or focus on the box pick its cell and open or close the
            // IP-call editor.
            box->installEventFilter(this);
            connectCell(box, row);
            layoutTableWidget->setCellWidget(row, column, box);
            // Every cell also gets an empty item that holds its IP-call value, which fillIpCall
            // and on_argTextEdited read and write.
            layoutTableWidget->setItem(row, column, new QTableWidgetItem(QLatin1String("")));
        }
    }

    displayNameLabel = new QLabel;
    displayNameLineEdit = new QLineEdit;
    ipAddressLabel = new QLabel;
    ipAddressLineEdit = new QLineEdit;
    // Starts with the IP-call editor hidden and ipCallCell invalid.
    hideIpCall();
    for (QLineEdit* e : {displayNameLineEdit, ipAddressLineEdit}) {
        connect(e, &QLineEdit::textEdited, this, &Askel_LayoutWidget::on_argTextEdited);
        // Typing in either field rewrites the recorded IP-call cell and also marks the page
        // unsaved.
        connect(e, &QLineEdit::textEdited, this, &Askel_LayoutWidget::on_saveFlagChanged);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(bigLayoutRadioButton, 0, 0);
    grid->addWidget(customLayoutRadioButton, 0, 1);
    grid->addWidget(layoutFileLabel, 1, 0);
    grid->addWidget(layoutFileLineEdit, 1, 1, 1, 2);
    grid->addWidget(browseButton, 1, 3);
    grid->addWidget(layoutTableWidget, 2, 0, 6, 4);
    grid->addWidget(displayNameLabel, 8, 0);
    grid->addWidget(displayNameLineEdit, 8, 1);
    grid->addWidget(ipAddressLabel, 8, 2);
    grid->addWidget(ipAddressLineEdit, 8, 3);

    for (QWidget* w : std::initializer_list<QWidget*>{layoutFileLabel, layoutFileLineEdit, browseButton})
        connect(customLayoutRadioButton, &QRadioButton::toggled, w, &QWidget::setVisible);
    // One toggle shows the file row and hides the table; toggling back reverses both.
    connect(customLayoutRadioButton, &QRadioButton::toggled, layoutTableWidget, &QWidget::setHidden);
    // Only a user click closes the IP-call editor; a programmatic toggle leaves it open.
    connect(customLayoutRadioButton, &QRadioButton::clicked, this, &Askel_LayoutWidget::hideIpCall);
    connect(customLayoutRadioButton, &QRadioButton::toggled, this, &Askel_LayoutWidget::on_saveFlagChanged);
    connect(browseButton, &QPushButton::clicked, this, &Askel_LayoutWidget::on_customPushButton);
    // The click marks the page unsaved even when the dialog returns no file.
    connect(browseButton, &QPushButton::clicked, this, &Askel_LayoutWidget::on_saveFlagChanged);
    // A typed path is an edit like a chosen one.
    connect(layoutFileLineEdit, &QLineEdit::textEdited, this, &Askel_LayoutWidget::on_saveFlagChanged);
    setLayout(grid);
    retranslateUi();
    // Set last, so nothing done while building counts as an edit.
    saveFlag = true;
}

Askel_LayoutWidget::~Askel_LayoutWidget() = default;

void Askel_LayoutWidget::connectCell(QComboBox* box, int row)
{
    // Window rows go to on_currentIndexChanged, which clears saveFlag itself.
    if (row <= RightWindowRow) {
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &Askel_LayoutWidget::on_currentIndexChanged);
    } else {
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &Askel_LayoutWidget::on_currentIndexChanged2);
        // A soft key is written into the file: choosing one is an edit.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &Askel_LayoutWidget::on_saveFlagChanged);
    }
}

QComboBox* Askel_LayoutWidget::cell(int row, int column) const
{
    // Null when the cell holds no combo box.
    return qobject_cast<QComboBox*>(layoutTableWidget->cellWidget(row, column));
}

// Returns the default, invalid Cell for a null or empty box, for unreadable data, or for an
// address outside the table, so callers need only test isValid.
Askel_LayoutWidget::Cell Askel_LayoutWidget::cellOf(const QComboBox* box)
{
    Cell c;
    if (!box || box->count() == 0)
        return c;
    QByteArray bytes = box->itemData(0, Qt::UserRole).toByteArray();
    QDataStream in(&bytes, QIODevice::ReadOnly);
    qint32 row = -1;
    qint32 column = -1;
    in >> row >> column;
    if (in.status() != QDataStream::Ok || row < 0 || row >= RowCount || column < 0 || column >= DesktopCount)
        return c;
    c.row = row;
    c.column = column;
    return c;
}

void Askel_LayoutWidget::on_saveFlagChanged()
{
    saveFlag = false;
}

void Askel_LayoutWidget::on_customPushButton()
{
    const QString path = UserPrompt::instance()->openFileName(this, tr("Select Custom Layout Dialog"),
                                                              tr("/"), tr("Xml File(*.xml)"));
    // An empty result leaves the field as it was.
    if (!path.isEmpty())
        layoutFileLineEdit->setText(path);
}

void Askel_LayoutWidget::showCustomFileError()
{
    // Shown without a parent, as a warning with a single OK button.
    UserPrompt::instance()->question(
        nullptr, QString(),
        tr("Error : custom layout file not exist, config will not take effect, please correct!"),
        QMessageBox::Ok, QMessageBox::Ok, {{QMessageBox::Ok, tr("OK")}}, QMessageBox::Warning);
}

bool Askel_LayoutWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The event is never consumed, so the box still opens and takes focus as usual.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
        auto* box = qobject_cast<QComboBox*>(watched);
        const Cell c = cellOf(box);
        if (c.isValid()) {
            layoutTableWidget->setCurrentCell(c.row, c.column);
            // Only the soft-key rows, F1 down, can hold IP Call; any other choice closes the
            // editor.
            if (c.row >= F1Row && box->currentText() == tr(kSoftKeys[IpCall]))
                fillIpCall(c);
            else
                hideIpCall();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Askel_LayoutWidget::fillIpCall(const Cell& c)
{
    QTableWidgetItem* item = layoutTableWidget->item(c.row, c.column);
    // An empty cell is seeded with the bare "$$" separator, so a new IP call splits into an empty
    // name and an empty address.
    if (item->text().isEmpty())
        item->setText(QStringLiteral("$$"));
    // Recorded so that later typing goes back to this cell.
    ipCallCell = c;
    for (QWidget* w : std::initializer_list<QWidget*>{displayNameLabel, displayNameLineEdit, ipAddressLabel,
                                                      ipAddressLineEdit})
        w->show();
    // An address holds no "$": a name that does keeps it.
    const IpCallValue value = splitIpCall(item->text());
    // setText emits no textEdited, so filling the fields writes nothing back and marks nothing
    // unsaved.
    displayNameLineEdit->setText(value.display);
    ipAddressLineEdit->setText(value.address);
}

void Askel_LayoutWidget::hideIpCall()
{
    ipCallCell = Cell();
    for (QWidget* w : std::initializer_list<QWidget*>{displayNameLabel, displayNameLineEdit, ipAddressLabel,
                                                      ipAddressLineEdit})
        w->hide();
}

void Askel_LayoutWidget::on_argTextEdited()
{
    // The editor shows one cell's value; typing goes there, wherever the
    // table's current cell has moved since.
    if (!ipCallCell.isValid())
        return;
    layoutTableWidget->item(ipCallCell.row, ipCallCell.column)
        ->setText(displayNameLineEdit->text() + QLatin1String("$$") + ipAddressLineEdit->text());
}

// Reached from soft-key rows only. It opens or closes the editor by whether the changed box now
// shows IP Call.
void Askel_LayoutWidget::on_currentIndexChanged2(int)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    const Cell c = cellOf(box);
    if (c.isValid() && box->currentText() == tr(kSoftKeys[IpCall]))
        fillIpCall(c);
    else
        hideIpCall();
}

void Askel_LayoutWidget::on_currentIndexChanged(int index)
{
    saveFlag = false;
    // The list that changed, not the table's current cell: a list can change
    // without being pressed or focused first.
    auto* box = qobject_cast<QComboBox*>(sender());
    const Cell c = cellOf(box);
    // Drops a box whose cell cannot be read.
    if (!c.isValid() || c.row > RightWindowRow)
        return;
    // placedApplets still describes the table before this change, because only tidyTable rebuilds
    // it. Index 0, None, is never refused. Moving a box from applet 3 to 5 is refused only if some
    // box already shows 5.
    if (index > 0 && placedApplets.contains(index)) {
        UserPrompt::instance()->question(nullptr, QString(), tr("The application already exists."),
                                         QMessageBox::Ok, QMessageBox::Ok, {{QMessageBox::Ok, tr("OK")}},
                                         QMessageBox::Information);
        // Runs a whole pass of its own for "None".
        box->setCurrentIndex(0);
        return;
    }
    // Placing always comes before tidying, because tidyTable rebuilds placedApplets from the boxes
    // as they now stand.
    placeApplet(c, index);
    tidyTable();
}

void Askel_LayoutWidget::placeApplet(const Cell& c, int position)
{
    // The keys must be in the F3 and F4 lists before findText below can select them.
    addBroughtKeys(c, position);
    for (const auto& brought : kBroughtKeys) {
        if (brought.applet != position)
            continue;
        QComboBox* f3 = cell(F3Row, c.column);
        QComboBox* f4 = cell(F4Row, c.column);
        // The texts are searched in translated form, as addBroughtKeys inserted them. The change
        // fires on_currentIndexChanged2 and marks the page unsaved.
        f3->setCurrentIndex(f3->findText(tr(brought.keys[0])));
        // "More News" comes into F4 without being chosen there.
        if (brought.keys[1])
            f4->setCurrentIndex(f4->findText(tr(brought.keys[1])));
    }
}

void Askel_LayoutWidget::addBroughtKeys(const Cell& c, int position)
{
    // These two applets take both windows of a desktop. The partner is reset to None with its
    // signals blocked, so no placement pass runs for it, and it is then disabled.
    if (position == MultimediaNews || position == ZylApplet) {
        QComboBox* other = cell(c.row == LeftWindowRow ? RightWindowRow : LeftWindowRow, c.column);
        {
            const QSignalBlocker detached(other);
            other->setCurrentIndex(0);
        }
        other->setEnabled(false);
    }
    for (const auto& brought : kBroughtKeys) {
        if (brought.applet != position)
            continue;
        // Each key the applet brings is appended to both F3 and F4, so either key can be chosen on
        // either row.
        for (int row : {F3Row, F4Row}) {
            for (const char* key : brought.keys) {
                if (key)
                    cell(row, c.column)->addItem(tr(key));
            }
        }
    }
}

bool Askel_LayoutWidget::desktopShows(int column, int position) const
{
    // True when either window of the desktop currently shows that applet index.
    return cell(LeftWindowRow, column)->currentIndex() == position ||
           cell(RightWindowRow, column)->currentIndex() == position;
}

void Askel_LayoutWidget::rebuildPlacedApplets()
{
    // Rebuilt from scratch from every window box's current index, leaving None out.
    placedApplets.clear();
    for (int row = LeftWindowRow; row <= RightWindowRow; ++row) {
        for (int column = 0; column < DesktopCount; ++column) {
            const int position = cell(row, column)->currentIndex();
            if (position > 0)
                placedApplets << position;
        }
    }
}

void Askel_LayoutWidget::tidyTable()
{
    // tidyTable runs after each placement, so the refusal check always sees the current windows.
    rebuildPlacedApplets();
    for (int row = LeftWindowRow; row <= RightWindowRow; ++row) {
        for (int column = 0; column < DesktopCount; ++column) {
            QComboBox* box = cell(row, column);
            QComboBox* partner = cell(row == LeftWindowRow ? RightWindowRow : LeftWindowRow, column);
            const int p = partner->currentIndex();
            // A window that Zyl or multimedia news on its partner disabled stays disabled until
            // the partner shows something else.
            if (!box->isEnabled() && p != MultimediaNews && p != ZylApplet)
                box->setEnabled(true);
        }
    }
    for (int row = F3Row; row <= F4Row; ++row) {
        for (int column = 0; column < DesktopCount; ++column) {
            QComboBox* box = cell(row, column);
            for (const auto& brought : kBroughtKeys) {
                if (desktopShows(column, brought.applet))
                    continue;
                QStringList keys;
                for (const char* key : brought.keys) {
                    if (key)
                        keys << tr(key);
                }
                bool holds = false;
                for (const QString& key : keys)
                    holds = holds || box->findText(key) > 0;
                if (!holds)
                    continue;
                // A shown key is first dropped to index 0, which fires the row's slots and marks
                // the page unsaved, before its item goes.
                if (keys.contains(box->currentText()) && box->currentIndex() > 0)
                    box->setCurrentIndex(0);
                for (const QString& key : keys) {
                    // Looked up again for each key, because removing one item shifts the indexes
                    // after it.
                    const int at = box->findText(key);
                    if (at > 0)
                        box->removeItem(at);
                }
            }
        }
    }
}

// Returns every box to its starting state with signals blocked, so no slot runs and saveFlag stays
// as it is. It also forgets the placed applets, the custom file path and packageLayoutName.
void Askel_LayoutWidget::resetTable()
{
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < DesktopCount; ++column) {
            QComboBox* box = cell(row, column);
            const QSignalBlocker detached(box);
            box->setEnabled(true);
            if (row >= F3Row) {
                // Walks from the end so removals do not shift items still to be checked. Only
                // items past the fixed soft keys are considered, matched in the current language
                // or in English.
                for (int i = box->count() - 1; i >= SoftKeyCount; --i) {
                    for (const char* key : kExtraSoftKeys) {
                        if (box->itemText(i) == tr(key) || box->itemText(i) == QLatin1String(key)) {
                            box->removeItem(i);
                            break;
                        }
                    }
                }
            }
            box->setCurrentIndex(initialPosition(row));
        }
    }
    placedApplets.clear();
    layoutFileLineEdit->clear();
    packageLayoutName.clear();
}

QString Askel_LayoutWidget::appletValue(int row, int column) const
{
    const int position = cell(row, column)->currentIndex();
    // Gives the untranslated name from kApplets, never the shown text. None or an out-of-range
    // index gives an empty string.
    return position > 0 && position < AppletCount ? QLatin1String(kApplets[position]) : QString();
}

QString Askel_LayoutWidget::softKeyValue(int row, int column) const
{
    QComboBox* box = cell(row, column);
    for (const char* key : kExtraSoftKeys) {
        // An extra key shown in the current language maps back to its source name first.
        if (box->currentText() == tr(key))
            return QLatin1String(key);
    }
    const int position = box->currentIndex();
    // An extra key shown in another language sits past the fixed keys, so it gives an empty
    // string.
    return position >= 0 && position < SoftKeyCount ? QLatin1String(kSoftKeys[position]) : QString();
}

void Askel_LayoutWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // Passed on in every case, so the base class still sees the change.
    QWidget::changeEvent(event);
}

void Askel_LayoutWidget::retranslateUi()
{
    bigLayoutRadioButton->setText(tr("Big Layout"));
    customLayoutRadioButton->setText(tr("Custom Layout"));
    layoutFileLabel->setText(tr("Layout file :"));
    browseButton->setText(tr("Browse..."));
    displayNameLabel->setText(tr("Display Name :"));
    ipAddressLabel->setText(tr("Ip Address :"));
    layoutTableWidget->setHorizontalHeaderLabels(
        {tr("DeskTop1"), tr("DeskTop2"), tr("DeskTop3"), tr("DeskTop4")});
    layoutTableWidget->setVerticalHeaderLabels(
        {tr("Left Window"), tr("Right Window"), tr("F1"), tr("F2"), tr("F3"), tr("F4")});

    for (int row = LeftWindowRow; row <= RightWindowRow; ++row) {
        for (int column = 0; column < DesktopCount; ++column) {
            QComboBox* box = cell(row, column);
            // The loop is bounded by count as well as by the applet table.
            for (int i = 0; i < AppletCount && i < box->count(); ++i)
                box->setItemText(i, tr(kApplets[i]));
        }
    }

    // The news keys carry the language they were added in. They are
    // recognised through every translation file at hand (each loaded once,
    // never installed), and in English.
    std::vector<std::unique_ptr<QTranslator>> others;
    // The "language" folder is taken relative to the working directory, both for listing and for
    // loading.
    const QStringList files =
        QDir(QStringLiteral("language"))
            .entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QString file : files) {
        auto translator = std::make_unique<QTranslator>();
        // file.remove strips ".qm" in place before loading; a file that fails to load is left out.
        if (translator->load(file.remove(QLatin1String(".qm")), QStringLiteral("language/")))
            others.push_back(std::move(translator));
    }
    const char* const newsKeys[] = {NewsDetail, NewsNext, MoreNews};
    for (int row = F1Row; row <= F4Row; ++row) {
        for (int column = 0; column < DesktopCount; ++column) {
            QComboBox* box = cell(row, column);
            for (int i = 0; i < SoftKeyCount && i < box->count(); ++i)
                box->setItemText(i, tr(kSoftKeys[i]));
            const auto rename = [&](const QString& shown, const char* key) {
                // Only the keys added after the fixed ones are renamed.
                const int at = shown.isEmpty() ? -1 : box->findText(shown);
                // Also rejects -1, which findText returns when the text is absent.
                if (at < SoftKeyCount)
                    return false;
                box->setItemText(at, tr(key));
                return true;
            };
            bool found = false;
            for (const auto& translator : others) {
                for (const char* key : newsKeys)
                    found = rename(translator->translate("Askel_LayoutWidget", key), key) || found;
                if (found)
                    break;
            }
            // English source text is the last resort, for keys added while no translation applied.
            if (!found) {
                for (const char* key : newsKeys)
                    rename(QLatin1String(key), key);
            }
        }
    }
}
