// Text at the edge to the Windows API.  Inside, paths, file names and
// messages are UTF-8 bytes; the wide-character calls of the system take
// UTF-16.  Nothing else is converted.
#pragma once

#include <string>

namespace tardex {

std::wstring Breit(const std::string& Utf8);
std::string Utf8(const std::wstring& Text);

}  // namespace tardex
