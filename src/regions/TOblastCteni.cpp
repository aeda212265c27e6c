// Reading region files into a region, merging a second one, and linking the
// graph.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "model/Kodovani.h"
#include "platform/Cp1250.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"

namespace {

// What one file holds, kept apart from the region until the whole file has
// been read, so a broken file leaves the region as it was.
struct TNacteno {
    THlavickaOblasti hlavicka;
    bool maHlavicku = false;
    std::vector<std::unique_ptr<TUzel>> uzly;
    std::vector<std::unique_ptr<THrana>> hrany;
    std::vector<std::unique_ptr<TData>> data;
    std::vector<std::unique_ptr<TEntita>> entity;
    bool maTrasu = false;
};

struct TNastaveniCteni {
    bool hlavicka = true;  // take section 0
    bool graf = true;      // take sections 1 and 2
    bool prihrani = false; // ids + 3000, objects keep their display mode
    bool oprava = true;    // the repair of a damaged value
    int krokPostupu = 10000;
    std::string* sekceTras = nullptr;
};

// Bytes that an old writer left in place of a value.
constexpr std::string_view PoskozenaHodnota = "18.$92822";

// The repair takes effect as soon as the value holds the damaged text: the
// value becomes "30" and goes on with what follows.
void opravHodnotu(std::string& h, size_t odkud)
{
    odkud = odkud >= PoskozenaHodnota.size() ? odkud - (PoskozenaHodnota.size() - 1) : 0;
    for (;;) {
        const size_t p = h.find(PoskozenaHodnota, odkud);
        if (p == std::string::npos)
            return;
        h = "30" + h.substr(p + PoskozenaHodnota.size());
        odkud = 2;
    }
}

// A run of value bytes: up to the next byte 0..3 or the end of the file.
struct TUsek {
    size_t delka = 0;
    bool vysoke = false;  // holds bytes above 127
    bool dolar = false;   // holds '$'
};

// Eight bytes at a time; each test works within its own byte, so no carry
// crosses into the neighbour.
TUsek prectiUsek(const char* zacatek, const char* konec)
{
    constexpr std::uint64_t Nizke7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t Vysoky = 0x8080808080808080ULL;
    constexpr std::uint64_t Dolary = 0x2424242424242424ULL;
    constexpr std::uint64_t Ctyrky = 0x7C7C7C7C7C7C7C7CULL;
    // The high bit of each byte that is 0..3, or zero in x.
    const auto maloHodnot = [](std::uint64_t x) { return ~(((x & Nizke7) + Ctyrky) | x) & Vysoky; };
    const auto nulove = [](std::uint64_t x) { return ~(((x & Nizke7) + Nizke7) | x) & Vysoky; };
    TUsek u;
    const char* q = zacatek;
    std::uint64_t nad = 0, dolary = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (konec - q >= 8) {
            std::uint64_t w;
            std::memcpy(&w, q, 8);
            const std::uint64_t konce = maloHodnot(w);
            std::uint64_t platne = ~std::uint64_t(0);
            if (konce)
                platne = (konce & (0 - konce)) - 1;  // the bytes before the first end
            nad |= w & platne & Vysoky;
            dolary |= nulove(w ^ Dolary) & platne;
            if (konce) {
                q += std::countr_zero(konce) / 8;
                u.delka = size_t(q - zacatek);
                u.vysoke = nad != 0;
                u.dolar = dolary != 0;
                return u;
            }
            q += 8;
        }
    }
    unsigned char bajty = 0;
    bool dolar = false;
    while (q < konec && (unsigned char)*q > 3) {
        bajty |= (unsigned char)*q;
        dolar |= *q == '$';
        ++q;
    }
    u.delka = size_t(q - zacatek);
    u.vysoke = nad != 0 || (bajty & 0x80) != 0;
    u.dolar = dolary != 0 || dolar;
    return u;
}

// The items of a list value: one more than the item ends (byte 3) before
// the end byte of the field (0..2) or the end of the file.
size_t pocetPrvku(const char* q, const char* konec)
{
    constexpr std::uint64_t Nizke7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t Vysoky = 0x8080808080808080ULL;
    constexpr std::uint64_t Trojky = 0x0303030303030303ULL;
    constexpr std::uint64_t Petky = 0x7D7D7D7D7D7D7D7DULL;
    // Lanes holding only their high bit: the multiplication adds them up
    // (no popcount instruction on the base x86-64).
    const auto secti = [](std::uint64_t m) { return size_t(((m >> 7) * 0x0101010101010101ULL) >> 56); };
    size_t pocet = 1;
    if constexpr (std::endian::native == std::endian::little) {
        while (konec - q >= 8) {
            std::uint64_t w;
            std::memcpy(&w, q, 8);
            const std::uint64_t konce = ~(((w & Nizke7) + Petky) | w) & Vysoky;  // bytes 0..2
            const std::uint64_t x = w ^ Trojky;
            std::uint64_t prvky = ~(((x & Nizke7) + Nizke7) | x) & Vysoky;  // bytes 3
            if (konce) {
                prvky &= (konce & (0 - konce)) - 1;
                return pocet + secti(prvky);
            }
            pocet += secti(prvky);
            q += 8;
        }
    }
    for (; q < konec && (unsigned char)*q > 2; ++q)
        pocet += *q == kodovani::DalsiPrvek;
    return pocet;
}

