// The diary archive ".dnz", its working copy and the trips' track entries.
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "diary/SouboryDeniku.h"
#include "diary/TDenik.h"
#include "gps/PrevodStopy.h"
#include "gps/TGpx.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/Slozky.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

// Saving a diary of years of trips stays quick.
constexpr auto Rychle = bl::ZipArchive::Compression::Fast;

// No diary text is this large; a damaged archive may claim anything.
constexpr std::uint64_t MaxDnkVArchivu = 256ull * 1024 * 1024;

bool JeSoubor(const std::string& cesta) { return bl::isRegularFile(QString::fromStdString(cesta)); }

bool JeVhodnaStopa(const std::string& soubor)
{
    return !soubor.empty() && soubor.front() == '/' && JePriponaStopy(soubor) && JeSoubor(soubor);
}

void Posun(bl::ProgressSink* postup, int krok)
{
    if (postup && krok > 0)
        postup->setPosition(std::min(postup->maximum(), postup->position() + krok));
}

// The trip fields that a fresh archive rewrites, to be put back when it
// cannot be written.
struct TZdrojVyletu {
    TVylet* vylet;
    std::string soubor, souborVArchivu;
    int idOblasti, idTrasy;
};

// Takes the entries out of the archive (a copy just made); true when there
// were none or the archive was written without them.
bool bezPoskozenych(const std::string& archiv, const std::vector<std::string>& poskozene)
{
    if (poskozene.empty())
        return true;
    bl::ZipArchive a;
    if (!a.open(archiv, bl::ZipArchive::Mode::Modify))
        return false;
    for (const std::string& jmeno : poskozene)
        if (!a.remove(jmeno))
            return false;
    return a.commit();
}

// Writes a fresh archive of the entries that still read, and lists the
// others in `poskozene`. An archive whose local headers disagree with its
// directory reads, but no commit would copy its entries into a save.
bool prestavArchiv(const std::string& zdroj, const std::string& cil, std::vector<std::string>& poskozene)
{
    bl::ZipArchive z;
    bl::ZipArchive novy;
    if (!z.open(zdroj, bl::ZipArchive::Mode::Read) || !novy.open(cil, bl::ZipArchive::Mode::Create))
        return false;
    for (const std::string& jmeno : z.entries()) {
        std::optional<std::string> bajty = z.read(jmeno);
        if (!bajty) {
            if (jmeno != NazevDnkVArchivu)  // read already; the save writes it afresh
                poskozene.push_back(jmeno);
            continue;
        }
        if (!novy.add(jmeno, std::move(*bajty), Rychle))
            return false;
    }
    return novy.commit();
}

}  // namespace

// --- changes of the working archive ------------------------------------------

TUpravaArchivu::TUpravaArchivu(const TDenik& denik)
{
    otevreno_ = !denik.PracovniSoubor().empty() &&
                archiv_.open(denik.PracovniSoubor(), bl::ZipArchive::Mode::Modify);
}

TUpravaArchivu::~TUpravaArchivu()
{
    if (otevreno_) {
        archiv_.discard();
        Vrat();
    }
}

void TUpravaArchivu::Vrat()
{
    for (auto it = puvodni_.rbegin(); it != puvodni_.rend(); ++it)
        it->first->SouborVArchivu = it->second;
    puvodni_.clear();
}

bool TUpravaArchivu::Vloz(TVylet& vylet, const std::string& soubor)
{
    if (!otevreno_ || vylet.ID < 0 || !JePriponaStopy(soubor) || !JeSoubor(soubor))
        return false;
    const std::string jmeno = std::to_string(vylet.ID) + PriponaMalymi(soubor);
    if (!archiv_.addFile(jmeno, soubor, Rychle))
        return false;
    // A trip has one track: an entry of another extension goes.
    const std::string& stary = vylet.SouborVArchivu;
    if (stary != jmeno && JeNazevVArchivu(stary) && archiv_.contains(stary))
        archiv_.remove(stary);
    puvodni_.emplace_back(&vylet, vylet.SouborVArchivu);
    vylet.SouborVArchivu = jmeno;
    return true;
}

