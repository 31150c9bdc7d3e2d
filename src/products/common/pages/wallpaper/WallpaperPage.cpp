/*
 * Builds the wallpaper editor: a framed preview with a Choose button and an optional
 * disable-change row, beside a thumbnail column paged by UP and DOWN. wallpaperList names the
 * wallpaper folder's pictures, defaults first. pageIndex picks which group of ThumbnailCount names
 * fills the slots, and thumbnailPaths keeps each slot's full path. Choosing, deleting and clicking
 * update currentWallpaper and the list and clear saveFlag. writeXml stores currentWallpaper
 * relative to tmpDir, and readXml rebuilds list, preview and paging from the working tree.
 * Decoding waits for showPendingPictures.
 */
#include "WallpaperPage.h"

#include "AppGlobals.h"
#include "BackgroundConfigFile.h"
#include "ChosenWallpaper.h"
#include "Log.h"
#include "OutsidePicture.h"
#include "PageText.h"
#include "SafeName.h"
#include "UserPrompt.h"
#include "WallpaperFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QSize kPreviewSize(640, 272);
const QSize kThumbnailSize(151, 64);

QPixmap scaledPicture(const QString& path, const QSize& size)
{
    // Thumbnails are stretched to the slot's exact size rather than kept in shape.
    return readOutsidePixmap(path, size, Qt::IgnoreAspectRatio);
}

// The preview shows the whole picture undistorted: a wallpaper of any other
// shape than the box's would otherwise look squeezed, and one of the box's
// own size would lose its edges under the frame.
QPixmap fittedPicture(const QString& path, const QSize& box)
{
    return readOutsidePixmap(path, box, Qt::KeepAspectRatio);
}

QString lastPart(const QString& path, QChar separator)
{
    // Returns the text after the last separator: the whole path when it has none, and empty when
    // the path ends with one.
    return path.split(separator).last();
}
} // namespace

WallpaperPage::WallpaperPage(const WallpaperProfile& profile, const char* trContext, QWidget* parent)
    : QWidget(parent), m_profile(profile), m_context(trContext)
{
    setFont(QFont(QStringLiteral("Times"), 11));

    for (int i = 0; i < ThumbnailCount; ++i) {
        QLabel*& label = thumbnailLabels[i];
        label = new QLabel;
        label->setObjectName(QStringLiteral("thumbnailLabel%1").arg(i));
        label->setFixedSize(kThumbnailSize);
        // The page filters the labels' events, and eventFilter turns presses on them into preview
        // and delete actions.
        label->installEventFilter(this);
    }
    upToolButton = new QToolButton;
    upToolButton->setObjectName(QStringLiteral("upToolButton"));
    upToolButton->setMinimumSize(100, 30);
    downToolButton = new QToolButton;
    downToolButton->setObjectName(QStringLiteral("downToolButton"));
    downToolButton->setMinimumSize(100, 30);
    pushButton = new QPushButton;
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setMaximumSize(100, 50);
    disableChangeLabel = new QLabel;
    checkbox = new QCheckBox;
    checkbox->setObjectName(QStringLiteral("checkbox"));
    retranslateUi();

    auto* optionGrid = new QGridLayout;
    optionGrid->addWidget(disableChangeLabel, 0, 0);
    optionGrid->addWidget(checkbox, 0, 1, 1, 3);
    // For products without the row it is hidden, not left out; writeXml then also omits the config
    // element.
    disableChangeLabel->setVisible(m_profile.disableChangeRow);
    checkbox->setVisible(m_profile.disableChangeRow);

    thumbnailColumn = new QWidget;
    auto* thumbnails = new QVBoxLayout(thumbnailColumn);
    thumbnails->addWidget(upToolButton);
    for (QLabel* label : thumbnailLabels)
        thumbnails->addWidget(label);
    thumbnails->addWidget(downToolButton);

    previewLabel = new QLabel;
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    previewLabel->setFixedSize(kPreviewSize);
    previewLabel->setFrameShape(QFrame::Box);
    previewLabel->setAlignment(Qt::AlignCenter);
    previewColumn = new QWidget;
    auto* preview = new QVBoxLayout(previewColumn);
    preview->addWidget(previewLabel);
    preview->addWidget(pushButton);
    preview->addLayout(optionGrid);

    // The columns take no margins of their own: with them the 640 pixel
    // preview would reach past the page's right edge.
    thumbnails->setContentsMargins(0, 0, 0, 0);
    preview->setContentsMargins(0, 0, 0, 0);
    auto* page = new QHBoxLayout(this);
    page->addWidget(previewColumn);
    page->addWidget(thumbnailColumn);

    resize(800, 480);
    // The first group is shown at start, so there is nothing above it.
    upToolButton->setEnabled(false);

    connect(upToolButton, &QToolButton::clicked, this, &WallpaperPage::on_upToolButton_clicked);
    connect(downToolButton, &QToolButton::clicked, this, &WallpaperPage::on_downToolButton_clicked);
    connect(pushButton, &QPushButton::clicked, this, &WallpaperPage::on_pushButton_clicked);
    connect(checkbox, &QCheckBox::toggled, this, &WallpaperPage::on_checkbox_toggled);

    QDir here;
    // mkdir on an existing folder returns false and changes nothing, so a working tree already
    // there keeps its content.
    here.mkdir(tmpDir);
    for (const char* sub : {"/wallpaper", "/icon", "/webfile", "/apk", "/input_method"})
        here.mkdir(tmpDir + QLatin1String(sub));

    // The defaults must be in the folder and listed before the first one can be previewed.
    loadDefaultWallpapers();
    if (!m_profile.defaults.isEmpty())
        showInPreview(pathOf(m_profile.defaults.first().name));
    importedPictures.clear();
    // A single group of pictures has nowhere to page to.
    downToolButton->setEnabled(lastGroup() > 0);
}

