/*
 * Builds the system page and reads and writes settings_config.xml from one static table of
 * sections. Each section with a label gets a row: a button, a "show" box that is shown, and a
 * "lock" box that is kept hidden. A row's index in m_buttons, m_show and m_lock is the number of
 * labelled sections before it in the table, so every loop over the table counts rows the same way
 * and skips the unlabelled call section. Writing names each section's file through a callback
 * registered with setPageFile, else the name an opened package gave, else the default. Reading
 * fills the boxes and those former names, and may clear a group bit in Corvad::flagConfig.
 */
#include "SystemWidget.h"

#include "CorvadModule.h"
#include "PageFileName.h"
#include "SafeName.h"
#include "ToolSystemButton.h"
#include "CheckedXmlWrite.h"
#include "XmlReport.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QXmlStreamWriter>

namespace {

// The labels, for the translators of this context.
[[maybe_unused]] const char* const kLabels[] = {
    QT_TRANSLATE_NOOP("SystemWidget", "Account:"),       QT_TRANSLATE_NOOP("SystemWidget", "Network:"),
    QT_TRANSLATE_NOOP("SystemWidget", "Time:"),          QT_TRANSLATE_NOOP("SystemWidget", "Maintenance:"),
    QT_TRANSLATE_NOOP("SystemWidget", "Camera:"),        QT_TRANSLATE_NOOP("SystemWidget", "Video:"),
    QT_TRANSLATE_NOOP("SystemWidget", "Language:"),      QT_TRANSLATE_NOOP("SystemWidget", "Call_Features:"),
    QT_TRANSLATE_NOOP("SystemWidget", "Display:"),       QT_TRANSLATE_NOOP("SystemWidget", "Screen_Saver:"),
    QT_TRANSLATE_NOOP("SystemWidget", "Background:"),    QT_TRANSLATE_NOOP("SystemWidget", "Tone:"),
    QT_TRANSLATE_NOOP("SystemWidget", "Layout:")};

} // namespace

// Built once on the first call as a function-local static; callers get the same vector each time.
// Its order is both the file order and the row order. The account entry has "" as its default and
// is always named, so every write gives it an empty config-file element.
const QVector<SystemWidget::Section>& SystemWidget::sections()
{
    using namespace Corvad;
    static const QVector<Section> kSections = {
        {"Account:", "account-settings", ":/SettingLog/Account.png", Group::Account, &accountConfigFile, "", true, true},
        {"Network:", "network-settings", ":/SettingLog/Network.png", 0, nullptr, nullptr, false, false},
        {"Time:", "time-settings", ":/SettingLog/Time.png", 0, nullptr, nullptr, false, false},
        {"Maintenance:", "maintenance-settings", ":/SettingLog/Maintenance.png", Group::Maintenance,
         &maintenanceConfigFile, "maintenance_config.xml", true, false},
        {"Camera:", "camera-settings", ":/SettingLog/Camera.png", 0, nullptr, nullptr, false, false},
        {"Video:", "video-settings", ":/SettingLog/Video.png", 0, nullptr, nullptr, false, false},
        {"Language:", "language-settings", ":/SettingLog/Language.png", Group::Maintenance, &languageConfigFile,
         "language_config.xml", false, false},
        {"Call_Features:", "call-features-settings", ":/SettingLog/Call_Features.png", 0, nullptr, nullptr, false, false},
        {"Display:", "display-settings", ":/SettingLog/Display.png", 0, nullptr, nullptr, false, false},
        {"Screen_Saver:", "screen-saver-settings", ":/SettingLog/Screen_Saver.png", Group::Screensaver,
         &screensaverConfigFile, "screensaver_config.xml", true, false},
        {"Background:", "background-settings", ":/SettingLog/Background.png", Group::Screen, &backgroundConfigFile,
         "background_config.xml", true, false},
        {"Tone:", "tone-settings", ":/SettingLog/Tone.png", 0, nullptr, nullptr, false, false},
        {"Layout:", "layout-settings", ":/SettingLog/Layout.png", Group::Layout, &layoutConfigFile,
         "layout_config.xml", true, false},
        {nullptr, "call-settings", nullptr, Group::Call, &callConfigFile, "call_config.xml", true, false},
    };
    return kSections;
}

