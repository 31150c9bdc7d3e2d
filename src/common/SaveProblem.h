#pragma once
// The file that stopped a page's save, so that the message the user sees
// names it: a page that refuses because of a file other than its own (a
// picture or folder it brings into the package, a file the page names)
// reports that file here before it returns false, and the entry of the page
// it belongs to where there is one (a menu entry's picture). The product
// page clears it before it asks each page to write, and reads it after a
// refusal.

#include <QString>

namespace SaveProblem {

void clear();
void report(const QString& file, const QString& entry = QString());
// The last file reported since clear(), and its entry; empty when none was.
QString file();
QString entry();

} // namespace SaveProblem
