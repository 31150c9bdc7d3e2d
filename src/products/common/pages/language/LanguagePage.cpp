/*
 * A fixed-size page that hosts one LanguageInputSection and forwards its slots and queries to it.
 * saveFlag is true while the controls match the file: every edited signal clears it, and a good
 * write or read sets it again. The config file's path comes from the profile, which prefers a
 * plain former name over the default.
 */
#include "LanguagePage.h"

#include "AppGlobals.h"
#include "LanguageConfigFile.h"
#include "LanguageInputSection.h"
#include "Log.h"
#include "SafeName.h"

#include <QEvent>
#include <QGridLayout>

LanguagePage::LanguagePage(const LanguageProfile& profile, const char* trContext, QWidget* parent)
    : QWidget(parent), m_profile(profile)
{
    setMinimumSize(600, 400);
    setMaximumSize(600, 400);
    setFont(QFont(QStringLiteral("Times"), 11, QFont::Normal, false));

    // The dialog is made only when the user imports, after construction.
    m_section = new LanguageInputSection(
        m_profile, trContext, [this](QWidget*) { return createInputMethodDialog(); }, this);
    connect(m_section, &LanguageInputSection::edited, this, &LanguagePage::setSaveFlag_Slot);
    auto* grid = new QGridLayout;
    m_section->placeInto(grid, true);
    setLayout(grid);
    // The new page counts as saved, since the section's first selections emit no edits.
    saveFlag = true;
}

QString LanguagePage::languageFilePath() const
{
    QString name = m_profile.defaultConfigFile;
    // A former name that is empty or not a plain file name falls back to the default; one that is
    // not plain is also logged.
    if (m_profile.formerConfigFile && !m_profile.formerConfigFile->isEmpty()) {
        if (isSafeFileName(*m_profile.formerConfigFile))
            name = *m_profile.formerConfigFile;
        else
            qCWarning(lcProducts) << "language file name from the package ignored:"
                                  << *m_profile.formerConfigFile;
    }
    return tmpDir + QLatin1Char('/') + name;
}

QStringList LanguagePage::packageFolders() const
{
    return m_section->packageFolders();
}

bool LanguagePage::saveLanguageFile()
{
    return writeLanguageConfig(languageFilePath());
}

bool LanguagePage::loadLanguageFile()
{
    // Returns true even when the file is missing or unreadable; the controls and the flag then
    // stay as they were.
    readLanguageConfig(languageFilePath());
    return true;
}

void LanguagePage::workingTreeReplaced()
{
    m_section->workingTreeReplaced();
}

void LanguagePage::setSaveFlag_Slot()
{
    saveFlag = false;
}

void LanguagePage::enableLanguage_slot()
{
    m_section->enableLanguage();
}

void LanguagePage::openCustomLanFile()
{
    m_section->openCustomLanFile();
}

void LanguagePage::configCustomLan(int index)
{
    m_section->configCustomLan(index);
}

void LanguagePage::configInputMethod(int index)
{
    m_section->configInputMethod(index);
}

void LanguagePage::importInputMethod()
{
    m_section->importInputMethod();
}

void LanguagePage::inputMethodRemove()
{
    m_section->inputMethodRemove();
}

void LanguagePage::addInputMethodName(const QString& name)
{
    m_section->addInputMethodName(name);
}

bool LanguagePage::importInputMethodApk(const QString& name, const QString& apkPath)
{
    return m_section->importInputMethodApk(name, apkPath);
}

QString LanguagePage::inspectInputMethodApk(const QString& apkPath)
{
    return LanguageInputSection::inspectInputMethodApk(apkPath);
}

QStringList LanguagePage::inputMethodNames() const
{
    return m_section->inputMethodNames();
}

QStringList LanguagePage::inputMethodIds() const
{
    return m_section->inputMethodIds();
}

QMap<QString, QString> LanguagePage::inputMethodApks() const
{
    return m_section->inputMethodApks();
}

bool LanguagePage::writeLanguageConfig(const QString& path)
{
    // saveFlag turns true only after all three steps succeed. commitWrite comes last, so the
    // language folder and the parked APKs change only after the file is written.
    if (!m_section->readyToWrite())
        return false;
    if (!LanguageConfigFile::write(path, m_section->currentConfig()))
        return false;
    if (!m_section->commitWrite())
        return false;
    saveFlag = true;
    return true;
}

void LanguagePage::readLanguageConfig(const QString& path)
{
    const LanguageConfigRead read = LanguageConfigFile::read(path);
    // A file that cannot be read leaves the controls unchanged.
    if (!read.ok)
        return;
    m_section->applyConfig(read.config);
    // applyConfig emits edited, so the flag is set after it returns.
    saveFlag = true;
}

void LanguagePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void LanguagePage::retranslateUi()
{
    // Retranslating refills the combo boxes, which emits edited; the flag is restored so that a
    // language switch does not count as an edit.
    const bool saved = saveFlag;
    m_section->retranslate();
    saveFlag = saved;
}