SystemWidget::SystemWidget(QWidget* parent) : QWidget(parent)
{
    resize(800, 480);
    setMinimumSize(800, 480);
    setFont(QFont(QStringLiteral("Times"), 11, QFont::Bold));
    setStyleSheet(QStringLiteral("QToolButton {background: transparent; border: none;}"));
    auto* grid = new QGridLayout;
    int row = 0;
    // row counts only labelled sections, which keeps the three vectors in step with sections().
    for (const Section& s : sections()) {
        if (!s.label)
            continue;
        auto* button = new ToolSystemButton;
        button->setIcon(QIcon(QLatin1String(s.icon)));
        button->setIconSize(QSize(48, 48));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFocusPolicy(Qt::NoFocus);
        auto* show = new QCheckBox;
        show->setChecked(true);
        // Kept and written back, never shown: a child of the page all the same.
        auto* lock = new QCheckBox(this);
        lock->hide();
        connect(show, &QCheckBox::toggled, this, &SystemWidget::setSaveFlag_Slot);
        connect(lock, &QCheckBox::toggled, this, &SystemWidget::setSaveFlag_Slot);
        // Two sections share a grid row. Row 0 goes to columns 0 and 1, row 1 to columns 4 and 5
        // of the same grid row, and row 2 starts grid row 1.
        grid->addWidget(button, row / 2, (row % 2) * 4);
        grid->addWidget(show, row / 2, (row % 2) * 4 + 1);
        m_buttons << button;
        m_show << show;
        m_lock << lock;
        ++row;
    }
    // The layout row exists for the file only.
    m_buttons.last()->hide();
    // The hidden show box stays checked, so layout-settings is written with hide="0" unless a read
    // file unchecks it.
    m_show.last()->hide();
    auto* inner = new QWidget;
    inner->setLayout(grid);
    inner->setMaximumSize(650, 480);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(inner);
    retranslateUi();
    // The boxes were checked before their signals were connected, so nothing has cleared the flag
    // yet; a fresh page counts as saved.
    saveFlag = true;
}

void SystemWidget::setSaveFlag_Slot()
{
    // Any toggle clears the flag, including those made by readSettings; readFile sets it again
    // afterwards.
    saveFlag = false;
}

void SystemWidget::setPageFile(const char* element, std::function<QString()> fileName)
{
    // A second call for the same element replaces the earlier callback.
    m_pageFiles.insert(QLatin1String(element), std::move(fileName));
}

bool SystemWidget::namedFile(const Section& s, QString* name) const
{
    // Precondition: defaultFile is not null. writeFile checks this before calling. An empty
    // default short-cuts to an empty name without asking the page.
    if (!*s.defaultFile) {
        *name = QStringLiteral("");
        return true;
    }
    // The file the page writes, when the page says; else the name the
    // package gave, checked again; else the default.
    const auto page = m_pageFiles.constFind(QLatin1String(s.element));
    if (page != m_pageFiles.constEnd()) {
        // Called at every write, so the name follows the page's current file path.
        const QString written = (*page)();
        // A page that writes no such file: the package holds none to name.
        if (written.isEmpty())
            return false;
        // A name that isSafeFileName rejects falls through to the former name or the default.
        if (isSafeFileName(written)) {
            *name = written;
            return true;
        }
    }
    if (s.formerName && isSafeFileName(*s.formerName))
        *name = *s.formerName;
    else
        *name = QLatin1String(s.defaultFile);
    return true;
}