bool posunoutId(int sekce, int tag)
{
    return (sekce >= 1 && sekce <= 4 && tag == 0) || (sekce == 2 && (tag == 1 || tag == 2)) ||
           (sekce == 1 && tag == 8);
}

// One pass over the bytes; raises bl::ConversionError from the setters.
void ctiBajty(std::string_view bajty, const TNastaveniCteni& n, TNacteno& cil, bl::ProgressStep& postup)
{
    enum class Stav { Sekce, Tag, Hodnota };
    Stav stav = Stav::Sekce;
    int sekce = -1;
    int tag = 0;
    bool preskocit = false;
    bool vysoke = false;  // the value holds bytes above 127
    bool preskocitPouziti = false;  // the value was used where it lies
    std::string hodnota;
    std::string utf8;
    hodnota.reserve(256);
    std::unique_ptr<TUzel> uzel;
    std::unique_ptr<THrana> hrana;
    std::unique_ptr<TData> data;
    std::unique_ptr<TEntita> entita;

    // `bajtyHodnoty`: the value as the file holds it (Windows-1250).
    const auto pouzij = [&](std::string_view bajtyHodnoty, bool sVysokymi) {
        if (preskocit)
            return;
        std::string_view text = bajtyHodnoty;
        if (sVysokymi) {
            utf8 = bl::cp1250::toUtf8(bajtyHodnoty);
            text = utf8;
        }
        if (n.prihrani && posunoutId(sekce, tag)) {
            utf8 = bl::formatInt(bl::parseInt64(text) + TOblast::PosunIdPriPrihrani);
            text = utf8;
        }
        switch (sekce) {
        case 0: cil.hlavicka.NastavPolozku(tag, std::string(text)); break;
        case 1: uzel->NastavPolozku(tag, text); break;
        case 2: hrana->NastavPolozku(tag, text); break;
        case 3: data->NastavPolozku(tag, std::string(text)); break;
        case 4: entita->NastavPolozku(tag, text); break;
        default: break;
        }
    };
    const auto dokonci = [&]() {
        if (preskocit)
            return;
        switch (sekce) {
        case 1: cil.uzly.push_back(std::move(uzel)); break;
        case 2:
            hrana->DokonciNacteni();
            cil.hrany.push_back(std::move(hrana));
            break;
        case 3: cil.data.push_back(std::move(data)); break;
        case 4: {
            const int zobrazeni = entita->ZobrazeniNazvu;
            entita->DokonciNacteni();
            if (n.prihrani)
                entita->ZobrazeniNazvu = zobrazeni;
            cil.entity.push_back(std::move(entita));
            break;
        }
        default: break;
        }
    };

    const char* p = bajty.data();
    const size_t delka = bajty.size();
    size_t dalsiPostup = size_t(n.krokPostupu);
    for (size_t i = 0; i < delka; ++i) {
        if (i >= dalsiPostup) {
            postup.setDone(int(i));
            dalsiPostup = i + size_t(n.krokPostupu);
        }
        const unsigned char b = (unsigned char)p[i];
        switch (stav) {
        case Stav::Sekce:
            sekce = b;
            if (sekce == 5) {
                cil.maTrasu = true;
                if (n.sekceTras)
                    n.sekceTras->assign(bajty.substr(i + 1));
                return;
            }
            preskocit = sekce > 5 || (sekce == 0 && !n.hlavicka) || ((sekce == 1 || sekce == 2) && !n.graf);
            if (sekce == 0 && !preskocit)
                cil.maHlavicku = true;
            stav = Stav::Tag;
            break;
        case Stav::Tag:
            tag = b;
            if (!preskocit) {
                if (sekce == 1 && !uzel)
                    uzel = std::make_unique<TUzel>();
                else if (sekce == 2 && !hrana)
                    hrana = std::make_unique<THrana>();
                else if (sekce == 3 && !data)
                    data = std::make_unique<TData>();
                else if (sekce == 4 && !entita)
                    entita = std::make_unique<TEntita>();
                // A point list: room for all its points at once.
                TBody* body = sekce == 2 && tag == 8   ? hrana->BodyProfilu.get()
                              : sekce == 2 && tag == 9 ? hrana->BodyTvaru.get()
                              : sekce == 4 && tag == 4 ? entita->BodyTvaru.get()
                                                       : nullptr;
                if (body) {
                    const size_t polozek = pocetPrvku(p + i + 1, p + delka);
                    body->Rezervuj(body->Pocet() + int(std::min<size_t>((polozek + 1) / 2, INT32_MAX / 2)));
                }
            }
            hodnota.clear();
            vysoke = false;
            stav = Stav::Hodnota;
            break;
        case Stav::Hodnota:
            if (b > 3) {
                // The whole run of value bytes at once.
                const char* zacatek = p + i;
                const char* konec = p + delka;
                const TUsek u = prectiUsek(zacatek, konec);
                const char* q = zacatek + u.delka;
                const bool opravit = u.dolar && n.oprava;
                if (hodnota.empty() && !opravit && q < konec) {
                    // The value is this one run: it is used where it lies.
                    // The end byte that follows is handled below as usual.
                    pouzij(std::string_view(zacatek, u.delka), u.vysoke);
                    hodnota.clear();
                    vysoke = false;
                    preskocitPouziti = true;
                    i = size_t(q - p) - 1;
                    break;
                }
                vysoke |= u.vysoke;
                const size_t predtim = hodnota.size();
                hodnota.append(zacatek, u.delka);
                if (opravit)
                    opravHodnotu(hodnota, predtim);
                i = size_t(q - p) - 1;
                break;
            }
            if (preskocitPouziti)
                preskocitPouziti = false;
            else
                pouzij(hodnota, vysoke);
            hodnota.clear();
            vysoke = false;
            if (b == 2) {
                stav = Stav::Tag;
            } else if (b == 0 || b == 1) {
                dokonci();
                stav = b == 0 ? Stav::Sekce : Stav::Tag;
            }
            break;
        }
    }
    // A record cut off by the end of the file is dropped with the unique_ptrs.
}

