/*
 * Builds the web page of one route in memory and writes it to disk together with its pictures and
 * route files. ZapisStrankuTrasy works out names and folders, then TPsani::napis appends the
 * markup section by section to one shared TStrankaHtml. Pictures and route files are saved during
 * that pass, and the markup that points to one is added only after its save succeeded; a failed
 * one goes to vysledek.Nezapsane instead. The page file itself comes last, after the cancel flag
 * was looked at. The folder and base name fields must be set before napis runs, since paths and
 * links are joined from them.
 */
#include "export/StrankaTrasy.h"

#include "export/ObrazkyTrasy.h"
#include "export/TextHtml.h"
#include "export/VzhledStranky.h"
#include "language/TZpravy.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Files.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "settings/TFNast.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The part after the last dot, in lower case and with the dot put back, so that it compares
// directly with the literals in souboryTrasy: "Vylet.GPX" gives ".gpx". A path without an
// extension, or an empty one, gives an empty string, which equals none of them.
std::string priponaMalymi(const std::string& soubor)
{
    std::string p = QFileInfo(QString::fromStdString(soubor)).suffix().toLower().toStdString();
    return p.empty() ? p : "." + p;
}

// Reads the whole source before saving, so a source that cannot be read leaves the target
// untouched. False when either step fails.
bool zkopiruj(const std::string& zdroj, const std::string& cil)
{
    const bl::FileContent obsah = bl::readFile(QString::fromStdString(zdroj));
    return obsah && bl::saveFile(QString::fromStdString(cil), obsah.bytes);
}

// mkpath makes missing parents too and also succeeds for a folder that already exists, so
// exporting into the same place again is no error.
bool vytvorSlozku(const std::string& slozka) { return QDir().mkpath(QString::fromStdString(slozka)); }

// The state of one page in the making. The references are borrowed from the arguments of
// ZapisStrankuTrasy, so an object must not outlive that call, and the order of the fields matters
// to the brace list that fills it there.
struct TPsani {
    const TPodkladyStranky& p;
    const TVolbyStranky& volby;
    const TVzhledStranky& vzhled;
    TRezimStranky rezim;
    const TZadaniStranky& zadani;
    TStrankaHtml s;
    TVysledekStranky vysledek;
    std::string zaklad;        // the page's base name
    std::string nazevSlozky;   // the pictures' folder as links name it
    std::string soubory;       // where pictures and route files go, ending in "/"
    std::string piktogramy;    // where the tables' pictograms go, ending in "/"

    // The link of a file beside the page, percent-encoded: the names keep
    // what the user typed, "#" or "?" included.
    std::string odkaz(const std::string& soubor) const
    {
        // For "a#b.gpx" and the folder "Obrazky" the e-mail gets "cid:a%23b.gpx", the diary
        // "a%23b.gpx" and other pages "Obrazky/a%23b.gpx". The cases must agree with where
        // ZapisStrankuTrasy points soubory.
        switch (rezim) {
        case TRezimStranky::Email: return "cid:" + OdkazNaSoubor(soubor);
        case TRezimStranky::Denik: return OdkazNaSoubor(soubor);
        default: return OdkazNaSoubor(nazevSlozky + "/" + soubor);
        }
    }

    void nadpisOddilu(const std::string& text)
    {
        if (vzhled.NazvyCasti)
            s.Radek("  <h2>" + TextHtml(text) + "</h2>");
    }

    // Records the path by its outcome and hands ok back, so a caller can save, record and test in
    // one expression. Cancelling deletes exactly the paths listed in Soubory.
    bool zapsano(bool ok, const std::string& cesta)
    {
        (ok ? vysledek.Soubory : vysledek.Nezapsane).push_back(cesta);
        return ok;
    }

