/*
 * Allocates, frees and appends to an AxmlBuffer. After Init and after every append, successful or
 * not, the text stays NUL-terminated, so data can be read as a C string.
 */
#include "AxmlBuffer.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

int AxmlBufferInit(AxmlBuffer* buffer)
{
    buffer->data = static_cast<char*>(malloc(AXML_BUFFER_STEP));
    // A failed allocation leaves capacity 0, so a later Release only frees null.
    buffer->capacity = buffer->data ? AXML_BUFFER_STEP : 0;
    buffer->used = 0;
    if (!buffer->data) {
        fputs("Error: init buffer.\n", stderr);
        return -1;
    }
    buffer->data[0] = '\0';
    return 0;
}

void AxmlBufferRelease(AxmlBuffer* buffer)
{
    free(buffer->data);
    buffer->data = nullptr;
    buffer->capacity = 0;
    buffer->used = 0;
}

int AxmlBufferPrintf(AxmlBuffer* buffer, size_t expectedLen, const char* format, ...)
{
    // Grow in whole steps until more than expectedLen bytes are free; one
    // reallocation to the final capacity gives the same buffer as one per step.
    uint64_t capacity = buffer->capacity;
    // Using <= keeps at least one byte beyond expectedLen for the NUL. With capacity 32768, used
    // 32760 and expectedLen 10, 8 bytes are free, so the capacity becomes 65536.
    while (capacity - buffer->used <= expectedLen) {
        capacity += AXML_BUFFER_STEP;
        if (capacity > AXML_BUFFER_LIMIT) {
            fputs("Error: realloc buffer.\n", stderr);
            return -1;
        }
    }
    if (capacity != buffer->capacity) {
        char* grown = static_cast<char*>(realloc(buffer->data, size_t(capacity)));
        if (!grown) {
            fputs("Error: realloc buffer.\n", stderr);
            return -1;
        }
        buffer->data = grown;
        buffer->capacity = uint32_t(capacity);
    }

    va_list args;
    va_start(args, format);
    const int length = vsnprintf(buffer->data + buffer->used, buffer->capacity - buffer->used, format, args);
    va_end(args);
    // A text longer than announced may have been cut short. Writing a NUL at used drops it, and
    // used is not advanced.
    if (length < 0 || size_t(length) > expectedLen) {
        buffer->data[buffer->used] = '\0';
        fputs("Error: length more than expected.\n", stderr);
        return -1;
    }
    buffer->used += uint32_t(length);
    return 0;
}
