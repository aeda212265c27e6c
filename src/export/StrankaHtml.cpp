/*
 * Builds pages as text: ZapisHlavicku, ZapisTabulku and the caller's own lines are appended in
 * call order to the UTF-8 buffer of a TStrankaHtml, and Uloz converts and saves the whole at the
 * end. The blocks are not checked against each other, so the caller keeps their order and writes
 * the body and closing tags. ZapisTabulku also saves pictogram files as it meets them, and reports
 * failures through the page's Nezapsane list instead of stopping.
 */
#include "export/StrankaHtml.h"

#include "export/ObrazkyTrasy.h"
#include "export/TextHtml.h"
#include "export/VzhledStranky.h"
#include "language/TZpravy.h"
#include "model/Konstanty.h"
#include "model/Piktogramy.h"
#include "platform/Colors.h"
#include "platform/Files.h"
#include "routing/Tabulka.h"

#include <QImage>
#include <QPainter>

#include <set>

// Nothing is escaped here, since the lines carry markup; a text must pass through TextHtml before
// it is joined to one.
void TStrankaHtml::Radek(std::string_view radek)
{
    text_ += radek;
    text_ += "\r\n";
}

// The buffer stays UTF-8 and only a converted copy is written, so the page can be extended and
// saved again.
bool TStrankaHtml::Uloz(const std::string& cesta, std::string* chyba) const
{
    return bl::saveFile(QString::fromStdString(cesta), HtmlVCp1250(text_), {}, chyba);
}

namespace {

std::string cislo(int v) { return std::to_string(v); }

// Writes one complete style rule. The closing brace is on the font-size line, so an optional
// property has to come before it. `okraj` removes the space below the heading.
void pismo(TStrankaHtml& s, const char* prvek, const TPismoStranky& p, bool okraj = false)
{
    s.Radek(std::string("    ") + prvek + " {font-weight: bold;");
    s.Radek("        color: " + BarvaHtml(p.Barva) + ";");
    s.Radek("        font-family: " + PismoHtml(p.Font) + ";");
    if (okraj)
        s.Radek("        margin-bottom: 0px;");
    s.Radek("        font-size: " + cislo(p.Velikost) + "pt;}");
}

// An unknown letter counts as left, so a wrong setting still gives valid CSS.
const char* zarovnani(char z)
{
    switch (z) {
    case 'r': return "right";
    case 'c': return "center";
    default: return "left";
    }
}

}  // namespace

// Ends after the closing head tag; the body tag is left to the caller.
void ZapisHlavicku(TStrankaHtml& s, std::string_view titulek, const TVzhledStranky& v)
{
    // Centring needs a fixed width: a block as wide as the window has no free space to share
    // between its sides.
    const bool naStred = v.CentrovatPlochu && v.PevnaSirka;
    s.Radek("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN'>");
    s.Radek("<html>");
    s.PrazdnyRadek();
    s.Radek("<head>");
    s.Radek("  <meta http-equiv='content-type' content='text/html; charset=windows-1250'>");
    s.Radek("  <meta http-equiv='content-language' content ='cs,sk'>");
    s.Radek("  <style type='text/css'>");
    s.Radek(std::string("    body {margin: 0 0 0 0; padding: 0 0 0 0; border: none;") +
            (naStred ? " text-align: center;" : "") + " background-color: #" + BarvaHtml(v.BarvaPozadi) + ";}");
    s.Radek("    div {background-color: #" + BarvaHtml(v.BarvaPlochy) + ";");
    // Written in both cases because text-align is inherited: without it, the centring of the body
    // would pass into the content.
    s.Radek(v.CentrovatObsah ? "         text-align: center;" : "         text-align: left;");
    if (v.PevnaSirka)
        s.Radek("         width: " + cislo(v.SirkaPlochy) + "px;");
    if (naStred)
        s.Radek("         margin: 0 auto 0 auto;");
    s.Radek("         padding: 10px;}");
    pismo(s, "h1", v.Nadpis);
    pismo(s, "h2", v.Oddil);
    pismo(s, "h3", v.Vylet, true);
    s.Radek("    p, table {font-family: " + PismoHtml(v.Text.Font) + ";");
    s.Radek("              color: " + BarvaHtml(v.Text.Barva) + ";");
    s.Radek("              font-size: " + cislo(v.Text.Velikost) + "pt;}");
    s.Radek("    table {border-collapse: collapse;");
    s.Radek("           border-width: 1px;");
    s.Radek("           border-style: solid;");
    s.Radek("           border-color: #" + BarvaHtml(v.BarvaOhraniceni) + ";");
    // The text-align of the div does not move a table, which is a block; automatic side margins
    // centre it.
    if (v.CentrovatObsah)
        s.Radek("           margin: 0px auto;");
    s.Radek("           background-color: #" + BarvaHtml(v.BarvaTabulek) + ";}");
    s.Radek("    img {vertical-align: middle;}");
    s.Radek("    th, td {padding-left: 3px;");
    s.Radek("            padding-right: 3px;}");
    s.Radek("    th {text-align: left;");
    s.Radek("        font-weight: bold;");
    s.Radek("        background-color: #" + BarvaHtml(v.BarvaHlavicek) + ";}");
    s.Radek("    a {color: #" + BarvaHtml(v.Odkazy) + ";}");
    s.Radek("    a:visited {color: #" + BarvaHtml(v.OdkazyNavstivene) + ";}");
    // Must stay after a:visited. Both selectors weigh the same, so the later rule wins, and a
    // visited link would otherwise not change under the mouse.
    s.Radek("    a:hover {color: #" + BarvaHtml(v.OdkazyVysvicene) + ";}");
    s.Radek("  </style>");
    s.Radek("  <title>" + TextHtml(titulek) + "</title>");
    s.Radek("</head>");
    s.PrazdnyRadek();
}