std::optional<QByteArray> prectiSoubor(const std::string& cesta)
{
    QFile f(QString::fromStdString(cesta));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return b;
}

// A media record is kept when it describes bytes (offset or size above 0; an
// item added to an empty stream starts at 0) that the stream really holds.
bool prijmoutData(const TData& d, const TProudMedii* proud)
{
    if (d.Pozice < 0 || d.Velikost < 0 || (d.Pozice == 0 && d.Velikost == 0))
        return false;
    return !proud || proud->ObsahujeUsek(d.Pozice, d.Velikost);
}

// The position of the first item of each id in list order, as a walk would
// find it. Ids of a region are mostly dense: a table indexed by id then
// replaces the hash map; scattered ids fall back to the map.
class TPoradiPodleId {
public:
    template <class Prvky>
    explicit TPoradiPodleId(const Prvky& prvky)
    {
        std::int64_t nejmensi = INT32_MAX, nejvetsi = INT32_MIN;
        for (const auto* p : prvky) {
            nejmensi = std::min<std::int64_t>(nejmensi, p->ID);
            nejvetsi = std::max<std::int64_t>(nejvetsi, p->ID);
        }
        const auto pocet = std::int64_t(std::size(prvky));
        husta_ = pocet > 0 && nejvetsi - nejmensi < 4 * pocet + 1024;
        int poradi = 0;
        if (husta_) {
            zaklad_ = nejmensi;
            tabulka_.assign(size_t(nejvetsi - nejmensi + 1), -1);
            for (const auto* p : prvky) {
                int& v = tabulka_[size_t(p->ID - zaklad_)];
                if (v < 0)
                    v = poradi;
                ++poradi;
            }
        } else {
            mapa_.reserve(size_t(pocet));
            for (const auto* p : prvky)
                mapa_.emplace(p->ID, poradi++);
        }
    }

    // -1 when no item has the id.
    int Najdi(int id) const
    {
        if (husta_) {
            const std::int64_t i = std::int64_t(id) - zaklad_;
            return i >= 0 && i < std::int64_t(tabulka_.size()) ? tabulka_[size_t(i)] : -1;
        }
        const auto it = mapa_.find(id);
        return it == mapa_.end() ? -1 : it->second;
    }

private:
    bool husta_ = false;
    std::int64_t zaklad_ = 0;
    std::vector<int> tabulka_;
    std::unordered_map<int, int> mapa_;
};

}  // namespace

