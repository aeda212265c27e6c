/*
 * Checks the two sets of texts a language file can replace: messages, found by section and key,
 * and vocabulary entries, whose key is an index. Reading sets a whole table anew, so a text
 * missing from the file returns to its built-in form instead of keeping the previous language.
 * Writing treats the two differently: messages overwrite what the file holds, while vocabulary
 * entries only fill gaps. The last test writes both into one file and reads them back.
 */
#include "Pripravky.h"
#include "language/TJazykovySoubor.h"
#include "language/TZpravy.h"
#include "language/TextyJazyka.h"
#include "model/TNazvyKonstant.h"
#include "platform/Cp1250.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Goes through Windows-1250, so a text with characters outside that code page needs Utf16 instead.
// Bare LF line ends are enough for the reader.
TJazykovySoubor zTextu(const std::string& utf8)
{
    TJazykovySoubor s;
    s.NactiZBajtu(bl::cp1250::fromUtf8(utf8));
    return s;
}

TEST(MessageTable, HoldsEveryKeyOnceInItsSection)
{
    const auto klice = TZpravy::Klice();
    // The exact count has to change together with the table whenever a message is added or
    // removed.
    EXPECT_EQ(klice.size(), 462u);
    std::vector<std::string> sekce;
    std::set<std::pair<std::string_view, std::string_view>> dvojice;
    for (const auto& k : klice) {
        // A name is added only when the section changes. A section split into two runs would
        // appear twice and fail the comparison with the expected list.
        if (sekce.empty() || sekce.back() != k.Sekce)
            sekce.emplace_back(k.Sekce);
        // The pair has to be unique, not the key alone: ExportUspesny, for one, occurs in several
        // sections.
        EXPECT_TRUE(dvojice.insert({k.Sekce, k.Klic}).second) << k.Sekce << "/" << k.Klic;
        EXPECT_EQ(TZpravy{}.Text(k), k.Vestaveny);
    }
    const std::vector<std::string> ocekavane = {
        "Form1",      "FMisto",      "FAdmin",     "FCesta",  "FObjekt",      "FTrasa",          "FMedia",
        "FDenik",     "FServis",     "FVylet",     "FImportVyletu", "FExportObr", "FHromadnyExport", "FExportHtml", "FExport",        "FNast",
        "FOblast",    "FProfilTvar", "FZprava",    "FBublinaOblasti", "FBublinaHrany", "FBublinaUzlu",
        "FRozdeleni", "FAktualizace", "FEmail",    "OnLineTrasy", "FGps",        "FGeocaching", "CteniGps",
        "FStopa",
        "FStatistika", "FAbout",      "Adresy",    "Klicenka",   "FVysvetlivky", "FPravitko",
        "FViceCest",   "Soubory",     "Tisk",       "Oblast",     "Staty",      "StatistikaTrasy", "Itinerar", "SouhrnDeniku", "Stranky", "VyskovaSluzba", "Cekani", "FSev", "FSpojenaOblast", "Schranka",
        "Autor", "FKontrolor", "FImportCest", "FImportMist", "FImportObj", "FSrtm", "FSrtmHran", "ImportZnamek", "Sit"};
    EXPECT_EQ(sekce, ocekavane);  // each section in one run, in the file's order
    // The message has more than one line; only the first is compared. It is copied because the
    // table it comes from is a temporary.
    const std::string chyba = TZpravy{}.Form1.ChybaTrasy;
    EXPECT_EQ(chyba.substr(0, chyba.find('\n')), "Otevřená trasa ukazuje na neexistující místa nebo cesty.");
}

TEST(MessageTable, ReadsFromTheFileOrGivesTheBuiltInText)
{
    TZpravy z;
    // With no keys in the file, the table has to hold the built-in texts.
    NactiZpravy(zTextu(""), z);
    EXPECT_EQ(z.FZprava.Chyba, "Chyba");
    EXPECT_EQ(z.FDenik.ExportUspesny, "Export deníku proběhl úspěšně.");

    // The section name matches regardless of case. Only FExport gets the new text, though other
    // sections have a key of the same name, and "Info=" counts as a translation to an empty text.
    NactiZpravy(zTextu("[fexport]\nExportUspesny=Export was successful.\n[FZprava]\nInfo=\n"), z);
    EXPECT_EQ(z.FExport.ExportUspesny, "Export was successful.");
    EXPECT_EQ(z.FZprava.Info, "");  // present but empty
    EXPECT_EQ(z.FDenik.ExportUspesny, "Export deníku proběhl úspěšně.");
    EXPECT_EQ(z.FServis.ExportUspesny, "Export servisu proběhl úspěšně.");
    EXPECT_EQ(z.FExportObr.ExportUspesny, "Export do obrázku proběhl úspěšně.");
    EXPECT_EQ(z.FExportHtml.ExportUspesny, "Export do HTML proběhl úspěšně.");
    EXPECT_EQ(z.FZprava.Chyba, "Chyba");

    // Another file without those keys brings the built-in texts back.
    NactiZpravy(zTextu("[Form1]\nCesta=Path\n"), z);
    EXPECT_EQ(z.FExport.ExportUspesny, "Export proběhl úspěšně.");
    EXPECT_EQ(z.FZprava.Info, "Informace");
}

