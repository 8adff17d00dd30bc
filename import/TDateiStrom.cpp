#include "TDateiStrom.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "Fehler.h"

namespace tardex {
namespace {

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

void SchreibeAlles(int Fd, const unsigned char* Daten, std::size_t N) {
    while (N > 0) {
        const ssize_t Geschrieben = ::write(Fd, Daten, N);
        if (Geschrieben < 0 && errno == EINTR) continue;
        if (Geschrieben <= 0) throw ESchreibFehler();
        Daten += Geschrieben;
        N -= static_cast<std::size_t>(Geschrieben);
    }
}

}  // namespace

TDateiStrom::TDateiStrom(const std::string& Name, Modus M, std::size_t Puffergroesse)
    : Puffer_(Puffergroesse > 0 ? Puffergroesse : 1), Name_(Name), Modus_(M) {
    if (Modus_ == Modus::Lesen) {
        OeffneZumLesen();
    } else {
        ErstelleTemporaer();
    }
}

TDateiStrom::~TDateiStrom() {
    Schliessen();
    if (!Temporaer_.empty()) ::unlink(Temporaer_.c_str());
}

void TDateiStrom::Schliessen() noexcept {
    if (Fd_ >= 0) ::close(Fd_);
    Fd_ = -1;
}

void TDateiStrom::OeffneZumLesen() {
    // Non-blocking, so that a named pipe picked by mistake cannot hang the open.
    Fd_ = ::open(Name_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat Info {};
    if (Fd_ < 0 || ::fstat(Fd_, &Info) != 0 || !S_ISREG(Info.st_mode)) {
        Schliessen();
        throw EOeffnenFehler(Name_);
    }
}

void TDateiStrom::ErstelleTemporaer() {
    // A link is followed, as writing in place would: the file it names is replaced.
    Ziel_ = Name_;
    struct stat Info {};
    if (::lstat(Name_.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode)) {
        if (char* Echt = ::realpath(Name_.c_str(), nullptr)) {
            Ziel_ = Echt;
            std::free(Echt);
        }
    }
    const bool Vorhanden = ::stat(Ziel_.c_str(), &Info) == 0;
    if (Vorhanden && S_ISDIR(Info.st_mode)) throw EErstellenFehler(Name_);
    if (Vorhanden && ::access(Ziel_.c_str(), W_OK) != 0) throw EErstellenFehler(Name_);
    if (Vorhanden && !S_ISREG(Info.st_mode)) {
        // A device or a pipe (/dev/null, a terminal) is written as it is.
        Direkt_ = true;
        Fd_ = ::open(Ziel_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
        if (Fd_ < 0) throw EErstellenFehler(Name_);
        return;
    }
    const std::string Verzeichnis = Ordner(Ziel_);
    for (int Versuch = 0; Versuch < 100 && Fd_ < 0; ++Versuch) {
        Temporaer_ = Verzeichnis + "/" + ZufallsName();
        // Mode 0666 under the umask, as a newly created file would get.
        Fd_ = ::open(Temporaer_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (Fd_ < 0 && errno != EEXIST) break;
    }
    if (Fd_ < 0) {
        Temporaer_.clear();
        throw EErstellenFehler(Name_);
    }
    // An existing file keeps its mode.
    if (Vorhanden) (void)::fchmod(Fd_, Info.st_mode & 07777);
}

std::int64_t TDateiStrom::Groesse() const {
    if (Modus_ == Modus::Erstellen) return Position();
    struct stat Info {};
    if (::fstat(Fd_, &Info) != 0) throw ELeseFehler();
    return Info.st_size;
}

std::int64_t TDateiStrom::Position() const {
    return PufferStart_ + static_cast<std::int64_t>(PufferPos_);
}

void TDateiStrom::AnfangSetzen() {
    if (Modus_ != Modus::Lesen) return;
    if (::lseek(Fd_, 0, SEEK_SET) != 0) throw ELeseFehler();
    PufferStart_ = 0;
    PufferPos_ = PufferFuellung_ = 0;
}

bool TDateiStrom::Nachfuellen() {
    PufferStart_ += static_cast<std::int64_t>(PufferFuellung_);
    PufferPos_ = PufferFuellung_ = 0;
    for (;;) {
        const ssize_t Gelesen = ::read(Fd_, Puffer_.data(), Puffer_.size());
        if (Gelesen < 0 && errno == EINTR) continue;
        if (Gelesen < 0) throw ELeseFehler();
        PufferFuellung_ = static_cast<std::size_t>(Gelesen);
        return Gelesen > 0;
    }
}

std::size_t TDateiStrom::LiesHoechstens(void* Ziel, std::size_t N) {
    if (N == 0) return 0;
    if (PufferPos_ == PufferFuellung_) {
        if (N < Puffer_.size()) {
            if (!Nachfuellen()) throw ELeseFehler();
        } else {
            // A read as large as the buffer goes straight to its place.
            PufferStart_ += static_cast<std::int64_t>(PufferFuellung_);
            PufferPos_ = PufferFuellung_ = 0;
            for (;;) {
                const ssize_t Gelesen = ::read(Fd_, Ziel, N);
                if (Gelesen < 0 && errno == EINTR) continue;
                if (Gelesen <= 0) throw ELeseFehler();
                PufferStart_ += Gelesen;
                return static_cast<std::size_t>(Gelesen);
            }
        }
    }
    const std::size_t Stueck = std::min(N, PufferFuellung_ - PufferPos_);
    std::memcpy(Ziel, Puffer_.data() + PufferPos_, Stueck);
    PufferPos_ += Stueck;
    return Stueck;
}

void TDateiStrom::Leeren() {
    if (PufferPos_ == 0) return;
    SchreibeAlles(Fd_, Puffer_.data(), PufferPos_);
    PufferStart_ += static_cast<std::int64_t>(PufferPos_);
    PufferPos_ = 0;
    StosseSchreibenAn();
}

void TDateiStrom::StosseSchreibenAn() {
#if defined(__linux__) && defined(SYNC_FILE_RANGE_WRITE)
    // The temporary file is synced before it is renamed.  Starting the
    // disk's work on what is written so far, a few megabytes at a time,
    // lets it run while the rest is still being written, and the sync at
    // the end waits for less.  Only a start: a failure here changes
    // nothing, the sync reports it.
    constexpr std::int64_t Schritt = 8 * 1024 * 1024;
    if (Direkt_ || PufferStart_ - Angestossen_ < Schritt) return;
    (void)::sync_file_range(Fd_, Angestossen_, PufferStart_ - Angestossen_, SYNC_FILE_RANGE_WRITE);
    Angestossen_ = PufferStart_;
#endif
}

void TDateiStrom::Schreibe(const void* Quelle, std::size_t N) {
    const auto* Von = static_cast<const unsigned char*>(Quelle);
    if (N >= Puffer_.size() && Modus_ == Modus::Erstellen && Fd_ >= 0) {
        // As large as the buffer: straight to the file, after what the
        // buffer holds.
        Leeren();
        SchreibeAlles(Fd_, Von, N);
        PufferStart_ += static_cast<std::int64_t>(N);
        StosseSchreibenAn();
        return;
    }
    while (N > 0) {
        if (PufferPos_ == Puffer_.size()) Leeren();
        const std::size_t Stueck = std::min(N, Puffer_.size() - PufferPos_);
        std::memcpy(Puffer_.data() + PufferPos_, Von, Stueck);
        PufferPos_ += Stueck;
        Von += Stueck;
        N -= Stueck;
    }
}

void TDateiStrom::Uebernehmen() {
    if (Modus_ != Modus::Erstellen || Fd_ < 0) return;
    Leeren();
    if (Direkt_) {
        Schliessen();
        return;
    }
    if (::fsync(Fd_) != 0) throw ESchreibFehler();
    const int Fd = Fd_;
    Fd_ = -1;
    if (::close(Fd) != 0) throw ESchreibFehler();
    if (::rename(Temporaer_.c_str(), Ziel_.c_str()) != 0) throw ESchreibFehler();
    Temporaer_.clear();
    // The rename itself reaches the disk with the folder.
    const int Ordnerfd = ::open(Ordner(Ziel_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Ordnerfd >= 0) {
        (void)::fsync(Ordnerfd);
        ::close(Ordnerfd);
    }
}

}  // namespace tardex
