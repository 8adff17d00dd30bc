/*
 * Converts text between UTF-8 and UTF-16 in two calls each way, one to measure and one to fill;
 * empty or failing input gives an empty string.
 */
#include "win32/Text.h"

#include <windows.h>

namespace tardex {

std::wstring Breit(const std::string& Utf8) {
    if (Utf8.empty()) return {};
    // With the length passed, N counts no terminating null: "ä", two bytes, gives 1.
    const int N = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), int(Utf8.size()), nullptr, 0);
    if (N <= 0) return {};
    std::wstring Text(std::size_t(N), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), int(Utf8.size()), Text.data(), N);
    return Text;
}

std::string Utf8(const std::wstring& Text) {
    if (Text.empty()) return {};
    // Counts bytes, not characters: "ä" gives 2.
    const int N = WideCharToMultiByte(CP_UTF8, 0, Text.data(), int(Text.size()), nullptr, 0, nullptr, nullptr);
    if (N <= 0) return {};
    std::string Bytes(std::size_t(N), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), int(Text.size()), Bytes.data(), N, nullptr, nullptr);
    return Bytes;
}

}  // namespace tardex