TEST(Vocabulary, ReadsEntriesByIndexOrGivesTheBuiltInText)
{
    TNazvyKonstant n;
    NactiNazvy(zTextu(""), n);
    const std::vector<std::string> mesice(n.NazevMesice.begin(), n.NazevMesice.end());
    EXPECT_EQ(mesice, (std::vector<std::string>{"Leden", "Únor", "Březen", "Duben", "Květen", "Červen",
                                                 "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec"}));

    // Months take the indexes 0 to 11, so 12 and -1 are ignored and "Prosinec" stays at 11. Entry
    // 1 is present without a value and becomes empty, while 2 is absent and keeps its built-in
    // name.
    NactiNazvy(zTextu("[NazevMesice]\n0=Január\n1=\n12=Trinásty\n-1=Nultý\n"
                      "[NazevZnaceniCyklo]\n8=No bikes\n"),
               n);
    EXPECT_EQ(n.Mesic(0), "Január");
    EXPECT_EQ(n.Mesic(1), "");
    EXPECT_EQ(n.Mesic(2), "Březen");
    EXPECT_EQ(n.Mesic(11), "Prosinec");
    EXPECT_EQ(n.ZnaceniCyklo(8), "No bikes");

    // The new file names neither months nor cycling marks, so the entries changed by the previous
    // one are built-in again.
    NactiNazvy(zTextu("[NazevTypuCesty]\n1=Path\n"), n);
    EXPECT_EQ(n.Mesic(0), "Leden");
    EXPECT_EQ(n.ZnaceniCyklo(8), "Zákaz vjezdu kol");
    EXPECT_EQ(n.TypCesty(1), "Path");
}

TEST(Vocabulary, Utf16TextsLoseWhatWindows1250CannotHold)
{
    TJazykovySoubor s;
    // The Cyrillic name has six letters, none of them in Windows-1250, and each becomes one "?".
    // In the second entry "Ú" is in the code page and stays; only "☺" is lost.
    s.NactiZBajtu(pokus::Utf16("[NazevMesice]\r\n0=Січень\r\n1=Únor ☺\r\n"));
    TNazvyKonstant n;
    NactiNazvy(s, n);
    EXPECT_EQ(n.Mesic(0), "??????");
    EXPECT_EQ(n.Mesic(1), "Únor ?");
}

TEST(Vocabulary, WritingKeepsEntriesTheFileHoldsAndMessagesAreReplaced)
{
    TJazykovySoubor s = zTextu("[NazevMesice]\n0=Január\n[FZprava]\nChyba=Error\n");
    // The file already has month 0, so "Január" stays, and the other months are added from the
    // built-in names.
    ZapisNazvy(s, VychoziNazvyKonstant());
    // The function picks the messages to leave out: where it returns true, nothing is written, so
    // Info stays absent. Chyba is not picked, and its "Error" is overwritten.
    ZapisZpravy(s, TZpravy{}, [](std::string_view sekce, std::string_view klic) {
        return sekce == "FZprava" && klic == "Info";
    });
    EXPECT_EQ(s.Cti("NazevMesice", "0", ""), "Január");
    EXPECT_EQ(s.Cti("NazevMesice", "11", ""), "Prosinec");
    EXPECT_EQ(s.Cti("NazevTypuProfilu", "1", ""), "Rychlostní");
    EXPECT_EQ(s.Cti("FZprava", "Chyba", ""), "Chyba");
    EXPECT_FALSE(s.Obsahuje("FZprava", "Info"));

    // Written and read back, every text is the built-in one; the one with a
    // line break comes back as one line.
    TJazykovySoubor znovu;
    znovu.NactiZBajtu(s.Bajty());
    TNazvyKonstant n;
    NactiNazvy(znovu, n);
    EXPECT_EQ(n.Mesic(0), "Január");
    // Compared with the built-in table instead of a literal, so rewording the entry does not break
    // the test.
    EXPECT_EQ(n.TypMista(96), VychoziNazvyKonstant().TypMista(96));
    TZpravy z;
    NactiZpravy(znovu, z);
    std::string jedenRadek = TZpravy{}.Form1.ChybaTrasy;
    // Replaces the first line break only, so the comparison holds as long as the message has
    // exactly one. With none, find would give no valid index here.
    jedenRadek[jedenRadek.find('\n')] = ' ';
    EXPECT_EQ(z.Form1.ChybaTrasy, jedenRadek);
    EXPECT_EQ(z.FEmail.NastavteSMTP, TZpravy{}.FEmail.NastavteSMTP);
}

}  // namespace
