/*
 * Builds a route's XML text line by line, converts the whole to Windows-1250 at the end and saves
 * it with its pictures and media. ZapisXml runs the full export: SouboryXml derives the paths from
 * the chosen one, ZapisMedia copies the items' bytes out of the region, and DokumentXml makes the
 * document that names these files. The names agree because both sides take them from the same
 * place, SouboryXml for pictures and BezpecnyNazevMedia for media. Data texts must pass Esc before
 * they enter a Dokument, which escapes nothing itself.
 */
#include "export/ExportXml.h"

#include "gps/ZapisXml.h"
#include "language/TZpravy.h"
#include "model/THrana.h"
#include "model/TData.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "model/Slozky.h"
#include "model/TextyKrokuItinerare.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/Tabulka.h"

#include <QFileInfo>

#include <cctype>
#include <vector>

namespace {

// Works byte by byte and keeps the length, so SouboryXml can compare a position found in the
// result with the end of the path. The cast is needed because tolower is undefined for a negative
// char.
std::string Malymi(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Escaped for element content, apostrophes too.
std::string Esc(std::string_view text)
{
    std::string out;
    // Apostrophes are replaced in the result of TextXml, not before it, so the "&" of "&apos;" is
    // not escaped again.
    for (char c : TextXml(text)) {
        if (c == '\'')
            out += "&apos;";
        else
            out += c;
    }
    return out;
}

// Windows-1250, with a character reference for what it cannot hold. The
// C1 controls are references too: the five our table keeps for round trips
// would be bytes the declared encoding does not assign.
std::string DoCp1250(std::string_view utf8)
{
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = bl::cp1250::nextCodePoint(utf8, i);
        // A negative `b` means a reference: U+0416 becomes "&#1046;" and U+0085 becomes "&#133;".
        // This has to run after Esc, which would turn the "&" of a reference into text.
        const int b = c >= 0x80 && c < 0xA0 ? -1 : bl::cp1250::fromUnicode(c);
        if (b >= 0)
            out += char(b);
        else
            out += "&#" + std::to_string(unsigned(c)) + ";";
    }
    return out;
}

// Collects the document's lines. Contents are taken as ready markup, and `odsazeni`, a number of
// spaces, must not be negative because it is cast to size_t.
class Dokument {
public:
    void Radek(int odsazeni, const std::string& text) { radky_.push_back(std::string(size_t(odsazeni), ' ') + text); }
    void Prvek(int odsazeni, const std::string& jmeno, const std::string& obsah)
    {
        Radek(odsazeni, "<" + jmeno + ">" + obsah + "</" + jmeno + ">");
    }
    std::string Text() const
    {
        std::string out;
        // CR LF stands only between lines, so nothing follows the closing root tag.
        for (size_t i = 0; i < radky_.size(); ++i)
            out += radky_[i] + (i + 1 < radky_.size() ? "\r\n" : "");
        return out;
    }

private:
    std::vector<std::string> radky_;
};

// Adds the photo and text lists of one place. The group element depends on the count alone, so a
// null item is left out while its group stays.
void Media(Dokument& d, const TUzel& u)
{
    if (!u.SeznamDat)
        return;
    const TUkazateleNaData& data = *u.SeznamDat;
    if (data.PocetFotek() > 0) {
        d.Radek(6, "<fotky>");
        for (int n = 0; n < data.PocetFotek(); ++n)
            if (const TData* f = data.LetniFotka(n)) {
                d.Radek(8, "<fotka>");
                d.Prvek(10, "soubor_fotky", Esc(BezpecnyNazevMedia(f->NazevSouboru, f->ID)));
                d.Prvek(10, "poznamka_fotky", Esc(f->Poznamka));
                d.Radek(8, "</fotka>");
            }
        d.Radek(6, "</fotky>");
    }
    if (data.PocetTextu() > 0) {
        d.Radek(6, "<texty>");
        for (int n = 0; n < data.PocetTextu(); ++n)
            if (const TData* t = data.Text(n)) {
                d.Radek(8, "<text>");
                d.Prvek(10, "soubor_textu", Esc(BezpecnyNazevMedia(t->NazevSouboru, t->ID)));
                d.Prvek(10, "poznamka_textu", Esc(t->Poznamka));
                d.Radek(8, "</text>");
            }
        d.Radek(6, "</texty>");
    }
}

// The photos and texts of the route's places as files in the folder.
void ZapisMedia(const TVstupXml& v, const std::string& slozka)
{
    // Without a region or its media stream no file is written, yet DokumentXml still lists the
    // items, since it reads them from the places.
    if (!v.Oblast || !v.Oblast->ProudMedii)
        return;
    // A place the route passes twice has its files written twice, under the same names and with
    // the same bytes.
    for (const TUzel* u : *v.Trasa->Uzly) {
        if (!u || !u->SeznamDat)
            continue;
        const TUkazateleNaData& data = *u->SeznamDat;
        std::vector<const TData*> polozky;
        for (int n = 0; n < data.PocetFotek(); ++n)
            polozky.push_back(data.LetniFotka(n));
        for (int n = 0; n < data.PocetTextu(); ++n)
            polozky.push_back(data.Text(n));
        for (const TData* p : polozky) {
            if (!p)
                continue;
            const auto bajty = v.Oblast->ProudMedii->Usek(p->Pozice, p->Velikost);
            if (bajty)  // unreadable bytes: the document still names the file
                bl::saveFile(QString::fromStdString(slozka + BezpecnyNazevMedia(p->NazevSouboru, p->ID)), *bajty);
        }
    }
}

}  // namespace

