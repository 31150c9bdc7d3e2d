#pragma once
// The Askel home-screen layout: either a table of four desktops (the applets
// of a left and a right window and the functions of the soft keys F1 to F4,
// each cell an editable list) or a layout file of the user's own, which the
// package carries beside screen_layout.xml. Some applets bring soft keys of
// their own into F3 and F4 and take the whole desktop; an applet stands once
// in the whole layout; the IPCall key carries a name and an address.

#include <QList>
#include <QWidget>

class QComboBox;
class QDomElement;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QXmlStreamWriter;

class Askel_LayoutWidget : public QWidget
{
    Q_OBJECT
public:
    enum Row
    {
        LeftWindowRow = 0,
        RightWindowRow = 1,
        F1Row = 2,
        F2Row = 3,
        F3Row = 4,
        F4Row = 5
    };
    static constexpr int RowCount = 6;
    static constexpr int DesktopCount = 4;
    // Applet positions with effects on their desktop.
    static constexpr int RssNews = 1;
    static constexpr int MultimediaNews = 10;
    static constexpr int ZylApplet = 11;
    static constexpr int IpCall = 11; // soft-key position

    explicit Askel_LayoutWidget(QWidget* parent = nullptr);
    ~Askel_LayoutWidget() override;

    bool getSaveFlag() const { return saveFlag; }
    bool isSaved() const { return saveFlag; }
    // True, and the page saved, only when the file is in place and a custom
    // layout file chosen in this run was copied into the working tree.
    bool writeFile(const QString& fileName);
    // True when the file was read; a file that cannot be read, does not parse
    // or is no screen-layout file leaves the page as it was.
    bool readFile(const QString& fileName);
    void showCustomFileError();
    void retranslateUi();

    // The list of a cell.
    QComboBox* cell(int row, int column) const;
    const QList<int>& placed() const { return placedApplets; }

    QRadioButton* bigLayoutRadioButton;
    QRadioButton* customLayoutRadioButton;
    QTableWidget* layoutTableWidget;
    QLabel* layoutFileLabel;
    QLineEdit* layoutFileLineEdit;
    QPushButton* browseButton;
    QLabel* displayNameLabel;
    QLineEdit* displayNameLineEdit;
    QLabel* ipAddressLabel;
    QLineEdit* ipAddressLineEdit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_currentIndexChanged(int index);
    void on_currentIndexChanged2(int index);
    void on_argTextEdited();
    void on_customPushButton();
    void on_saveFlagChanged();

private:
    struct Cell
    {
        int row = -1;
        int column = -1;
        bool isValid() const { return row >= 0; }
    };
    static Cell cellOf(const QComboBox* box);
    void connectCell(QComboBox* box, int row);
    void fillIpCall(const Cell& cell);
    void hideIpCall();
    void placeApplet(const Cell& cell, int position);
    // Locks the other window for an applet that takes the whole desktop and
    // appends the soft keys the applet brings to F3 and F4.
    void addBroughtKeys(const Cell& cell, int position);
    // Rebuilds the placed applets, enables windows again and takes away the
    // extra soft keys whose applet has gone.
    void tidyTable();
    void rebuildPlacedApplets();
    bool desktopShows(int column, int position) const;
    void resetTable();
    // What a cell writes: the applet or soft-key value at its position, or
    // the extra soft key it shows; empty for a typed entry beyond the lists.
    QString appletValue(int row, int column) const;
    QString softKeyValue(int row, int column) const;

    void writeDesktop(QXmlStreamWriter& xml, int column);
    // The name that file is written with; false when a chosen file could not
    // be brought into the working tree.
    bool customLayoutName(QString& name);
    void readLayout(const QDomElement& root);
    void readLargeLayout(const QDomElement& largeLayout);
    void readDesktop(const QDomElement& desktop, int column);

    QList<int> placedApplets;
    bool saveFlag = true;
    // The cell whose IPCall value the editor below the table shows.
    Cell ipCallCell;
    // The bare name the last read put into the layout-file field: the
    // package's own copy, never a copy source.
    QString packageLayoutName;
};
