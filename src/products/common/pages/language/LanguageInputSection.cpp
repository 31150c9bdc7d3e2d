/*
 * Builds and drives the language and input-method controls. It keeps parallel lists behind the two
 * combo boxes. languageCodeList and languageNameList end with the user-defined choice.
 * inputMethodNameList and inputMethodIdList start with the profile's built-ins, followed by
 * imports; inputMethodApkMap maps an imported name to its APK file. currentConfig turns the
 * controls into a LanguageConfig and applyConfig does the reverse. A save runs readyToWrite, then
 * the write, then commitWrite; m_importedSinceSave lists APKs that applyConfig deletes when the
 * page goes back to the file.
 */
#include "LanguageInputSection.h"

#include "ApkManifest.h"
#include "ApkManifestReader.h"
#include "AppGlobals.h"
#include "FolderOps.h"
#include "InputMethodDialog.h"
#include "InputMethodStore.h"
#include "Log.h"
#include "PageText.h"
#include "SafeName.h"
#include "SaveProblem.h"
#include "UserPrompt.h"
#include "XmlReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

LanguageInputSection::LanguageInputSection(const LanguageProfile& profile, const char* trContext,
                                           DialogFactory dialog, QWidget* host)
    : QObject(host), m_profile(profile), m_context(trContext), m_dialog(std::move(dialog)), m_host(host)
{
    languageLabel = new QLabel(tr_("Language:"));
    languageComboBox = new QComboBox;
    languageComboBox->setObjectName(QStringLiteral("languageComboBox"));
    for (const LanguageEntry& l : m_profile.languages) {
        languageCodeList << QLatin1String(l.code);
        languageNameList << QString::fromUtf8(l.nativeName);
    }
    // The user-defined entry is appended after the profile's languages, so userDefinedIndex, the
    // list size minus one, always points to it.
    languageCodeList << userDefinedLanguageCode();
    languageNameList << tr_("User-defined");
    languageComboBox->addItems(languageNameList);
    // The index is set before the connects below, so this first selection emits neither edited nor
    // configCustomLan.
    languageComboBox->setCurrentIndex(m_profile.defaultLanguage);
    connect(languageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LanguageInputSection::edited);
    connect(languageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LanguageInputSection::configCustomLan);

    enableLanguageCheckBox = new QCheckBox(tr_("Enable"));
    enableLanguageCheckBox->setObjectName(QStringLiteral("enableLanguageCheckBox"));
    enableLanguageCheckBox->setChecked(true);
    connect(enableLanguageCheckBox, &QCheckBox::stateChanged, this, &LanguageInputSection::enableLanguage);

    customLanLabel = new QLabel(tr_("Custom Language:"));
    customLanLineEdit = new QLineEdit;
    customLanLineEdit->setObjectName(QStringLiteral("customLanLineEdit"));
    customLanButton = new QPushButton(tr_("Choose"));
    customLanButton->setObjectName(QStringLiteral("customLanButton"));
    connect(customLanButton, &QPushButton::clicked, this, &LanguageInputSection::openCustomLanFile);
    connect(customLanLineEdit, &QLineEdit::textEdited, this, &LanguageInputSection::edited);
    // Set by hand because the initial index was chosen before configCustomLan was connected.
    setCustomRowVisible(languageComboBox->currentIndex() == userDefinedIndex());

    inputMethodLabel = new QLabel(tr_("Select InputMethod:"));
    inputMethodComboBox = new QComboBox;
    inputMethodComboBox->setObjectName(QStringLiteral("inputMethodComboBox"));
    // Built-in names are translated for display while their ids stay raw. configInputMethod,
    // currentConfig and inputMethodRemove treat the first builtInInputMethods.size() entries as
    // the built-ins.
    for (const InputMethodBuiltIn& im : m_profile.builtInInputMethods) {
        inputMethodNameList << tr_(im.name);
        inputMethodIdList << QLatin1String(im.id);
    }
    inputMethodComboBox->addItems(inputMethodNameList);
    inputMethodComboBox->setCurrentIndex(m_profile.currentBuiltIn);

    importButton = new QPushButton(tr_("Import"));
    importButton->setObjectName(QStringLiteral("importButton"));
    deleteButton = new QPushButton(tr_("Delete"));
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    // configInputMethod is not yet connected, so the Delete button's first state is set here.
    deleteButton->setEnabled(false);
    deleteButton->setVisible(false);

    connect(inputMethodComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LanguageInputSection::configInputMethod);
    // The current input method is written to the file: choosing another one
    // is an edit.
    connect(inputMethodComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LanguageInputSection::edited);
    connect(importButton, &QPushButton::clicked, this, &LanguageInputSection::importInputMethod);
    connect(deleteButton, &QPushButton::clicked, this, &LanguageInputSection::inputMethodRemove);
}

