/*
 * Tests the AXML pull parser against documents built in memory by AxmlTestWriter and a few files
 * from the test data directory. Each document is first copied into an ExactBytes, and the parser
 * is opened on that copy through `open`, so the ExactBytes must be declared before, and outlive,
 * the ParserPtr. Calls follow one order: AxmlOpen, then AxmlNext, then accessors that describe the
 * current event. The tests cover the event sequence, end and error events that repeat once
 * reached, the exact stderr line for each refused header, string-pool decoding in both encodings
 * with damaged entries, namespace prefix lookup, and the standalone UTF-16 to UTF-8 converter.
 */
#include "AxmlParser.h"
#include "AxmlTestWriter.h"
#include "ExactBytes.h"
#include "StderrCapture.h"
#include "TestMain.h"

#include <QFile>

#include <memory>

namespace {

// Namespace URI shared by the namespace declarations and the prefixed attributes; prefix checks
// compare AxmlGetNsUri against it.
const QString kAndroidUri = QStringLiteral("http://schemas.android.com/apk/res/android");

// Reads a file from the test data directory. A file that cannot be opened gives an empty array,
// which the parser treats like the empty document.
QByteArray readTestData(const QString& name)
{
    QFile f(QStringLiteral(VC_TESTDATA_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Deleter for ParserPtr, so a parser is closed even when a QVERIFY returns early. unique_ptr calls
// it only for a non-null pointer, so a refused open never reaches AxmlClose.
struct ParserCloser
{
    void operator()(AxmlParser* p) const { AxmlClose(p); }
};
using ParserPtr = std::unique_ptr<AxmlParser, ParserCloser>;

// The parser reads the ExactBytes buffer in place. In every test the ExactBytes is declared first,
// so it is destroyed after the parser.
ParserPtr open(const ExactBytes& b)
{
    return ParserPtr(AxmlOpen(b.data(), b.size()));
}

// A null pointer from an accessor becomes a null QString, so absent names and prefixes are
// compared with QString().
QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name without the suffix.
class TestAxmlParser : public QObject
{
    Q_OBJECT
private slots:
    // A document with a string pool and resource chunk but no node chunks yields only the start
    // and end of the document.
    void documentWithoutNodesEndsAtOnce()
    {
        AxmlTestWriter w;
        ExactBytes doc(w.document());
        ParserPtr p = open(doc);
        QVERIFY(p);
        QCOMPARE(AxmlNext(p.get()), int(AE_STARTDOC));
        // Once reached, AE_ENDDOC is returned again on every later call, so a loop that reads
        // until the end cannot step past it.
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDDOC));
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDDOC));
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDDOC));
    }

    void walksElementsTextAndNamespaces()
    {
        AxmlTestWriter w;
        // The URI is put into the pool before the declaration so that its index is known and can
        // serve as the namespace field of the versionCode attribute.
        const quint32 android = w.str(kAndroidUri);
        w.namespaceStart(QStringLiteral("android"), kAndroidUri);
        // Two attributes: a string value with no namespace and a typed value (type 0x10, data 7)
        // in the android namespace. They are kept in that order so that index 0 and index 1 can be
        // checked separately below.
        w.elementStart(AxmlTestWriter::None, QStringLiteral("manifest"),
                       {w.stringAttr(AxmlTestWriter::None, QStringLiteral("package"), QStringLiteral("a.b")),
                        w.typedAttr(android, QStringLiteral("versionCode"), 0x10, 7)});
        w.elementStart(AxmlTestWriter::None, QStringLiteral("application"));
        w.text(QStringLiteral("hello"));
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("application"));
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("manifest"));
        w.namespaceEnd(QStringLiteral("android"), kAndroidUri);
        ExactBytes doc(w.document());
        ParserPtr p = open(doc);
        QVERIFY(p);

        QCOMPARE(AxmlNext(p.get()), int(AE_STARTDOC));
        QCOMPARE(AxmlNext(p.get()), int(AE_STARTTAG));
        QCOMPARE(utf8(AxmlGetTagName(p.get())), QStringLiteral("manifest"));
        QCOMPARE(utf8(AxmlGetTagPrefix(p.get())), QString());
        // The first query on the tag that follows a namespace start reports the new declaration
        // and clears it, so the second query gives 0. The prefix and URI can still be read
        // afterwards.
        QCOMPARE(AxmlNewNamespace(p.get()), 1);
        QCOMPARE(AxmlNewNamespace(p.get()), 0);
        QCOMPARE(utf8(AxmlGetNsPrefix(p.get())), QStringLiteral("android"));
        QCOMPARE(utf8(AxmlGetNsUri(p.get())), kAndroidUri);
        QCOMPARE(AxmlGetAttrCount(p.get()), 2);
        QCOMPARE(utf8(AxmlGetAttrPrefix(p.get(), 0)), QString());
        QCOMPARE(utf8(AxmlGetAttrName(p.get(), 0)), QStringLiteral("package"));
        QCOMPARE(utf8(AxmlGetAttrPrefix(p.get(), 1)), QStringLiteral("android"));
        QCOMPARE(utf8(AxmlGetAttrName(p.get(), 1)), QStringLiteral("versionCode"));
        // Index 2 equals the attribute count. The name comes back null and the value is a null
        // pointer instead of a read beyond the records.
        QCOMPARE(utf8(AxmlGetAttrName(p.get(), 2)), QString());
        QCOMPARE(AxmlGetAttrValue(p.get(), 2), static_cast<char*>(nullptr));

        QCOMPARE(AxmlNext(p.get()), int(AE_STARTTAG));
        QCOMPARE(utf8(AxmlGetTagName(p.get())), QStringLiteral("application"));
        // The child element has its own attribute set, so the count drops from 2 to 0 while it is
        // open.
        QCOMPARE(AxmlGetAttrCount(p.get()), 0);
        QCOMPARE(AxmlNext(p.get()), int(AE_TEXT));
        QCOMPARE(utf8(AxmlGetText(p.get())), QStringLiteral("hello"));
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDTAG));
        QCOMPARE(utf8(AxmlGetTagName(p.get())), QStringLiteral("application"));
        // The end popped the application's attributes: the manifest's are current again.
        QCOMPARE(AxmlGetAttrCount(p.get()), 2);
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDTAG));
        QCOMPARE(utf8(AxmlGetTagName(p.get())), QStringLiteral("manifest"));
        // The namespace end chunk after the manifest produces no event of its own; the next event
        // is the end of the document.
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDDOC));
    }

    // Every row is a document that AxmlOpen must refuse, together with the single stderr line
    // expected for it. The string pool starts right after the 8-byte document header. The resource
    // chunk is found by counting back from the first node: past its 4 bytes per id and its 8-byte
    // header. Example: with nodes at 100 and 2 ids, it starts at 100 − 8 − 8 = 84.
    void openRejectsDamagedHeaders_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QByteArray>("message");

        AxmlTestWriter w;
        w.elementStart(AxmlTestWriter::None, QStringLiteral("manifest"));
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("manifest"));
        const QByteArray good = w.document();
        const int poolAt = 8;
        const int resourceAt = w.nodesOffset() - 8 - 4 * w.resourceIds;

        QByteArray d;
        // Documents shorter than a chunk header fail the first check, before any size field is
        // read.
        QTest::newRow("empty") << QByteArray() << QByteArray("Error: not valid AXML file.\n");
        QTest::newRow("three bytes") << good.left(3) << QByteArray("Error: not valid AXML file.\n");
        d = good;
        // Changes byte 2 of an otherwise good document, in the row named for the document header
        // size.
        d[2] = 9;
        QTest::newRow("document header size") << d << QByteArray("Error: not valid AXML file.\n");
        // Six bytes hold the first word but only half of the 32-bit size at offset 4. This is
        // reported as an incomplete file, not as an invalid one.
        QTest::newRow("size field missing") << good.left(6) << QByteArray("Error: not complete file.\n");
        d = good;
        // The size at offset 4 claims one byte more than the buffer holds.
        setU32(d, 4, quint32(d.size() + 1));
        QTest::newRow("size field one too large") << d << QByteArray("Error: not complete file.\n");
        // The bytes end one short while the size field still states the full length.
        QTest::newRow("cut short") << good.left(good.size() - 1) << QByteArray("Error: not complete file.\n");
        d = good;
        setU32(d, poolAt, 0x001D0001);
        QTest::newRow("pool header size") << d << QByteArray("Error: not valid string chunk.\n");
        // The cut leaves only 12 of the pool's 28 header bytes (20 − 8). The size field is set to
        // 20 so the total-size check passes and the refusal has to come from the pool check.
        d = good.left(20);
        setU32(d, 4, 20);
        QTest::newRow("pool header cut") << d << QByteArray("Error: not valid string chunk.\n");
        d = good;
        // As a byte count, the offset table this count implies is 4 × 0x40000000 = 0x100000000,
        // which is 0 when taken modulo 2^32. The open must still fail.
        setU32(d, poolAt + 8, 0x40000000);
        QTest::newRow("string count forged") << d << QByteArray("Error: not valid string chunk.\n");
        d = good;
        setU32(d, poolAt + 12, 0xFFFFFFFF);
        QTest::newRow("style count forged") << d << QByteArray("Error: not valid string chunk.\n");
        d = good;
        // The pool's size field is set far beyond the document.
        setU32(d, poolAt + 4, 0x7FFFFFF0);
        QTest::newRow("pool size forged") << d << QByteArray("Error: not valid string chunk.\n");
        d = good;
        // The string data is made to start 4 bytes past the pool's own end, as given by its size
        // field at poolAt + 4.
        setU32(d, poolAt + 20, getU32(d, poolAt + 4) + 4);
        QTest::newRow("strings start past the pool") << d << QByteArray("Error: not valid string chunk.\n");
        d = good;
        setU32(d, poolAt + 24, getU32(d, poolAt + 4) + 8);
        QTest::newRow("styles start past the pool") << d << QByteArray("Error: not valid string chunk.\n");
        d = good;
        setU32(d, resourceAt, 0x00080181);
        QTest::newRow("resource chunk type") << d << QByteArray("Error: not valid resource chunk.\n");
        d = good;
        // 18 is not a multiple of 4, so it cannot be a header followed by whole 4-byte ids.
        setU32(d, resourceAt + 4, 18);
        QTest::newRow("resource size not a multiple of 4")
            << d << QByteArray("Error: not valid resource chunk.\n");
        d = good;
        // The chunk starts inside the document, so a size equal to the whole document runs past
        // the end.
        setU32(d, resourceAt + 4, quint32(d.size()));
        QTest::newRow("resource size past the end") << d << QByteArray("Error: not valid resource chunk.\n");
        d = good;
        setU32(d, resourceAt + 4, 0);
        QTest::newRow("resource size zero") << d << QByteArray("Error: not valid resource chunk.\n");
        // Two bytes of the resource chunk remain, with the size field matching, so the header
        // checks pass and only the resource check can fail.
        d = good.left(resourceAt + 2);
        setU32(d, 4, quint32(d.size()));
        QTest::newRow("resource chunk cut") << d << QByteArray("Error: not valid resource chunk.\n");

        // Without the resource chunk, the namespace start node comes where the resource chunk is
        // expected.
        AxmlTestWriter noResources;
        noResources.resourceChunk = false;
        noResources.namespaceStart(QStringLiteral("android"), kAndroidUri);
        QTest::newRow("resource chunk missing")
            << noResources.document() << QByteArray("Error: not valid resource chunk.\n");

        QTest::newRow("real file with a wrong size field")
            << readTestData(QStringLiteral("wrong_filesize.axml"))
            << QByteArray("Error: not complete file.\n");
        QTest::newRow("real file with a wrong chunk start")
            << readTestData(QStringLiteral("wrong_chunk_start.axml"))
            << QByteArray("Error: not valid AXML file.\n");
    }

    // Opens each damaged document with stderr captured. The open must return null and print
    // exactly the expected line, no more and no less.
    void openRejectsDamagedHeaders()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QByteArray, message);
        ExactBytes bytes(doc);
        StderrCapture err;
        ParserPtr p = open(bytes);
        QVERIFY(!p);
        QCOMPARE(err.take(), message);
    }

    // A null buffer with a non-zero size is refused, and closing a null parser returns -1. Each
    // call prints its own line.
    void nullArguments()
    {
        StderrCapture err;
        QVERIFY(!AxmlOpen(nullptr, 10));
        QCOMPARE(err.take(), QByteArray("Error: AxmlOpen get an invalid parameter.\n"));
        QCOMPARE(AxmlClose(nullptr), -1);
        QCOMPARE(err.take(), QByteArray("Error: AxmlClose get an invalid parameter.\n"));
    }

    // A pool that declares styles must still give the right string offsets, so the attribute value
    // at index 0 decodes correctly.
    void styledPoolIsSkipped()
    {
        AxmlTestWriter w;
        w.styleCount = 2;
        w.elementStart(
            AxmlTestWriter::None, QStringLiteral("manifest"),
            {w.stringAttr(AxmlTestWriter::None, QStringLiteral("package"), QStringLiteral("styled"))});
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("manifest"));
        ExactBytes doc(w.document());
        ParserPtr p = open(doc);
        QVERIFY(p);
        QCOMPARE(AxmlNext(p.get()), int(AE_STARTDOC));
        QCOMPARE(AxmlNext(p.get()), int(AE_STARTTAG));
        QCOMPARE(utf8(AxmlGetTagName(p.get())), QStringLiteral("manifest"));
        // AxmlGetAttrValue returns a heap string that the caller frees with free.
        char* value = AxmlGetAttrValue(p.get(), 0);
        QCOMPARE(utf8(value), QStringLiteral("styled"));
        free(value);
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDTAG));
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDDOC));
    }

    // One capture serves all three blocks; each take() empties it, so every block checks only its
    // own output.
    void nodeChunkFaults()
    {
        StderrCapture err;
        {
            // An element start whose header size is not 0x10 is an unknown chunk: no message.
            AxmlTestWriter w;
            w.elementStart(AxmlTestWriter::None, QStringLiteral("manifest"));
            QByteArray d = w.document();
            d[w.nodesOffset() + 2] = 0x14;
            ExactBytes doc(d);
            ParserPtr p = open(doc);
            QVERIFY(p);
            QCOMPARE(AxmlNext(p.get()), int(AE_STARTDOC));
            QCOMPARE(AxmlNext(p.get()), int(AE_ERROR));
            // Repeated calls after an error keep returning AE_ERROR.
            QCOMPARE(AxmlNext(p.get()), int(AE_ERROR));
            QCOMPARE(err.take(), QByteArray());
        }
        {
            AxmlTestWriter w;
            // A namespace end with no matching start is an error and prints a message, unlike an
            // element end with no start.
            w.namespaceEnd(QStringLiteral("android"), kAndroidUri);
            ExactBytes doc(w.document());
            ParserPtr p = open(doc);
            QCOMPARE(AxmlNext(p.get()), int(AE_STARTDOC));
            QCOMPARE(AxmlNext(p.get()), int(AE_ERROR));
            QCOMPARE(err.take(), QByteArray("Error: end a namespace.\n"));
        }
        {
            // An end without a start still reports the end; nothing is popped.
            AxmlTestWriter w;
            w.elementEnd(AxmlTestWriter::None, QStringLiteral("manifest"));
            ExactBytes doc(w.document());
            ParserPtr p = open(doc);
            QCOMPARE(AxmlNext(p.get()), int(AE_STARTDOC));
            QCOMPARE(AxmlNext(p.get()), int(AE_ENDTAG));
            QCOMPARE(utf8(AxmlGetTagName(p.get())), QStringLiteral("manifest"));
            QCOMPARE(AxmlNext(p.get()), int(AE_ENDDOC));
        }
    }

    // Chunks whose fixed size or attribute records run past the end of the
    // document end the walk instead of being read.
    void truncatedNodeChunks_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<int>("eventsBeforeError");

        // Node layout that the cut offsets rely on: a 24-byte namespace start, then an element
        // start with 36 fixed bytes and 2 × 20 bytes of attribute records (76 in all), then a
        // 28-byte text chunk, a 24-byte element end and a namespace end.
        AxmlTestWriter w;
        w.namespaceStart(QStringLiteral("android"), kAndroidUri);
        w.elementStart(AxmlTestWriter::None, QStringLiteral("manifest"),
                       {w.typedAttr(AxmlTestWriter::None, QStringLiteral("a"), 0x10, 1),
                        w.typedAttr(AxmlTestWriter::None, QStringLiteral("b"), 0x10, 2)});
        w.text(QStringLiteral("t"));
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("manifest"));
        w.namespaceEnd(QStringLiteral("android"), kAndroidUri);
        const QByteArray full = w.document();
        const int at = w.nodesOffset();
        const struct
        {
            const char* name;
            int cut;
            int events;
        } cuts[] = {
            {"node header", at + 10, 1},
            {"namespace start body", at + 20, 1},
            {"element start fixed part", at + 24 + 30, 1},
            {"attribute records", at + 24 + 36 + 30, 1},
            {"character data", at + 24 + 76 + 20, 2},
            {"element end", at + 24 + 76 + 28 + 20, 3},
            {"namespace end", at + 24 + 76 + 28 + 24 + 20, 4},
        };
        for (const auto& c : cuts) {
            QByteArray d = full.left(c.cut);
            // The size field is set to the cut so the open succeeds and the truncation is only
            // found while walking.
            setU32(d, 4, quint32(d.size()));
            QTest::newRow(c.name) << d << c.events;
        }
        QByteArray d = full;
        d[at + 24 + 28] = char(0xFF); // attribute count 255: records far past the end
        QTest::newRow("attribute count forged") << d << 1;
    }

    // Exactly the expected number of events succeed, then AE_ERROR comes and repeats.
    void truncatedNodeChunks()
    {
        QFETCH(QByteArray, doc);
        QFETCH(int, eventsBeforeError);
        ExactBytes bytes(doc);
        ParserPtr p = open(bytes);
        QVERIFY(p);
        for (int i = 0; i < eventsBeforeError; ++i)
            QVERIFY(AxmlNext(p.get()) != AE_ERROR);
        QCOMPARE(AxmlNext(p.get()), int(AE_ERROR));
        QCOMPARE(AxmlNext(p.get()), int(AE_ERROR));
    }

    // `kind` chooses how the string under test is stored: "plain:" as text, "units:" as raw UTF-16
    // units in hex, "bytes:" as raw UTF-8 bytes, "none" and "past" as indices with no string, and
    // anything else as a string named "victim" that the test then damages. A null expected string
    // means the lookup must fail.
    void strings_data()
    {
        QTest::addColumn<bool>("utf8Pool");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");

        const QString astral = QString::fromUcs4(U"\U0001F600 ok");
        const QString cjk = QStringLiteral("经济酒店 Café");
        for (bool pool : {false, true}) {
            const char* p = pool ? "utf8 " : "utf16 ";
            QTest::newRow(QByteArray(p).append("ascii").constData())
                << pool << QStringLiteral("plain:hello") << QStringLiteral("hello");
            QTest::newRow(QByteArray(p).append("non-ascii").constData())
                << pool << QString(QStringLiteral("plain:") + cjk) << cjk;
            QTest::newRow(QByteArray(p).append("beyond U+FFFF").constData())
                << pool << QString(QStringLiteral("plain:") + astral) << astral;
            // Lengths past one unit: from 0x80 bytes (UTF-8) or 0x8000 units (UTF-16).
            const QString longText(pool ? 0x1000 : 0x9000, QLatin1Char('x'));
            QTest::newRow(QByteArray(p).append("long").constData())
                << pool << QString(QStringLiteral("plain:") + longText) << longText;
            QTest::newRow(QByteArray(p).append("index none").constData())
                << pool << QStringLiteral("none") << QString();
            QTest::newRow(QByteArray(p).append("index past the pool").constData())
                << pool << QStringLiteral("past") << QString();
            QTest::newRow(QByteArray(p).append("offset past the data").constData())
                << pool << QStringLiteral("badoffset") << QString();
            QTest::newRow(QByteArray(p).append("length past the data").constData())
                << pool << QStringLiteral("badlength") << QString();
        }
        // A surrogate that is not part of a high-then-low pair makes the whole string fail instead
        // of being replaced.
        QTest::newRow("utf16 lone high surrogate") << false << QStringLiteral("units:d83d,41") << QString();
        QTest::newRow("utf16 lone low surrogate") << false << QStringLiteral("units:41,de00") << QString();
        QTest::newRow("utf16 high surrogate at the end")
            << false << QStringLiteral("units:41,d83d") << QString();
        QTest::newRow("utf8 broken sequence") << true << QStringLiteral("bytes:41c3") << QString();
        QTest::newRow("utf8 overlong") << true << QStringLiteral("bytes:c0af") << QString();
        QTest::newRow("utf8 surrogate") << true << QStringLiteral("bytes:eda080") << QString();
    }

    // The pool always begins with "first", so the string under test is at index 1 and index 0 can
    // be checked afterwards.
    void strings()
    {
        QFETCH(bool, utf8Pool);
        QFETCH(QString, kind);
        QFETCH(QString, expected);

        AxmlTestWriter w;
        w.utf8 = utf8Pool;
        w.str(QStringLiteral("first"));
        quint32 index = 0;
        if (kind.startsWith(QLatin1String("plain:"))) {
            index = w.str(kind.mid(6));
        } else if (kind.startsWith(QLatin1String("units:"))) {
            QVector<quint16> units;
            for (const QString& u : kind.mid(6).split(QLatin1Char(',')))
                units.append(quint16(u.toUInt(nullptr, 16)));
            index = w.rawUnits(units);
        } else if (kind.startsWith(QLatin1String("bytes:"))) {
            index = w.rawBytes(QByteArray::fromHex(kind.mid(6).toLatin1()));
        } else if (kind == QLatin1String("none")) {
            index = AxmlTestWriter::None;
        } else if (kind == QLatin1String("past")) {
            // The pool holds only "first" and nothing is added, so 7 lies past the last index.
            index = 7;
        } else {
            index = w.str(QStringLiteral("victim"));
        }
        QByteArray d = w.document();
        // The pool header is 0x1C bytes after the 8-byte document header. In the damaged cases the
        // pool has two strings, so the data begins after two 4-byte offsets: 36 + 8 = 44.
        const int offsetsAt = 8 + 0x1C;
        const int dataAt = offsetsAt + 4 * 2;
        // String data runs from its start field (pool + 20) to the pool size (pool + 4). The
        // damaged cases measure against this length.
        const int dataLength = int(getU32(d, 8 + 4)) - int(getU32(d, 8 + 20));
        if (kind == QLatin1String("badoffset"))
            setU32(d, offsetsAt + 4, quint32(dataLength + 2));
        if (kind == QLatin1String("badlength")) {
            // Overwrites one byte of the victim's length prefix so that the stated length, 0x7F
            // bytes in UTF-8 or 0xF0 units in UTF-16 instead of the 6 of "victim", runs past the
            // pool data.
            const int at = dataAt + int(getU32(d, offsetsAt + 4));
            if (utf8Pool)
                d[at + 1] = char(0x7F);
            else
                d[at] = char(0xF0);
        }
        ExactBytes doc(d);
        ParserPtr p = open(doc);
        QVERIFY(p);
        QCOMPARE(utf8(AxmlGetString(p.get(), index)), expected);
        // A second lookup answers the same (from the cache, or by trying again).
        QCOMPARE(utf8(AxmlGetString(p.get(), index)), expected);
        // A bad entry does not spoil the others: index 0 still decodes.
        QCOMPARE(utf8(AxmlGetString(p.get(), 0)), QStringLiteral("first"));
    }

    // The same URI is declared twice, first as "a" and then as "b" inside the outer element. Names
    // resolve to the prefix of the oldest open declaration, while AxmlGetNsPrefix reports the
    // newest one. Once both are ended, the "after" element resolves to no prefix.
    void prefixOfOldestDeclarationWins()
    {
        AxmlTestWriter w;
        const quint32 uri = w.str(QStringLiteral("urn:x"));
        w.namespaceStart(QStringLiteral("a"), QStringLiteral("urn:x"));
        w.elementStart(uri, QStringLiteral("outer"));
        w.namespaceStart(QStringLiteral("b"), QStringLiteral("urn:x"));
        w.elementStart(uri, QStringLiteral("inner"), {w.typedAttr(uri, QStringLiteral("v"), 0x10, 1)});
        w.elementEnd(uri, QStringLiteral("inner"));
        w.namespaceEnd(QStringLiteral("b"), QStringLiteral("urn:x"));
        w.elementEnd(uri, QStringLiteral("outer"));
        w.namespaceEnd(QStringLiteral("a"), QStringLiteral("urn:x"));
        w.elementStart(uri, QStringLiteral("after"));
        ExactBytes doc(w.document());
        ParserPtr p = open(doc);
        QCOMPARE(AxmlNext(p.get()), int(AE_STARTDOC));
        QCOMPARE(AxmlNext(p.get()), int(AE_STARTTAG));
        QCOMPARE(utf8(AxmlGetTagPrefix(p.get())), QStringLiteral("a"));
        QCOMPARE(AxmlNext(p.get()), int(AE_STARTTAG));
        QCOMPARE(utf8(AxmlGetTagPrefix(p.get())), QStringLiteral("a"));
        QCOMPARE(utf8(AxmlGetAttrPrefix(p.get(), 0)), QStringLiteral("a"));
        QCOMPARE(utf8(AxmlGetNsPrefix(p.get())), QStringLiteral("b"));
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDTAG));
        QCOMPARE(utf8(AxmlGetTagPrefix(p.get())), QStringLiteral("a"));
        QCOMPARE(AxmlNext(p.get()), int(AE_ENDTAG));
        QCOMPARE(utf8(AxmlGetTagPrefix(p.get())), QStringLiteral("a"));
        QCOMPARE(AxmlNext(p.get()), int(AE_STARTTAG));
        QCOMPARE(utf8(AxmlGetTagPrefix(p.get())), QString());
    }

    // `units` are little-endian UTF-16 bytes. `result` is the output size including the
    // terminating NUL, so "AB" gives 3 and an empty input gives 1. The value -1 stands for
    // size_t(-1), the failure value.
    void utf16ToUtf8_data()
    {
        QTest::addColumn<QByteArray>("units");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("result");

        QTest::newRow("empty") << QByteArray() << QByteArray("") << 1;
        QTest::newRow("ascii") << QByteArray::fromHex("41004200") << QByteArray("AB") << 3;
        QTest::newRow("two bytes") << QByteArray::fromHex("e900") << QByteArray("\xc3\xa9") << 3;
        QTest::newRow("three bytes") << QByteArray::fromHex("cf7e") << QByteArray("\xe7\xbb\x8f") << 4;
        QTest::newRow("surrogate pair")
            << QByteArray::fromHex("3dd800de") << QByteArray("\xf0\x9f\x98\x80") << 5;
        QTest::newRow("high at the end") << QByteArray::fromHex("41003dd8") << QByteArray() << -1;
        QTest::newRow("high then not low") << QByteArray::fromHex("3dd84100") << QByteArray() << -1;
        QTest::newRow("low alone") << QByteArray::fromHex("00de4100") << QByteArray() << -1;
    }

    // The first call, with a null output, only measures. The second call writes into a buffer
    // prefilled with '#'.
    void utf16ToUtf8()
    {
        QFETCH(QByteArray, units);
        QFETCH(QByteArray, expected);
        QFETCH(int, result);
        // An odd start address: the units are read byte by byte.
        QByteArray shifted = QByteArray(1, 'x') + units;
        const uint16_t* in = reinterpret_cast<const uint16_t*>(shifted.constData() + 1);
        const size_t count = size_t(units.size() / 2);
        const size_t measured = AxmlUtf16ToUtf8(nullptr, in, count);
        QCOMPARE(measured, size_t(result < 0 ? size_t(-1) : size_t(result)));
        if (result < 0)
            return;
        QByteArray out(int(measured) + 4, '#');
        QCOMPARE(AxmlUtf16ToUtf8(out.data(), in, count), measured);
        QCOMPARE(QByteArray(out.constData()), expected);
        // Only `measured` bytes are written, the last one being the NUL. Example: for "AB",
        // out[0..2] is 'A', 'B', '\0' and out[3] is still '#'.
        QCOMPARE(out.at(int(measured)), '#');
    }
};

// Defines main for this test class; the .moc include supplies the Qt meta-object code for its
// slots.
VC_TEST_MAIN(TestAxmlParser)
#include "tst_AxmlParser.moc"
