/*
 * Walks the diary's trips once in date order and writes a small web site as it goes: route pages
 * first, a year page when its last trip has been listed, the index at the end. One writer object
 * carries the paths, the year page being composed and the result through the whole run. Its
 * folders and list of years have to be prepared before a year page is opened, because that page
 * links to all the years. Yearly totals gather beside the pages and are read when the index is
 * built. Cancelling, or failing on a folder, year page or index, ends the run early with what is
 * already on disk left there.
 */
#include "export/WebDeniku.h"

#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "diary/TVylet.h"
#include "export/ObrazkyTrasy.h"
#include "export/StrankaTrasy.h"
#include "export/TextHtml.h"
#include "export/VzhledStranky.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/Konstanty.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Totals of one year. All fields start at zero because the map of totals creates an entry on its
// first use and the trips are then added to it.
struct TSoucty {
    int Pocet = 0;
    float Km = 0;
    float Nahoru = 0;
    float Dolu = 0;
    float Hodiny = 0;
};

// Pads to at least two digits, 5 giving "05", so that file names built from dates sort by day
// within a year.
std::string dvojcifernne(int v)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// "2019-05-03"
std::string denStranky(double datum)
{
    const bl::Date d = denik::DatumDne(datum);
    return std::to_string(d.year) + "-" + dvojcifernne(d.month) + "-" + dvojcifernne(d.day);
}

std::string celeCislo(double v) { return bl::formatRounded(v, 0); }

// The data line of a trip: the items above 0 (the bike: not empty).
std::string udajeVyletu(const TVylet& v)
{
    std::string s;
    const auto& z = Zpravy().Stranky;
    // The label is escaped here but the value goes in as it comes. Numbers need nothing more; free
    // text such as the bike has to be escaped by the caller.
    const auto polozka = [&](const std::string& popisek, const std::string& hodnota, const char* jednotka) {
        s += "<strong>" + TextHtml(popisek) + ": </strong>" + hodnota + jednotka + "&nbsp; ";
    };
    if (v.Delka > 0)
        polozka(z.Delka, celeCislo(v.Delka), "km");
    if (v.PrumernaRychlost > 0)
        polozka(z.Rychlost, bl::formatRounded(v.PrumernaRychlost, 1), "km/h");
    // Cas is a fraction of a day: 0.0625 * 24 * 60 gives 90 minutes, rounded to a whole minute
    // before it is turned into text.
    if (v.Cas > 0)
        polozka(z.Cas, MinutyNaText(double(bl::roundHalfAway(v.Cas * 24 * 60))), "h");
    if (v.NastVyska > 0)
        polozka(z.Nahoru, celeCislo(v.NastVyska), "m");
    if (v.SjetaVyska > 0)
        polozka(z.Dolu, celeCislo(v.SjetaVyska), "m");
    if (v.Kadence > 0)
        polozka(z.Kadence, bl::formatRounded(v.Kadence, 1), "");
    if (v.Energie > 0)
        polozka(z.Energie, celeCislo(v.Energie), "kJ");
    if (v.PrumTep > 0)
        polozka(z.PrumernyTep, bl::formatRounded(v.PrumTep, 1), "");
    if (v.MaxTep > 0)
        polozka(z.MaximalniTep, bl::formatRounded(v.MaxTep, 1), "");
    if (!v.Kolo.empty())
        polozka(z.Kolo, TextHtml(v.Kolo), "");
    return s;
}

// State of one run. The first three members refer to the caller's objects, so the writer must not
// outlive them. It is filled by position in ZapisWebDeniku, so a member added or moved here has to
// be matched there.
struct TPsaniWebu {
    const TPodkladyDeniku& p;
    const TVolbyStranky& volby;
    const TVzhledStranky& vzhled;
    TVysledekWebu vysledek;
    std::string web;        // the site folder, ending in "/"
    std::string obrazky;    // the shared pictures, ending in "/"
    // The folder's name alone, for links relative to a year page; obrazky is the full path used
    // for saving.
    std::string nazevObrazku;
    std::string indexSoubor;
    // Years that have a trip, ascending and without repeats.
    std::vector<int> roky;

    // The year page being composed, null when none is open; cisloRoku belongs to it and gives its
    // file name.
    std::unique_ptr<TStrankaHtml> rok;
    int cisloRoku = 0;

