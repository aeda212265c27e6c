/*
 * Turns the header section of a region file into fields and back-translates the neighbour links to
 * text. Decoded items arrive one by one at NastavPolozku, which files each under its tag, and tag
 * 17 hands its text on to the link list. NactiHlavicku decodes into a spare header and takes it
 * over only when complete, whereas CtiHlavicku writes straight into the caller's. The vector of
 * headers at the end holds plain pointers and serves lookups by map number.
 */
#include "regions/THlavickaOblasti.h"

#include "language/TZpravy.h"

#include <QString>
#include <algorithm>
#include <array>

#include "model/Dekoder.h"
#include "model/Kodovani.h"
#include "model/TNazvyKonstant.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"

// --- neighbour links --------------------------------------------------------

std::vector<std::string> TSpojOblast::SloupceSeznamu(const TNazvyKonstant& nazvy,
                                                     const THlavicky& hlavicky) const
{
    // The lookup goes by map number; a neighbour that is not in the vector gives null and shows
    // its number as text.
    const THlavickaOblasti* h = hlavicky.NajdiOblast(CisloOblasti);
    return {h ? h->Nazev : std::to_string(CisloOblasti), nazvy.PolohaSvu(Strana)};
}

namespace {

// The index of each letter is its stranaspoje value, so reading and writing share this one table;
// the order must follow those constants.
constexpr std::array<char, 4> PismenaStran = {'S', 'J', 'Z', 'V'};

// One piece of a neighbour text; false when it is not "<number><side><flag>".
bool ctiSpoj(std::string_view kus, TSpojOblast& spoj)
{
    // The piece is taken apart from its end, since only the number varies in length: "123S1" gives
    // flag '1', side 'S' and number 123. Fewer than three characters cannot hold all three parts.
    while (!kus.empty() && kus.front() == ' ')
        kus.remove_prefix(1);
    if (kus.size() < 3)
        return false;
    // A bad number only drops this piece; the exception must not reach ZTextu, which would then
    // lose the remaining links.
    try {
        spoj.CisloOblasti = bl::parseInt(kus.substr(0, kus.size() - 2));
    } catch (const bl::ConversionError&) {
        return false;
    }
    const char strana = kus[kus.size() - 2];
    const auto it = std::find(PismenaStran.begin(), PismenaStran.end(), strana);
    // An unknown letter does not reject the piece: it counts as north.
    spoj.Strana = it == PismenaStran.end() ? stranaspoje::Sever : int(it - PismenaStran.begin());
    // Any last character but '0' sets the flag.
    spoj.Priznak = kus.back() != '0';
    return true;
}

}  // namespace

void TSpojOblasti::ZTextu(std::string_view text)
{
    spoje_.clear();
    // A link is built aside and joins the list only when its piece was read, so a skipped piece
    // leaves no half-filled entry.
    CtiSeznamSeStredniky(text, TNeukoncenyPrvek::Prvek, [this](std::string_view kus) {
        auto spoj = std::make_unique<TSpojOblast>();
        if (ctiSpoj(kus, *spoj))
            spoje_.push_back(std::move(spoj));
    });
}

std::string TSpojOblasti::NaText() const
{
    std::string text;
    for (const auto& s : spoje_) {
        text += s->CisloOblasti == 0 ? std::string("000") : std::to_string(s->CisloOblasti);
        if (s->Strana >= 0 && s->Strana < int(PismenaStran.size()))
            text += PismenaStran[size_t(s->Strana)];
        text += s->Priznak ? '1' : '0';
        text += ';';
    }
    return text;
}

TSpojOblast* TSpojOblasti::Pridej(std::unique_ptr<TSpojOblast> spoj)
{
    spoje_.push_back(std::move(spoj));
    return spoje_.back().get();
}

void TSpojOblasti::Smaz(int i)
{
    // The cast turns a negative index into a huge one, so the single comparison rejects both ends
    // of the range.
    if (size_t(i) < spoje_.size())
        spoje_.erase(spoje_.begin() + i);
}

// --- header -----------------------------------------------------------------

THlavickaOblasti::THlavickaOblasti() : Spoje(std::make_unique<TSpojOblasti>()) {}

THlavickaOblasti::~THlavickaOblasti() = default;

void THlavickaOblasti::NastavPolozku(int tag, const std::string& text)
{
    // Parsed on demand, inside the four bound cases only; parsing up front would raise an error
    // for every text field.
    const auto souradnice = [&text]() { return bl::parseDecimal(text); };
    switch (tag) {
    case 0: ID = bl::parseInt(text); break;
    case 1: KodStatu = bl::parseInt(text); break;
    case 2: Nazev = text; break;
    case 3: JmenoSpravce = text; break;
    case 4: EmailSpravce = text; break;
    case 5: Poznamka = text; break;
    case 6: PocetMist = bl::parseInt(text); break;
    case 7: PocetCest = bl::parseInt(text); break;
    case 8: PocetFotek = bl::parseInt(text); break;
    case 9: PocetTextu = bl::parseInt(text); break;
    case 10: Zapad = souradnice(); break;
    case 11: Sever = souradnice(); break;
    case 12: Vychod = souradnice(); break;
    case 13: Jih = souradnice(); break;
    case 14: Text14 = text; break;
    case 15: PocetObjektu = bl::parseInt(text); break;
    case 16: PocetZimnichFotek = bl::parseInt(text); break;
    case 17: Spoje->ZTextu(text); break;
    default: break;
    }
}

