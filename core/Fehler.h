// The errors a run can meet.  Each carries the text that the user is shown
// and, where the system said why, its reason as a second line; nothing in
// the passes catches them, the front ends show them in one place.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/Plattform.h"

namespace tardex {

class ETardexFehler : public std::runtime_error {
public:
    // How the bytes that fill the message's %s are to be shown.
    enum class Art {
        Keins,  // the message has no %s
        Pfad,   // a file name of this system: UTF-8 as far as it is valid
        Ansi,   // bytes of the course export: Windows ANSI (code page 1252)
    };

    ETardexFehler(const char* Vorlage, std::string Argument, Art ArgumentArt, std::string Grund = {});

    // The raw bytes that fill %s (empty for messages without one).
    const std::string& Argument() const { return Argument_; }
    // The message's second line, UTF-8: why the system refused (see
    // Grundtext), or where in the course export the fault is; empty when
    // it is not known.  what() is the message without it.
    const std::string& Grund() const { return Grund_; }

private:
    std::string Argument_;
    std::string Grund_;
};

// "Datei %s kann nicht geöffnet werden", with the system's reason where it
// gave one
class EOeffnenFehler : public ETardexFehler {
public:
    explicit EOeffnenFehler(std::string Pfad, std::string Grund = {});
};

// "Datei %s kann nicht erstellt werden"
class EErstellenFehler : public ETardexFehler {
public:
    explicit EErstellenFehler(std::string Pfad, std::string Grund = {});
};

// "'%s' ist kein gültiger Integerwert", and where the value stands on a
// second line ("Zeile 17, Spalte Tage")
class EKonvertierungsFehler : public ETardexFehler {
public:
    explicit EKonvertierungsFehler(std::string Wert, std::string Ort = {});
};

// "Stream-Read-Fehler", with the system's reason where it gave one
class ELeseFehler : public ETardexFehler {
public:
    explicit ELeseFehler(std::string Grund = {});
};

// "Stream-Write-Fehler"
class ESchreibFehler : public ETardexFehler {
public:
    explicit ESchreibFehler(std::string Grund = {});
};

// The second line of a read, create or write error for the reason the
// platform gave: the common cases in German, any other in the system's own
// words, made one line; empty when the system gave none.
std::string Grundtext(const plattform::TFehlergrund& Grund);

// Renders bytes for a message in UTF-8.  Control characters (and, for
// Windows ANSI, the five byte values that code page has no character for)
// are written as \xNN, so a message never sends raw control bytes to a
// terminal or breaks the line of a message box.
std::string AnsiAlsText(const std::string& Bytes);
std::string PfadAlsText(const std::string& Bytes);

// The text of the error box: the message, with a full stop appended when its
// last character sorts after ".".
std::string MitPunkt(std::string Meldung);

// The text of the error box for the error being handled; to be called in a
// catch block.  Errors of the run show their own message, and their reason,
// where known, as a second line, each line with its full stop; running out of
// memory (or of the room a course's texts may take) shows the library's
// "Zu wenig Arbeitsspeicher"; anything that is no std::exception shows
// "Unbekannter Fehler".
std::string MeldungDesFehlers();

}  // namespace tardex