    void obrazek(const TObrazekTrasy& o, const std::string& nadpis, const std::string& pripona, int sirka, int vyska,
                 bool sRozmerem)
    {
        // A picture that was not drawn leaves its section out.
        if (!o.Hotovo())
            return;
        const std::string soubor = zaklad + pripona + std::string(vzhled.Pripona());
        // The save comes before the heading and the image tag: on failure the section vanishes
        // whole and no heading is left over an image that is not there.
        if (!zapsano(UlozObrazek(soubory + soubor, o.Obrazek, vzhled.Jpeg, vzhled.Kvalita), soubory + soubor))
            return;
        nadpisOddilu(nadpis);
        std::string styl = "border-width: 1px; border-style: solid; border-color: #" + BarvaHtml(vzhled.BarvaOhraniceni) + ";";
        // The size is the one asked for in the options, for example " width:600px; height:200px;".
        // The speed profile passes false and zeros, so a browser shows it at the picture's own
        // size.
        if (sRozmerem)
            styl += " width:" + std::to_string(sirka) + "px; height:" + std::to_string(vyska) + "px;";
        // Two encodings in this order: odkaz makes the name fit for a link, TextHtml then makes
        // the link fit for the quoted attribute.
        s.Radek("  <img style='" + styl + "' src='" + TextHtml(odkaz(soubor)) + "' alt=''>");
        s.PrazdnyRadek();
    }

    void tabulka(const TTabulka* t, const char* jmeno, const std::string& nadpis, bool itinerar)
    {
        if (!t)
            return;
        nadpisOddilu(nadpis);
        TTabulkaStranky ts;
        ts.Tabulka = t;
        ts.Jmeno = jmeno;
        // Only the itinerary has user-chosen columns; for the statistics Zobrazit keeps its
        // default.
        if (itinerar)
            ts.Zobrazit.assign(volby.SloupceItinerare.begin(), volby.SloupceItinerare.end());
        const TPiktogramyStranky pk{rezim, piktogramy, nazevSlozky,
                                    p.Nastaveni ? p.Nastaveni->NaWebu({}) : std::string()};
        ZapisTabulku(s, ts, pk, vzhled);
        // Files that ZapisTabulku could not write are reported through the shared page object and
        // are moved to the result here. Without the clear below, the next table would add the
        // emptied strings again.
        for (std::string& n : s.Nezapsane)
            vysledek.Nezapsane.push_back(std::move(n));
        s.Nezapsane.clear();
    }

    void odstavecSouboru(const std::string& text, const std::string& pripona)
    {
        s.Radek("<p>" + TextHtml(text) + " <a href='" + TextHtml(odkaz(zaklad + pripona)) + "'>zde</a>.</p>");
    }

    void souboryTrasy()
    {
        if (!p.Trasa)
            return;
        const TTrasa& trasa = *p.Trasa;
        const auto& z = Zpravy().FExportHtml;
        const std::string zdroj = priponaMalymi(zadani.Zdroj);
        // A T source is merely copied and needs no region, any other needs one to write the file.
        // This test is also what lets the ".t" lambda below use p.Oblast without checking it.
        const bool tSoubor = volby.T && (zdroj == ".t" || p.Oblast);
        // Asks tSoubor and not volby.T, so a T file that cannot be made brings up no heading by
        // itself.
        if (volby.Gpx || volby.Kml || volby.Plt || tSoubor)
            nadpisOddilu(z.Soubory);
        // The common course of the four formats. With the source "x.gpx" and both GPX and KML
        // wanted, the first is copied byte for byte and the second is generated from the route.
        // The extension must be given in lower case with its dot to match zdroj.
        const auto soubor = [&](bool chci, const char* pripona, const std::string& text, auto&& zapis) {
            if (!chci)
                return;
            const std::string cil = soubory + zaklad + pripona;
            const bool ok = zdroj == pripona ? zkopiruj(zadani.Zdroj, cil) : zapis(cil);
            if (zapsano(ok, cil))
                odstavecSouboru(text, pripona);
        };
        soubor(volby.Gpx, ".gpx", z.SouborGpx, [&](const std::string& cil) {
            // A copy, because the options are borrowed as const. The start is replaced in each
            // case, the speed only by one above 0.
            TMoznostiGpx m = p.Gpx;
            m.Start = zadani.Start;
            if (zadani.Rychlost > 0)
                m.Rychlost = zadani.Rychlost;
            // Without the constants nothing is exported, and the false result puts the file among
            // the unwritten ones.
            return p.Nazvy && ExportujGpx(trasa, cil, m, *p.Nazvy);
        });
        soubor(tSoubor, ".t", z.SouborT, [&](const std::string& cil) { return p.Oblast->UlozTrasu(cil, trasa); });
        soubor(volby.Kml, ".kml", z.SouborKml, [&](const std::string& cil) { return ExportujKml(trasa, cil); });
        soubor(volby.Plt, ".plt", z.SouborPlt, [&](const std::string& cil) { return ExportujPlt(trasa, cil); });
    }

