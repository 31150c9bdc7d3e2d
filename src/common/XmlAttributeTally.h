#pragma once
// Counts the attributes of start tags from the characters alone, before a
// stream reader takes the tag. The reader compares every attribute of an
// element with each earlier one, and one that resolves namespaces looks
// through every declaration in scope for each element and prefix: a start
// tag of 100,000 attributes costs minutes once the reader has it. This knows
// just enough XML to tell start tags from end tags, comments, CDATA,
// processing instructions and the document type, and skips quoted values;
// where it errs, the document is not well-formed before that point, and the
// reader stops there.

#include <QString>

class XmlAttributeTally
{
public:
    enum class Over
    {
        None,
        InElement, // more than MaxXmlElementAttributes in one start tag
        InAll,     // more than MaxXmlAttributes in the document
        Namespaces // more than MaxXmlNamespaceDeclarations in the document
    };

    // Scans text[from, to), going on from where the last call stopped.
    // Returns -1, or, at the first attribute past a bound, where that start
    // tag begins (from when it began in an earlier call): the reader may be
    // given the text before it, never the tag itself.
    int scan(const QString& text, int from, int to);
    // The reader's message for the bound passed.
    QString message() const;

private:
    enum class State
    {
        Text,
        Open,     // after "<"
        Bang,     // after "<!"
        BangDash, // after "<!-"
        Closing,  // in a comment, CDATA or processing instruction, up to its end
        EndTag,
        StartTag,
        Quoted, // in a quoted value of a start tag or the document type
        Doctype,
        SubsetOpen,    // after "<" in the document type's declarations
        SubsetBang,    // after "<!" there
        SubsetBangDash // after "<!-" there
    };

    void beginClosing(ushort repeated, int needed, State after);
    // One "=" of the start tag: an attribute.
    bool countAttribute();

    State m_state = State::Text;
    State m_afterQuote = State::Text; // where a quoted value returns to
    State m_afterClosing = State::Text;
    ushort m_quote = 0;
    // The end of a comment ("-->"), CDATA ("]]>") or instruction ("?>"): a
    // repeated character at least m_needed times, then ">".
    ushort m_repeated = 0;
    int m_needed = 0;
    int m_seen = 0;
    bool m_inSubset = false;

    int m_tagStart = 0;
    int m_inElement = 0;
    qint64 m_total = 0;
    int m_namespaces = 0;
    // The word being read in a start tag (an attribute name once "=" follows),
    // and the one before it when blanks stand between the name and "=".
    int m_wordLength = 0;
    int m_wordMatch = 0; // leading characters matching "xmlns:"
    bool m_lastWordIsNamespace = false;
    Over m_over = Over::None;
};
