// Reading region files into a region, merging a second one, and linking the
// graph.
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_set>

#include "language/TZpravy.h"
#include "model/Dekoder.h"
#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "model/TabulkaId.h"
#include "platform/Files.h"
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
    std::string* sekceTras = nullptr;
};

bool posunoutId(int sekce, int tag)
{
    return (sekce >= 1 && sekce <= 4 && tag == 0) || (sekce == 2 && (tag == 1 || tag == 2)) ||
           (sekce == 1 && tag == 8);
}

// The records of a region file, built as the decoder hands their fields on.
// Setters raise bl::ConversionError.
class TCtecOblasti : public kodovani::TPrijemcePolozek {
public:
    TCtecOblasti(const TNastaveniCteni& n, TNacteno& cil) : n_(n), cil_(cil) {}

    kodovani::TSekce Sekce(int sekce, std::string_view zbytek)
    {
        using kodovani::TSekce;
        if (sekce == 5) {
            cil_.maTrasu = true;
            if (n_.sekceTras)
                n_.sekceTras->assign(zbytek);
            return TSekce::Konec;
        }
        if (sekce > 5 || (sekce == 0 && !n_.hlavicka) || ((sekce == 1 || sekce == 2) && !n_.graf))
            return TSekce::Preskocit;
        if (sekce == 0)
            cil_.maHlavicku = true;
        return TSekce::Cist;
    }

    void NovyZaznam(int sekce)
    {
        switch (sekce) {
        case 1: uzel_ = std::make_unique<TUzel>(); break;
        case 2: hrana_ = std::make_unique<THrana>(); break;
        case 3: data_ = std::make_unique<TData>(); break;
        case 4: entita_ = std::make_unique<TEntita>(); break;
        default: break;
        }
    }

    void ZacatekPolozky(int sekce, int tag, std::string_view zbytek)
    {
        // A point list: room for its points at once, but never for more
        // than its bytes can hold (a point takes at least "1\3" "1\3").
        TBody* body = sekce == 2 && tag == 8   ? hrana_->BodyProfilu.get()
                      : sekce == 2 && tag == 9 ? hrana_->BodyTvaru.get()
                      : sekce == 4 && tag == 4 ? entita_->BodyTvaru.get()
                                               : nullptr;
        if (!body)
            return;
        const kodovani::TRozsahSeznamu r = kodovani::PocetPrvku(zbytek);
        const size_t bodu = std::min({(r.Prvku + 1) / 2, (r.Bajtu + 1) / 4, size_t(INT32_MAX / 2)});
        body->Rezervuj(body->Pocet() + int(bodu));
    }

    void Polozka(int sekce, int tag, std::string_view text)
    {
        if (n_.prihrani && posunoutId(sekce, tag)) {
            // The range is checked before adding, so a damaged id near the
            // limit is refused under its own number.
            const std::int64_t id = bl::parseInt64(text);
            if (id < INT_MIN || id > INT_MAX - TOblast::PosunIdPriPrihrani)
                throw bl::ConversionError(std::string(text));
            posunute_ = bl::formatInt(id + TOblast::PosunIdPriPrihrani);
            text = posunute_;
        }
        switch (sekce) {
        case 0: cil_.hlavicka.NastavPolozku(tag, std::string(text)); break;
        case 1: uzel_->NastavPolozku(tag, text); break;
        case 2: hrana_->NastavPolozku(tag, text); break;
        case 3: data_->NastavPolozku(tag, std::string(text)); break;
        case 4: entita_->NastavPolozku(tag, text); break;
        default: break;
        }
    }

    bool KonecZaznamu(int sekce)
    {
        switch (sekce) {
        case 1: cil_.uzly.push_back(std::move(uzel_)); break;
        case 2:
            hrana_->DokonciNacteni();
            cil_.hrany.push_back(std::move(hrana_));
            break;
        case 3: cil_.data.push_back(std::move(data_)); break;
        case 4: {
            const int zobrazeni = entita_->ZobrazeniNazvu;
            entita_->DokonciNacteni();
            if (n_.prihrani)
                entita_->ZobrazeniNazvu = zobrazeni;
            cil_.entity.push_back(std::move(entita_));
            break;
        }
        default: break;
        }
        return true;
    }

    // A record cut off by the end of the file goes with its unique_ptr.
    void NedokoncenyZaznam(int) {}

private:
    const TNastaveniCteni& n_;
    TNacteno& cil_;
    std::unique_ptr<TUzel> uzel_;
    std::unique_ptr<THrana> hrana_;
    std::unique_ptr<TData> data_;
    std::unique_ptr<TEntita> entita_;
    std::string posunute_;
};

