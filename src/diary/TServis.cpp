/*
 * Keeps the bike service log: loads and saves it, filters and totals it, and links it to the
 * trips. Nacti hands the file's bytes to the decoder, whose callbacks append a record and then set
 * its fields tag by tag; Obsah writes the same tags back and Uloz stores them. Vyber is the filter
 * that SoucetCen builds on. The distance of a record is not in the file, so NactiKmZDeniku has to
 * run after loading, and again after a change of trips, record dates or bikes.
 */
#include "diary/TServis.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <map>

#include "diary/CasDeniku.h"
#include "diary/SouboryDeniku.h"
#include "diary/ZpravyDeniku.h"
#include "model/Dekoder.h"
#include "model/Kodovani.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"

namespace {

constexpr int PocetMen = 10;

void PridejPolozku(std::string& out, char tag, std::string_view utf8, char konec)
{
    out += tag;
    denik::PridejHodnotu(out, utf8);
    out += konec;
}

QString Malymi(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())).toLower(); }

class TCtenarServisu : public kodovani::TPrijemcePolozek {
public:
    explicit TCtenarServisu(TServis& servis) : servis_(servis) {}

    // A record joins the log at once: a fault later in it keeps what was read.
    void NovyZaznam(int)
    {
        // Polozka and NedokoncenyZaznam use this pointer unchecked, so a record has to be
        // announced before its fields. It stays valid while the log grows, because the log stores
        // owning pointers and the record itself never moves.
        zaznam_ = servis_.Pridej(std::make_unique<TZaznam>());
        polozek_ = 0;
    }
    void Polozka(int, int tag, std::string_view hodnota)
    {
        zaznam_->NastavPolozku(tag, hodnota);
        // Counted only after the field was set, so a text that fails to convert does not count; a
        // tag that NastavPolozku ignores does.
        ++polozek_;
    }
    // The bytes end inside a record: it keeps the fields read, and one
    // without any is no record.
    void NedokoncenyZaznam(int)
    {
        if (polozek_ == 0)
            servis_.Odeber(zaznam_);
    }

private:
    TServis& servis_;
    TZaznam* zaznam_ = nullptr;
    int polozek_ = 0;
};

}  // namespace

TZaznam::TZaznam() : Datum(denik::Dnes()) {}

void TZaznam::NastavPolozku(int tag, std::string_view text)
{
    switch (tag) {
    case 0: Datum = denik::TextNaDatum(text); break;
    case 1: Kolo = text; break;
    case 2: Komponenta = text; break;
    case 3: Popis = text; break;
    case 4: {
        const double c = bl::parseFloat(text);
        // A single infinite or NaN price would spoil the whole total of its currency, so it is
        // refused like text that is no number. Cena keeps its previous value then.
        if (!std::isfinite(c))
            throw bl::ConversionError(std::string(text));
        Cena = c;
        break;
    }
    case 5: Mena = text; break;
    default: break;
    }
}

std::string TZaznam::TextCeny() const { return bl::formatRounded(Cena, 2) + " " + Mena; }

std::vector<std::string> TZaznam::SloupceSeznamu() const
{
    // NaN fails the first test and infinity the second, so only a finite distance is rounded. The
    // test precedes the rounding: 0.4 shows as "0 km", while 0 leaves the cell empty.
    const bool km = NajetoKm > 0 && std::isfinite(NajetoKm);
    return {denik::DatumNaText(Datum), Kolo, Komponenta, TextCeny(), Popis,
            km ? bl::formatInt(bl::roundHalfAway(NajetoKm)) + " km" : std::string()};
}

TZaznam* TServis::Pridej(std::unique_ptr<TZaznam> zaznam)
{
    push_back(std::move(zaznam));
    return back().get();
}

void TServis::Odeber(const TZaznam* zaznam)
{
    // Matches by address, not by content, so an equal record elsewhere in the log stays. Pointers
    // to the removed record, such as those from an earlier Vyber, dangle afterwards.
    remove_if([zaznam](const std::unique_ptr<TZaznam>& z) { return z.get() == zaznam; });
}

std::string TServis::Obsah() const
{
    using namespace kodovani;
    std::string out;
    for (const auto& z : *this) {
        // Every field is written, even an empty one. The currency has to come last, since its
        // terminator is the one that closes the record.
        PridejPolozku(out, 0, denik::DatumNaText(z->Datum), DalsiPolozka);
        PridejPolozku(out, 1, z->Kolo, DalsiPolozka);
        PridejPolozku(out, 2, z->Komponenta, DalsiPolozka);
        PridejPolozku(out, 3, z->Popis, DalsiPolozka);
        PridejPolozku(out, 4, bl::formatFloat(std::isfinite(z->Cena) ? z->Cena : 0.0), DalsiPolozka);
        PridejPolozku(out, 5, z->Mena, DalsiZaznam);
    }
    return out;
}

bool TServis::Uloz(const std::string& soubor) const { return denik::UlozSeZpravou(soubor, Obsah()); }