QString WallpaperPage::tr_(const char* text) const
{
    return pageTr(m_context, text);
}

QString WallpaperPage::wallpaperFolder() const
{
    return WallpaperFolder::path();
}

QString WallpaperPage::pathOf(const QString& name) const
{
    return wallpaperFolder() + QLatin1Char('/') + name;
}

QStringList WallpaperPage::defaultNames() const
{
    QStringList names;
    for (const WallpaperDefault& d : m_profile.defaults)
        names << d.name;
    return names;
}

void WallpaperPage::showInPreview(const QString& path)
{
    currentWallpaper = path;
    previewPending = true;
    // The picture is decoded at once when the page is visible; otherwise it waits for the next
    // showEvent.
    showPendingPictures();
}

// Pictures are decoded only while the page can be seen: a product opens
// with this page behind other tabs, and the full-size defaults would hold
// up the opening for nothing.
void WallpaperPage::showPendingPictures()
{
    if (!isVisible())
        return;
    if (previewPending) {
        previewPending = false;
        // Fitted into the label's contents rectangle, inside the frame, so the picture's edges are
        // not covered.
        previewLabel->setPixmap(currentWallpaper.isEmpty()
                                    ? QPixmap()
                                    : fittedPicture(currentWallpaper, previewLabel->contentsRect().size()));
    }
    if (thumbnailsPending) {
        thumbnailsPending = false;
        for (int i = 0; i < ThumbnailCount; ++i)
            thumbnailLabels[i]->setPixmap(
                thumbnailPaths[i].isEmpty() ? QPixmap() : scaledPicture(thumbnailPaths[i], kThumbnailSize));
    }
}

void WallpaperPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showPendingPictures();
}

void WallpaperPage::clearThumbnails()
{
    for (int i = 0; i < ThumbnailCount; ++i) {
        thumbnailLabels[i]->setPixmap(QPixmap());
        thumbnailLabels[i]->setEnabled(false);
        thumbnailPaths[i].clear();
    }
}

void WallpaperPage::fillGroup(int group)
{
    // Fills slot k % ThumbnailCount for each name of the group. Slots past the list's end keep
    // what they had, which after clearThumbnails means empty and disabled.
    for (int k = group * ThumbnailCount; k < (group + 1) * ThumbnailCount && k < wallpaperList.size(); ++k) {
        const int i = k % ThumbnailCount;
        thumbnailPaths[i] = pathOf(wallpaperList.at(k));
        thumbnailLabels[i]->setEnabled(true);
    }
    thumbnailsPending = true;
    showPendingPictures();
}

int WallpaperPage::lastGroup() const
{
    // Integer division: were ThumbnailCount 4, one to four pictures give 0 as the last group, and
    // five to eight give 1.
    return (wallpaperList.size() - 1) / ThumbnailCount;
}

void WallpaperPage::loadDefaultWallpapers()
{
    WallpaperFolder::addMissingDefaults(wallpaperFolder(), m_profile.defaults);
    wallpaperList = WallpaperFolder::pictures(wallpaperFolder(), defaultNames());
    clearThumbnails();
    fillGroup(0);
}

void WallpaperPage::on_downToolButton_clicked()
{
    clearThumbnails();
    const int last = lastGroup();
    // Stops at the last group, where a press only redraws it. DOWN turns off once pageIndex
    // reaches the last group.
    if (pageIndex < last) {
        ++pageIndex;
        upToolButton->setEnabled(true);
    }
    if (pageIndex == last)
        downToolButton->setEnabled(false);
    else if (pageIndex < last)
        downToolButton->setEnabled(true);
    fillGroup(pageIndex);
}