bool TOblast::NactiOblast(const std::string& slozka, bool propojit, bool graf, const std::string& soubor,
                          bl::ProgressSink* postup, int rozsah, std::string* sekceTras)
{
    const std::string cesta = soubor.empty() ? slozka + Soubor + ".obl" : soubor;
    const auto bajty = prectiSoubor(cesta);
    if (!bajty)
        return false;

    TNastaveniCteni n;
    n.hlavicka = soubor.empty();
    n.graf = graf;
    n.sekceTras = sekceTras;
    TNacteno nacteno;
    nacteno.uzly.reserve(size_t(bajty->size() / 96));
    nacteno.hrany.reserve(size_t(bajty->size() / 256));
    const int podilCteni = rozsah * 3 / 6;
    const int podilPropojeni = rozsah * 3 / 6;
    std::string trasy;
    if (sekceTras)
        n.sekceTras = &trasy;
    try {
        bl::ProgressStep krok(postup, podilCteni, int(std::min<qsizetype>(bajty->size(), INT32_MAX)));
        ctiBajty(std::string_view(bajty->constData(), size_t(bajty->size())), n, nacteno, krok);
        krok.finish();
    } catch (const std::exception& e) {
        bl::showMessage(e.what(), bl::MessageKind::Error);
        return false;
    }

    std::unique_ptr<TProudMedii> proud;
    bool novyProud = false;
    if (!nacteno.maTrasu) {
        const std::string cestaDat = slozka + Soubor + ".dat";
        if (QFileInfo::exists(QString::fromStdString(cestaDat))) {
            proud = std::make_unique<TProudMedii>();
            if (!proud->NactiZeSouboru(cestaDat))
                proud.reset();
        }
        novyProud = true;
    }
    const TProudMedii* platnyProud = novyProud ? proud.get() : ProudMedii.get();

    // Everything was read: the region takes it over.
    if (graf)
        ZmenaGrafu();
    if (nacteno.maHlavicku)
        PrevezmiPolozky(nacteno.hlavicka);
    {
        std::vector<TUzel*> uzly;
        uzly.reserve(nacteno.uzly.size());
        for (auto& u : nacteno.uzly)
            uzly.push_back(u.release());
        Uzly.VlozVsePodleNazvu(std::move(uzly));
    }
    std::vector<THrana*> nove;
    nove.reserve(nacteno.hrany.size());
    for (auto& h : nacteno.hrany) {
        nove.push_back(h.get());
        Hrany.Pridej(h.release());
    }
    for (auto& d : nacteno.data)
        if (prijmoutData(*d, platnyProud))
            Media.Pridej(d.release());
    for (auto& e : nacteno.entity)
        Entity.Pridej(e.release());
    if (novyProud)
        ProudMedii = std::move(proud);
    if (sekceTras && nacteno.maTrasu)
        *sekceTras = std::move(trasy);

    if (propojit && graf)
        Propoj(postup, podilPropojeni);
    return true;
}

bool TOblast::PrihrejOblast(bl::ProgressSink* postup, int rozsah, const std::string& slozka,
                            const std::string& jmeno)
{
    const auto bajty = prectiSoubor(slozka + jmeno + ".obl");
    if (!bajty)
        return false;
    TNastaveniCteni n;
    n.hlavicka = false;
    n.prihrani = true;
    n.oprava = false;
    n.krokPostupu = 100;
    TNacteno nacteno;
    try {
        bl::ProgressStep krok(postup, rozsah * 5 / 6, int(std::min<qsizetype>(bajty->size(), INT32_MAX)));
        ctiBajty(std::string_view(bajty->constData(), size_t(bajty->size())), n, nacteno, krok);
        krok.finish();
    } catch (const std::exception& e) {
        bl::showMessage(e.what(), bl::MessageKind::Error);
        return false;
    }

    ZmenaGrafu();
    // The merged items keep their bytes: the other stream is appended and
    // their offsets move behind what this stream held.
    TProudMedii cizi;
    const std::string cestaDat = slozka + jmeno + ".dat";
    const bool maCizi = QFileInfo::exists(QString::fromStdString(cestaDat)) && cizi.NactiZeSouboru(cestaDat);
    const std::int64_t posun = ProudMedii ? ProudMedii->Velikost() : 0;
    std::vector<TUzel*> noveUzly;
    noveUzly.reserve(nacteno.uzly.size());
    for (auto& u : nacteno.uzly)
        noveUzly.push_back(u.release());
    Uzly.VlozVsePodleNazvu(noveUzly);
    std::vector<THrana*> noveHrany;
    noveHrany.reserve(nacteno.hrany.size());
    for (auto& h : nacteno.hrany) {
        noveHrany.push_back(h.get());
        Hrany.Pridej(h.release());
    }
    for (auto& d : nacteno.data) {
        if (maCizi && !cizi.ObsahujeUsek(d->Pozice, d->Velikost))
            continue;
        if (maCizi)
            d->Pozice += posun;
        Media.Pridej(d.release());
    }
    for (auto& e : nacteno.entity)
        Entity.Pridej(e.release());
    if (maCizi && cizi.Velikost() > 0) {
        if (!ProudMedii)
            ProudMedii = std::make_unique<TProudMedii>();
        ProudMedii->Pripoj(cizi.Bajty());
    }

    // Only the merged records are linked: the region's own paths already sit
    // in their places' lists.
    bl::ProgressStep krok(postup, rozsah / 6, int(noveHrany.size() + noveUzly.size()));
    propoj(noveHrany, noveUzly, krok);
    return true;
}