    // Finishes the open year page and saves it. With no page open it succeeds, which lets the loop
    // call it before the first year too. A failure puts the path and reason into the result.
    bool zavriRok(bool naStred)
    {
        if (!rok)
            return true;
        rok->Radek("</table></p>");
        rok->Radek(PatickaStranky(p.Nastaveni->NaWebu({}), naStred));
        rok->Radek("</div>");
        rok->Radek("</body>");
        rok->Radek("</html>");
        const std::string cesta = web + std::to_string(cisloRoku) + ".htm";
        std::string chyba;
        const bool ok = rok->Uloz(cesta, &chyba);
        // Dropped whether or not the save succeeded, so a failed page does not count as open.
        rok.reset();
        if (!ok)
            vysledek.Chyba = cesta + ": " + chyba;
        return ok;
    }

    // Replaces whatever page is open without saving it, so zavriRok has to come first. The table
    // begun here is left open for the trips' rows and closed by zavriRok.
    void otevriRok(int r)
    {
        cisloRoku = r;
        rok = std::make_unique<TStrankaHtml>();
        const std::string titulek = NahradText(Zpravy().Stranky.VyletyVRoce, "#", std::to_string(r));
        ZapisHlavicku(*rok, titulek, vzhled);
        rok->Radek("<body>");
        rok->Radek("<div>");
        // Year pages lie in the site folder and the index beside that folder, hence the step up.
        rok->Radek("<p><a href='../" + TextHtml(OdkazNaSoubor(indexSoubor)) + "'>" + TextHtml(Zpravy().Stranky.Uvod) +
                   "</a> ");
        std::string odkazy;
        for (int y : roky)
            odkazy += "<a href='" + std::to_string(y) + ".htm'>" + std::to_string(y) + "</a> ";
        rok->Radek(odkazy + "</p>");
        rok->Radek("<h1>" + TextHtml(titulek) + "</h1>");
        rok->Radek(std::string("<p><table style='border: 0px;") + (vzhled.PevnaSirka ? " width: 100%;" : "") + "'>");
    }

    // The icon's link, saved once into the shared pictures; empty for none.
    std::string ikona(int index)
    {
        if (index < 0 || !p.Ikona)
            return {};
        const QImage zdroj = p.Ikona(index);
        if (zdroj.isNull())
            return {};
        // The name depends on the index and picture type alone, so trips with the same weather
        // share a file: index 3 as JPEG is "LVVylety3.jpg".
        const std::string soubor = "LVVylety" + std::to_string(index) + std::string(vzhled.Pripona());
        QImage o(zdroj.size(), QImage::Format_RGB32);
        // The target has no alpha channel and starts uninitialised. Filling it with the table
        // colour gives the transparent parts of the icon a defined background.
        o.fill(bl::toQColor(vzhled.BarvaTabulek));
        {
            // The inner block ends the painter before the image is saved.
            QPainter malir(&o);
            malir.drawImage(0, 0, zdroj);
        }
        // A picture that cannot be saved is reported, and the row simply goes without it.
        if (!UlozObrazek(obrazky + soubor, o, vzhled.Jpeg, vzhled.Kvalita, false)) {
            vysledek.Nezapsane.push_back(obrazky + soubor);
            return {};
        }
        return " <img src='./" + TextHtml(OdkazNaSoubor(nazevObrazku + "/" + soubor)) + "' alt=''>";
    }

    // The site's folders for the index file's name, and its years.
    bool priprav(const TNazevStranky& nazev, const std::vector<TVylet*>& vylety)
    {
        // Made absolute, so a relative name is taken from the current directory. With Cesta
        // "/w/denik.htm", Zaklad "denik" and picture folder "Obrazky", web is "/w/denik/" and
        // obrazky "/w/denik/Obrazky/".
        const QFileInfo info(QString::fromStdString(nazev.Cesta));
        indexSoubor = info.fileName().toStdString();
        web = info.absolutePath().toStdString() + "/" + nazev.Zaklad + "/";
        nazevObrazku = vzhled.SlozkaObrazku();
        obrazky = web + nazevObrazku + "/";
        // Creates the missing parents as well, so the site folder for the year pages exists after
        // this.
        if (!QDir().mkpath(QString::fromStdString(obrazky))) {
            vysledek.Chyba = obrazky;
            return false;
        }
        // Relies on the trips being sorted: equal years are neighbours, so comparing with the last
        // one is enough. 2018, 2018, 2019 gives 2018, 2019.
        for (const TVylet* v : vylety) {
            const int r = denik::DatumDne(v->Datum).year;
            if (roky.empty() || roky.back() != r)
                roky.push_back(r);
        }
        return true;
    }

