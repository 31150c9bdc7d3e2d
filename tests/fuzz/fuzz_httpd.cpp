// libFuzzer target for the server's request-line parser, which any host on
// the network feeds: the input is what a connection sent. Whatever it holds,
// the verdict names a served file only from a GET line within the limits,
// and it does not depend on how the bytes arrived: a verdict given on part
// of the input stays the verdict once the rest has come.

#include "HttpdRequest.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The first line that is not blank, line end included; empty when none ended.
QByteArray requestLine(const QByteArray& received)
{
    int start = 0;
    for (int end = received.indexOf('\n'); end >= 0; end = received.indexOf('\n', start)) {
        const QByteArray line = received.mid(start, end + 1 - start);
        if (line != "\n" && line != "\r\n")
            return line;
        start = end + 1;
    }
    return QByteArray();
}

void check(const QByteArray& received, const HttpdLimits& limits)
{
    const HttpdRequest::Verdict verdict = HttpdRequest::parse(received, limits);
    const QByteArray line = requestLine(received);
    switch (verdict.status) {
    case HttpdRequest::Status::Served:
        if (!HttpdRequest::servedNames().contains(verdict.name) || !line.startsWith("GET") ||
            !line.contains(verdict.name.toLatin1()) || line.size() > limits.maxLineBytes ||
            received.indexOf(line) + line.size() > limits.maxHeaderBytes)
            std::abort();
        break;
    case HttpdRequest::Status::NotServed:
        if (!verdict.name.isEmpty() || line.isEmpty() || !HttpdRequest::servedNameIn(line).isEmpty())
            std::abort();
        break;
    case HttpdRequest::Status::Incomplete:
        if (!verdict.name.isEmpty() || !line.isEmpty() || received.size() > limits.maxHeaderBytes)
            std::abort();
        break;
    case HttpdRequest::Status::TooLarge:
        // Only a line or a header past its limit is too large.
        if (!verdict.name.isEmpty() || received.size() < limits.maxLineBytes)
            std::abort();
        break;
    }
    // The same bytes in two pieces: the first piece either waits for more
    // or already decides as the whole does.
    for (int cut : {received.size() / 2, int(received.indexOf('\n')), received.size() - 1}) {
        if (cut <= 0 || cut >= received.size())
            continue;
        const HttpdRequest::Verdict early = HttpdRequest::parse(received.left(cut), limits);
        if (early.status != HttpdRequest::Status::Incomplete &&
            (early.status != verdict.status || early.name != verdict.name))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray received = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    check(received, HttpdLimits());
    // Small limits, so that inputs of a few dozen bytes reach them.
    HttpdLimits small;
    small.maxLineBytes = 40;
    small.maxHeaderBytes = 96;
    check(received, small);
    return 0;
}
