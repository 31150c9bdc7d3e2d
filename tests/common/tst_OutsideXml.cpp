// The one entry of outside XML: what no file of ours comes near is refused
// before a DOM builder or a stream reader sees it, and the refusal is noted
// for the Open that read it.
#include "OutsideFile.h"
#include "OutsideXml.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace {
// Builds depth opening tags, the inside bytes, then as many closing tags, so nested(2, "b") gives
// "<e><e>b</e></e>" and the deepest element sits at exactly depth levels.
QByteArray nested(int depth, const QByteArray& inside = QByteArray())
{
    return QByteArray("<e>").repeated(depth) + inside + QByteArray("</e>").repeated(depth);
}

// count attributes a0="" a1="" ... (or xmlns:p0="u" ... as declarations).
QByteArray attributes(int count, const char* name = "a", const QByteArray& value = QByteArray())
{
    QByteArray all;
    // With count 2 and the defaults this yields ' a0="" a1=""'. Each name carries its index, so
    // every name differs and a row is refused only for the bound it tests.
    for (int i = 0; i < count; ++i)
        all += ' ' + QByteArray(name) + QByteArray::number(i) + "=\"" + value + '"';
    return all;
}

// Widens ASCII text to UTF-16 in the machine's byte order, with no byte order mark.
QByteArray utf16(const QByteArray& ascii)
{
    const QString text = QString::fromLatin1(ascii);
    // Each Latin-1 character is one UTF-16 unit of two bytes, hence size() * 2.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}
} // namespace