    // The route page of the trip, `kDne`-th of its date in year `r`: its
    // name when it was written, else empty (and it is reported).
    std::string strankaTrasy(const TVylet& v, int r, int kDne, const std::string& datum, TOblast* oblast,
                             const TTrasa& trasa, const std::string& soubor)
    {
        // The first trip of a date has no suffix; the second on 3 May 2019 becomes
        // "2019-05-03-2.htm".
        const std::string jmeno = denStranky(v.Datum) + (kDne > 1 ? "-" + std::to_string(kDne) : "") + ".htm";
        const std::string slozkaRoku = web + std::to_string(r) + "/";
        TTabulka itinerar, statistika;
        itinerar.Sloupce = SloupceItinerare(p.Rychlost != nullptr);
        statistika.Sloupce = SloupceStatistiky();
        VytvorItinerar(trasa, &itinerar, *p.Nazvy, p.Rychlost, statistika, p.Nastaveni->Nepojmenovane,
                       p.Nastaveni->AutoNazev, p.Nastaveni->ZapisPolohy);
        TPodkladyStranky ps;
        ps.Trasa = &trasa;
        ps.Oblast = oblast;
        ps.Stat = p.Stat;
        ps.Itinerar = &itinerar;
        ps.Statistika = &statistika;
        ps.Nazvy = p.Nazvy;
        ps.Nastaveni = p.Nastaveni;
        ps.Gpx = p.Gpx;
        ps.Prubeh = p.Prubeh;
        ps.Zruseno = p.Zruseno;
        TZadaniStranky z;
        z.Cesta = slozkaRoku + jmeno;
        // The trip's own name wins over the route's; with neither, the title is the date alone.
        const std::string nazevVyletu = !v.Nazev.empty() ? v.Nazev : trasa.Nazev;
        z.Titulek = nazevVyletu.empty() ? datum : datum + ": " + nazevVyletu;
        z.ZpetnyOdkaz = "../" + std::to_string(r) + ".htm";
        z.Zdroj = soubor;
        z.Start = double(denik::Den(v.Datum)) + v.Od;
        z.Rychlost = v.PrumernaRychlost;
        TVysledekStranky vs;
        // The year's folder is made here, when a route page needs it. If that fails, no page is
        // attempted and the path is filled in by hand for the report below.
        if (QDir().mkpath(QString::fromStdString(slozkaRoku)))
            vs = ZapisStrankuTrasy(ps, volby, vzhled, TRezimStranky::Denik, z);
        else
            vs.Cesta = z.Cesta;
        // Checked before success, so a cancelled page is not reported as one that could not be
        // written.
        if (vs.Zruseno) {
            vysledek.Zruseno = true;
            return {};
        }
        if (!vs.Uspech())
            vysledek.Nezapsane.push_back(vs.Cesta);
        // The page's own path is skipped because it was reported just above. Other files are
        // reported even when the page itself was written, so a linked trip can still leave the
        // site short of full success.
        for (const std::string& f : vs.Nezapsane)
            if (f != vs.Cesta)
                vysledek.Nezapsane.push_back(f);
        return vs.Uspech() ? jmeno : std::string();
    }