void TUpravaArchivu::Odeber(TVylet& vylet)
{
    if (vylet.SouborVArchivu.empty())
        return;
    if (otevreno_ && JeNazevVArchivu(vylet.SouborVArchivu) && archiv_.contains(vylet.SouborVArchivu))
        archiv_.remove(vylet.SouborVArchivu);
    puvodni_.emplace_back(&vylet, vylet.SouborVArchivu);
    vylet.SouborVArchivu.clear();
}

bool TUpravaArchivu::Zavri()
{
    if (!otevreno_) {
        Vrat();
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    otevreno_ = false;
    if (!archiv_.commit()) {
        Vrat();
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    puvodni_.clear();
    return true;
}

// --- a trip's track from its source ---------------------------------------------

std::string UlozSouborVyletu(const TVylet& vylet, const std::string& slozkaMap, TStat* stat,
                             std::unique_ptr<TOblast>& cache, const std::string& zaklad, bl::ProgressSink* postup,
                             int krok)
{
    if (vylet.IdTrasy == -1) {
        if (!JeVhodnaStopa(vylet.Soubor))
            return {};
        Posun(postup, krok);
        return vylet.Soubor;
    }

    if (cache && cache->ID != vylet.IdOblasti)
        cache.reset();
    if (!cache) {
        const THlavickaOblasti* h = stat ? stat->VsechnyOblasti.NajdiOblast(vylet.IdOblasti) : nullptr;
        if (!h)
            return {};
        auto oblast = std::make_unique<TOblast>();
        oblast->NastavSoubor(h->Soubor);
        if (!oblast->NactiOblast(slozkaMap, true, true, {}, postup, 80))
            return {};
        oblast->NactiTrasy({}, nullptr, slozkaMap, postup, 10);
        cache = std::move(oblast);
    }
    TTrasa* trasa = cache->UlozeneTrasy ? cache->UlozeneTrasy->Najdi(vylet.IdTrasy) : nullptr;
    const std::string slozka = DocasnaSlozka();
    // The base name is ours; only its last part is used.
    const size_t lomitko = zaklad.find_last_of('/');
    const std::string jmeno = lomitko == std::string::npos ? zaklad : zaklad.substr(lomitko + 1);
    if (!trasa || slozka.empty() || jmeno.empty())
        return {};
    const std::string cil = slozka + jmeno + ".t";
    return cache->UlozTrasu(cil, *trasa) ? cil : std::string();
}

// --- the ".dnz" file --------------------------------------------------------------

TVysledekCteni TDenik::Otevri(const std::string& cesta)
{
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0)
        return TVysledekCteni::Chybi;
    if (!S_ISREG(st.st_mode) || !QFileInfo(QString::fromStdString(cesta)).isReadable()) {
        bl::showMessage(denik::SCestou(Zpravy().Soubory.ChybaCteni, cesta), bl::MessageKind::Error);
        return TVysledekCteni::Chyba;
    }
    std::vector<std::unique_ptr<TVylet>> nove;
    std::vector<std::string> poskozene;  // entries that do not read
    const bool celistvy = bl::ZipArchive::isConsistent(cesta);
    {
        bl::ZipArchive archiv;
        if (!archiv.open(cesta, bl::ZipArchive::Mode::Read)) {
            bl::showMessage(denik::SCestou(Zpravy().FDenik.Poskozeny, cesta), bl::MessageKind::Error);
            return TVysledekCteni::Chyba;
        }
        if (archiv.contains(NazevDnkVArchivu)) {
            const auto bajty = archiv.read(NazevDnkVArchivu, MaxDnkVArchivu);
            if (!bajty) {
                bl::showMessage(denik::SCestou(Zpravy().FDenik.Poskozeny, cesta), bl::MessageKind::Error);
                return TVysledekCteni::Chyba;
            }
            try {
                nove = CtiVylety(*bajty);
            } catch (const TPoskozenyDenik&) {
                bl::showMessage(denik::SCestou(Zpravy().FDenik.Poskozeny, cesta), bl::MessageKind::Error);
                return TVysledekCteni::Chyba;
            } catch (const std::exception& e) {
                bl::showMessage(TextChyby(e), bl::MessageKind::Error);
                return TVysledekCteni::Chyba;
            }
        }
        // Every save copies the other entries as they are stored: one whose
        // stored bytes run past the end of the file would let the archive
        // open and never be saved.
        if (celistvy)
            for (const std::string& jmeno : archiv.entries())
                if (jmeno != NazevDnkVArchivu && !archiv.canCopy(jmeno))
                    poskozene.push_back(jmeno);
    }
    const bool pracovni = !pracovniSoubor_.empty() &&
                          (celistvy ? denik::ZkopirujSoubor(cesta, pracovniSoubor_) &&
                                          bezPoskozenych(pracovniSoubor_, poskozene)
                                    : prestavArchiv(cesta, pracovniSoubor_, poskozene));
    if (!pracovni) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return TVysledekCteni::Chyba;
    }
    if (!poskozene.empty()) {
        // The trips keep everything but the track they can no longer open.
        std::string seznam;
        for (const std::string& jmeno : poskozene) {
            std::string vylety;
            for (const auto& v : nove)
                if (v->SouborVArchivu == jmeno) {
                    vylety += (vylety.empty() ? "" : ", ") + v->Nazev;
                    v->SouborVArchivu.clear();
                }
            seznam += "\n • " + (vylety.empty() ? jmeno : vylety + " (" + jmeno + ")");
        }
        bl::showMessage(NahradText(Zpravy().FDenik.PoskozeneStopy, "#", cesta) + seznam, bl::MessageKind::Warning);
    }
    DejId(nove);
    vylety_.swap(nove);
    return TVysledekCteni::Nacteno;
}