    // Needs p.Nastaveni, which is dereferenced unchecked; ZapisStrankuTrasy returns before this
    // call when it is null.
    void napis()
    {
        const auto& z = Zpravy().FExportHtml;
        const TFNast& n = *p.Nastaveni;
        // Each negation counts 1 for a picture switched off: both on give 2 and a share of 50, one
        // gives 1 and 100, none gives 0, which max lifts to 1 so that the division below holds.
        // The speed profile is not counted.
        const int obrazku = std::max(1, 2 - !volby.Profil - !volby.Mapa);
        const int podilProfilu = 100 / obrazku;

        ZapisHlavicku(s, zadani.Titulek, vzhled);
        s.Radek("<body>");
        s.Radek("<div>");
        if (!zadani.ZpetnyOdkaz.empty())
            s.Radek("<p><a href='" + TextHtml(zadani.ZpetnyOdkaz) + "'>" + TextHtml(Zpravy().Stranky.Zpet) + "</a></p>");
        if (vzhled.NazevTrasy)
            s.Radek("  <h1>" + TextHtml(zadani.Titulek) + "</h1>");
        if (volby.Trasa && p.Oblast && p.Trasa) {
            s.Radek("<p>");
            std::string mista;
            for (const TUzel* u : *p.Trasa->Uzly) {
                // Skipped before the separator is added, so unnamed points leave no empty gaps:
                // "A", an unnamed one and "B" give "A  | B ", whose double space a browser shows
                // as one.
                if (!u || u->Nazev.empty())
                    continue;
                if (!mista.empty())
                    mista += " | ";
                mista += TextHtml(u->Nazev) + " ";
            }
            s.Radek(mista + "</p>");
        }
        // Each character is a section number. One that matches no case is ignored, and a section
        // switched off or lacking its data is passed over without disturbing the rest.
        for (char c : volby.PoradiOddilu) {
            switch (c - '0') {
            case oddilstranky::Profil:
                if (volby.Profil)
                    obrazek(ObrazekProfilu(p.Trasa, n, volby.SirkaProfilu, volby.VyskaProfilu, {}, p.Prubeh,
                                           podilProfilu),
                            z.VyskovyProfil, "-profil", volby.SirkaProfilu, volby.VyskaProfilu, true);
                break;
            case oddilstranky::Itinerar:
                if (volby.Itinerar && p.Oblast)
                    tabulka(p.Itinerar, "LVItinerar", z.Itinerar, true);
                break;
            case oddilstranky::Soubory: souboryTrasy(); break;
            case oddilstranky::Mapa:
                if (volby.Mapa && p.Oblast) {
                    TVolbyMapy m;
                    m.Okraj = volby.OkrajMapy;
                    obrazek(ObrazekMapy(p.Oblast, p.Stat, p.Trasa, n, volby.SirkaMapy, volby.VyskaMapy, m, p.Prubeh),
                            z.Mapa, "-mapa", volby.SirkaMapy, volby.VyskaMapy, true);
                }
                break;
            case oddilstranky::Statistika:
                if (volby.Statistika)
                    tabulka(p.Statistika, "LVStatistika", z.Statistika, false);
                break;
            case oddilstranky::RychlostniProfil:
                if (volby.RychlostniProfil && p.RychlostniTrasa) {
                    // Both flags go together: the curve is speed, taken from the recorded track.
                    TVolbyProfilu v;
                    v.Rychlost = true;
                    v.ZeStopy = true;
                    obrazek(ObrazekProfilu(p.RychlostniTrasa, n, volby.SirkaProfilu, volby.VyskaProfilu, v, p.Prubeh,
                                           podilProfilu),
                            z.RychlostniProfil, "-profil-rychlosti", 0, 0, false);
                }
                break;
            default: break;
            }
        }
        if (p.Prubeh)
            p.Prubeh->setPosition(0);
        s.Radek(PatickaStranky(n.NaWebu({})));
        // An e-mail gets no closing back link. Other pages lead to the given address or, when it
        // is empty, one step back in the browser's history.
        if (rezim != TRezimStranky::Email) {
            const std::string kam =
                zadani.ZpetnyOdkaz.empty() ? std::string("javascript:self.history.back();") : TextHtml(zadani.ZpetnyOdkaz);
            s.Radek("<p><a href='" + kam + "'>" + TextHtml(Zpravy().Stranky.Zpet) + "</a></p>");
        }
        s.Radek("</div>");
        s.Radek("</body>");
        s.Radek("</html>");
    }
};

}  // namespace

