#pragma once
// The growing text buffer that AxmlToXml writes into: 32 KiB at first, then
// 32 KiB more whenever an append might not fit. Every append names an upper
// bound of what it adds, and an append that exceeds it is refused.

#include <cstddef>
#include <cstdint>

struct AxmlBuffer
{
    char* data;        // owned until handed to the caller
    uint32_t capacity; // bytes allocated
    uint32_t used;     // bytes of text so far; a NUL follows them once anything was written
};

const uint32_t AXML_BUFFER_STEP = 0x8000;
// 16 MiB, far above any real manifest; a forged one (deep nesting, one long string
// referenced over and over) could otherwise make the text grow to gigabytes.
const uint32_t AXML_BUFFER_LIMIT = 0x1000000;

// 0 with an empty buffer of AXML_BUFFER_STEP bytes, or -1 after "Error: init buffer.".
int AxmlBufferInit(AxmlBuffer* buffer);
void AxmlBufferRelease(AxmlBuffer* buffer);

// Appends printf-formatted text of at most expectedLen bytes: 0, or -1 after
// an error line (the buffer cannot grow, or the text is longer than announced,
// in which case it does not count).
int AxmlBufferPrintf(AxmlBuffer* buffer, size_t expectedLen, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