bool TDenik::UlozJako(const std::string& cesta)
{
    const std::string dnk = ObsahDnk();
    bool ok = false;
    if (!pracovniSoubor_.empty() && JeSoubor(pracovniSoubor_)) {
        // The working archive takes the new text and is copied over the
        // target through a file beside it.
        bl::ZipArchive archiv;
        ok = archiv.open(pracovniSoubor_, bl::ZipArchive::Mode::Modify) && archiv.add(NazevDnkVArchivu, dnk, Rychle) &&
             archiv.commit() && denik::ZkopirujSoubor(pracovniSoubor_, cesta);
    } else {
        // No track was ever added: the target's own entries stay when it is
        // an archive; libzip writes beside it and renames.
        bl::ZipArchive archiv;
        ok = QFileInfo(QString::fromStdString(cesta)).isDir() ? false
             : (archiv.open(cesta, bl::ZipArchive::Mode::Modify) ||
                archiv.open(cesta, bl::ZipArchive::Mode::Create)) &&
                   archiv.add(NazevDnkVArchivu, dnk, Rychle) && archiv.commit();
    }
    if (!ok)
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    return ok;
}

bool TDenik::Uloz(const std::string& slozkaMap, const std::string& cil, TStat* stat, bl::ProgressSink* postup)
{
    bl::ZipArchive archiv;
    if (cil.empty() || !archiv.open(cil, bl::ZipArchive::Mode::Create)) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    std::vector<TZdrojVyletu> puvodni;
    puvodni.reserve(vylety_.size());
    std::vector<std::string> docasne;
    std::unique_ptr<TOblast> cache;
    const int krok = vylety_.empty() ? 0 : 100 / int(vylety_.size());
    bool ok = true;
    for (size_t i = 0; i < vylety_.size(); ++i) {
        TVylet& v = *vylety_[i];
        puvodni.push_back({&v, v.Soubor, v.SouborVArchivu, v.IdOblasti, v.IdTrasy});
        // Each map route waits in a file of its own until the archive is written.
        const std::string jmeno =
            UlozSouborVyletu(v, slozkaMap, stat, cache, "temp_ulozit_" + std::to_string(i), postup, krok);
        if (!jmeno.empty() && jmeno != v.Soubor)
            docasne.push_back(jmeno);
        v.SouborVArchivu.clear();
        if (!jmeno.empty() && v.ID >= 0) {
            const std::string vstup = std::to_string(v.ID) + PriponaMalymi(jmeno);
            if (!archiv.addFile(vstup, jmeno, Rychle)) {
                ok = false;
                break;
            }
            v.SouborVArchivu = vstup;
        }
        v.Soubor.clear();
        v.IdOblasti = -1;
        v.IdTrasy = -1;
    }
    cache.reset();
    ok = ok && archiv.add(NazevDnkVArchivu, ObsahDnk(), Rychle) && archiv.commit();
    if (!ok) {
        archiv.discard();
        for (const TZdrojVyletu& z : puvodni) {
            z.vylet->Soubor = z.soubor;
            z.vylet->SouborVArchivu = z.souborVArchivu;
            z.vylet->IdOblasti = z.idOblasti;
            z.vylet->IdTrasy = z.idTrasy;
        }
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    }
    for (const std::string& d : docasne)
        QFile::remove(QString::fromStdString(d));
    if (postup)
        postup->setPosition(0);
    return ok;
}

