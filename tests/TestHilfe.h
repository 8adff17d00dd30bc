// Shared fixtures: temporary folders, whole files as bytes, the files a
// process holds open, a recorder of progress calls, a helper that asserts
// an error's exact message, and what only the tests ask of the core.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TBuffer.h"
#include "core/TFortschritt.h"
#include "core/TKurs.h"
#include "core/TStreuTabelle.h"
#include "core/TardexLauf.h"

namespace tardex::test {

// The separator of folders in a path of this system.
#ifdef _WIN32
constexpr char Trenner = '\\';
#else
constexpr char Trenner = '/';
#endif

// A fresh folder below the system's temporary folder, removed with its
// content.  Its path is UTF-8, in this system's form.
class TTempOrdner {
public:
    TTempOrdner();
    ~TTempOrdner();
    const std::string& Pfad() const { return Pfad_; }
    std::string operator/(const std::string& Name) const { return Pfad_ + Trenner + Name; }
    // The names in the folder, sorted.
    std::vector<std::string> Inhalt() const;

private:
    std::string Pfad_;
};

// Files and folders by UTF-8 paths.
std::string LiesDatei(const std::string& Pfad);
void SchreibeDatei(const std::string& Pfad, const std::string& Bytes);
bool Existiert(const std::string& Pfad);
void ErstelleOrdner(const std::string& Pfad);
// The names in a folder, sorted.
std::vector<std::string> Inhalt(const std::string& Ordner);
// Takes away (or gives back) the right to write the file: mode 0444 on
// POSIX, the read-only attribute on Windows.
void SetzeNurLesen(const std::string& Pfad, bool NurLesen);

#ifdef _WIN32
// UTF-8 and UTF-16, for Windows' wide functions.
std::wstring Breit(const std::string& Text);
std::string Schmal(const std::wstring& Text);

// A file held open as another program would hold it: with the given access
// and sharing (GENERIC_*, FILE_SHARE_*), until this is destroyed.
class TGehalten {
public:
    TGehalten(const std::string& Pfad, unsigned long Zugriff, unsigned long Teilen);
    ~TGehalten();
    TGehalten(const TGehalten&) = delete;
    TGehalten& operator=(const TGehalten&) = delete;

private:
    void* Griff_;
};
#endif

// Converts the example, once over an existing import file and once without
// one (unless NurUeberVorhandene), with a system call made to fail by
// Stoere and the failures counted by Gescheitert; Entstoere ends it.  Each
// run must end, after exactly one failure, in the create error for the
// import file's path (Erstellen) or else in the write error, with Grund as
// the message's second line, and with the folder as it was before: the old
// file unchanged, no file left behind.
void PruefeGescheitertesSpeichern(const std::function<void()>& Stoere, const std::function<void()>& Entstoere,
                                  const std::function<int()>& Gescheitert, bool NurUeberVorhandene, bool Erstellen,
                                  const std::string& Grund);

// The system's own text for its error number Nummer (errno, GetLastError),
// as the second line of a message shows it: one line, with its full stop.
std::string Systemtext(long Nummer);

// How many descriptors of this process are open on the file Pfad; on
// Windows 1 when the file is held open, else 0.
int OffeneDeskriptoren(const std::string& Pfad);

// Buffer sizes that put the buffer's edges everywhere in small inputs.
const std::vector<std::size_t>& Puffergroessen();

// Converts course-export bytes to import-file bytes through real files.
std::string Wandle(const std::string& Kursexport, std::size_t Puffer = TDateiStrom::StandardPuffer);

// A row of the course export: the columns joined by TAB, ended by CR.
std::string Zeile(const std::vector<std::string>& Spalten);
// A row with the columns the converter uses, by number; the rest empty.
std::string Zeile(std::initializer_list<std::pair<int, std::string>> Spalten);

// What only the tests ask of the core, built on what the core offers, or,
// where nothing does, through TEinblick, which the class names its friend.
struct TEinblick {
    // How many indexes the table holds.
    static std::size_t Anzahl(const TStreuTabelle& Tabelle) { return Tabelle.Belegt_; }
};
// One byte of the file as it is, or translated (TBuffer::WandleZeichen);
// ELeseFehler past its end.
unsigned char LiesByte(TDateiStrom& Strom);
unsigned char LiesZeichen(TBuffer& Strom);
// Course I of the list, std::out_of_range past its end; its last course.
TKurs& KursAn(TKursListe& Liste, std::size_t I);
TKurs& LetzterKurs(TKursListe& Liste);
// Adds Zeile, followed by CR LF, to the course's lines, as line building
// does.
void NeueZeile(TKursListe& Liste, TKurs& Kurs, std::string_view Zeile);
// The course's lines, without their CR LF.
std::vector<std::string> KursZeilen(const TKursListe& Liste, const TKurs& Kurs);
// The integer of Text (IstGanzzahl); where it is none, EKonvertierungsFehler
// with the text as it was given.
std::int32_t TextZuGanzzahl(std::string_view Text);

// Each progress call as one short text, in order.
class TAufzeichnung : public TFortschritt {
public:
    std::vector<std::string> Aufrufe;
    // Runs after each call is noted, with its text; it may throw, as the
    // pass that made the call could.
    std::function<void(const std::string&)> Danach;

    void ImportDatei(const std::string& Name) override { Notiere("ImportDatei " + Name); }
    void ImportGroesse(std::int64_t Kb) override { Notiere("ImportGroesse " + std::to_string(Kb)); }
    void ImportPosition(std::int64_t Kb) override { Notiere("ImportPosition " + std::to_string(Kb)); }
    void KursZahl(std::size_t N) override { Notiere("KursZahl " + std::to_string(N)); }
    void KursMaximum(std::size_t N) override { Notiere("KursMaximum " + std::to_string(N)); }
    void WandPosition(std::size_t I) override { Notiere("WandPosition " + std::to_string(I)); }
    void ExportDatei(const std::string& Name) override { Notiere("ExportDatei " + Name); }
    void ExpPosition(std::size_t I) override { Notiere("ExpPosition " + std::to_string(I)); }
    void FensterZeichnen() override { Notiere("FensterZeichnen"); }
    // Signs of life are counted, not noted: they come by the clock.
    void Lebenszeichen() override { ++Lebenszeichenzahl; }
    int Lebenszeichenzahl = 0;

    // The calls that start with Praefix.
    std::vector<std::string> Nur(const std::string& Praefix) const;

protected:
    void Notiere(std::string Aufruf);
};

}  // namespace tardex::test

// Asserts that Ausdruck throws Typ with exactly the message Text.
#define EXPECT_THROW_MSG(Ausdruck, Typ, Text)                                   \
    do {                                                                        \
        try {                                                                   \
            Ausdruck;                                                           \
            ADD_FAILURE() << "no " #Typ " thrown by " #Ausdruck;               \
        } catch (const Typ& Fehler_) {                                          \
            EXPECT_EQ(std::string(Fehler_.what()), std::string(Text));          \
        }                                                                       \
    } while (false)

// The same for an error of the run with its second line.
#define EXPECT_THROW_MSG_GRUND(Ausdruck, Typ, Text, GrundText)                  \
    do {                                                                        \
        try {                                                                   \
            Ausdruck;                                                           \
            ADD_FAILURE() << "no " #Typ " thrown by " #Ausdruck;               \
        } catch (const Typ& Fehler_) {                                          \
            EXPECT_EQ(std::string(Fehler_.what()), std::string(Text));          \
            EXPECT_EQ(Fehler_.Grund(), std::string(GrundText));                 \
        }                                                                       \
    } while (false)