void WallpaperPage::on_upToolButton_clicked()
{
    if (wallpaperList.isEmpty())
        return;
    // Never goes below group 0, and UP turns off on the first group.
    if (pageIndex >= 1) {
        --pageIndex;
        downToolButton->setEnabled(true);
    }
    upToolButton->setEnabled(pageIndex != 0);
    fillGroup(pageIndex);
}

void WallpaperPage::on_pushButton_clicked()
{
    const QString chosen = UserPrompt::instance()->openFileName(
        this, tr_(m_profile.chooseCaption), QStringLiteral("."), tr_(m_profile.chooseFilter));
    if (chosen.isEmpty())
        return;
    // Keyed by the whole path: another folder's file of the same name is
    // another picture.
    const QString key = QFileInfo(chosen).absoluteFilePath();
    // Choosing the same file again, while its earlier copy still exists, reuses that copy instead
    // of storing a second one; only the preview and paging move to it.
    QString copy = importedPictures.value(key);
    if (copy.isEmpty() || !QFileInfo::exists(pathOf(copy))) {
        // The copy is named by the current time, so the source's own file name never reaches the
        // folder.
        copy = WallpaperFolder::copyName(chosen, QDateTime::currentDateTime());
        const QString target = pathOf(copy);
        const ChosenPicture::Judged picture = ChosenPicture::judge(chosen);
        // A picture of keptSize is copied unchanged, and any other is filled into rescaledSize. On
        // a refusal or a failed write nothing joins the list, and the preview and flag stay as
        // they were.
        const ChosenWallpaper::Outcome outcome =
            ChosenWallpaper::store(picture, target, m_profile.keptSize, m_profile.rescaledSize);
        switch (outcome) {
        case ChosenWallpaper::NoPicture:
        case ChosenWallpaper::TooLarge:
            UserPrompt::instance()->warning(
                nullptr, QString(),
                ChosenWallpaper::refusal(picture, [this](const char* text) { return tr_(text); }));
            return;
        case ChosenWallpaper::NotWritten:
            qCWarning(lcProducts) << "cannot copy the chosen picture" << chosen << "to" << target;
            return;
        case ChosenWallpaper::Kept:
        case ChosenWallpaper::Filled:
            break;
        }
        // Makes the copy writable for its owner, whatever the source's permissions were.
        QFile::setPermissions(target,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        importedPictures.insert(key, copy);
        if (outcome == ChosenWallpaper::Filled)
            showRescaleMessage();
        if (!wallpaperList.contains(copy))
            wallpaperList << copy;
    }
    saveFlag = false;
    showInPreview(pathOf(copy));
    // steps is the number of groups. DOWN clamps at the last group, so pressing it that many times
    // always ends on the last group, where a new copy was appended.
    const int steps = (wallpaperList.size() - 1) / ThumbnailCount + 1;
    for (int i = 0; i < steps; ++i)
        on_downToolButton_clicked();
}

void WallpaperPage::on_checkbox_toggled(bool)
{
    saveFlag = false;
}

void WallpaperPage::configScreenCountFromLayout(int count)
{
    // Used only by writeXml, and only when the profile has screenAttributes.
    screenCount = count;
}

void WallpaperPage::configHomeScreenFromLayout(int index)
{
    homeScreen = index;
}

bool WallpaperPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse presses are handled; every other event goes to the base filter.
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    int index = -1;
    for (int i = 0; i < ThumbnailCount; ++i) {
        // index is the slot whose label received the press; -1 means another object, and the event
        // is passed on.
        if (watched == thumbnailLabels[i])
            index = i;
    }
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) {
        saveFlag = false;
        if (thumbnailLabels[index]->isEnabled())
            showInPreview(thumbnailPaths[index]);
    } else if (press->button() == Qt::RightButton) {
        // An empty slot has nothing to delete, so returning false lets the press through.
        if (!thumbnailLabels[index]->isEnabled())
            return false;
        if (deletePicture(index))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// True when the press is consumed (a default picture was refused).
bool WallpaperPage::deletePicture(int index)
{
    const QString path = thumbnailPaths[index];
    const QString name = lastPart(path, QLatin1Char('/'));
    UserPrompt* prompt = UserPrompt::instance();
    // Defaults are recognised by file name alone: a picture named like a default cannot be
    // deleted, and the press is consumed.
    if (defaultNames().contains(name)) {
        prompt->question(nullptr, QString(), tr_("The default picture should not be removed."),
                         QMessageBox::Ok, QMessageBox::Ok, {{QMessageBox::Ok, tr_("OK")}},
                         QMessageBox::Information);
        return true;
    }
    const auto answer = prompt->question(
        nullptr, QString(),
        tr_("Whether you want to permanently delete the pictures? This operation will not be restored."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
        {{QMessageBox::Ok, tr_("OK")}, {QMessageBox::Cancel, tr_("Cancel")}}, QMessageBox::Question);
    if (answer != QMessageBox::Ok)
        return false;
    // A file that is already gone counts as deleted. One that still exists after a failed remove
    // stops here with the list unchanged.
    if (!QFile::remove(path) && QFileInfo(path).exists()) {
        qCWarning(lcProducts) << "cannot delete the picture" << path;
        return false;
    }
    // When the preview showed the deleted picture, it falls back to the first default.
    if (currentWallpaper == pathOf(name) && !m_profile.defaults.isEmpty())
        showInPreview(pathOf(m_profile.defaults.first().name));
    wallpaperList.removeOne(name);
    // Forgetting the source path makes choosing that file again store a fresh copy.
    for (auto it = importedPictures.begin(); it != importedPictures.end(); ++it) {
        if (it.value() == name) {
            importedPictures.erase(it);
            break;
        }
    }
    // DOWN then UP clears the slots, refills them from the shortened list and recomputes which
    // paging buttons are enabled.
    on_downToolButton_clicked();
    on_upToolButton_clicked();
    // The package loses the picture whether or not the file changes.
    saveFlag = false;
    return false;
}

void WallpaperPage::showRescaleMessage()
{
    const QString text = tr_("The picture has been processed and the actual effect may displays differently "
                             "from the original one.") +
                         QLatin1Char('\n') +
                         tr_("Please select the recommended size of the picture as if possible.") +
                         QLatin1Char('\n') +
                         tr_(ChosenWallpaper::recommendedText)
                             .arg(m_profile.keptSize.width())
                             .arg(m_profile.keptSize.height());
    UserPrompt::instance()->question(nullptr, QString(), text, QMessageBox::Ok, QMessageBox::Ok,
                                     {{QMessageBox::Ok, tr_("OK")}}, QMessageBox::Information);
}

bool WallpaperPage::writeXml(const QString& path)
{
    QString relative = currentWallpaper;
    relative.remove(tmpDir + QLatin1Char('/'));
    BackgroundConfig config;
    config.wallpaper = relative;
    config.disableChange = checkbox->isChecked();
    config.hasDisableChange = m_profile.disableChangeRow;
    if (m_profile.screenAttributes) {
        config.desktopNum = screenCount;
        // The file counts home screens from 0, one below homeScreen: homeScreen 1 is written as
        // home-index 0.
        config.homeIndex = homeScreen - 1;
    }
    if (!BackgroundConfigFile::write(path, config))
        return false;
    saveFlag = true;
    return true;
}

void WallpaperPage::readXml(const QString& path)
{
    const BackgroundConfigRead read = BackgroundConfigFile::read(path);
    if (!read.ok)
        return;
    if (read.wallpaper)
        currentWallpaper = tmpDir + QLatin1Char('/') + *read.wallpaper;
    if (read.disableChange)
        checkbox->setChecked(*read.disableChange);
    // Defaults the opened package lacks are put back before the list is rebuilt from the folder,
    // and paging restarts at group 0.
    loadDefaultWallpapers();
    // The thumbnails of refused pictures stay empty: the user hears why.
    WallpaperFolder::tellLeftOut(wallpaperFolder(), wallpaperList);
    // Only the last part of the stored path is kept and looked up in the wallpaper folder, so any
    // directory in it is dropped. A name that fails isSafeFileName falls back to the first
    // default.
    QString name = lastPart(currentWallpaper, QLatin1Char('/'));
    if (!name.isEmpty() && !isSafeFileName(name)) {
        qCWarning(lcProducts) << "background file names no picture of the wallpaper folder:" << name;
        name = m_profile.defaults.isEmpty() ? QString() : m_profile.defaults.first().name;
    }
    showInPreview(pathOf(name));
    // The working tree may have been replaced: start over at the first group.
    importedPictures.clear();
    pageIndex = 0;
    upToolButton->setEnabled(false);
    downToolButton->setEnabled(lastGroup() > 0);
    // Whatever the read changed, the page now matches the file it came from.
    saveFlag = true;
}

void WallpaperPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void WallpaperPage::retranslateUi()
{
    upToolButton->setText(tr_("UP"));
    downToolButton->setText(tr_("DOWN"));
    pushButton->setText(tr_("Choose"));
    disableChangeLabel->setText(tr_("Disable change paper:"));
    checkbox->setText(tr_("yes"));
    // Each thumbnail tells how to delete it, since deletion has no button of its own.
    for (QLabel* label : thumbnailLabels)
        label->setToolTip(tr_("Right click to delete"));
}