std::string TDenik::OtevriSouborVyletu(const TVylet& vylet, TStat* stat, std::unique_ptr<TOblast>& oblast,
                                       TTrasaVyletu& trasa, bool spojitOblasti, const std::string& slozkaMap,
                                       bl::ProgressSink* postup)
{
    trasa.reset();
    const std::string vstup = vylet.SouborVArchivu;
    const std::string slozka = DocasnaSlozka();
    if (!JeNazevVArchivu(vstup) || slozka.empty())
        return {};
    const std::string pripona = PriponaMalymi(vstup);
    const std::string nahled = slozka + nahled_ + pripona;
    {
        bl::ZipArchive archiv;
        if (!archiv.open(pracovniSoubor_, bl::ZipArchive::Mode::Read) || !archiv.extract(vstup, nahled)) {
            bl::showMessage(denik::SCestou(Zpravy().Soubory.ChybaCteni, vstup), bl::MessageKind::Error);
            return {};
        }
    }
    // A track too large for the memory left is a file that cannot be read,
    // not the end of the program.
    try {
        oblast.reset();
        if (pripona != ".t") {
            TGpx gps;
            // A track file without a track or route is an empty route.
            if (gps.NactiSoubor(nahled).Precteno()) {
                const TTrack* stopa = gps.Stopy && gps.Stopy->Pocet() > 0   ? gps.Stopy->Prvek(0)
                                      : gps.Trasy && gps.Trasy->Pocet() > 0 ? gps.Trasy->Prvek(0)
                                                                            : nullptr;
                trasa = stopa ? TTrasaVyletu(PrevedStopuNaTrasu(*stopa, 0)) : std::make_unique<TTrasa>();
            }
        } else {
            std::unique_ptr<TTrasa> t;
            if (spojitOblasti && stat) {
                stat->OtevriTrasu(slozkaMap, nahled, oblast, t, postup, true);
            } else {
                // The route over the places and paths that its file holds.
                oblast = std::make_unique<TOblast>();
                std::string sekce;
                if (oblast->NactiOblast(slozkaMap, true, true, nahled, postup, 100, &sekce) && !sekce.empty())
                    t = oblast->NactiTrasy({}, &sekce, slozkaMap);
            }
            trasa = std::move(t);
        }
    } catch (const std::exception&) {
        trasa.reset();
        oblast.reset();
        bl::showMessage(denik::SCestou(Zpravy().Soubory.ChybaCteni, vstup), bl::MessageKind::Error);
        return {};
    }
    return trasa ? nahled : std::string();
}