    // The trip's row of the year page (after a separator from the trip
    // before), linked to its route page `stranka` when that was written.
    void radekVyletu(const TVylet& v, int r, bool prvni, const std::string& datum, const TTrasa* trasa,
                     const std::string& stranka)
    {
        if (!prvni)
            rok->Radek("  <tr style='height: 5px; background-color: #" + BarvaHtml(vzhled.BarvaPlochy) +
                       ";'><td></td></tr>");
        const bool odkaz = !stranka.empty();
        std::string radek = "  <tr><td><h3>";
        if (odkaz)
            radek += "<a href='./" + std::to_string(r) + "/" + stranka + "'>";
        radek += datum;
        if (odkaz)
            radek += "</a>";
        const std::string jmenoVyletu = !v.Nazev.empty() ? v.Nazev : (trasa ? trasa->Nazev : std::string());
        radek += ' ';
        radek += TextHtml(jmenoVyletu.empty() ? std::string("Trasa") : jmenoVyletu);
        // This is the route's length; the data line below shows the trip's recorded one, and the
        // two may differ.
        if (trasa)
            radek += " (" + celeCislo(trasa->Delka) + "&nbsp;km)";
        if (v.Pocasi > 0)
            radek += ikona(v.IkonaPocasi());
        if (v.Vitr > 0)
            radek += ikona(v.IkonaVetru());
        radek += "  </h3>";
        if (!v.Poznamka.empty())
            radek += TextHtml(v.Poznamka) + "<br>";
        radek += udajeVyletu(v);
        rok->Radek(radek + "</td></tr>");
    }

    // The index: a row of totals per year, with the columns the options
    // ask for.
    bool zapisIndex(const TNazevStranky& nazev, const std::string& titulek, std::map<int, TSoucty>& soucty)
    {
        TStrankaHtml ix;
        const std::string nadpis = titulek.empty() ? Zpravy().Stranky.DenikVyletu : titulek;
        ZapisHlavicku(ix, nadpis, vzhled);
        ix.Radek("<body>");
        ix.Radek("<div>");
        ix.Radek("<h1>" + TextHtml(nadpis) + "</h1>");
        ix.Radek("<p><table>");
        // The header cells in a row of their own, as a table needs them.
        ix.Radek("  <tr>");
        const auto& z = Zpravy().Stranky;
        const auto zahlavi = [&ix](const std::string& text) { ix.Radek("  <th>" + TextHtml(text) + "</th>"); };
        zahlavi(z.Rok);
        zahlavi(z.Pocet);
        // The header cells and the cells of each year's row test the same options in the same
        // order; a column changed in one place has to be changed in the other, or the columns
        // shift.
        if (volby.RocniVzdalenost)
            zahlavi(z.Vzdalenost);
        if (volby.RocniNahoru)
            zahlavi(z.Nahoru);
        if (volby.RocniDolu)
            zahlavi(z.Dolu);
        if (volby.RocniCas)
            zahlavi(z.Cas);
        ix.Radek("  </tr>");
        const std::string vpravo = "    <td style='text-align: right;'>";
        for (int r : roky) {
            // Every year listed has at least one trip, so after the main loop its totals are
            // already in the map.
            const TSoucty& s = soucty[r];
            const std::string cislo = std::to_string(r);
            ix.Radek("  <tr>");
            ix.Radek("    <td><a href='./" + TextHtml(OdkazNaSoubor(nazev.Zaklad)) + "/" + cislo + ".htm'>" + cislo +
                     "</a></td>");
            ix.Radek(vpravo + std::to_string(s.Pocet) + "</td>");
            if (volby.RocniVzdalenost)
                ix.Radek(vpravo + celeCislo(s.Km) + "&nbsp;km</td>");
            if (volby.RocniNahoru)
                ix.Radek(vpravo + celeCislo(s.Nahoru) + "&nbsp;m</td>");
            if (volby.RocniDolu)
                ix.Radek(vpravo + celeCislo(s.Dolu) + "&nbsp;m</td>");
            if (volby.RocniCas)
                ix.Radek(vpravo + celeCislo(s.Hodiny) + "&nbsp;h</td>");
            ix.Radek("  </tr>");
        }
        ix.Radek("</table></p>");
        ix.Radek(PatickaStranky(p.Nastaveni->NaWebu({}), true));
        ix.Radek("</div>");
        ix.Radek("</body>");
        ix.Radek("</html>");
        std::string chyba;
        if (!ix.Uloz(nazev.Cesta, &chyba)) {
            vysledek.Chyba = nazev.Cesta + ": " + chyba;
            return false;
        }
        return true;
    }
};

}  // namespace

