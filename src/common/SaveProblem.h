#pragma once
// What stopped a page's save, so that the one message the user sees names
// it: a page that refuses because of a file other than its own (a picture or
// folder it brings into the package, a file the page names) reports that
// file here before it returns false, and a menu page every entry whose
// picture stopped it; a page that refuses what it holds (two task-bar items
// alike, a folder grown past its limit) gives its reason here instead of
// showing a message of its own. The product page clears it before it asks
// each page to write, and reads it after a refusal.

#include "RefusedPictures.h"

#include <QList>
#include <QString>

namespace SaveProblem {

void clear();
void report(const QString& file);
// Every entry whose picture stopped the page, in the tree's order.
void reportPictures(const QList<RefusedPicture>& pictures);
// reason: the page's own words, translated.
void refuse(const QString& reason);
// The last file reported since clear(); empty when none was.
QString file();
QList<RefusedPicture> pictures();
// The last reason given since clear(); empty when none was.
QString reason();

} // namespace SaveProblem
