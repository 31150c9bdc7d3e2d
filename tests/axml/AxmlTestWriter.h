#pragma once
// Builds small Android binary XML documents for tests: a string pool (UTF-16
// or UTF-8, optionally with styles), a resource-ID chunk and the node chunks
// in the order they are added. Forged documents are made by editing the bytes
// that document() returns.

#include <QByteArray>
#include <QString>
#include <QVector>

struct AxmlTestAttr
{
    quint32 ns;
    quint32 name;
    quint32 rawValue;
    quint8 type;
    quint32 data;
};

class AxmlTestWriter
{
public:
    static const quint32 None = 0xFFFFFFFFu;

    bool utf8 = false;
    int styleCount = 0;        // style offsets and style data written after the strings
    bool resourceChunk = true; // written between the pool and the nodes
    int resourceIds = 2;

    // Index of s in the pool (added on first use).
    quint32 str(const QString& s);
    // A pool entry with exactly these UTF-16 units (UTF-16 pools) or bytes (UTF-8 pools).
    quint32 rawUnits(const QVector<quint16>& units);
    quint32 rawBytes(const QByteArray& bytes);

    AxmlTestAttr stringAttr(quint32 ns, const QString& name, const QString& value);
    AxmlTestAttr typedAttr(quint32 ns, const QString& name, quint8 type, quint32 data);

    void namespaceStart(const QString& prefix, const QString& uri);
    void namespaceEnd(const QString& prefix, const QString& uri);
    void elementStart(quint32 ns, const QString& name, const QVector<AxmlTestAttr>& attrs = {});
    void elementEnd(quint32 ns, const QString& name);
    void text(const QString& text);
    void rawChunk(const QByteArray& bytes);

    QByteArray document() const;
    // Offset of the first node chunk inside document().
    int nodesOffset() const;

private:
    struct Entry
    {
        QString text;
        QVector<quint16> units;
        QByteArray bytes;
        bool raw = false;
    };
    QByteArray pool() const;
    QByteArray encode(const Entry& e) const;

    QVector<Entry> m_strings;
    QByteArray m_nodes;
};

void putU16(QByteArray& b, quint32 v);
void putU32(QByteArray& b, quint32 v);
void setU32(QByteArray& b, int at, quint32 v);
quint32 getU32(const QByteArray& b, int at);