// Decodes a region file into `cil`; false, with the message shown, when a
// value is not a number (or memory runs out). A file that ends inside a
// record or a section keeps what it holds before, and the user is told.
bool ctiOblast(const std::string& cesta, std::string_view bajty, const TNastaveniCteni& n, TNacteno& cil,
               bl::ProgressSink* postup, int podil, size_t krokPostupu, bool oprava)
{
    kodovani::TVysledekDekodovani v;
    try {
        bl::ProgressStep krok(postup, podil, int(std::min<size_t>(bajty.size(), INT32_MAX)));
        TCtecOblasti ctec(n, cil);
        kodovani::TMoznostiDekodovani m;
        m.Oprava = oprava;
        m.Postup = &krok;
        m.KrokPostupu = krokPostupu;
        v = kodovani::Dekoduj(bajty, ctec, m);
        krok.finish();
    } catch (const std::exception& e) {
        bl::showMessage(TextChyby(e), bl::MessageKind::Error);
        return false;
    }
    if (v.Nedokonceno == kodovani::TNedokonceno::Zaznam)
        bl::showMessage(NahradText(Zpravy().Oblast.NeuplnyZaznam, "#", cesta), bl::MessageKind::Warning);
    else if (v.Nedokonceno == kodovani::TNedokonceno::Sekce)
        bl::showMessage(NahradText(Zpravy().Oblast.NeuplnyOddil, "#", cesta), bl::MessageKind::Warning);
    return true;
}

// A media record is kept when it describes bytes (offset or size above 0; an
// item added to an empty stream starts at 0) that the stream really holds.
bool prijmoutData(const TData& d, const TProudMedii* proud)
{
    if (d.Pozice < 0 || d.Velikost < 0 || (d.Pozice == 0 && d.Velikost == 0))
        return false;
    return !proud || proud->ObsahujeUsek(d.Pozice, d.Velikost);
}

}  // namespace

namespace {

// No exception leaves a reader: running out of memory while the region takes
// over what was read is reported like a broken file.
template <class F>
bool bezVyjimek(F&& cteni)
{
    try {
        return cteni();
    } catch (const std::exception& e) {
        bl::showMessage(TextChyby(e), bl::MessageKind::Error);
        return false;
    }
}

}  // namespace

bool TOblast::NactiOblast(const std::string& slozka, bool propojit, bool graf, const std::string& soubor,
                          bl::ProgressSink* postup, int rozsah, std::string* sekceTras)
{
    return bezVyjimek([&] {
        const std::string cesta = soubor.empty() ? slozka + Soubor + ".obl" : soubor;
        const bl::FileContent obsah = bl::readFile(QString::fromStdString(cesta));
        if (!obsah)
            return false;

        TNastaveniCteni n;
        n.hlavicka = soubor.empty();
        n.graf = graf;
        std::string trasy;
        if (sekceTras)
            n.sekceTras = &trasy;
        TNacteno nacteno;
        nacteno.uzly.reserve(obsah.bytes.size() / 96);
        nacteno.hrany.reserve(obsah.bytes.size() / 256);
        const int podilCteni = rozsah * 3 / 6;
        const int podilPropojeni = rozsah * 3 / 6;
        if (!ctiOblast(cesta, obsah.bytes, n, nacteno, postup, podilCteni, 10000, true))
            return false;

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
        for (auto& h : nacteno.hrany)
            Hrany.Pridej(h.release());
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
    });
}

bool TOblast::PrihrejOblast(bl::ProgressSink* postup, int rozsah, const std::string& slozka,
                            const std::string& jmeno)
{
    return bezVyjimek([&] {
        const std::string cesta = slozka + jmeno + ".obl";
        const bl::FileContent obsah = bl::readFile(QString::fromStdString(cesta));
        if (!obsah)
            return false;
        TNastaveniCteni n;
        n.hlavicka = false;
        n.prihrani = true;
        TNacteno nacteno;
        if (!ctiOblast(cesta, obsah.bytes, n, nacteno, postup, rozsah * 5 / 6, 100, false))
            return false;

        ZmenaGrafu();
        // The merged items keep their bytes: the other stream is appended and
        // their offsets move behind what this stream held. Without that
        // stream they have no bytes here, and their offsets would show this
        // region's bytes: they are dropped, as joining drops them.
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
            if (!maCizi || !cizi.ObsahujeUsek(d->Pozice, d->Velikost))
                continue;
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

        // Only the merged records are linked: the region's own paths already
        // sit in their places' lists.
        bl::ProgressStep krok(postup, rozsah / 6, int(noveHrany.size() + noveUzly.size()));
        propoj(noveHrany, noveUzly, krok);
        return true;
    });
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
    const TTabulkaId<TUzel> poradiMist(Uzly);
    const std::vector<TUzel*>& mista = poradiMist.Prvky();
    const TTabulkaId<TData> media(Media.Prvky());

    // The ends are found first and counted, so that every place's list of
    // paths is allocated once, at its final size.
    std::vector<std::pair<int, int>> konce(hrany.size(), {-1, -1});
    std::vector<int> pribude(mista.size(), 0);
    for (size_t i = 0; i < hrany.size(); ++i) {
        const THrana* h = hrany[i];
        const int u1 = poradiMist.Poradi(h->IdUzlu1);
        const int u2 = poradiMist.Poradi(h->IdUzlu2);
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
        for (int id : u->IdDat)
            if (TData* d = media.Najdi(id))
                u->SeznamDat->Pridej(d);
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