void LanguageInputSection::placeInto(QGridLayout* grid, bool enableShown)
{
    grid->addWidget(languageLabel, 0, 0);
    if (enableShown) {
        grid->addWidget(languageComboBox, 0, 1);
        grid->addWidget(enableLanguageCheckBox, 0, 2);
    } else {
        // The language box spans columns 1 and 2 because the Enable box takes no cell.
        grid->addWidget(languageComboBox, 0, 1, 1, 2);
        // Owned by the host but never laid out: hidden, or it would show at
        // the host's corner.
        enableLanguageCheckBox->setParent(m_host);
        enableLanguageCheckBox->hide();
    }
    grid->addWidget(customLanLabel, 1, 0);
    grid->addWidget(customLanLineEdit, 1, 1);
    grid->addWidget(customLanButton, 1, 2);
    grid->addWidget(inputMethodLabel, 2, 0);
    if (enableShown) {
        grid->addWidget(inputMethodComboBox, 2, 1);
        grid->addWidget(importButton, 2, 2);
        grid->addWidget(deleteButton, 2, 3);
        return;
    }
    // The narrower host gives the choice the row's width and its buttons the
    // row below; a long name (an imported method's) must not push the
    // captions aside, so the lists keep a width of their own and elide.
    for (QComboBox* box : {languageComboBox, inputMethodComboBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The size hint then rests on 14 characters rather than on the longest item.
        box->setMinimumContentsLength(14);
    }
    grid->addWidget(inputMethodComboBox, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(importButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch();
    // The buttons sit in row 3, under the input-method box, across the same two columns.
    grid->addLayout(buttons, 3, 1, 1, 2);
}

QString LanguageInputSection::tr_(const char* text) const
{
    // Texts translate through pageTr in the host's context, so each host page can translate them
    // its own way.
    return pageTr(m_context, text);
}

QString LanguageInputSection::languageFolder() const
{
    // The copy of the user's language file lives in the language subfolder of the global tmpDir.
    return tmpDir + QStringLiteral("/language");
}

QStringList LanguageInputSection::packageFolders() const
{
    return {languageFolder(), InputMethodStore::folder()};
}

void LanguageInputSection::workingTreeReplaced()
{
    // Only the list is cleared and no file is removed, so a later applyConfig will not delete
    // same-named APKs of the new tree.
    m_importedSinceSave.clear();
}

void LanguageInputSection::enableLanguage()
{
    // Unticking only disables the box; currentConfig then writes no language elements at all.
    languageComboBox->setEnabled(enableLanguageCheckBox->isChecked());
    emit edited();
}

void LanguageInputSection::openCustomLanFile()
{
    const QString chosen = UserPrompt::instance()->openFileName(
        m_host, tr_("select a language file"), QStringLiteral("/home"), tr_("Image File(*.txt)"));
    // An empty result, with nothing chosen, leaves the line edit and the saved state as they were.
    if (chosen.isEmpty())
        return;
    customLanLineEdit->setText(chosen);
    // The file's name is written and the file itself is packed.
    emit edited();
}

void LanguageInputSection::configCustomLan(int index)
{
    setCustomRowVisible(index == userDefinedIndex());
}

void LanguageInputSection::configInputMethod(int index)
{
    // Indexes past the built-ins are imported methods, the only ones Delete can remove.
    const bool imported = index >= m_profile.builtInInputMethods.size();
    deleteButton->setEnabled(imported);
    deleteButton->setVisible(imported);
}

void LanguageInputSection::setCustomRowVisible(bool visible)
{
    customLanLabel->setVisible(visible);
    customLanLineEdit->setVisible(visible);
    customLanButton->setVisible(visible);
}

void LanguageInputSection::addInputMethodName(const QString& name)
{
    // A name already in the list is not added twice; either way the box is refilled and its last
    // entry selected.
    if (!inputMethodNameList.contains(name))
        inputMethodNameList << name;
    refillInputMethods(inputMethodNameList.size() - 1);
}

void LanguageInputSection::refillInputMethods(int current)
{
    // Clearing and refilling emit currentIndexChanged, which reaches configInputMethod and edited.
    // LanguagePage's retranslateUi restores the saved flag for this reason.
    inputMethodComboBox->clear();
    inputMethodComboBox->addItems(inputMethodNameList);
    // A current of -1 leaves the box with no selection.
    inputMethodComboBox->setCurrentIndex(current);
}

LanguageConfig LanguageInputSection::currentConfig() const
{
    LanguageConfig c;
    if (enableLanguageCheckBox->isChecked()) {
        // value gives an empty string for index -1, an empty box, and then no language is written.
        const QString code = languageCodeList.value(languageComboBox->currentIndex());
        if (code == userDefinedLanguageCode()) {
            c.hasLanguage = true;
            c.languageText = code;
            c.hasLanguageFile = true;
            // Only the bare file name is written; storeCustomLanguageFile puts the file itself
            // under that name in the language folder.
            c.languageFile = QFileInfo(customLanLineEdit->text()).fileName();
        } else if (!code.isEmpty()) {
            // For example, "en_US" gives languageText "en" and languageType "US"; a code without
            // '_' leaves the type empty.
            const QStringList parts = code.split(QLatin1Char('_'), Qt::SkipEmptyParts);
            c.hasLanguage = true;
            c.languageText = parts.value(0);
            c.languageType = parts.value(1);
        }
    }
    const int builtIns = m_profile.builtInInputMethods.size();
    for (int i = 0; i < inputMethodComboBox->count(); ++i) {
        LanguageInputMethod im;
        if (i < builtIns) {
            // Built-ins are written under their untranslated profile names, so the file does not
            // depend on the UI language; applyConfig translates them again.
            im.name = QLatin1String(m_profile.builtInInputMethods.at(i).name);
        } else {
            im.name = inputMethodNameList.value(i);
            // pkg is looked up by display name and is empty when the name has no APK.
            im.pkg = inputMethodApkMap.value(im.name);
        }
        // Only the selected entry gets "1"; with no selection every entry gets "0".
        im.current = i == inputMethodComboBox->currentIndex() ? QStringLiteral("1") : QStringLiteral("0");
        // Ids are taken by position, so inputMethodIdList must stay aligned with the combo box.
        im.id = inputMethodIdList.value(i);
        c.inputMethods << im;
    }
    return c;
}

bool LanguageInputSection::readyToWrite() const
{
    const QString path = customLanLineEdit->text();
    // Passes when the language is off or not user-defined, the path is empty, or the path is an
    // existing file. Only a non-empty path that is no file fails.
    if (!enableLanguageCheckBox->isChecked() || languageComboBox->currentIndex() != userDefinedIndex() ||
        path.isEmpty() || QFileInfo(path).isFile())
        return true;
    reportLine(QStringLiteral("Error: language file not found: ") + path);
    SaveProblem::report(path);
    return false;
}

// Puts the user's language file into ./tmp/language as the only file there;
// a newer file of the same name replaces the older copy.
bool LanguageInputSection::storeCustomLanguageFile()
{
    const QFileInfo source(customLanLineEdit->text());
    if (!source.isFile()) {
        // An empty line edit is no error: nothing is stored and the folder stays as it is.
        if (customLanLineEdit->text().isEmpty())
            return true;
        SaveProblem::report(customLanLineEdit->text());
        return false;
    }
    // mkdir only reports failure when the folder already exists, which is fine here.
    QDir().mkdir(languageFolder());
    const QString target = languageFolder() + QLatin1Char('/') + source.fileName();
    const QDir folder(languageFolder());
    // Every other file, hidden and system ones included, is removed, leaving this language file
    // alone in the folder.
    for (const QString& other : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (other != source.fileName())
            QFile::remove(folder.filePath(other));
    }
    // When the line edit already shows the packed copy, as applyConfig sets it, source and target
    // are one file; removing the target and copying would destroy it.
    if (source.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;
    // QFile::copy does not overwrite, so the older copy is removed first.
    QFile::remove(target);
    if (!QFile::copy(source.filePath(), target)) {
        qCWarning(lcProducts) << "cannot copy the language file" << source.filePath() << "to" << target;
        SaveProblem::report(source.filePath());
        return false;
    }
    return true;
}

bool LanguageInputSection::commitWrite()
{
    // With the language switched off neither branch runs, and the language folder stays as it was.
    bool stored = true;
    if (enableLanguageCheckBox->isChecked()) {
        if (languageComboBox->currentIndex() == userDefinedIndex())
            stored = storeCustomLanguageFile();
        else
            removeDir(languageFolder());
    }
    // After the write, parked APKs are discarded for good and the recent imports count as saved.
    InputMethodStore::dropParked();
    m_importedSinceSave.clear();
    return stored;
}

void LanguageInputSection::applyConfig(const LanguageConfig& c)
{
    // Imports since the last save are not in the file; their APKs go with
    // them. Removals since then come back from IMTmp.
    for (const QString& file : qAsConst(m_importedSinceSave))
        InputMethodStore::remove(file);
    m_importedSinceSave.clear();
    InputMethodStore::unpark();

    inputMethodNameList.clear();
    inputMethodIdList.clear();
    inputMethodApkMap.clear();
    // Collects each entry's current flag in list order, to choose the selection after the refill.
    QStringList currents;
    for (const LanguageInputMethod& im : c.inputMethods) {
        inputMethodIdList << im.id;
        inputMethodNameList << im.name;
        currents << im.current;
        if (im.pkg.isEmpty())
            continue;
        // pkg names a file in the store folder, so only a plain file name is kept. Otherwise the
        // method stays listed but has no APK.
        if (isSafeFileName(im.pkg))
            inputMethodApkMap.insert(im.name, im.pkg);
        else
            reportLine(QStringLiteral("Error: Not a plain file name, input method APK ignored: ") + im.pkg);
    }
    // The page always starts with the built-in input methods, even when a
    // file lists fewer.
    const int builtIns = m_profile.builtInInputMethods.size();
    // Example: with three built-ins and a file listing one method, two entries are added with the
    // profile's ids and current "0"; the next loop names them.
    for (int i = inputMethodNameList.size(); i < builtIns; ++i) {
        inputMethodNameList << QString();
        inputMethodIdList << QLatin1String(m_profile.builtInInputMethods.at(i).id);
        currents << QStringLiteral("0");
    }
    // The first builtIns entries take the profile's translated names, whatever names the file gave
    // them.
    for (int i = 0; i < builtIns; ++i)
        inputMethodNameList[i] = tr_(m_profile.builtInInputMethods.at(i).name);
    // indexOf gives -1 when no entry is "1", leaving no method selected.
    refillInputMethods(currents.indexOf(QStringLiteral("1")));

    if (c.hasLanguage) {
        const bool userDefined = c.languageText == userDefinedLanguageCode();
        // Listed codes are matched as text, '_' and type, the form currentConfig splits: "en" and
        // "US" look up "en_US".
        const int index = userDefined
                              ? userDefinedIndex()
                              : languageCodeList.indexOf(c.languageText + QLatin1Char('_') + c.languageType);
        if (index >= 0)
            languageComboBox->setCurrentIndex(index);
        else
            qCWarning(lcProducts) << "unknown language code kept the current language:" << c.languageText
                                  << c.languageType;
        // The user's language file travels in the package; show that copy so
        // that the next save names it again.
        const QString copy = languageFolder() + QLatin1Char('/') + c.languageFile;
        // The copy is shown only if its name is a plain file name and the file exists in the
        // language folder; otherwise the line edit keeps its text.
        if (userDefined && c.hasLanguageFile && isSafeFileName(c.languageFile) && QFileInfo(copy).isFile())
            customLanLineEdit->setText(copy);
        // A package that names a language has it switched on, whatever an
        // earlier file or an unsaved edit left in the box.
        enableLanguageCheckBox->setChecked(true);
    } else {
        enableLanguageCheckBox->setChecked(false);
        // Disabled directly because setChecked reaches enableLanguage only when the state changes.
        languageComboBox->setEnabled(false);
    }
}

void LanguageInputSection::importInputMethod()
{
    // The dialog from the factory is owned here and deleted when the method returns.
    std::unique_ptr<InputMethodDialog> dialog(m_dialog(m_host));
    dialog->setWindowTitle(tr_("Add Input Method"));
    if (dialog->exec() != QDialog::Accepted)
        return;
    importInputMethodApk(dialog->displayName(), dialog->apkPath());
}

bool LanguageInputSection::importInputMethodApk(const QString& name, const QString& apkPath)
{
    UserPrompt* prompt = UserPrompt::instance();
    const QString title = tr_("Add Input Method");
    // Names must be unique because inputMethodApkMap and Delete look entries up by display name.
    if (inputMethodNameList.contains(name)) {
        prompt->warning(nullptr, title,
                        tr_("Input-Method Name has already exist, please change another name!"));
        return false;
    }
    auto refuse = [&] {
        prompt->warning(nullptr, title, tr_("Apk parse error or Input-Method already exists, please check!"));
        return false;
    };
    const QString fileName = QFileInfo(apkPath).fileName();
    // Another input method's APK is never replaced (nor deleted when this one
    // turns out to be no input method).
    for (const QString& used : qAsConst(inputMethodApkMap)) {
        if (used == fileName)
            return refuse();
    }
    // The APK must exist and be taken into the store; its manifest is then read from the stored
    // copy.
    if (!QFileInfo(apkPath).isFile() || !InputMethodStore::add(apkPath, fileName))
        return refuse();
    const QString id = inspectInputMethodApk(InputMethodStore::pathOf(fileName));
    // An APK that holds no input method, or one whose id is already listed, is taken out of the
    // store again.
    if (id.isEmpty() || inputMethodIdList.contains(id)) {
        InputMethodStore::remove(fileName);
        return refuse();
    }
    // The id is appended at the position where addInputMethodName adds the name, keeping the lists
    // aligned; the refill then selects the new method.
    inputMethodIdList << id;
    addInputMethodName(name);
    inputMethodApkMap.insert(name, fileName);
    // Recorded so that applyConfig deletes this APK if the page goes back to the saved file.
    m_importedSinceSave << fileName;
    emit edited();
    return true;
}

QString LanguageInputSection::inspectInputMethodApk(const QString& apkPath)
{
    // A missing file, an unreadable manifest and a manifest without an input-method service all
    // give an empty id.
    if (!QFileInfo(apkPath).isFile())
        return QString();
    QString xml;
    if (!ApkManifestReader::readFromApk(apkPath, &xml))
        return QString();
    const ApkManifest manifest = ApkManifest::parse(xml);
    if (!manifest.ok) {
        reportLine(manifest.error);
        return QString();
    }
    if (manifest.inputMethodService.isEmpty()) {
        reportLine(QStringLiteral("Error: Input Method Name is not right."));
        return QString();
    }
    return ApkManifest::componentId(manifest.packageName, manifest.inputMethodService);
}

void LanguageInputSection::inputMethodRemove()
{
    const int p = inputMethodComboBox->currentIndex();
    // Built-ins are never removed.
    if (p < m_profile.builtInInputMethods.size())
        return;
    // The display name is the key into inputMethodApkMap.
    const QString name = inputMethodComboBox->itemText(p);
    const QString file = inputMethodApkMap.value(name);
    if (!file.isEmpty() && QFileInfo::exists(InputMethodStore::pathOf(file))) {
        if (m_importedSinceSave.contains(file)) {
            // Not in the file either: Undo has nothing to bring back.
            InputMethodStore::remove(file);
            m_importedSinceSave.removeAll(file);
        } else if (!InputMethodStore::park(file)) {
            qCWarning(lcProducts) << "cannot set the input method APK aside:" << file;
            return;
        }
    }
    inputMethodComboBox->removeItem(p);
    // The size checks stop a list that is shorter than the box from being indexed past its end.
    if (p < inputMethodNameList.size())
        inputMethodNameList.removeAt(p);
    if (p < inputMethodIdList.size())
        inputMethodIdList.removeAt(p);
    inputMethodApkMap.remove(name);
    emit edited();
}

void LanguageInputSection::retranslate()
{
    languageLabel->setText(tr_("Language:"));
    // The languages carry their own names; the last entry is ours.
    languageNameList[userDefinedIndex()] = tr_("User-defined");
    const int language = languageComboBox->currentIndex();
    languageComboBox->clear();
    languageComboBox->addItems(languageNameList);
    // Clearing and refilling the box emits currentIndexChanged; restoring the index keeps the
    // chosen language.
    languageComboBox->setCurrentIndex(language);
    enableLanguageCheckBox->setText(tr_("Enable"));
    customLanLabel->setText(tr_("Custom Language:"));
    customLanButton->setText(tr_("Choose"));
    inputMethodLabel->setText(tr_("Select InputMethod:"));
    // Only the built-in entries are renamed; imported names are the user's own.
    for (int i = 0; i < m_profile.builtInInputMethods.size() && i < inputMethodNameList.size(); ++i)
        inputMethodNameList[i] = tr_(m_profile.builtInInputMethods.at(i).name);
    // The index is read before refillInputMethods clears the box.
    refillInputMethods(inputMethodComboBox->currentIndex());
    importButton->setText(tr_("Import"));
    deleteButton->setText(tr_("Delete"));
}
