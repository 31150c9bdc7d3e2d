#pragma once
// Names that the decoder writes into markup (element and attribute names,
// namespace prefixes) come from the document's string pool, which may hold
// anything: one pool string such as "a><b" would open elements of its own.

// True when text (UTF-8) is a non-empty XML name without a colon (an
// NCName): a letter or "_" first, then letters, digits, ".", "-", "_" and the
// combining characters XML allows. Invalid UTF-8 is no name.
bool AxmlIsName(const char* text);
