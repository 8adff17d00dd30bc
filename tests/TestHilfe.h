// Shared fixtures: temporary folders, whole files as bytes, the files a
// process holds open, a recorder of progress calls and a helper that
// asserts an error's exact message.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/TFortschritt.h"
#include "core/TardexLauf.h"

namespace tardex::test {

// A fresh folder below the system's temporary folder, removed with its content.
class TTempOrdner {
public:
    TTempOrdner();
    ~TTempOrdner();
    const std::string& Pfad() const { return Pfad_; }
    std::string operator/(const std::string& Name) const { return Pfad_ + "/" + Name; }
    // The names in the folder, sorted.
    std::vector<std::string> Inhalt() const;

private:
    std::string Pfad_;
};

std::string LiesDatei(const std::string& Pfad);
void SchreibeDatei(const std::string& Pfad, const std::string& Bytes);
bool Existiert(const std::string& Pfad);

// How many descriptors of this process are open on the file Pfad.
int OffeneDeskriptoren(const std::string& Pfad);

// Buffer sizes that put the buffer's edges everywhere in small inputs.
const std::vector<std::size_t>& Puffergroessen();

// Converts course-export bytes to import-file bytes through real files.
std::string Wandle(const std::string& Kursexport, std::size_t Puffer = TDateiStrom::StandardPuffer);

// A row of the course export: the columns joined by TAB, ended by CR.
std::string Zeile(const std::vector<std::string>& Spalten);
// A row with the columns the converter uses, by number; the rest empty.
std::string Zeile(std::initializer_list<std::pair<int, std::string>> Spalten);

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
