// The system interface on Linux and other POSIX systems.
#include "platform/Plattform.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <locale.h>
#include <random>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tardex::plattform {
namespace {

int Fd(std::intptr_t Griff) { return static_cast<int>(Griff); }

std::string Ordner(const std::string& Pfad) {
    const auto Strich = Pfad.rfind('/');
    if (Strich == std::string::npos) return ".";
    if (Strich == 0) return "/";
    return Pfad.substr(0, Strich);
}

std::string ZufallsName() {
    std::random_device Quelle;
    std::uint64_t Zahl = (static_cast<std::uint64_t>(Quelle()) << 32) ^ Quelle();
    static const char Ziffern[] = "0123456789abcdef";
    std::string Name = ".tardex-";
    for (int I = 0; I < 16; ++I, Zahl >>= 4) Name += Ziffern[Zahl & 0xF];
    return Name + ".tmp";
}

// The file that writing to Pfad would reach: a symbolic link is followed,
// link by link, also when the last one names a file that does not exist.
std::string FolgeLinks(std::string Pfad) {
    for (int Schritt = 0; Schritt < 40; ++Schritt) {
        struct stat Info {};
        if (::lstat(Pfad.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return Pfad;
        std::string Ziel(PATH_MAX, '\0');
        const ssize_t Laenge = ::readlink(Pfad.c_str(), Ziel.data(), Ziel.size());
        if (Laenge <= 0) return Pfad;
        Ziel.resize(static_cast<std::size_t>(Laenge));
        Pfad = Ziel[0] == '/' ? Ziel : Ordner(Pfad) + "/" + Ziel;
    }
    return Pfad;
}

// The C library's text for an error number, in the language the user's
// settings ask for, whatever locale the program itself runs in.
std::string Systemtext(int Nummer) {
    locale_t Sprache = ::newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, "", static_cast<locale_t>(0));
    if (Sprache == static_cast<locale_t>(0)) Sprache = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (Sprache == static_cast<locale_t>(0)) return {};
    std::string Text = ::strerror_l(Nummer, Sprache);
    ::freelocale(Sprache);
    return Text;
}

TFehlergrund::TArt ArtVon(int Nummer) {
    using A = TFehlergrund::TArt;
    switch (Nummer) {
        case ENOSPC: return A::DatentraegerVoll;
        case EDQUOT: return A::Kontingent;
        case EACCES:
        case EPERM: return A::KeinZugriff;
        case ETXTBSY: return A::Belegt;
        case EROFS: return A::DatentraegerSchreibgeschuetzt;
        case EISDIR: return A::Ordner;
        case ENOENT:   // only a folder on the way can be missing: the file is created
        case ENOTDIR: return A::OrdnerFehlt;
        case ENODEV:
        case ENXIO:
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
        case ESTALE:
        case ENOTCONN:
        case ENETDOWN:
        case ENETUNREACH:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ECONNABORTED:
        case ECONNRESET: return A::NichtErreichbar;
        default: return A::Anderer;
    }
}

// The temporary files being written, for a program ended by a signal: the
// handler removes those whose place is taken.  A place is changed only
// while the signals that end the program are blocked, so the handler never
// sees one half made.
constexpr int Plaetze = 4;
struct TPlatz {
    volatile std::sig_atomic_t Belegt = 0;
    char Pfad[PATH_MAX] = {};
};
TPlatz Temporaere[Plaetze];
constexpr int BeendendeSignale[] = {SIGINT, SIGTERM, SIGHUP};

// Blocks the signals that end the program for as long as it lives.
class TSignalSperre {
public:
    TSignalSperre() {
        sigset_t Sperre;
        ::sigemptyset(&Sperre);
        for (const int Signal : BeendendeSignale) ::sigaddset(&Sperre, Signal);
        ::sigprocmask(SIG_BLOCK, &Sperre, &Vorher_);
    }
    ~TSignalSperre() { ::sigprocmask(SIG_SETMASK, &Vorher_, nullptr); }
    TSignalSperre(const TSignalSperre&) = delete;
    TSignalSperre& operator=(const TSignalSperre&) = delete;

private:
    sigset_t Vorher_;
};

// Takes a free place for Pfad; -1 when there is none (the file is then not
// removed by a signal, only as usual).
int Merke(const std::string& Pfad) {
    if (Pfad.size() >= PATH_MAX) return -1;
    for (int I = 0; I < Plaetze; ++I) {
        if (Temporaere[I].Belegt) continue;
        std::memcpy(Temporaere[I].Pfad, Pfad.c_str(), Pfad.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        Temporaere[I].Belegt = 1;
        return I;
    }
    return -1;
}

void Vergiss(int& Eintrag) {
    if (Eintrag >= 0) Temporaere[Eintrag].Belegt = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    Eintrag = -1;
}

void BeimBeenden(int Signal) {
    EntferneTemporaereDateien();
    // Ended as the signal ends a program without a handler, so that the
    // shell sees it; the signal is blocked until the handler returns.
    ::signal(Signal, SIG_DFL);
    ::raise(Signal);
}

}  // namespace

void EntferneTemporaereDateien() noexcept {
    for (TPlatz& Platz : Temporaere) {
        if (!Platz.Belegt) continue;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        ::unlink(Platz.Pfad);
        Platz.Belegt = 0;
    }
}

void RaeumeBeimBeendenAuf() {
    for (const int Signal : BeendendeSignale) {
        struct sigaction Bisher {};
        // A signal that the program was started to ignore (nohup, a
        // background job) stays ignored.
        if (::sigaction(Signal, nullptr, &Bisher) != 0 || Bisher.sa_handler == SIG_IGN) continue;
        struct sigaction Neu {};
        Neu.sa_handler = BeimBeenden;
        ::sigemptyset(&Neu.sa_mask);
        for (const int Andere : BeendendeSignale) ::sigaddset(&Neu.sa_mask, Andere);
        ::sigaction(Signal, &Neu, nullptr);
    }
}

TLeseDatei::~TLeseDatei() {
    if (Griff_ >= 0) ::close(Fd(Griff_));
}

std::int64_t TLeseDatei::Scheitere(long Nummer) {
    Grund_ = TFehlergrund{ArtVon(static_cast<int>(Nummer)), Nummer, Systemtext(static_cast<int>(Nummer))};
    return -1;
}

bool TLeseDatei::Oeffne(const std::string& Pfad, TWarten) {
    using A = TFehlergrund::TArt;
    if (Pfad.empty()) return Scheitere(A::Keiner);
    // Non-blocking, so that a named pipe picked by mistake cannot hang the open.
    const int Neu = ::open(Pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat Info {};
    if (Neu < 0) {
        const int Fehler = errno;
        Scheitere(Fehler);
        // A name that is missing: the file itself, or a folder on its way.
        if (Fehler == ENOENT && ::stat(Ordner(Pfad).c_str(), &Info) == 0) Grund_ = {A::DateiFehlt, Fehler, {}};
        return false;
    }
    if (::fstat(Neu, &Info) != 0 || !S_ISREG(Info.st_mode)) {
        const bool IstOrdner = S_ISDIR(Info.st_mode);
        ::close(Neu);
        return Scheitere(IstOrdner ? A::Ordner : A::KeineDatei);
    }
    Griff_ = Neu;
    return true;
}

std::int64_t TLeseDatei::Groesse() const {
    struct stat Info {};
    if (Griff_ < 0 || ::fstat(Fd(Griff_), &Info) != 0) return -1;
    return Info.st_size;
}

std::int64_t TLeseDatei::Lies(void* Ziel, std::size_t N) {
    for (;;) {
        const ssize_t Gelesen = ::read(Fd(Griff_), Ziel, N);
        if (Gelesen < 0 && errno == EINTR) continue;
        return Gelesen < 0 ? Scheitere(errno) : Gelesen;
    }
}

bool TLeseDatei::ZumAnfang() { return ::lseek(Fd(Griff_), 0, SEEK_SET) == 0; }

TNeueDatei::~TNeueDatei() {
    if (Griff_ >= 0) ::close(Fd(Griff_));
    if (!Temporaer_.empty()) {
        const TSignalSperre Sperre;
        ::unlink(Temporaer_.c_str());
        Vergiss(Eintrag_);
    }
}

bool TNeueDatei::Scheitere(long Nummer) {
    Grund_ = TFehlergrund{ArtVon(static_cast<int>(Nummer)), Nummer, Systemtext(static_cast<int>(Nummer))};
    return false;
}

bool TNeueDatei::Erstelle(const std::string& Ziel, TWarten) {
    const char* Halten = std::getenv("TARDEX_HALTE_SCHREIBEN");
    Halten_ = Halten != nullptr ? std::strtol(Halten, nullptr, 10) : 0;
    Ziel_ = FolgeLinks(Ziel);
    struct stat Info {};
    const bool Vorhanden = ::stat(Ziel_.c_str(), &Info) == 0;
    if (Vorhanden && S_ISDIR(Info.st_mode)) return Scheitere(TFehlergrund::TArt::Ordner);
    if (Vorhanden && ::access(Ziel_.c_str(), W_OK) != 0) return Scheitere(errno);
    if (Vorhanden && !S_ISREG(Info.st_mode)) {
        // A device or a pipe (/dev/null, a terminal) is written as it is.
        Direkt_ = true;
        const int Neu = ::open(Ziel_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
        if (Neu < 0) return Scheitere(errno);
        Griff_ = Neu;
        return true;
    }
    const std::string Verzeichnis = Ordner(Ziel_);
    for (int Versuch = 0; Versuch < 100; ++Versuch) {
        const std::string Name = Verzeichnis + "/" + ZufallsName();
        // Made and noted in one step, as far as a signal can tell.
        const TSignalSperre Sperre;
        // Mode 0666 under the umask, as a newly created file would get.
        const int Neu = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (Neu >= 0) {
            Griff_ = Neu;
            Temporaer_ = Name;
            Eintrag_ = Merke(Name);
            // An existing file keeps its mode.
            if (Vorhanden) (void)::fchmod(Neu, Info.st_mode & 07777);
            return true;
        }
        const int Fehler = errno;
        if (Fehler == EEXIST) continue;
        // The chosen file may be written (checked above), but nothing may
        // be created beside it: a folder whose files may be changed only.
        if ((Fehler == EACCES || Fehler == EPERM) && Vorhanden) return Scheitere(TFehlergrund::TArt::KeinAnlegen);
        return Scheitere(Fehler);
    }
    return Scheitere(EEXIST);
}

bool TNeueDatei::Schreibe(const void* Quelle, std::size_t N) {
    if (Halten_ > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(Halten_));
        Halten_ = 0;
    }
    const auto* Daten = static_cast<const unsigned char*>(Quelle);
    while (N > 0) {
        const ssize_t Geschrieben = ::write(Fd(Griff_), Daten, N);
        if (Geschrieben < 0 && errno == EINTR) continue;
        if (Geschrieben < 0) return Scheitere(errno);
        if (Geschrieben == 0) return Scheitere(TFehlergrund::TArt::Keiner);
        Daten += Geschrieben;
        N -= static_cast<std::size_t>(Geschrieben);
    }
    return true;
}

bool TNeueDatei::Sichere() {
    const int Datei = Fd(Griff_);
    Griff_ = -1;
    if (Direkt_) return ::close(Datei) == 0 || Scheitere(errno);
    const int Gesichert = ::fsync(Datei) == 0 ? 0 : errno;
    if (::close(Datei) != 0) return Scheitere(Gesichert != 0 ? Gesichert : errno);
    if (Gesichert != 0) return Scheitere(Gesichert);
    return true;
}

bool TNeueDatei::Ersetze() {
    if (Direkt_) return true;
    {
        const TSignalSperre Sperre;
        if (::rename(Temporaer_.c_str(), Ziel_.c_str()) != 0) return Scheitere(errno);
        Vergiss(Eintrag_);
    }
    Temporaer_.clear();
    // The rename itself reaches the disk with the folder.
    const int Ordnerfd = ::open(Ordner(Ziel_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Ordnerfd >= 0) {
        (void)::fsync(Ordnerfd);
        ::close(Ordnerfd);
    }
    return true;
}

// WebAssembly (the programs under node) takes its blocks from the heap:
// platform/BloeckeImHeap.cpp.
#ifndef __EMSCRIPTEN__
namespace {
std::size_t AufSeiten(std::size_t N) { return (N + BlockSchritt - 1) / BlockSchritt * BlockSchritt; }

// A mapping of N bytes (whole huge pages, N > 0) that starts on a huge
// page; nullptr when refused.  A huge page is one entry in the page tables
// where small pages take 512, and its first touch one fault where they take
// 512: these virtual machines charge dearly for both.
void* Abbilden(std::size_t N, int Schutz) {
    if (N == 0 || N + BlockSchritt < N) return nullptr;
    // One huge page more than needed, so that the block can start on one.
    void* Roh = ::mmap(nullptr, N + BlockSchritt, Schutz, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Roh == MAP_FAILED) return nullptr;
    auto* Anfang = static_cast<char*>(Roh);
    const std::size_t Vorlauf = (BlockSchritt - reinterpret_cast<std::uintptr_t>(Anfang) % BlockSchritt) % BlockSchritt;
    if (Vorlauf > 0) ::munmap(Anfang, Vorlauf);
    if (BlockSchritt - Vorlauf > 0) ::munmap(Anfang + Vorlauf + N, BlockSchritt - Vorlauf);
    return Anfang + Vorlauf;
}

void InGrossenSeiten(void* Block, std::size_t N) {
#ifdef MADV_HUGEPAGE
    (void)::madvise(Block, N, MADV_HUGEPAGE);
#else
    (void)Block;
    (void)N;
#endif
}
}  // namespace

void* HoleBlock(std::size_t N) {
    const std::size_t Groesse = AufSeiten(N);
    if (Groesse < N) return nullptr;
    void* const Block = Abbilden(Groesse, PROT_READ | PROT_WRITE);
    if (Block != nullptr) InGrossenSeiten(Block, Groesse);
    return Block;
}

void* VergroessereBlock(void* Block, std::size_t Alt, std::size_t Neu) {
    const std::size_t Bisher = AufSeiten(Alt), Groesse = AufSeiten(Neu);
    if (Groesse < Neu) return nullptr;
    if (Groesse <= Bisher) return Block;
#ifdef MREMAP_FIXED
    // The kernel moves the pages, it does not copy them: where the block
    // lies, and into a new place on a huge page that the block's address
    // space is first set aside in, so that its huge pages stay whole.
    if (::mremap(Block, Bisher, Groesse, 0) != MAP_FAILED) return Block;
    void* const Ziel = Abbilden(Groesse, PROT_NONE);
    if (Ziel == nullptr) return nullptr;
    void* const Neuer = ::mremap(Block, Bisher, Groesse, MREMAP_MAYMOVE | MREMAP_FIXED, Ziel);
    if (Neuer == MAP_FAILED) {
        ::munmap(Ziel, Groesse);
        return nullptr;
    }
    InGrossenSeiten(Neuer, Groesse);
    return Neuer;
#else
    void* const Neuer = HoleBlock(Groesse);
    if (Neuer == nullptr) return nullptr;
    std::memcpy(Neuer, Block, Bisher);
    GibBlock(Block, Bisher);
    return Neuer;
#endif
}

void GibBlock(void* Block, std::size_t N) noexcept {
    if (Block != nullptr) ::munmap(Block, AufSeiten(N));
}
#endif

std::string DateiNameOhneOrdner(const std::string& Pfad) {
    const auto Strich = Pfad.rfind('/');
    return Strich == std::string::npos ? Pfad : Pfad.substr(Strich + 1);
}

std::string VollerPfad(const std::string& Pfad) {
    std::error_code Fehler;
    const auto Voll = std::filesystem::absolute(Pfad, Fehler);
    return Fehler ? Pfad : Voll.string();
}

std::vector<std::string> Befehlszeile(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

namespace {
bool SchreibeNach(std::FILE* Ziel, const std::string& Text) {
    return std::fwrite(Text.data(), 1, Text.size(), Ziel) == Text.size() && std::fflush(Ziel) == 0;
}
}  // namespace

bool SchreibeAusgabe(const std::string& Text) { return SchreibeNach(stdout, Text); }
bool SchreibeFehlerausgabe(const std::string& Text) { return SchreibeNach(stderr, Text); }

bool FehlerausgabeIstTerminal() { return ::isatty(STDERR_FILENO) != 0; }

}  // namespace tardex::plattform