TSouboryXml SouboryXml(const std::string& zvolenaCesta)
{
    TSouboryXml s;
    const std::string male = Malymi(zvolenaCesta);
    // Only a first ".xml" at the very end counts as the extension. "out/Trasa.XML" is kept and
    // gives the base "Trasa"; "a.xml.xml" has its first one at 1, so it becomes "a.xml.xml.xml"
    // with the base "a.xml.xml".
    const size_t prvni = male.find(".xml");
    s.Dokument = zvolenaCesta;
    const QFileInfo info(QString::fromStdString(zvolenaCesta));
    // A name without a folder gives "./", so joining names to it still works.
    s.Slozka = info.path().toStdString() + "/";
    s.Zaklad = info.fileName().toStdString();
    // The extension holds no separator, so the file name has at least four characters here and the
    // cut cannot go below zero.
    if (prvni != std::string::npos && prvni + 4 == male.size())
        s.Zaklad.resize(s.Zaklad.size() - 4);
    else
        s.Dokument += ".xml";
    s.NazevProfilu = s.Zaklad + "-profil.jpg";
    s.NazevMapy = s.Zaklad + "-mapa.jpg";
    s.Profil = s.Slozka + s.NazevProfilu;
    s.Mapa = s.Slozka + s.NazevMapy;
    return s;
}

std::string BezpecnyNazevMedia(const std::string& ulozenyNazev, int id)
{
    // Both separators count on every platform: "../x.jpg" and "a\x.jpg" each leave "x.jpg" for
    // UpravNazevSouboru.
    const size_t lomitko = ulozenyNazev.find_last_of("/\\");
    std::string nazev = UpravNazevSouboru(lomitko == std::string::npos ? ulozenyNazev : ulozenyNazev.substr(lomitko + 1));
    // The trimmed copy is only a test. A name of nothing but dots and spaces, such as "..", would
    // not name a file, so item 7 becomes "media-7"; any other name is returned untrimmed.
    std::string bezTecek = nazev;
    while (!bezTecek.empty() && (bezTecek.back() == '.' || bezTecek.back() == ' '))
        bezTecek.pop_back();
    if (bezTecek.empty())
        return "media-" + std::to_string(id);
    return nazev;
}