TVysledekStranky ZapisStrankuTrasy(const TPodkladyStranky& p, const TVolbyStranky& volby, const TVzhledStranky& vzhled,
                                   TRezimStranky rezim, const TZadaniStranky& zadani)
{
    // Five borrowed arguments in field order, then six empty values for the fields filled below.
    TPsani w{p, volby, vzhled, rezim, zadani, {}, {}, {}, {}, {}, {}};
    const TNazevStranky nazev = NazevStranky(zadani.Cesta);
    w.vysledek.Cesta = nazev.Cesta;
    w.zaklad = nazev.Zaklad;
    // Checked before any folder is made, so this failure leaves nothing on disk.
    if (!p.Nastaveni) {
        w.vysledek.Chyba = "no settings";
        return w.vysledek;
    }
    const QFileInfo stranka(QString::fromStdString(nazev.Cesta));
    const std::string slozka = stranka.absolutePath().toStdString() + "/";
    // A page "web/Trasa.htm" keeps its files in "web/Trasa/" when StejnyNazev is set, otherwise in
    // the configured folder. The diary does not use the page's name, because its pictograms lie in
    // one folder shared by the pages of a directory's siblings.
    w.nazevSlozky = vzhled.StejnyNazev && rezim != TRezimStranky::Denik ? nazev.Zaklad : vzhled.SlozkaObrazku();
    if (rezim == TRezimStranky::Denik) {
        w.soubory = slozka;
        // For a page in "web/rok/" and the folder "Obrazky" this is "web/rok/../Obrazky/", a
        // neighbour of the page's folder.
        w.piktogramy = slozka + "../" + w.nazevSlozky + "/";
        vytvorSlozku(w.piktogramy);
    } else {
        w.soubory = w.piktogramy = slozka + w.nazevSlozky + "/";
        // On failure the error text is the folder's path, and neither page nor pictures have been
        // started.
        if (!vytvorSlozku(w.soubory)) {
            w.vysledek.Chyba = w.soubory;
            return w.vysledek;
        }
    }
    w.napis();
    // The page itself is written last: a cancelled one leaves none of its
    // files behind.
    if (p.Zruseno && p.Zruseno->load()) {
        // Both lists are emptied afterwards, so a cancelled result names no file, and Zapsano
        // stays false because the page was not saved.
        for (const std::string& f : w.vysledek.Soubory)
            QFile::remove(QString::fromStdString(f));
        w.vysledek.Soubory.clear();
        w.vysledek.Nezapsane.clear();
        w.vysledek.Zruseno = true;
        return w.vysledek;
    }
    std::string chyba;
    w.vysledek.Zapsano = w.s.Uloz(nazev.Cesta, &chyba);
    if (!w.vysledek.Zapsano)
        w.vysledek.Chyba = chyba;
    return w.vysledek;
}