// Maps a list index to a name by ranges, each test relying on the ones before it. In the itinerary
// 115 gives "pesi5" and 134 gives "cesta1". The index is not checked here; ZapisTabulku does that
// first.
std::string NazevPiktogramu(std::string_view seznam, int i)
{
    if (seznam == "LVStatistika") {
        if (i == 0)
            return "statistika1";
        if (i <= 11)
            return "cesta" + cislo(i);
        // Index 12 gives "statistika2", continuing after "statistika1", which index 0 has taken.
        return "statistika" + cislo(i - 10);
    }
    if (i <= 96)
        return "misto" + cislo(i);
    if (i <= 109)
        return "cyklo" + cislo(i - 97);
    if (i <= 122)
        return "pesi" + cislo(i - 110);
    if (i <= 133)
        return "bezky" + cislo(i - 123);
    return "cesta" + cislo(i - 133);
}

// Returns the paragraph instead of appending it, so the caller places it with Radek.
std::string PatickaStranky(const std::string& web, bool naStred)
{
    std::string s = naStred ? "<p align='center'>" : "<p>";
    s += "<strong>" + TextHtml(Zpravy().Stranky.Vygenerovano) + " " + std::string(NazevProgramu);
    // The product's site is a setting; without one the footer names the
    // program alone.
    if (!web.empty())
        s += ", <a href='" + TextHtml(web) + "'>" + TextHtml(BezSchematu(web)) + "</a>";
    return s + "</strong></p>";
}

