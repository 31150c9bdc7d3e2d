#include "PageSetting.h"

#include "Log.h"
#include "PageFileName.h"

#include <QFileInfo>
#include <QHBoxLayout>

PageSetting::PageSetting(QString path, QString pageTitle, QString* formerName)
    : Setting(path, std::move(pageTitle)), m_defaultPath(std::move(path)), m_formerName(formerName)
{
}

void PageSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    QLayout* layout = createHolderLayout(settingWidget);
    m_editor = createEditor();
    layout->addWidget(m_editor);
    wireEditor(m_editor);
    m_defaults.capture(m_editor);
}

QWidget* PageSetting::editorWidget()
{
    if (!m_editor)
        createWidget();
    return m_editor;
}

QLayout* PageSetting::createHolderLayout(QWidget* holder)
{
    return new QHBoxLayout(holder);
}

void PageSetting::wireEditor(QWidget*) {}

void PageSetting::workingTreeReplaced(QWidget*) {}

void PageSetting::startFromDefaults()
{
    if (editorWidget()) {
        m_defaults.restore();
        m_atDefaults = true;
    }
}

void PageSetting::readFormerConfigFile()
{
    if (m_formerName) {
        // A package that names no file means the page's own, whatever an
        // earlier package named.
        filePath = m_defaultPath;
        adoptFormerFileName(*m_formerName, filePath);
    }
    if (QWidget* editor = editorWidget()) {
        workingTreeReplaced(editor);
        const bool lacking = !QFileInfo::exists(filePath);
        readEditor(editor, filePath);
        // A package without the page's file leaves the page at the defaults
        // startFromDefaults put back, which is no edit. Their file is
        // written, so that the working tree holds what the page shows.
        if (lacking && m_atDefaults && !editorSaved(editor))
            writeEditor(editor, filePath);
    }
    m_atDefaults = false;
}

void PageSetting::setFormerValues()
{
    qCDebug(lcProducts).noquote() << pageName() + QStringLiteral(": setFormerValues");
    if (QWidget* editor = editorWidget())
        readEditor(editor, filePath);
}

bool PageSetting::saveResult()
{
    QWidget* editor = editorWidget();
    return editor && writeEditor(editor, filePath);
}

bool PageSetting::isSaved()
{
    return !m_editor || editorSaved(m_editor);
}
