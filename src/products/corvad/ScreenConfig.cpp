/*
 * Builds the wallpaper page: a tab for each home screen showing its chosen picture, and a strip of
 * five thumbnail slots paged through the pictures list. loadPictures refills that list from the
 * wallpaper folder, after putting back any missing default, and resets the strip to page 0. A left
 * press on a slot sets the current tab's wallpaper entry, a right press deletes the picture, and
 * Choose copies a new picture into the folder. writeBackgroundFile stores the four entries and
 * readBackgroundFile restores them; saved follows edits between the two.
 */
#include "ScreenConfig.h"

#include "AppGlobals.h"
#include "ChosenWallpaper.h"
#include "OutsidePicture.h"
#include "PageXml.h"
#include "SafeName.h"
#include "UserPrompt.h"
#include "WallpaperFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {

// Slots in the strip, so page p shows pictures kSlots*p up to kSlots*p+4.
const int kSlots = 5;
const int kScreens = 4;
// What the phone shows a wallpaper at.
const QSize kScreenSize(800, 480);

// Texts of the shared refusals of a chosen picture, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("ScreenConfig",
                      "%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added."),
    QT_TRANSLATE_NOOP("ScreenConfig",
                      "%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added."),
};

// Screens count from zero and names from one: screen 0 gives default1.jpg and screen 3 gives
// default4.jpg.
QString defaultName(int screen)
{
    return QStringLiteral("default%1.jpg").arg(screen + 1);
}

QStringList defaultNames()
{
    QStringList names;
    for (int i = 0; i < kScreens; ++i)
        names << defaultName(i);
    return names;
}

// Pairs each default's path under ./config/ with its bare name, e.g. ./config/default2.jpg with
// default2.jpg.
QList<WallpaperDefault> defaults()
{
    QList<WallpaperDefault> out;
    for (const QString& name : defaultNames())
        out << WallpaperDefault{QStringLiteral("./config/") + name, name};
    return out;
}

QString wallpaperFolder()
{
    return WallpaperFolder::path();
}

// Entries are relative to tmpDir: paintScreen gets tmpDir + '/' + entry, e.g.
// tmpDir/wallpaper/default2.jpg for screen 1.
QString entryOf(const QString& name)
{
    return QStringLiteral("wallpaper/") + name;
}

} // namespace

ScreenConfig::ScreenConfig(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Times"), 11));
    // Each thumbnail is watched by this widget's eventFilter, which turns a press on it into
    // pressSlot for that slot.
    for (QLabel*& label : thumbLabels) {
        label = new QLabel;
        label->installEventFilter(this);
    }
    upToolButton = new QToolButton;
    upToolButton->setMinimumSize(100, 30);
    downToolButton = new QToolButton;
    downToolButton->setMinimumSize(100, 30);
    pushButton = new QPushButton;
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setMaximumSize(100, 50);

    auto* strip = new QVBoxLayout;
    strip->addWidget(upToolButton);
    for (QLabel* label : thumbLabels)
        strip->addWidget(label);
    strip->addWidget(downToolButton);
    stripWidget = new QWidget;
    stripWidget->setLayout(strip);

    tabWidget = new QTabWidget;
    for (QLabel*& label : screenLabels) {
        label = new QLabel;
        tabWidget->addTab(label, QString());
    }
    tabWidget->setMaximumSize(600, 360);
    auto* screens = new QVBoxLayout;
    screens->addWidget(tabWidget);
    screens->addWidget(pushButton);
    screenWidget = new QWidget;
    screenWidget->setLayout(screens);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(screenWidget);
    layout->addWidget(stripWidget);
    resize(800, 480);
    retranslateUi();

    connect(upToolButton, &QToolButton::clicked, this, &ScreenConfig::on_upToolButton_clicked);
    connect(downToolButton, &QToolButton::clicked, this, &ScreenConfig::on_downToolButton_clicked);
    connect(pushButton, &QPushButton::clicked, this, &ScreenConfig::on_pushButton_clicked);

    // tmpDir is created first so the other folders have a parent; a folder that already exists is
    // left as it is.
    for (const QString& folder : {tmpDir, wallpaperFolder(), tmpDir + QStringLiteral("/icon"),
                                  tmpDir + QStringLiteral("/webfile")})
        QDir().mkdir(folder);
    loadPictures();
    // Every screen starts on its own default until readBackgroundFile gives it another entry.
    for (int i = 0; i < kScreens; ++i) {
        wallpapers[i] = entryOf(defaultName(i));
        screenLabels[i]->setAutoFillBackground(true);
        screenLabels[i]->resize(600, 360);
        paintScreen(i, tmpDir + QLatin1Char('/') + wallpapers[i]);
    }
}

