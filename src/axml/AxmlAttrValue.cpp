// Text forms of typed attribute values, as Android's resource format defines
// the types: references, floats, complex (dimension, fraction) values,
// integers, booleans and colours.

#include "AxmlParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Values of the type byte. kTypeString is handled by AxmlGetAttrValue before formatTyped runs, and
// types not listed fall through to the range tests at the end of formatTyped.
const uint32_t kTypeNull = 0x00;
const uint32_t kTypeReference = 0x01;
const uint32_t kTypeAttribute = 0x02;
const uint32_t kTypeString = 0x03;
const uint32_t kTypeFloat = 0x04;
const uint32_t kTypeDimension = 0x05;
const uint32_t kTypeFraction = 0x06;
const uint32_t kTypeIntDec = 0x10;
const uint32_t kTypeIntHex = 0x11;
const uint32_t kTypeIntBoolean = 0x12;
const uint32_t kTypeFirstColor = 0x1C;
const uint32_t kTypeLastColor = 0x1F;
const uint32_t kTypeLastInt = 0x1F;

// Size of the block AxmlGetAttrValue allocates for a non-string value. Every snprintf in
// formatTyped is bounded by it or by a smaller width.
const size_t kValueBlock = 32;
const uint32_t kAndroidPackage = 1;

// Single-precision constants, widened to double when multiplied.
const float kRadixMultipliers[4] = {0.00390625f, 3.051758E-5f, 1.192093E-7f, 4.656613E-10f};
// Units 8 to 15 lie outside the tables and, like 6 and 7, have no name.
const char* const kDimensionUnits[8] = {"px", "dip", "sp", "pt", "in", "mm", "", ""};
const char* const kFractionUnits[8] = {"%", "%p", "", "", "", "", "", ""};

// The top 24 bits hold a signed mantissa, and bits 4 and 5 pick the radix. The mantissa stays in
// place, so it is 256 times its value, which the 2^-8 factor of radix 0 undoes. Data 0x00001001
// masks to 0x1000 = 4096, times 0.00390625 gives 16, and unit 1 makes "16.000000dip".
double complexValue(uint32_t data)
{
    const int32_t mantissa = static_cast<int32_t>(data & 0xFFFFFF00u);
    return double(mantissa) * double(kRadixMultipliers[(data >> 4) & 3]);
}

const char* unitName(const char* const* table, uint32_t data)
{
    const uint32_t unit = data & 0xF;
    return unit < 8 ? table[unit] : "";
}

void formatTyped(char* out, uint32_t type, uint32_t data)
{
    // A top byte equal to kAndroidPackage selects the android: forms of references and attributes.
    const bool android = (data >> 24) == kAndroidPackage;
    switch (type) {
    case kTypeNull:
        return;
    case kTypeReference:
        if (android)
            snprintf(out, 18, "@android:%08X", data);
        else
            snprintf(out, 10, "@%08X", data);
        return;
    case kTypeAttribute:
        if (android)
            snprintf(out, 18, "?android:%08x", data);
        else
            snprintf(out, 10, "?%08X", data);
        return;
    case kTypeFloat: {
        float f;
        memcpy(&f, &data, sizeof f);
        snprintf(out, 20, "%g", double(f));
        return;
    }
    case kTypeDimension:
        snprintf(out, 20, "%f%s", complexValue(data), unitName(kDimensionUnits, data));
        return;
    case kTypeFraction:
        snprintf(out, 20, "%f%s", complexValue(data), unitName(kFractionUnits, data));
        return;
    case kTypeIntHex:
        snprintf(out, 11, "0x%08x", data);
        return;
    case kTypeIntBoolean:
        snprintf(out, kValueBlock, "%s", data ? "true" : "false");
        return;
    default:
        break;
    }
    // Colours 0x1C to 0x1F are tested before the integer range, which also ends at 0x1F. So only
    // 0x10 and 0x13 to 0x1B print as signed decimals, and any other type prints its raw data and
    // type.
    if (type >= kTypeFirstColor && type <= kTypeLastColor)
        snprintf(out, 10, "#%08x", data);
    else if (type >= kTypeIntDec && type <= kTypeLastInt)
        snprintf(out, kValueBlock, "%d", static_cast<int32_t>(data));
    else
        snprintf(out, kValueBlock, "<0x%x, type 0x%02x>", data, type);
}

} // namespace

// Returns a newly allocated string for the caller to free, or null for an index outside the
// current element's attributes or a failed allocation. A null-type value leaves the zeroed block
// as an empty string.
char* AxmlGetAttrValue(AxmlParser* parser, int i)
{
    if (i < 0 || i >= AxmlGetAttrCount(parser))
        return nullptr;
    const AxmlAttribute& attribute = parser->attributes->list[i];
    if (attribute.type == kTypeString) {
        const char* text = AxmlGetString(parser, attribute.rawValue);
        const size_t length = strlen(text);
        char* copy = static_cast<char*>(malloc(length + 1));
        if (copy)
            memcpy(copy, text, length + 1);
        return copy;
    }
    char* block = static_cast<char*>(calloc(kValueBlock, 1));
    if (block)
        formatTyped(block, attribute.type, attribute.data);
    return block;
}
