#include "core/TVorleser.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace tardex {
namespace {

// Enough pieces ahead for the reader to hardly ever wait.
constexpr std::size_t PlaetzeNebenher = 16;
// The offsets of a piece's field ends have 31 bits.
constexpr std::size_t GroesstesStueck = std::size_t{1} << 20;
// A piece gathers reads until it holds this many bytes: reads of a small
// buffer handed over one by one would cost more than they hold.
constexpr std::size_t Sammeln = 64 * 1024;

}  // namespace

TVorleser::TVorleser(TBuffer& Eingabe, unsigned char* Block, std::size_t N, std::size_t Stueck, bool Nebenher)
    : Eingabe_(Eingabe), Block_(Block), N_(N), Stueck_(std::clamp<std::size_t>(Stueck, 1, GroesstesStueck)) {
    Plaetze_.resize(Nebenher && N > 0 ? PlaetzeNebenher : 1);
    // Not set to zero: only what a piece writes is read.
    const std::size_t Hoechstens = std::max<std::size_t>(1, std::min(N, Stueck_ < Sammeln ? Sammeln - 1 + Stueck_ : Stueck_));
    for (TPlatz& Platz : Plaetze_) Platz.Trenner.reset(new std::uint32_t[Hoechstens]);
    if (Plaetze_.size() == 1) return;
    try {
        Faden_ = std::thread(&TVorleser::Nebenlauf, this);
    } catch (const std::system_error&) {
        // No thread to be had: every piece is read when it is asked for.
        Plaetze_.resize(1);
    }
}

TVorleser::~TVorleser() {
    if (!Faden_.joinable()) return;
    {
        std::lock_guard<std::mutex> Sperre(Sperre_);
        Halt_ = true;
    }
    Frei_.notify_one();
    Faden_.join();
}

void TVorleser::LiesStueck(TPlatz& Platz) {
    if (Aufgeschoben_ != nullptr) std::rethrow_exception(std::exchange(Aufgeschoben_, nullptr));
    const std::size_t Anfang = Gelesen_;
    unsigned char* const Stueckanfang = Block_ + Anfang;
    std::uint32_t* const Trenner = Platz.Trenner.get();
    std::size_t Gefunden = 0;
    do {
        unsigned char* const Von = Block_ + Gelesen_;
        std::size_t Anzahl = 0;
        try {
            Anzahl = Eingabe_.LiesHoechstens(Von, std::min(N_ - Gelesen_, Stueck_));
        } catch (...) {
            // The bytes read before come out first, as a piece of their own.
            if (Gelesen_ == Anfang) throw;
            Aufgeschoben_ = std::current_exception();
            break;
        }
        TBuffer::WandleBlock(Von, Von + Anzahl, [&](const unsigned char* Stelle) {
            Trenner[Gefunden++] = static_cast<std::uint32_t>(Stelle - Stueckanfang) | (*Stelle == 0x0D ? ZeilenEnde : 0);
        });
        Gelesen_ += Anzahl;
    } while (Gelesen_ < N_ && Gelesen_ - Anfang < Sammeln);
    Platz.Stueck = TStueck{Anfang, Gelesen_, Trenner, Gefunden};
}

TVorleser::TStueck TVorleser::Naechstes() {
    if (!Faden_.joinable()) {
        LiesStueck(Plaetze_[0]);
        return Plaetze_[0].Stueck;
    }
    std::unique_lock<std::mutex> Sperre(Sperre_);
    // The caller is done with the piece it had.
    Freigegeben_ = Abgeholt_;
    Frei_.notify_one();
    Bereit_.wait(Sperre, [this] { return Fertig_ > Abgeholt_ || Fehler_ != nullptr; });
    if (Fertig_ == Abgeholt_) std::rethrow_exception(Fehler_);
    return Plaetze_[Abgeholt_++ % Plaetze_.size()].Stueck;
}

void TVorleser::Nebenlauf() noexcept {
    for (std::size_t Stueck = 0; Gelesen_ < N_; ++Stueck) {
        {
            std::unique_lock<std::mutex> Sperre(Sperre_);
            Frei_.wait(Sperre, [&] { return Halt_ || Stueck - Freigegeben_ < Plaetze_.size(); });
            if (Halt_) return;
        }
        try {
            LiesStueck(Plaetze_[Stueck % Plaetze_.size()]);
        } catch (...) {
            std::lock_guard<std::mutex> Sperre(Sperre_);
            Fehler_ = std::current_exception();
            Bereit_.notify_one();
            return;
        }
        {
            std::lock_guard<std::mutex> Sperre(Sperre_);
            Fertig_ = Stueck + 1;
        }
        Bereit_.notify_one();
    }
}

}  // namespace tardex
