#pragma once
// What the server says back, apart from how it is carried: the exact header
// the phones expect before a cust file, the short refusals, and which file on
// disk answers a served name.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace HttpdAnswer {

// "HTTP/1.0 200 Ok" and the three header lines that precede a cust file,
// dated now in Qt's text date form; UTF-8.
QByteArray header(const QDateTime& now);

// Answers for a request that names no served file, and for one over its limits.
QByteArray notFound();
QByteArray badRequest();

// The file in the working directory whose bytes answer name: "brenitcust" and
// "imbrelcust" are answered from "brenitv2cust" while that file exists. Nothing
// on disk is changed.
QString sourceFile(const QString& name);

} // namespace HttpdAnswer