std::vector<TVylet*> VyletyPodleData(const TDenik& denik)
{
    // The pointers still belong to the diary; the list is valid as long as its trips are.
    std::vector<TVylet*> vylety;
    for (int i = 0; i < denik.PocetVyletu(); ++i)
        vylety.push_back(denik.DejVylet(i));
    // Compares whole days, so a time within the day has no influence. Stability keeps the diary
    // order within a date, and that order decides which trip gets the "-2" name.
    std::stable_sort(vylety.begin(), vylety.end(),
                     [](const TVylet* a, const TVylet* b) { return denik::Den(a->Datum) < denik::Den(b->Datum); });
    return vylety;
}

TVysledekWebu ZapisWebDeniku(const TPodkladyDeniku& p, const TVolbyStranky& volby, const TVzhledStranky& vzhled,
                             const std::string& index, const std::string& titulek)
{
    TPsaniWebu w{p, volby, vzhled, {}, {}, {}, {}, {}, {}, {}, 0};
    if (!p.Denik || !p.Nastaveni || !p.Nazvy) {
        w.vysledek.Chyba = index;
        return w.vysledek;
    }
    const std::vector<TVylet*> vylety = VyletyPodleData(*p.Denik);
    // Tested before the folders are made, so an empty diary leaves the disk untouched.
    if (vylety.empty()) {
        w.vysledek.Zapsano = true;
        return w.vysledek;
    }
    const TNazevStranky nazev = NazevStranky(index);
    if (!w.priprav(nazev, vylety))
        return w.vysledek;

    // The pages of one trip's route, and its place in the year's totals.
    std::map<int, TSoucty> soucty;
    long long predchoziDen = -1;
    int kDne = 0;
    const int n = int(vylety.size());
    for (int j = 0; j < n; ++j) {
        const TVylet& v = *vylety[size_t(j)];
        // Returning here also drops the open year page unsaved; pages of earlier years stay.
        if (p.Zruseno && p.Zruseno->load()) {
            w.vysledek.Zruseno = true;
            return w.vysledek;
        }
        if (p.Pocitadlo)
            p.Pocitadlo(j + 1, n);
        const int r = denik::DatumDne(v.Datum).year;
        // True for the first trip and at each change of year. The finished year is saved before
        // the next one is opened.
        if (!w.rok || r != w.cisloRoku) {
            if (!w.zavriRok(false))
                return w.vysledek;
            w.otevriRok(r);
        }
        const long long den = denik::Den(v.Datum);
        // Counts trips within a date, which works because they are sorted: days 10, 10, 11 give 1,
        // 2, 1.
        kDne = den == predchoziDen ? kDne + 1 : 1;
        predchoziDen = den;

        std::unique_ptr<TOblast> oblast;
        TTrasaVyletu trasa;
        const std::string soubor =
            p.Denik->OtevriSouborVyletu(v, p.Stat, oblast, trasa, volby.Mapa, p.SlozkaMap, p.Prubeh);
        const std::string datum = denik::DatumNaText(v.Datum);
        // A trip whose page was not written is listed without a link.
        const std::string stranka =
            !soubor.empty() && trasa ? w.strankaTrasy(v, r, kDne, datum, oblast.get(), *trasa, soubor) : std::string();
        // Leaves before the totals and the row, so a trip whose page was cancelled is not counted
        // or listed.
        if (w.vysledek.Zruseno)
            return w.vysledek;

        TSoucty& s = soucty[r];
        ++s.Pocet;
        // A trip without a recorded length counts with its route's, or with 0 when it has no route
        // either.
        s.Km += float(v.Delka != 0 ? v.Delka : (trasa ? trasa->Delka : 0));
        s.Hodiny += float(v.Cas * 24);
        s.Nahoru += float(v.NastVyska);
        s.Dolu += float(v.SjetaVyska);
        // The count was raised just above, so 1 marks the first row of the year, which takes no
        // separator.
        w.radekVyletu(v, r, s.Pocet == 1, datum, trasa.get(), stranka);
    }
    // Zeros mark the end of the trips; a run that was cancelled or failed earlier returns without
    // this call.
    if (p.Pocitadlo)
        p.Pocitadlo(0, 0);
    // The last year page is still open after the loop. If saving it fails, the index is not
    // attempted.
    if (!w.zavriRok(true) || !w.zapisIndex(nazev, titulek, soucty))
        return w.vysledek;
    // Set even when some route pages failed; those are in Nezapsane, which Uspech checks as well.
    w.vysledek.Zapsano = true;
    return w.vysledek;
}