void TOblast::Propoj(bl::ProgressSink* postup, int rozsah)
{
    ZmenaGrafu();
    std::vector<THrana*> hrany(Hrany.begin(), Hrany.end());
    std::vector<TUzel*> uzly(Uzly.begin(), Uzly.end());
    bl::ProgressStep krok(postup, rozsah, int(hrany.size() + uzly.size()));
    propoj(hrany, uzly, krok);
}

void TOblast::propoj(const std::vector<THrana*>& hrany, const std::vector<TUzel*>& uzly, bl::ProgressStep& krok)
{
    const std::vector<TUzel*> mista(Uzly.begin(), Uzly.end());
    const TPoradiPodleId poradiMist(mista);
    const std::vector<TData*>& media = Media.Prvky();
    const TPoradiPodleId poradiMedii(media);

    // The ends are found first and counted, so that every place's list of
    // paths is allocated once, at its final size.
    std::vector<std::pair<int, int>> konce(hrany.size(), {-1, -1});
    std::vector<int> pribude(mista.size(), 0);
    for (size_t i = 0; i < hrany.size(); ++i) {
        const THrana* h = hrany[i];
        const int u1 = poradiMist.Najdi(h->IdUzlu1);
        const int u2 = poradiMist.Najdi(h->IdUzlu2);
        // A path whose ends are not two places of the region cannot be used.
        if (u1 < 0 || u2 < 0 || h->IdUzlu1 == h->IdUzlu2)
            continue;
        konce[i] = {u1, u2};
        ++pribude[size_t(u1)];
        ++pribude[size_t(u2)];
    }
    for (size_t k = 0; k < mista.size(); ++k)
        if (pribude[k])
            mista[k]->HranyUzlu.Rezervuj(mista[k]->PocetHran() + pribude[k]);

    int hotovo = 0;
    std::vector<THrana*> spatne;
    for (size_t i = 0; i < hrany.size(); ++i) {
        THrana* h = hrany[i];
        if (konce[i].first < 0) {
            spatne.push_back(h);
        } else {
            TUzel* u1 = mista[size_t(konce[i].first)];
            TUzel* u2 = mista[size_t(konce[i].second)];
            u1->PridejHranu(h);
            h->NastavUzel(1, u1);
            u2->PridejHranu(h);
            h->NastavUzel(2, u2);
        }
        krok.setDone(++hotovo);
    }
    if (!spatne.empty()) {
        // One rebuild of the list instead of one search per dropped path.
        const std::unordered_set<THrana*> smazat(spatne.begin(), spatne.end());
        std::vector<THrana*> zustava;
        zustava.reserve(size_t(Hrany.Pocet()));
        for (THrana* h : Hrany)
            if (!smazat.count(h))
                zustava.push_back(h);
        while (Hrany.Pocet())
            Hrany.OdeberPosledni();
        for (THrana* h : zustava)
            Hrany.Pridej(h);
        for (THrana* h : spatne)
            delete h;
    }
    for (TUzel* u : uzly) {
        for (int id : u->IdDat) {
            const int d = poradiMedii.Najdi(id);
            if (d >= 0)
                u->SeznamDat->Pridej(media[size_t(d)]);
        }
        if (++hotovo % 100 == 0)
            krok.setDone(hotovo);
    }
    krok.finish();
}

void TOblast::ZrusPropojeni()
{
    ZmenaGrafu();
    for (THrana* h : Hrany) {
        h->NastavUzel(1, nullptr);
        h->NastavUzel(2, nullptr);
    }
    for (TUzel* u : Uzly) {
        u->OdeberVsechnyHrany();
        u->SeznamDat->Vyprazdni();
    }
}