TVysledekCteni TServis::Nacti(const std::string& soubor)
{
    const bl::FileContent obsah = bl::readFile(QString::fromStdString(soubor));
    // Tested before the general failure, so that a file that does not exist returns without a
    // message.
    if (obsah.missing)
        return TVysledekCteni::Chybi;
    if (!obsah) {
        bl::showMessage(denik::SCestou(ZpravaChybaCteni, soubor), bl::MessageKind::Error);
        return TVysledekCteni::Chyba;
    }
    TCtenarServisu ctenar(*this);
    kodovani::TVysledekDekodovani v;
    // A conversion error thrown in NastavPolozku travels through the callbacks to this handler,
    // which is why records appended before it are still in the log.
    try {
        v = kodovani::Dekoduj(obsah.bytes, ctenar, {kodovani::TRamec::Zaznamy});
    } catch (const std::exception& e) {
        bl::showMessage(e.what(), bl::MessageKind::Error);
        return TVysledekCteni::Chyba;
    }
    if (v.Nedokonceno != kodovani::TNedokonceno::Ne) {
        bl::showMessage(denik::SCestou(ZpravaPoskozenySoubor, soubor), bl::MessageKind::Error);
        return TVysledekCteni::Chyba;
    }
    return TVysledekCteni::Nacteno;
}

std::vector<TZaznam*> TServis::Vyber(double od, double do_, std::string_view kolo, std::string_view komponenta) const
{
    // Both bounds are cut to whole days, so the time of day in them has no effect and both end
    // days are included. If the first day is after the last, nothing matches.
    const long long denOd = denik::Den(od), denDo = denik::Den(do_);
    const QString k = Malymi(kolo), c = Malymi(komponenta);
    std::vector<TZaznam*> vybrane;
    for (const auto& z : *this) {
        const long long den = denik::Den(z->Datum);
        if (den < denOd || den > denDo)
            continue;
        if (!k.isEmpty() && Malymi(z->Kolo) != k)
            continue;
        if (!c.isEmpty() && Malymi(z->Komponenta) != c)
            continue;
        vybrane.push_back(z.get());
    }
    return vybrane;
}

std::string TServis::SoucetCen(double od, double do_, std::string_view kolo, std::string_view komponenta) const
{
    // Slot 0 sums the prices without a currency; the others fill from the left, an empty Mena
    // marking a free one. Prices 100 Kč, 20 Eur and 50 Kč give 150 in slot 1 and 20 in slot 2.
    std::array<TCena, PocetMen> ceny;
    for (const TZaznam* z : Vyber(od, do_, kolo, komponenta)) {
        if (z->Mena.empty()) {
            ceny[0].Soucet += z->Cena;
            continue;
        }
        for (int i = 1; i < PocetMen; ++i) {
            TCena& c = ceny[size_t(i)];
            // Slots fill without gaps, so reaching a free one proves that the currency has no slot
            // yet.
            if (c.Mena.empty()) {
                c.Mena = z->Mena;
                c.Soucet = z->Cena;
                break;
            }
            if (c.Mena == z->Mena) {
                c.Soucet += z->Cena;
                break;
            }
        }
    }
    std::string text;
    for (const TCena& c : ceny) {
        // Skips the unused slots, and also a currency whose prices cancel out to exactly 0.
        if (c.Soucet == 0)
            continue;
        if (!text.empty())
            text += " + ";
        text += bl::formatRounded(c.Soucet, 2) + " " + c.Mena;
    }
    return text.empty() ? "0" : text;
}

bool NactiKmZDeniku(TServis& servis, const TDenik& denik)
{
    // Per bike, the trips' days in order with the distance up to each.
    std::map<std::string, std::vector<std::pair<long long, double>>> kola;
    for (int i = 0; i < denik.PocetVyletu(); ++i) {
        const TVylet& v = *denik.DejVylet(i);
        kola[v.Kolo].emplace_back(denik::Den(v.Datum), v.Delka);
    }
    for (auto& [kolo, dny] : kola) {
        // Both the running sums below and the later binary search need the days in ascending
        // order.
        std::stable_sort(dny.begin(), dny.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        double soucet = 0;
        // Turns single distances into running totals in place: day 1 with 10, day 1 with 5 and day
        // 3 with 20 become 10, 15 and 35.
        for (auto& d : dny)
            d.second = soucet += d.second;
    }
    bool prirazeno = false;
    for (const auto& z : servis) {
        // Cleared first, so a record that no longer matches a trip does not keep an old distance.
        z->NajetoKm = 0;
        const auto k = kola.find(z->Kolo);
        if (k == kola.end())
            continue;
        const long long den = denik::Den(z->Datum);
        const auto& dny = k->second;
        // Finds the first trip after the record's day; the entry before it holds the total
        // including all trips of that day. With the totals 10, 15 and 35 above, a record of day 2
        // gets 15, and one of day 0 has no entry before it and stays at 0.
        const auto za = std::upper_bound(dny.begin(), dny.end(), den,
                                         [](long long d, const auto& p) { return d < p.first; });
        if (za == dny.begin())
            continue;
        z->NajetoKm = std::prev(za)->second;
        prirazeno = true;
    }
    return prirazeno;
}

double KmVObdobi(const TDenik& denik, double od, double do_, const std::string* kolo)
{
    const long long denOd = denik::Den(od), denDo = denik::Den(do_);
    double km = 0;
    for (int i = 0; i < denik.PocetVyletu(); ++i) {
        const TVylet& v = *denik.DejVylet(i);
        const long long den = denik::Den(v.Datum);
        // A null bike means no filter, but an empty text is a filter too: it matches just the
        // trips without a bike.
        if (den >= denOd && den <= denDo && (!kolo || v.Kolo == *kolo))
            km += v.Delka;
    }
    return km;
}
