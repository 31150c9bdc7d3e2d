/*
 * Runs a character-level state machine over XML text, possibly in several chunks, and counts each
 * "=" in a start tag as one attribute. All state stays in members between scan() calls, so each
 * chunk continues where the last one ended. countAttribute() records the first bound passed, and
 * message() turns that into the reader's text. Comments, CDATA, instructions, end tags, quoted
 * values and the document type are skipped.
 */
#include "XmlAttributeTally.h"

#include "OutsideXml.h"

namespace {

bool isBlank(ushort c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// "xmlns" itself or "xmlns:" and a prefix, from its length and how many of
// its first characters match "xmlns:".
bool isNamespaceName(int length, int match)
{
    // "xmlns" has length 5 and matches 5; "xmlns:a" has length 7 and matches 6. "xmlnsx" (length
    // 6, match 5) and a bare "xmlns:" (length 6) are not declarations.
    return (length == 5 && match == 5) || (length > 6 && match == 6);
}

} // namespace

void XmlAttributeTally::beginClosing(ushort repeated, int needed, State after)
{
    m_state = State::Closing;
    m_repeated = repeated;
    m_needed = needed;
    m_seen = 0;
    m_afterClosing = after;
}

bool XmlAttributeTally::countAttribute()
{
    // The name is the current word when "=" follows it directly. In "name = value", blanks have
    // reset the word to length 0, so the flag kept for the word before the blanks decides.
    const bool declaration =
        m_wordLength > 0 ? isNamespaceName(m_wordLength, m_wordMatch) : m_lastWordIsNamespace;
    m_wordLength = 0;
    m_wordMatch = 0;
    m_lastWordIsNamespace = false;
    // The bounds are checked in this order, and a counter advances only while the ones before it
    // stayed in bound. The first bound passed is kept in m_over.
    if (++m_inElement > MaxXmlElementAttributes)
        m_over = Over::InElement;
    else if (++m_total > MaxXmlAttributes)
        m_over = Over::InAll;
    else if (declaration && ++m_namespaces > MaxXmlNamespaceDeclarations)
        m_over = Over::Namespaces;
    return m_over == Over::None;
}

int XmlAttributeTally::scan(const QString& text, int from, int to)
{
    static const char namespaceName[] = "xmlns:";
    const ushort* chars = text.utf16();
    for (int i = from; i < to; ++i) {
        const ushort c = chars[i];
        switch (m_state) {
        case State::Text:
            if (c == '<') {
                m_state = State::Open;
                m_tagStart = i;
            }
            break;
        case State::Open:
            if (c == '!') {
                m_state = State::Bang;
            } else if (c == '?') {
                beginClosing('?', 1, State::Text);
            } else if (c == '/') {
                m_state = State::EndTag;
            } else {
                // Any other character begins a start tag. It counts as the first character of the
                // element's name, and the per-element count starts over.
                m_state = State::StartTag;
                m_inElement = 0;
                m_wordLength = 1; // the element's name
                m_wordMatch = 0;
                m_lastWordIsNamespace = false;
            }
            break;
        case State::Bang:
            if (c == '-')
                m_state = State::BangDash;
            else if (c == '[')
                beginClosing(']', 2, State::Text); // CDATA
            else
                m_state = State::Doctype;
            // Every exit from "<!" clears the subset flag, so a document type entered here starts
            // outside its "[...]" part.
            m_inSubset = false;
            break;
        case State::BangDash:
            if (c == '-')
                beginClosing('-', 2, State::Text);
            else
                m_state = State::Text; // not well-formed: the reader stops here
            break;
        case State::Closing:
            // Counts a run of the repeated character; any other character resets the run. ">" ends
            // the construct only after at least m_needed of them: "-->" needs two dashes, "?>" one
            // '?', and "--->" also closes.
            if (c == m_repeated)
                ++m_seen;
            else if (c == '>' && m_seen >= m_needed)
                m_state = m_afterClosing;
            else
                m_seen = 0;
            break;
        case State::EndTag:
            if (c == '>')
                m_state = State::Text;
            break;
        case State::StartTag:
            if (c == '>') {
                m_state = State::Text;
            } else if (c == '"' || c == '\'') {
                // A quote opens a value. The word is dropped so that a name after the value is
                // read afresh, and m_afterQuote brings the scan back into the tag.
                m_state = State::Quoted;
                m_quote = c;
                m_afterQuote = State::StartTag;
                m_wordLength = 0;
                m_lastWordIsNamespace = false;
            } else if (c == '=') {
                if (!countAttribute())
                    return qMax(m_tagStart, from);
            } else if (isBlank(c)) {
                if (m_wordLength > 0)
                    m_lastWordIsNamespace = isNamespaceName(m_wordLength, m_wordMatch);
                m_wordLength = 0;
                m_wordMatch = 0;
            } else {
                // Only an unbroken prefix counts: once a character differs, m_wordMatch stays
                // below m_wordLength for good. "xmlns:p" reaches 6, while "xmLns" stops at 2.
                if (m_wordMatch == m_wordLength && m_wordLength < 6 &&
                    c == ushort(namespaceName[m_wordLength]))
                    ++m_wordMatch;
                ++m_wordLength;
            }
            break;
        case State::Quoted:
            if (c == m_quote)
                m_state = m_afterQuote;
            break;
        case State::Doctype:
            if (c == '"' || c == '\'') {
                m_state = State::Quoted;
                m_quote = c;
                m_afterQuote = State::Doctype;
            } else if (c == '[') {
                // "[" and "]" bound the internal subset. Only inside it does "<" begin a
                // declaration, and only outside it does ">" end the document type.
                m_inSubset = true;
            } else if (c == ']') {
                m_inSubset = false;
            } else if (m_inSubset && c == '<') {
                m_state = State::SubsetOpen;
            } else if (!m_inSubset && c == '>') {
                m_state = State::Text;
            }
            break;
        case State::SubsetOpen:
            if (c == '!')
                m_state = State::SubsetBang;
            else if (c == '?')
                beginClosing('?', 1, State::Doctype);
            else
                m_state = State::Doctype;
            break;
        case State::SubsetBang:
            // A declaration goes on in the document type, its quotes skipped.
            m_state = c == '-' ? State::SubsetBangDash : State::Doctype;
            break;
        case State::SubsetBangDash:
            if (c == '-')
                beginClosing('-', 2, State::Doctype);
            else
                m_state = State::Doctype;
            break;
        }
    }
    return -1;
}

QString XmlAttributeTally::message() const
{
    switch (m_over) {
    case Over::InElement:
        return QStringLiteral("More than %1 attributes in one element.").arg(MaxXmlElementAttributes);
    case Over::InAll:
        return QStringLiteral("More than %1 attributes.").arg(MaxXmlAttributes);
    case Over::Namespaces:
        return QStringLiteral("More than %1 namespace declarations.").arg(MaxXmlNamespaceDeclarations);
    case Over::None:
        break;
    }
    return QString();
}