// Writes the heading row, then the data rows, with the same column test for both so that they stay
// aligned. A null table writes nothing.
void ZapisTabulku(TStrankaHtml& s, const TTabulkaStranky& t, const TPiktogramyStranky& pk, const TVzhledStranky& v)
{
    if (!t.Tabulka)
        return;
    const TTabulka& tab = *t.Tabulka;
    const auto zobrazen = [&](int index) {
        // Settings are kept by column number, not by position in the table, so `index` must be
        // translated first. With a list given, a number outside it hides the column.
        const int c = tab.Sloupce[size_t(index)].Cislo;
        return t.Zobrazit.empty() || (c >= 0 && size_t(c) < t.Zobrazit.size() && t.Zobrazit[size_t(c)]);
    };
    const auto zarovnaniSloupce = [&](int index) {
        const int c = tab.Sloupce[size_t(index)].Cislo;
        return zarovnani(c >= 0 && size_t(c) < t.Zarovnani.size() ? t.Zarovnani[size_t(c)] : 'l');
    };
    const TSeznamPiktogramu seznam =
        t.Jmeno == "LVStatistika" ? TSeznamPiktogramu::Statistika : TSeznamPiktogramu::Itinerar;
    const TPiktogramy piktogramy(16, seznam);
    // Remembers what this call has saved. A second table of the same list starts empty, and there
    // the existing file is simply kept.
    std::set<int> ulozene;
    // The cell's picture: saved once per page run (an existing file stays),
    // or the product's site in e-mail mode; empty when there is none.
    const auto zdroj = [&](int index) -> std::string {
        // A negative index means a cell without a picture; the upper bound protects the lookups
        // that follow.
        if (!t.Ikony || index < 0 || index >= piktogramy.Pocet() || !piktogramy.MaObrazek(index))
            return {};
        if (pk.Rezim == TRezimStranky::Email)
            return pk.Web.empty() ? std::string() : pk.Web + "piktogramy/" + NazevPiktogramu(t.Jmeno, index) + ".gif";
        // List name and index together make the file name, so the two lists can share one folder.
        const std::string soubor = t.Jmeno + cislo(index) + std::string(v.Pripona());
        if (!ulozene.count(index)) {
            // The pictogram on the table's background, as the page shows it.
            QImage obrazek(piktogramy.Sirka(), piktogramy.Vyska(), QImage::Format_RGB32);
            // A new QImage has undefined pixels and this format has no transparency, so the
            // background must be painted before the pictogram.
            obrazek.fill(bl::toQColor(v.BarvaTabulek));
            {
                // The inner block ends the painter before the image is saved; painting has to be
                // finished by then.
                QPainter p(&obrazek);
                piktogramy.Vykresli(p, 0, 0, index);
            }
            if (!UlozObrazek(pk.Slozka + soubor, obrazek, v.Jpeg, v.Kvalita, false)) {
                // The index is not remembered, so the next cell with this pictogram tries again
                // and may add the same name once more. The cell keeps its text.
                s.Nezapsane.push_back(pk.Slozka + soubor);
                return {};
            }
            ulozene.insert(index);
        }
        // Only the folder and file name are encoded; the prefix is a relative step, one folder up
        // for a diary page.
        return (pk.Rezim == TRezimStranky::Denik ? "../" : "./") + OdkazNaSoubor(pk.Nazev + "/" + soubor);
    };

    s.Radek("  <p><table>");
    s.Radek("    <tr>");
    int zobrazenych = 0;
    for (int i = 0; i < tab.PocetSloupcu(); ++i) {
        if (!zobrazen(i))
            continue;
        ++zobrazenych;
        s.Radek(std::string("      <th style='text-align: ") + zarovnaniSloupce(i) + ";'>" +
                TextHtml(tab.Sloupce[size_t(i)].Nadpis) + "</th>");
    }
    s.Radek("    </tr>");
    for (const TRadek& r : tab.Radky) {
        s.Radek("    <tr>");
        int bunek = 0;
        // Both limits are needed: a row may have fewer cells than the table has columns, or more,
        // and extra cells have no column to describe them.
        for (int i = 0; i < r.PocetBunek() && i < tab.PocetSloupcu(); ++i) {
            if (!zobrazen(i))
                continue;
            ++bunek;
            const std::string text = TextHtml(r.Bunka(i));
            // The first column shows the icon of the whole row, the others their own. When the
            // first column is hidden, the row's icon is not shown either.
            const std::string obrazek = zdroj(i == 0 ? r.Ikona : r.IkonaBunky(i));
            std::string td = std::string("      <td style='text-align: ") + zarovnaniSloupce(i) + "'>";
            // The space only separates picture and text, so a cell with a picture alone gets none.
            if (!obrazek.empty())
                td += "<img src='" + TextHtml(obrazek) + "' alt=''>" + (text.empty() ? "" : " ");
            s.Radek(td + text + "</td>");
        }
        // Fills a short row: with five columns shown and three cells written, two empty ones
        // follow.
        for (; bunek < zobrazenych; ++bunek)
            s.Radek("      <td></td>");
        s.Radek("    </tr>");
    }
    s.Radek("  </table></p>");
    s.PrazdnyRadek();
}