// The route, its two lists and `Nazvy` must be set, as they are used unchecked; `Statistika` may
// be null.
std::string DokumentXml(const TVstupXml& v, const std::string& nazevProfilu, const std::string& nazevMapy)
{
    const TTrasa& t = *v.Trasa;
    const TNazvyKonstant& n = *v.Nazvy;
    Dokument d;
    d.Radek(0, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
    d.Radek(0, "<data>");
    d.Prvek(2, "nazev", Esc(t.Nazev));
    d.Prvek(2, "narocnost", Esc(n.NarocnostTrasy(t.Narocnost)));
    d.Prvek(2, "typ", Esc(n.TypTrasy(t.TypKola)));
    d.Prvek(2, "poznamka", Esc(t.Poznamka));
    d.Prvek(2, "vyskovy_profil", Esc(nazevProfilu));
    d.Prvek(2, "mapa", Esc(nazevMapy));
    d.Radek(2, "<trasa>");
    const std::vector<const TUzel*> uzly(t.Uzly->begin(), t.Uzly->end());
    const std::vector<const THrana*> hrany(t.Hrany->begin(), t.Hrany->end());
    const THrana* predchozi = nullptr;
    for (size_t i = 0; i < uzly.size(); ++i) {
        const TUzel* u = uzly[i];
        // Path i leads from place i to place i + 1, so the last place normally has none and `h` is
        // null there.
        const THrana* h = i < hrany.size() ? hrany[i] : nullptr;
        if (u) {
            d.Radek(4, "<misto>");
            // The automatic name describes the step from the arriving path to the leaving one,
            // which is why `predchozi` is carried through the loop; at the first place it is null.
            d.Prvek(6, "nazev_mista", Esc(v.AutoNazev ? u->TextKrokuItinerare(predchozi, h, n, TextyKrokuItinerare()) : u->NazevNeboId()));
            d.Prvek(6, "typ_mista", Esc(n.TypMista(u->TypMista)));
            // A kind of 0 gets no picture element; kind 3 gives "misto3.gif". The pictures of
            // paths and markings below follow the same rule.
            if (u->TypMista > 0)
                d.Prvek(6, "typ_mista_img", "misto" + std::to_string(u->TypMista) + ".gif");
            d.Prvek(6, "vyska", bl::formatFloat(u->Vyska) + " m n.m.");
            d.Prvek(6, "zemepisna_sirka", Esc(u->TextSouradnice(true, v.ZapisPolohy)));
            d.Prvek(6, "zemepisna_delka", Esc(u->TextSouradnice(false, v.ZapisPolohy)));
            d.Prvek(6, "poznamka_k_mistu", Esc(u->PoznamkaSVelkymPismenem()));
            Media(d, *u);
            d.Radek(4, "</misto>");
        }
        const TUzel* dalsi = i + 1 < uzly.size() ? uzly[i + 1] : nullptr;
        // Both ends must be present, because the climb is asked for each of them.
        if (h && u && dalsi) {
            const int z1 = h->Znaceni(1), z2 = h->Znaceni(2);
            d.Radek(4, "<cesta>");
            d.Prvek(6, "delka_useku", bl::formatFloat(h->Delka));
            d.Prvek(6, "typ_cesty", Esc(n.TypCesty(h->TypCesty)));
            if (h->TypCesty > 0)
                d.Prvek(6, "typ_cesty_img", "cesta" + std::to_string(h->TypCesty) + ".gif");
            d.Prvek(6, "z1", Esc(n.ZnaceniCyklo(z1)));
            if (z1 > 0)
                d.Prvek(6, "z1_img", "cyklo" + std::to_string(z1) + ".gif");
            d.Prvek(6, "z2", Esc(n.ZnaceniPesi(z2)));
            if (z2 > 0)
                d.Prvek(6, "z2_img", "pesi" + std::to_string(z2) + ".gif");
            d.Prvek(6, "oznaceni", Esc(h->NazvyZnaceni()));
            d.Prvek(6, "poznamka_k_ceste", Esc(h->PoznamkaSVelkymPismenem()));
            d.Prvek(6, "vzdalenost", bl::formatFloat(h->Delka) + " km");
            // Climbing towards the place just left is descending in the direction of travel, so
            // the same method gives both values, depending on the end passed.
            d.Prvek(6, "sjeto", bl::formatFloat(h->Stoupani(u)) + " m");
            d.Prvek(6, "nastoupano", bl::formatFloat(h->Stoupani(dalsi)) + " m");
            d.Radek(4, "</cesta>");
        }
        // Updated even when the place or the path is null, so the next place never sees an older
        // path as its arriving one.
        predchozi = h;
    }
    d.Radek(2, "</trasa>");

    // The statistics table: the length first, one row per path kind, then
    // nine summary rows. A shorter table has none of these rows for sure:
    // its elements stay empty.
    const TTabulka* s = v.Statistika;
    const int pocet = s ? s->PocetRadku() : 0;
    // Ten rows are the length plus the nine summary rows; with fewer, the row numbers counted from
    // the end could be wrong or negative.
    const bool uplna = pocet >= 10;
    const auto hodnota = [&](int radek) { return uplna ? Esc(s->Bunka(radek, 1)) : std::string(); };
    d.Radek(2, "<statistika>");
    const char* souhrn[] = {"max_sklon_z_kopce", "max_sklon_do_kopce", "celkem_sjeto", "celkem_nastoupano",
                            "prevyseni", "min_vyska", "max_vyska", "klesani_v_useku", "stoupani_v_useku"};
    // The names run from the table's last row upwards. With 12 rows, "max_sklon_z_kopce" reads row
    // 11 and "stoupani_v_useku" row 3.
    for (int k = 0; k < 9; ++k)
        d.Prvek(4, souhrn[k], hodnota(pocet - 1 - k));
    d.Prvek(4, "delka_trasy", hodnota(0));
    d.Radek(4, "<druhy_cest>");
    // Path kinds fill what lies between the length and the summary: rows 1 and 2 of 12, none of
    // 10.
    for (int r = 1; uplna && r <= pocet - 10; ++r) {
        d.Radek(6, "<druh_cesty>");
        d.Prvek(8, "nazev", Esc(s->Bunka(r, 0)));
        d.Prvek(8, "hodnota", Esc(s->Bunka(r, 1)));
        d.Radek(6, "</druh_cesty>");
    }
    d.Radek(4, "</druhy_cest>");
    d.Radek(2, "</statistika>");
    d.Radek(0, "</data>");
    return DoCp1250(d.Text());
}

bool ZapisXml(const std::string& zvolenaCesta, const TVstupXml& v, const std::string& profilJpg,
              const std::string& mapaJpg, std::string& chyba)
{
    const TSouboryXml s = SouboryXml(zvolenaCesta);
    if (!profilJpg.empty())
        bl::saveFile(QString::fromStdString(s.Profil), profilJpg);
    if (!mapaJpg.empty())
        bl::saveFile(QString::fromStdString(s.Mapa), mapaJpg);
    ZapisMedia(v, s.Slozka);
    // Only this result is returned. The document names both pictures even when their bytes were
    // empty or could not be saved.
    return bl::saveFile(QString::fromStdString(s.Dokument), DokumentXml(v, s.NazevProfilu, s.NazevMapy), {}, &chyba);
}