class TestOutsideXml : public QObject
{
    Q_OBJECT

private slots:
    // An empty message leaves the message unchecked, so such rows compare the status alone.
    void boundsRefuseBeforeAnyReader_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const int ok = int(OutsideXml::Status::Ok);
        const int refused = int(OutsideXml::Status::Refused);
        QTest::newRow("as deep as allowed") << nested(MaxXmlDepth) << ok << QString();
        QTest::newRow("200,000 levels in a value")
            << "<system><siteName>" + nested(200000) + "</siteName></system>" << refused
            << "Elements nested deeper than 64 levels.";
        // Sixteen Mi copies of the four-byte "<x/>" make 64 MiB, far over the byte bound, so the
        // status is TooLarge rather than Refused.
        QTest::newRow("64 MB") << "<r>" + QByteArray("<x/>").repeated(16 * 1024 * 1024) + "</r>"
                               << int(OutsideXml::Status::TooLarge) << QStringLiteral("Larger than 16777216 bytes");
        QTest::newRow("longest value") << "<r>" + QByteArray(MaxXmlValueChars, 'v') + "</r>" << ok << QString();
        QTest::newRow("5 MB display name")
            << "<r><item display-name=\"" + QByteArray(5 * 1024 * 1024, 'n') + "\"/></r>" << refused
            << QStringLiteral("A value longer than %1 characters.").arg(MaxXmlValueChars);
        // Every repeat adds one text character, one entity and one CDATA character to the same
        // element. The refusal shows the pieces are counted together as one value, not one by one.
        QTest::newRow("3 MB text in pieces")
            << "<ice>" + QByteArray("1&amp;<![CDATA[2]]>").repeated(200000) + "</ice>" << refused
            << QStringLiteral("A value longer than %1 characters.").arg(MaxXmlValueChars);
        QTest::newRow("entity declared")
            << QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaa\">]><r>&a;</r>") << refused
            << "Entity declarations are not accepted.";
        // A DOCTYPE with no internal subset declares nothing, so it passes.
        QTest::newRow("our own doctype") << QByteArray("<!DOCTYPE myDocument><r/>") << ok << QString();
        QTest::newRow("not well-formed") << QByteArray("<r><a></r>") << refused << QString();

        const QString inElement =
            QStringLiteral("More than %1 attributes in one element.").arg(MaxXmlElementAttributes);
        QTest::newRow("as many attributes as allowed")
            << "<menu" + attributes(MaxXmlElementAttributes) + "/>" << ok << QString();
        QTest::newRow("one attribute more")
            << "<menu" + attributes(MaxXmlElementAttributes + 1) + "/>" << refused << inElement;
        QTest::newRow("100,000 attributes on the root")
            << "<menu version=\"4\"" + attributes(100000) + "><item func-name=\"Phone\"/></menu>" << refused
            << inElement;
        // The same attributes in UTF-16 must meet the same bound, so the count does not depend on
        // the encoding.
        QTest::newRow("100,000 attributes in UTF-16")
            << utf16("<menu" + attributes(100000) + "/>") << refused << inElement;
        // Markup-like text inside DTD comments, instructions, attribute values, comments and CDATA
        // must not count as attributes. The row passes although those parts hold 300 sham
        // attributes each and the root already holds the most allowed.
        QTest::newRow("= and > in values, comments, CDATA and instructions")
            << "<!DOCTYPE r [<!-- a=\" --><?p a=' ?><!ELEMENT r ANY>]><r" +
                   attributes(MaxXmlElementAttributes, "a", "x=y&gt;'>=") + "><!--<e" + attributes(300) +
                   "> --><![CDATA[<e" + attributes(300) + ">]]><?p" + attributes(300) + "?></r>"
            << ok << QString();
        const QByteArray many = "<x" + attributes(MaxXmlElementAttributes) + "/>";
        // That many full elements, plus one holding the remainder, total exactly MaxXmlAttributes.
        // With bounds of 10 and 4 that would be two elements of 4 and one of 2.
        const int elements = MaxXmlAttributes / MaxXmlElementAttributes;
        QTest::newRow("as many attributes in all as allowed")
            << "<r>" + many.repeated(elements) + "<x" +
                   attributes(MaxXmlAttributes % MaxXmlElementAttributes) + "/></r>"
            << ok << QString();
        // Since elements is the whole quotient, elements + 1 full elements always exceed the total
        // bound.
        QTest::newRow("one attribute more in all")
            << "<r>" + many.repeated(elements + 1) + "</r>" << refused
            << QStringLiteral("More than %1 attributes.").arg(MaxXmlAttributes);
        // "xmlnsa" only begins like a declaration; it must count as a plain attribute, or this row
        // would be one over.
        QTest::newRow("as many namespace declarations as allowed")
            << "<r" + attributes(MaxXmlNamespaceDeclarations, "xmlns:p", "u") + " xmlnsa=\"\"/>" << ok
            << QString();
        // The default declaration, written with blanks around '=', plus the prefixed ones on <e>
        // make one too many. The count therefore spans elements and knows the spaced form.
        QTest::newRow("one namespace declaration more")
            << "<r xmlns = \"u\"><e" + attributes(MaxXmlNamespaceDeclarations, "xmlns:p", "u") + "/></r>"
            << refused
            << QStringLiteral("More than %1 namespace declarations.").arg(MaxXmlNamespaceDeclarations);
        QTest::newRow("attribute defaults declared")
            << QByteArray("<!DOCTYPE r [<!ATTLIST x a CDATA \"v\">]><r><x/></r>") << refused
            << "Attribute declarations are not accepted.";
    }
    void boundsRefuseBeforeAnyReader()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, status);
        QFETCH(QString, message);
        writeFile(QStringLiteral("page.xml"), xml);
        const OutsideXml file = OutsideXml::load(QStringLiteral("page.xml"));
        QCOMPARE(int(file.status()), status);
        if (!message.isEmpty())
            QCOMPARE(file.error().message, message);
        // Bytes are kept only for a file that loaded Ok; every refusal leaves them empty.
        QCOMPARE(file.bytes().isEmpty(), status != int(OutsideXml::Status::Ok));
        if (xml.size() > 512 * 1024)
            return; // the large ones cost much, and show nothing more below
        QDomDocument doc;
        // document() succeeds only on an Ok file, and fromBytes on the same bytes must reach the
        // same status.
        QCOMPARE(file.document(&doc), status == int(OutsideXml::Status::Ok));
        QCOMPARE(int(OutsideXml::fromBytes(xml).status()), status);
    }

    // Every node the DOM keeps counts, whatever its kind; blanks between
    // elements, which it drops, do not, and a text stays one node however
    // the reader is given it. Rows at the bound hold exactly MaxXmlNodes.
    void nodesCountedAsTheDomKeepsThem_data()
    {
        QTest::addColumn<QByteArray>("unit"); // repeated inside <r>
        QTest::addColumn<int>("nodesPerUnit");
        QTest::addColumn<QByteArray>("prolog"); // before <r>
        QTest::addColumn<int>("prologNodes");
        const QByteArray none;
        // nodes is what one unit adds to the DOM. For example, "a&amp;<!---->b<![CDATA[c]]>"
        // inside <x> gives the element, text "a&", the comment, text "b" and the CDATA, which is
        // 5. The entity-only row merges into one text node, which is 2. In the indented row the
        // blank is dropped, leaving element and text, which is 2.
        const struct
        {
            const char* name;
            QByteArray unit;
            int nodes;
        } shapes[] = {
            {"instructions", "<?a?>", 1},
            {"comments", "<!---->", 1},
            {"empty CDATA", "<![CDATA[]]>", 1},
            {"empty elements", "<x/>", 1},
            {"text split by entities", "<x>a&amp;b&#65;&lt;c</x>", 2},
            {"text split by a comment, then CDATA", "<x>a&amp;<!---->b<![CDATA[c]]></x>", 5},
            {"indented elements with text", "\n  <x>v</x>", 2},
        };
        for (const auto& shape : shapes)
            QTest::newRow(shape.name) << shape.unit << shape.nodes << none << 0;
        // The tree walk below must find exactly 2 nodes in this prolog, so the bound has to count
        // the same ones.
        QTest::newRow("declaration, document type and instructions")
            << QByteArray("<?a?>") << 1 << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<?p?>\n") << 2;
    }
    void nodesCountedAsTheDomKeepsThem()
    {
        QFETCH(QByteArray, unit);
        QFETCH(int, nodesPerUnit);
        QFETCH(QByteArray, prolog);
        QFETCH(int, prologNodes);
        // The root, the prolog's nodes and whole units up to the bound.
        const int units = (MaxXmlNodes - 1 - prologNodes) / nodesPerUnit;
        const int spare = MaxXmlNodes - 1 - prologNodes - units * nodesPerUnit;
        const QByteArray atBound =
            prolog + "<r>" + unit.repeated(units) + QByteArray("<?f?>").repeated(spare) + "</r>";
        const OutsideXml within = OutsideXml::fromBytes(atBound);
        QVERIFY2(within.ok(), qPrintable(within.error().message));
        // What the bound counted is what the DOM keeps.
        QDomDocument doc;
        QVERIFY(within.document(&doc));
        int kept = 0;
        // Walks in pre-order without recursion: it steps down to a first child, else climbs to the
        // nearest ancestor with a next sibling. It ends when the climb passes the document node,
        // which is itself never counted.
        for (QDomNode node = doc.firstChild(); !node.isNull();) {
            ++kept;
            if (!node.firstChild().isNull()) {
                node = node.firstChild();
                continue;
            }
            while (!node.isNull() && node.nextSibling().isNull())
                node = node.parentNode();
            if (!node.isNull())
                node = node.nextSibling();
        }
        QCOMPARE(kept, MaxXmlNodes);

        // units was the largest count that fits, so one more unit always crosses the bound.
        const QByteArray over = prolog + "<r>" + unit.repeated(units + 1) + "</r>";
        const OutsideXml refused = OutsideXml::fromBytes(over);
        QCOMPARE(int(refused.status()), int(OutsideXml::Status::Refused));
        QCOMPARE(refused.error().message, QStringLiteral("More than %1 nodes.").arg(MaxXmlNodes));
        // A refusal must point at a place in the text, not only name the bound.
        QVERIFY(refused.error().line > 0 && refused.error().column > 0);
        QVERIFY(refused.bytes().isEmpty());
    }

    void elementTextTakesNoStackPerLevel()
    {
        // The text of <v> is split across 200,000 nested levels. readAllElementText must join "a",
        // "b" and "c" and stop on </v>, before <after/>.
        QXmlStreamReader reader(QByteArray("<v>a") + nested(200000, "b") + "c</v><after/>");
        // Skips the document start to reach <v>.
        while (reader.readNext() != QXmlStreamReader::StartElement) {
        }
        QCOMPARE(readAllElementText(reader), QStringLiteral("abc"));
        QVERIFY(reader.isEndElement());
        QCOMPARE(reader.name().toString(), QStringLiteral("v"));
    }

    // Files present but unusable are noted for the Open; a missing file is a
    // page without a file, which a package may be.
    void watchNotesWhatCouldNotBeRead()
    {
        writeFile(QStringLiteral("good.xml"), "<r/>");
        writeFile(QStringLiteral("bad.xml"), "<r>");
        // A folder with an XML file's name is present but is not a file.
        QDir().mkpath(QStringLiteral("folder.xml"));
        OutsideXml::load(QStringLiteral("bad.xml")); // before any watch: noted nowhere
        QStringList failures;
        {
            // The watch notes only loads made while it exists, so failures are copied out before
            // the scope ends.
            const OutsideFileWatch watch;
            for (const char* name : {"good.xml", "missing.xml", "bad.xml", "folder.xml", "bad.xml"})
                OutsideXml::load(QLatin1String(name));
            failures = watch.failures();
        }
        // The missing file is not noted, and neither is the second load of bad.xml. Only bad.xml
        // and the folder appear, in the order they were first read.
        QCOMPARE(failures.size(), 2);
        QVERIFY2(failures.at(0).startsWith(QStringLiteral("bad.xml: line ")), qPrintable(failures.at(0)));
        QCOMPARE(failures.at(1), QStringLiteral("folder.xml: Not a file"));
    }
};

VC_TEST_MAIN(TestOutsideXml)
#include "tst_OutsideXml.moc"
