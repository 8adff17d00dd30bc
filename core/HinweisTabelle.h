// The hints as a table for a spreadsheet: what an office sorts, filters and
// ticks off teacher by teacher.  One row for each hint, with the columns
// Zeile; Art; Schlüssel; Lehrer; Lehrername; Fach; Klasse; Hinweis.  The
// command line writes it to stdout, the windows save it, the page offers it
// for download: all take the bytes from here.
//
// The bytes are what German Excel opens with a double-click, and
// LibreOffice and Numbers too: UTF-8 with a byte order mark, cells
// separated by semicolons, rows ended by CR LF, quoted as RFC 4180 says.
// A cell that a spreadsheet would take as a formula (starting with =, +,
// -, @, TAB or CR) gets a leading apostrophe and quotes, so that a value of
// the export stays data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tardex {

class THinweise;

namespace hinweistabelle {

// The byte order mark and the head row, with its CR LF.
std::string Kopf();
// Hint I's row, with its CR LF.
std::string Zeile(const THinweise& Hinweise, std::size_t I);
// A cell as the table holds it (UTF-8 in, UTF-8 out).
std::string Zelle(std::string_view Text);
// The whole table.
std::string Tabelle(const THinweise& Hinweise);

}  // namespace hinweistabelle
}  // namespace tardex
