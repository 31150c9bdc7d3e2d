#pragma once
// The grid editor's own copy of the application catalogue: one record per
// application, applet or link that can stand on a home screen, with the
// Android package and class the favorites file names. Imported applications
// are appended at the end and can be taken out again.

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

class QDomElement;

class GridCatalogue
{
public:
    struct Record
    {
        QString kind; // "favorite", "appwidget" or "linkwidget"
        QString name;
        QString packageName; // for a link, its icon
        QString className;   // for a link, its link-url
        bool imported = false;
    };

    // Replaces the records by those of the catalogue at path. On a file that
    // cannot be read, does not parse or is not a menu, reports it on standard
    // error and keeps the records; a catalogue without records empties them.
    bool read(const QString& path);

    // Records an imported application. The same name imported again replaces
    // its record instead of adding a second one.
    void addImported(const QString& name, const QString& packageName, const QString& className);
    // Takes out the imported record of name (all its fields at once); false
    // when there is none. Records read from the catalogue stay.
    bool remove(const QString& name);
    // Takes out every imported record but those named in kept, in one pass
    // (a package of thousands of imports gives way to the next in one go);
    // returns the names taken out.
    QStringList removeImportedExcept(const QSet<QString>& kept);

    const QVector<Record>& records() const { return m_records; }
    int size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    // Index of the first record with this name, or -1.
    int indexOfName(const QString& name) const;
    // First / last record with this class, or -1.
    int firstIndexOfClass(const QString& className) const;
    int lastIndexOfClass(const QString& className) const;
    bool isImported(const QString& name) const;
    // Kind of the first record of name; empty when unknown.
    QString kindOf(const QString& name) const;

private:
    void readElement(const QDomElement& element);
    void indexImportedFrom(int first);

    QVector<Record> m_records;
    // Where each imported record stands: a menu of thousands of imports is
    // announced entry by entry, and each must find its record without a walk.
    QHash<QString, int> m_importedAt;
};