bool SystemWidget::writeFile(const QString& path)
{
    const bool ok = writeXmlDocument(path, [this](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("settings"));
        // Counts only labelled sections, so row indexes m_show and m_lock as the constructor
        // filled them.
        int row = 0;
        for (const Section& s : sections()) {
            xml.writeStartElement(QLatin1String(s.element));
            // Sections by their place in the table, whatever a translation says.
            const bool hasRow = s.label != nullptr;
            // The call section has no row, so it is always written with hide="1" and lock="1".
            xml.writeAttribute(QStringLiteral("hide"), hasRow && m_show.at(row)->isChecked() ? "0" : "1");
            xml.writeAttribute(QStringLiteral("lock"), !hasRow || m_lock.at(row)->isChecked() ? "1" : "0");
            QString file;
            // The && order matters: namedFile runs only when there is a default file. Example:
            // with the layout bit clear in flagConfig, layout-settings is written without
            // config-file.
            if (s.defaultFile && (s.alwaysNamed || (Corvad::flagConfig & s.bit)) && namedFile(s, &file))
                xml.writeTextElement(QStringLiteral("config-file"), file);
            xml.writeEndElement();
            row += hasRow ? 1 : 0;
        }
        xml.writeEndElement();
    });
    // Only a complete write marks the page saved.
    if (ok)
        saveFlag = true;
    return ok;
}

bool SystemWidget::readFile(const QString& path)
{
    QDomDocument doc;
    if (!loadXmlDocument(path, &doc))
        return false;
    // The root element must be settings; any other root leaves the page untouched.
    if (doc.documentElement().tagName() != QLatin1String("settings")) {
        reportNotA(QStringLiteral("settings"));
        return false;
    }
    readSettings(doc.documentElement());
    saveFlag = true;
    return true;
}

void SystemWidget::readSettings(const QDomElement& root)
{
    // Child elements whose tag matches no section are ignored. If a tag appears twice, the later
    // element wins.
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        if (e.isNull())
            continue;
        // The row is recounted for each element, because elements may come in any order.
        int row = 0;
        for (const Section& s : sections()) {
            if (e.tagName() != QLatin1String(s.element)) {
                row += s.label ? 1 : 0;
                continue;
            }
            if (s.label) {
                // A missing attribute reads as "", so the show box ends up unchecked and the lock
                // box unchecked.
                m_show.at(row)->setChecked(e.attribute(QStringLiteral("hide")) == QLatin1String("0"));
                m_lock.at(row)->setChecked(e.attribute(QStringLiteral("lock")) == QLatin1String("1"));
            }
            // Sections without a former name ignore any children.
            if (s.formerName) {
                // Only the first child node is looked at. If a text node or another element comes
                // first, the section counts as having no config-file.
                const QDomElement first = e.firstChild().toElement();
                if (first.tagName() == QLatin1String("config-file")) {
                    // A page would read and write there: what the one
                    // rule for page file names accepts, else its own file.
                    const QString name = first.text();
                    *s.formerName = name.isEmpty() ? name : pageFileName(name, QLatin1String(s.defaultFile ? s.defaultFile : ""));
                } else if (s.clearsBit) {
                    // Only sections marked clearsBit turn their page group off when config-file is
                    // absent.
                    Corvad::flagConfig &= static_cast<unsigned char>(~s.bit);
                }
            }
            // Each element applies to the first matching section only.
            break;
        }
    }
}

void SystemWidget::changeEvent(QEvent* event)
{
    // Texts are redone before the base class sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void SystemWidget::retranslateUi()
{
    int row = 0;
    for (const Section& s : sections()) {
        if (!s.label)
            continue;
        // tr looks s.label up in this class's context, which matches the strings marked in
        // kLabels.
        m_buttons.at(row)->setText(tr(s.label));
        m_show.at(row)->setText(tr("show"));
        m_lock.at(row)->setText(tr("lock"));
        ++row;
    }
}
