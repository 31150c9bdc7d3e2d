/*
 * Tests whether a UTF-8 string is an XML name without a colon. It decodes the string one code
 * point at a time and checks each against two tables of inclusive ranges: the start table for the
 * first character, and the start or follow table for the rest.
 */
#include "AxmlName.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Range
{
    uint32_t first;
    uint32_t last;
};

// XML 1.0 NameStartChar without ":".
const Range kStart[] = {{'A', 'Z'},       {'_', '_'},       {'a', 'z'},        {0xC0, 0xD6},
                        {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},    {0x37F, 0x1FFF},
                        {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},  {0x3001, 0xD7FF},
                        {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
// What NameChar adds to it.
const Range kFollow[] = {{'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};

// A linear scan over the inclusive ranges of one table.
template <size_t N> bool inRanges(const Range (&ranges)[N], uint32_t cp)
{
    for (const Range& r : ranges) {
        if (cp >= r.first && cp <= r.last)
            return true;
    }
    return false;
}

// Decodes one UTF-8 sequence at *p and moves past it; false for a malformed,
// overlong or surrogate sequence.
bool nextCodePoint(const unsigned char** p, uint32_t* cp)
{
    const unsigned char* s = *p;
    int extra;
    uint32_t min;
    if (s[0] < 0x80) {
        *cp = s[0];
        *p = s + 1;
        return true;
    } else if ((s[0] & 0xE0) == 0xC0) {
        *cp = s[0] & 0x1F;
        extra = 1;
        min = 0x80;
    } else if ((s[0] & 0xF0) == 0xE0) {
        *cp = s[0] & 0x0F;
        extra = 2;
        min = 0x800;
    } else if ((s[0] & 0xF8) == 0xF0) {
        *cp = s[0] & 0x07;
        extra = 3;
        min = 0x10000;
    } else {
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((s[i] & 0xC0) != 0x80) // also stops at the terminating NUL
            return false;
        *cp = (*cp << 6) | (s[i] & 0x3F);
    }
    // Overlong forms fail the minimum check: C0 80 decodes to 0, which is below 0x80.
    if (*cp < min || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF))
        return false;
    *p = s + 1 + extra;
    return true;
}

} // namespace

bool AxmlIsName(const char* text)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    if (!p || !*p)
        return false;
    bool first = true;
    // The loop ends at the first zero byte, so the string is judged only up to there.
    while (*p) {
        uint32_t cp = 0;
        if (!nextCodePoint(&p, &cp))
            return false;
        // Start characters are allowed anywhere, follow characters only after the first one. So
        // "a1" passes and "1a" fails, and ":" is in neither table, so "a:b" fails.
        if (!inRanges(kStart, cp) && (first || !inRanges(kFollow, cp)))
            return false;
        first = false;
    }
    return true;
}