// The strings are moved out, so `z` is fit only to be discarded afterwards. The links are swapped,
// which leaves `z` with this header's old list and neither side with a null Spoje. A new stored
// field must be added here too, or NactiHlavicku will lose it.
void THlavickaOblasti::PrevezmiPolozky(THlavickaOblasti& z)
{
    Poznamka = std::move(z.Poznamka);
    Nazev = std::move(z.Nazev);
    ID = z.ID;
    KodStatu = z.KodStatu;
    Text14 = std::move(z.Text14);
    JmenoSpravce = std::move(z.JmenoSpravce);
    EmailSpravce = std::move(z.EmailSpravce);
    Zapad = z.Zapad;
    Sever = z.Sever;
    Vychod = z.Vychod;
    Jih = z.Jih;
    PocetMist = z.PocetMist;
    PocetCest = z.PocetCest;
    PocetFotek = z.PocetFotek;
    PocetZimnichFotek = z.PocetZimnichFotek;
    PocetTextu = z.PocetTextu;
    PocetObjektu = z.PocetObjektu;
    std::swap(Spoje, z.Spoje);
}

namespace {

// Section 0 only: the catalogue reads every installed region's header and
// must not pay for their contents. The read ends with the header's record,
// whatever section follows (a region without places starts its media or
// objects right after it).
class TCtecHlavicky : public kodovani::TPrijemcePolozek {
public:
    explicit TCtecHlavicky(THlavickaOblasti& cil) : cil_(cil) {}
    kodovani::TSekce Sekce(int sekce, std::string_view)
    {
        return sekce == 0 ? kodovani::TSekce::Cist : kodovani::TSekce::Konec;
    }
    void Polozka(int, int tag, std::string_view hodnota) { cil_.NastavPolozku(tag, std::string(hodnota)); }
    // Stops the decoder at the end of the first record. Both readers take the resulting Zastaveno
    // as the sign that a whole header was read; bytes that run out earlier do not set it.
    bool KonecZaznamu(int) { return false; }

private:
    THlavickaOblasti& cil_;
};

}  // namespace

// Fields are set as they are decoded, so after a false return `hlavicka` may already hold some of
// the new values.
bool CtiHlavicku(std::string_view bajty, THlavickaOblasti& hlavicka)
{
    try {
        TCtecHlavicky ctec(hlavicka);
        return kodovani::Dekoduj(bajty, ctec).Zastaveno;
    } catch (const std::exception&) {
        return false;
    }
}

bool THlavickaOblasti::NactiHlavicku(const std::string& slozka, const std::string& jmeno)
{
    std::unique_ptr<THlavickaOblasti> nova;
    try {
        const bl::FileContent obsah =
            bl::readFileUntil(QString::fromStdString(slozka + jmeno + ".obl"), [&nova](std::string_view bajty, bool) {
                // Each call decodes from the start of the bytes into a new header, so nothing of
                // an attempt that did not reach the header's end remains in the next one.
                nova = std::make_unique<THlavickaOblasti>();
                TCtecHlavicky ctec(*nova);
                return kodovani::Dekoduj(bajty, ctec).Zastaveno;
            });
        if (!obsah)
            return false;
    } catch (const std::exception& e) {
        bl::showMessage(TextChyby(e), bl::MessageKind::Error);
        return false;
    }
    // Reached only after a complete read, which is what keeps the old header intact on failure.
    // Soubor is set separately because the file does not carry it.
    PrevezmiPolozky(*nova);
    Soubor = jmeno;
    return true;
}

std::string THlavickaOblasti::NazevStatu() const
{
    // The order is the country code's own, counted from 1: code 1 takes index 0 (Cesko), code 11
    // index 10 (Ukrajina). Pointers avoid copying eleven strings to return one.
    const auto& z = Zpravy().Staty;
    const std::array<const std::string*, 11> staty = {&z.Cesko,   &z.Slovensko, &z.Italie,     &z.Slovinsko,
                                                      &z.Nemecko, &z.Rakousko,  &z.Recko,      &z.Polsko,
                                                      &z.Chorvatsko, &z.Rumunsko, &z.Ukrajina};
    if (KodStatu < 1 || KodStatu > int(staty.size()))
        return {};
    return *staty[size_t(KodStatu - 1)];
}

// --- vector of headers ------------------------------------------------------

void THlavicky::Odeber(const THlavickaOblasti* hlavicka)
{
    // Compares addresses, not map numbers, and keeps the order of the remaining headers.
    hlavicky_.erase(std::remove(hlavicky_.begin(), hlavicky_.end(), hlavicka), hlavicky_.end());
}

THlavickaOblasti* THlavicky::NajdiOblast(int cislo) const
{
    for (THlavickaOblasti* h : hlavicky_)
        if (h->ID == cislo)
            return h;
    return nullptr;
}

void THlavicky::SmazVse()
{
    // Requires headers made with new and each held once; a header entered twice would be deleted
    // twice.
    for (THlavickaOblasti* h : hlavicky_)
        delete h;
    hlavicky_.clear();
}
