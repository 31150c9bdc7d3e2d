#pragma once
// A heap copy of exactly the document's bytes: the decoder reads the caller's
// buffer in place, and with nothing after the last byte AddressSanitizer sees
// any read past the end.

#include <QByteArray>

#include <vector>

struct ExactBytes
{
    explicit ExactBytes(const QByteArray& b) : bytes(b.begin(), b.end()) {}
    // Never null, also for an empty document.
    const char* data() const { return bytes.empty() ? reinterpret_cast<const char*>(this) : bytes.data(); }
    size_t size() const { return bytes.size(); }
    std::vector<char> bytes;
};