// ---- the strip -------------------------------------------------------------

void ScreenConfig::loadPictures()
{
    WallpaperFolder::addMissingDefaults(wallpaperFolder(), defaults());
    // Forgetting the added pictures means a file chosen again after a reload is copied anew rather
    // than found under its old key.
    addedPictures.clear();
    pictures = WallpaperFolder::pictures(wallpaperFolder(), defaultNames());
    // Clearing comes first because showStripPage fills only the slots it has pictures for and
    // leaves the others as they were.
    clearSlots();
    stripPage = 0;
    showStripPage(0);
}

void ScreenConfig::clearSlots()
{
    for (int k = 0; k < kSlots; ++k) {
        thumbPaths[k].clear();
        thumbLabels[k]->clear();
        thumbLabels[k]->setEnabled(false);
    }
}

void ScreenConfig::showStripPage(int page)
{
    // With 12 pictures, page 2 fills slots 0 and 1 with pictures 10 and 11; the other slots stay
    // cleared and disabled.
    for (int i = kSlots * page; i < kSlots * page + kSlots && i < pictures.size(); ++i) {
        const int k = i % kSlots;
        thumbPaths[k] = wallpaperFolder() + QLatin1Char('/') + pictures.at(i);
        thumbLabels[k]->setEnabled(true);
        thumbLabels[k]->setPixmap(readOutsidePixmap(thumbPaths[k], QSize(100, 60), Qt::IgnoreAspectRatio));
    }
}

// An empty list leaves the strip alone; otherwise it steps back one page, staying at page 0, and
// redraws.
void ScreenConfig::on_upToolButton_clicked()
{
    if (pictures.isEmpty())
        return;
    if (stripPage > 0)
        --stripPage;
    clearSlots();
    showStripPage(stripPage);
}

void ScreenConfig::on_downToolButton_clicked()
{
    clearSlots();
    // The last page is (size-1)/kSlots: 10 pictures give pages 0 and 1, 11 give pages 0 to 2. With
    // no pictures, -1/5 truncates to 0, so the page stays 0.
    if (stripPage < (pictures.size() - 1) / kSlots)
        ++stripPage;
    showStripPage(stripPage);
}

void ScreenConfig::paintScreen(int screen, const QString& path)
{
    QPalette palette;
    // The picture is scaled to 600x360 without keeping its aspect ratio and becomes the label's
    // background, which shows because the constructor turns on autoFillBackground.
    palette.setBrush(backgroundRole(),
                     QBrush(readOutsidePixmap(path, QSize(600, 360), Qt::IgnoreAspectRatio)));
    screenLabels[screen]->setPalette(palette);
}

// ---- choosing, adding, deleting ---------------------------------------------

