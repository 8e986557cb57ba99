#pragma once

// The program's two settings. Both are fixed at build time (CMake cache variables
// TRESMORA_LINE_KEY and TRESMORA_HOME_PAGE) so that no key is written into the sources.

#ifndef TRESMORA_LINE_KEY
#error "TRESMORA_LINE_KEY is set by the build"
#endif
#ifndef TRESMORA_HOME_PAGE
#error "TRESMORA_HOME_PAGE is set by the build"
#endif

namespace Settings
{

// Scrambles every stored line; two lower-case letters and four digits, so every byte lies in
// 0x20..0x7F as the scrambler needs.
inline constexpr char LineKey[] = TRESMORA_LINE_KEY;

inline constexpr char HomePageAddress[] = TRESMORA_HOME_PAGE;

constexpr bool isLineKeyForm(const char *key)
{
    for (int i = 0; i < 6; ++i) {
        const char c = key[i];
        const bool ok = i < 2 ? (c >= 'a' && c <= 'z') : (c >= '0' && c <= '9');
        if (!ok)
            return false;
    }
    return key[6] == '\0';
}
static_assert(isLineKeyForm(LineKey), "LineKey must be two lower-case letters and four digits");

} // namespace Settings
