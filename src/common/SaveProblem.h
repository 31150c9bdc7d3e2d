#pragma once
// What stopped a page's save, so that the one message the user sees names
// it: a page that refuses because of a file other than its own (a picture or
// folder it brings into the package, a file the page names) reports that
// file here before it returns false, and the entry of the page it belongs to
// where there is one (a menu entry's picture); a page that refuses what it
// holds (two task-bar items alike, a folder grown past its limit) gives its
// reason here instead of showing a message of its own. The product page
// clears it before it asks each page to write, and reads it after a refusal.

#include <QString>

namespace SaveProblem {

void clear();
void report(const QString& file, const QString& entry = QString());
// reason: the page's own words, translated.
void refuse(const QString& reason);
// The last file reported since clear(), and its entry; empty when none was.
QString file();
QString entry();
// The last reason given since clear(); empty when none was.
QString reason();

} // namespace SaveProblem