bool ScreenConfig::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses are handled. The base result is returned, so the press is not consumed here.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < kSlots; ++k) {
            if (watched == thumbLabels[k]) {
                pressSlot(k, static_cast<QMouseEvent*>(event)->button());
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenConfig::pressSlot(int slot, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        saved = false;
        if (!thumbLabels[slot]->isEnabled())
            return;
        const int screen = tabWidget->currentIndex();
        wallpapers[screen] = entryOf(QFileInfo(thumbPaths[slot]).fileName());
        paintScreen(screen, thumbPaths[slot]);
    } else if (button == Qt::RightButton && thumbLabels[slot]->isEnabled()) {
        deleteSlotPicture(slot);
    }
}

// Defaults are never deleted. After confirmation the file is removed, each screen that showed it
// falls back to its own default, and the name leaves both pictures and addedPictures.
bool ScreenConfig::deleteSlotPicture(int slot)
{
    const QString name = QFileInfo(thumbPaths[slot]).fileName();
    const QMap<QMessageBox::StandardButton, QString> ok = {{QMessageBox::Ok, tr("OK")}};
    if (defaultNames().contains(name)) {
        UserPrompt::instance()->question(nullptr, QString(), tr("The default picture should not be removed."),
                                         QMessageBox::Ok, QMessageBox::Ok, ok, QMessageBox::Information);
        return false;
    }
    const QMap<QMessageBox::StandardButton, QString> labels = {{QMessageBox::Ok, tr("OK")},
                                                               {QMessageBox::Cancel, tr("Cancel")}};
    if (UserPrompt::instance()->question(
            nullptr, QString(), tr("Whether you want to permanently delete the pictures? This operation will not be restored."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, labels, QMessageBox::Question) != QMessageBox::Ok)
        return false;
    QFile::remove(thumbPaths[slot]);
    for (int i = 0; i < kScreens; ++i) {
        if (wallpapers[i] == entryOf(name)) {
            wallpapers[i] = entryOf(defaultName(i));
            paintScreen(i, tmpDir + QLatin1Char('/') + wallpapers[i]);
            // A screen's wallpaper changed: the file must say so.
            saved = false;
        }
    }
    pictures.removeAll(name);
    for (auto it = addedPictures.begin(); it != addedPictures.end();) {
        // erase returns the following iterator, so the loop moves on by itself only when nothing
        // was erased.
        it = it.value() == name ? addedPictures.erase(it) : it + 1;
    }
    // Pressing down and then up redraws the shorter list. From page 1 with 6 pictures, now 5, down
    // stays on the empty page 1 and up brings the strip to page 0. From page 0 it ends on page 0.
    on_downToolButton_clicked();
    on_upToolButton_clicked();
    return true;
}

void ScreenConfig::on_pushButton_clicked()
{
    const QString chosen =
        UserPrompt::instance()->openFileName(this, tr("Open Image"), QStringLiteral("."), tr("Image Files (*.png *.jpg *.bmp)"));
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // The size check comes before any copy, so a file over MaxPictureBytes draws only the size
    // message.
    if (info.size() > MaxPictureBytes) {
        showSizeLimitError();
        return;
    }
    // The same file twice is one picture; another file of the same name is
    // another picture.
    const QString key = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    QString stored = addedPictures.value(key);
    // Only an unseen key is copied. A known one reuses its stored name and just becomes the
    // current screen's wallpaper.
    if (stored.isEmpty()) {
        // The stored name comes from copyName with the current time. It must pass isSafeFileName,
        // and the source must be a regular file, before anything is written.
        stored = WallpaperFolder::copyName(chosen, QDateTime::currentDateTime());
        const QString target = wallpaperFolder() + QLatin1Char('/') + stored;
        if (!isSafeFileName(stored) || !info.isFile()) {
            UserPrompt::instance()->warning(nullptr, QString(), tr("The picture could not be copied."));
            return;
        }
        const ChosenPicture::Judged picture = ChosenPicture::judge(chosen);
        // The screen size serves as both limits. NoPicture and TooLarge show refusal's text,
        // translated in the ScreenConfig context that kTexts registers. NotWritten shows the copy
        // message. Only success records the key and appends the name.
        const ChosenWallpaper::Outcome outcome =
            ChosenWallpaper::store(picture, target, kScreenSize, kScreenSize);
        if (outcome == ChosenWallpaper::NoPicture || outcome == ChosenWallpaper::TooLarge) {
            UserPrompt::instance()->warning(nullptr, QString(),
                                            ChosenWallpaper::refusal(picture, [](const char* text) {
                                                return QCoreApplication::translate("ScreenConfig", text);
                                            }));
            return;
        }
        if (outcome == ChosenWallpaper::NotWritten) {
            UserPrompt::instance()->warning(nullptr, QString(), tr("The picture could not be copied."));
            return;
        }
        addedPictures.insert(key, stored);
        pictures << stored;
    }
    const int screen = tabWidget->currentIndex();
    paintScreen(screen, wallpaperFolder() + QLatin1Char('/') + stored);
    wallpapers[screen] = entryOf(stored);
    saved = false;
    // Pressing down (size-1)/kSlots+1 times is enough to reach the last page, where a newly
    // appended picture sits. With 7 pictures that is 2 presses, ending on page 1.
    for (int n = (pictures.size() - 1) / kSlots + 1; n > 0; --n)
        on_downToolButton_clicked();
}

void ScreenConfig::showSizeLimitError()
{
    const QMap<QMessageBox::StandardButton, QString> ok = {{QMessageBox::Ok, tr("OK")}};
    UserPrompt::instance()->question(nullptr, QString(), tr("Error : Single picture size limit is 5M!"), QMessageBox::Ok,
                                     QMessageBox::Ok, ok, QMessageBox::Warning);
}

// ---- background_config.xml -------------------------------------------------

bool ScreenConfig::writeBackgroundFile(const QString& fileName)
{
    // Writes screen-display/background with desktop-num 4 and one wallpaper element per screen, in
    // screen order. saved is set only when PageXml::write reports success.
    const bool ok = PageXml::write(fileName, [this](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("screen-display"));
        xml.writeStartElement(QStringLiteral("background"));
        xml.writeAttribute(QStringLiteral("desktop-num"), QStringLiteral("4"));
        for (const QString& entry : wallpapers)
            xml.writeTextElement(QStringLiteral("wallpaper"), entry);
        xml.writeEndElement();
        xml.writeEndElement();
    });
    if (ok)
        saved = true;
    return ok;
}

void ScreenConfig::readBackgroundFile(const QString& fileName)
{
    QDomDocument doc;
    const PageXml::ReadStatus status = PageXml::read(fileName, doc);
    if (status == PageXml::ReadStatus::Ok) {
        // Only the root's first child is examined, and it must be background. Its children are
        // taken in order, one per screen. Extra children are ignored, and screens without a child
        // keep their current entry.
        const QDomElement background = doc.documentElement().firstChild().toElement();
        if (background.tagName() == QLatin1String("background")) {
            int screen = 0;
            for (QDomNode n = background.firstChild(); !n.isNull() && screen < kScreens; n = n.nextSibling()) {
                // Only a picture of the package's wallpaper folder; anything
                // else gives the screen its default.
                const QString entry = PageXml::text(n);
                // mid(10) drops the ten characters of wallpaper/. The remaining name must pass
                // isSafeFileName and be a regular file, not a link, in the wallpaper folder.
                const QString name = entry.startsWith(QLatin1String("wallpaper/")) ? entry.mid(10) : QString();
                const QFileInfo file(wallpaperFolder() + QLatin1Char('/') + name);
                const bool usable = isSafeFileName(name) && file.isFile() && !file.isSymLink();
                wallpapers[screen] = usable ? entry : entryOf(defaultName(screen));
                ++screen;
            }
        }
    }
    // The working tree may have changed under the page: the strip follows it.
    loadPictures();
    WallpaperFolder::tellLeftOut(wallpaperFolder(), pictures);
    // A failed read leaves the screens and saved untouched. Only a good read repaints all four
    // screens and marks the page saved.
    if (status != PageXml::ReadStatus::Ok)
        return;
    for (int i = 0; i < kScreens; ++i)
        paintScreen(i, tmpDir + QLatin1Char('/') + wallpapers[i]);
    saved = true;
}

// ---- language --------------------------------------------------------------

void ScreenConfig::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ScreenConfig::retranslateUi()
{
    upToolButton->setText(tr("UP"));
    downToolButton->setText(tr("DOWN"));
    pushButton->setText(tr("Choose"));
    // QT_TR_NOOP only marks the titles; tr translates them on each call, so a language change
    // relabels the tabs.
    const char* const titles[] = {QT_TR_NOOP("Screen1"), QT_TR_NOOP("Screen2"), QT_TR_NOOP("Screen3"),
                                  QT_TR_NOOP("Screen4")};
    for (int i = 0; i < kScreens; ++i)
        tabWidget->setTabText(i, tr(titles[i]));
}
