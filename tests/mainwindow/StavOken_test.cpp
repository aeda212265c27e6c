// The saved state of the diary, service, route, map-editing, GPS and update
// windows: one table of every key with its default and a value of its own.
// A first run writes the defaults at close; a run over a store holding the
// values reads each into its window at start and writes it back at close.
// Each row's window is found through the form registry.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QSpinBox>
#include <QTreeWidget>

#include <set>

#include "mainwindow/ui/OknaProgramu.h"
#include "HlavniOkno.h"
#include "diary/ui/TFDenik.h"
#include "diary/ui/TFImportVyletu.h"
#include "diary/ui/TFServis.h"
#include "diary/ui/TFSouhrnDeniku.h"
#include "diary/ui/TFStatistika.h"
#include "diary/ui/TFVylet.h"
#include "diary/ui/TFZaznam.h"
#include "editor/ui/TFAdmin.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFCesty.h"
#include "editor/ui/TFDetailMedia.h"
#include "editor/ui/TFImportCest.h"
#include "editor/ui/TFImportMist.h"
#include "editor/ui/TFImportObj.h"
#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TFRozdeleni.h"
#include "editor/ui/TFSev.h"
#include "editor/ui/TFSpojenaOblast.h"
#include "editor/ui/TFSrtm.h"
#include "editor/ui/TFSrtmHran.h"
#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFGps.h"
#include "language/UlozenyStav.h"
#include "language/ui/TRegistrFormularu.h"
#include "mainwindow/ui/OknaExportu.h"
#include "mainwindow/ui/OknaGps.h"
#include "mainwindow/ui/TFZprava.h"
#include "map/ui/TFVysvetlivky.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/ui/TFAktualizace.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "routing/ui/TFViceCest.h"
#include "settings/ui/TFNastDeniku.h"
#include "settings/ui/TFNastTras.h"
#include "settings/ui/TFNastaveni.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

// Tells ulozeno which reader to use for a key. The table holds numbers, flags and texts alike as
// strings, so the type matters only when a value is read back for comparison; zapis ignores it.
enum class Typ { Cislo, Logika, Text };

// One key: its section (the window's global name), type, the value a first
// run writes at close (the default, or what the window makes of it), and a
// value of its own that a run reads and writes back. `ovladac` names a
// control whose state shows the value once read: a spin box's value, a
// check box's check, a combo box's choice, a list's sort column ("Radit"
// keys of a list: its column, or 1 for ascending).
struct Klic {
    // Used twice: as the section in the store and as the name okno looks up in the form registry.
    // A row whose name the registry doesn't know is reported by the first test as missing.
    const char* sekce;
    const char* klic;
    Typ typ;
    // Compared literally, without passing through hodnota(), so a "@" here would not be expanded.
    // An empty string means that the key is written and empty, not that it is absent.
    const char* vychozi;
    // Goes through hodnota() when written and when compared after the close. The comparison with a
    // control uses it raw, so a row with an ovladac can't use "@".
    const char* hodnota;
    // Null for rows without a control to look at; those are checked only through what the window
    // writes back.
    const char* ovladac = nullptr;
};

// "@" in a value: a folder or file of the test run.
const Klic Klice[] = {
    {"FDenik", "NazevDeniku", Typ::Text, "", "@/vylety.dnz"},
    {"FDenik", "VyletyRaditSloupec", Typ::Cislo, "0", "3"},
    {"FDenik", "VyletyRaditVzestupne", Typ::Logika, "1", "0"},
    {"FDenik", "VyskaProfilu", Typ::Cislo, "180", "222"},
    {"FDenik", "AdresarOtevreni", Typ::Text, "", "@/denik-otevreni"},
    {"FDenik", "AdresarUlozeni", Typ::Text, "", "@/denik-ulozeni"},
    {"FVylet", "AdresarOtevreni", Typ::Text, "", "@/vylet"},
    {"FServis", "NazevServisu", Typ::Text, "", "@/kola.svs"},
    {"FServis", "VychoziKolo", Typ::Text, "", "Horské"},
    {"FServis", "VychoziMena", Typ::Text, "", "EUR"},
    {"FServis", "ZaznamyRaditSloupec", Typ::Cislo, "0", "2"},
    {"FServis", "ZaznamyRaditVzestupne", Typ::Logika, "1", "0"},
    {"FServis", "AdresarOtevreni", Typ::Text, "", "@/servis-otevreni"},
    {"FServis", "AdresarUlozeni", Typ::Text, "", "@/servis-ulozeni"},
    {"FNastTras", "Detaily", Typ::Logika, "1", "0"},
    {"FNastTras", "AutoNarocnost", Typ::Logika, "1", "0"},
    {"FNastTras", "AutoTyp", Typ::Logika, "1", "0"},
    {"FNastTras", "LehkaVzdalenost", Typ::Cislo, "40", "45"},
    {"FNastTras", "LehkeStoupani", Typ::Cislo, "300", "350"},
    {"FNastTras", "StredniVzdalenost", Typ::Cislo, "80", "90"},
    {"FNastTras", "StredniStoupani", Typ::Cislo, "700", "750"},
    {"FTrasa", "Tolerance", Typ::Cislo, "0", "4", "SETolerance"},
    {"FTrasa", "TrasyRaditSloupec", Typ::Cislo, "0", "2"},
    {"FTrasa", "TrasyRaditVzestupne", Typ::Logika, "1", "0"},
    {"FAdmin", "MistaRaditSloupec", Typ::Cislo, "0", "2"},
    {"FAdmin", "MistaRaditVzestupne", Typ::Logika, "1", "0"},
    {"FAdmin", "CestyRaditSloupec", Typ::Cislo, "0", "1"},
    {"FAdmin", "CestyRaditVzestupne", Typ::Logika, "1", "0"},
    {"FAdmin", "ObjektyRaditSloupec", Typ::Cislo, "0", "3"},
    {"FAdmin", "ObjektyRaditVzestupne", Typ::Logika, "1", "0"},
    {"FAdmin", "AdresarOtevreni", Typ::Text, "", "@/admin"},
    {"FMedia", "ObrRaditSloupec", Typ::Cislo, "0", "1"},
    {"FMedia", "ObrRaditVzestupne", Typ::Logika, "1", "0"},
    {"FMedia", "TextyRaditSloupec", Typ::Cislo, "0", "2"},
    {"FMedia", "TextyRaditVzestupne", Typ::Logika, "1", "0"},
    {"FMedia", "AdresarOtevreni", Typ::Text, "", "@/media"},
    {"FKontrolor", "ChybyRaditSloupec", Typ::Cislo, "0", "2"},
    {"FKontrolor", "ChybyRaditVzestupne", Typ::Logika, "1", "0"},
    {"FKontrolor", "MaxSklon", Typ::Cislo, "30", "25", "SEMaxSklon"},
    {"FKontrolor", "MinVyska", Typ::Cislo, "1", "100", "SEMinVyska"},
    {"FKontrolor", "MaxVyska", Typ::Cislo, "2500", "1600", "SEMaxVyska"},
    {"FKontrolor", "MaxDelka", Typ::Cislo, "10", "12", "SEMaxDelka"},
    {"FKontrolor", "MinVzdalenost", Typ::Cislo, "30", "40", "SEMinVzdalenost"},
    {"FGeocaching", "KeseRaditSloupec", Typ::Cislo, "0", "1"},
    {"FGeocaching", "KeseRaditVzestupne", Typ::Logika, "1", "0"},
    {"FGeocaching", "AdresarOtevreni", Typ::Text, "", "@/kese-otevreni"},
    {"FGeocaching", "AdresarUlozeni", Typ::Text, "", "@/kese-ulozeni"},
    {"FPravitko", "Maximalizovano", Typ::Logika, "0", "1"},
    {"FGps", "WptsRaditSloupec", Typ::Cislo, "0", "2"},
    {"FGps", "WptsRaditVzestupne", Typ::Logika, "1", "0"},
    {"FGps", "RoutesRaditSloupec", Typ::Cislo, "0", "1"},
    {"FGps", "RoutesRaditVzestupne", Typ::Logika, "1", "0"},
    {"FGps", "TracksRaditSloupec", Typ::Cislo, "0", "3"},
    {"FGps", "TracksRaditVzestupne", Typ::Logika, "1", "0"},
    {"FGps", "AdresarOtevreni", Typ::Text, "", "@/gps"},
    {"FStopa", "AdresarUlozeni", Typ::Text, "", "@/stopa"},
    {"FAktualizace", "NacistUpravy", Typ::Logika, "1", "0", "CBNacistUpravy"},
    {"FAktualizace", "UpozorneniNaAktualizace", Typ::Logika, "0", "1", "CBUpozorneniNaAktualizace"},
    {"FAktualizace", "OblastiRaditSloupec", Typ::Cislo, "0", "1"},
    {"FAktualizace", "OblastiRaditVzestupne", Typ::Logika, "1", "0"},
    {"FMisto", "Zapis", Typ::Cislo, "0", "2", "CZapis"},
    {"FMisto", "AdresarOtevreni", Typ::Text, "", "@/misto"},
    {"FCesta", "KoeficientDelky", Typ::Cislo, "0", "7", "SEKoeficientDelky"},
    {"FCesta", "AdresarOtevreni", Typ::Text, "", "@/cesta"},
    {"FObjekt", "AdresarOtevreni", Typ::Text, "", "@/objekt"},
    {"FImportCest", "KoeficientDelky", Typ::Cislo, "0", "5", "SEKoeficientDelky"},
    {"FImportCest", "ImportProfilu", Typ::Logika, "1", "0", "CBImportProfilu"},
    {"FImportCest", "AdresarOtevreni", Typ::Text, "", "@/import-cest"},
    {"FImportMist", "AdresarOtevreni", Typ::Text, "", "@/import-mist"},
    {"FImportObj", "AdresarOtevreni", Typ::Text, "", "@/import-obj"},
    {"FImportVyletu", "AdresarOtevreni", Typ::Text, "", "@/import-vyletu"},
    {"FProfilTvar", "Zapis", Typ::Cislo, "0", "1", "CZapis"},
    {"FStatistika", "Graf", Typ::Cislo, "0", "5"},
    {"FExport", "Username", Typ::Text, "", "jezdec"},
};

// Values that the windows must not take: each reads as its default.
const Klic MimoRozsah[] = {
    {"FMisto", "Zapis", Typ::Cislo, "0", "7"},
    {"FMisto", "Zapis", Typ::Cislo, "0", "-1"},
    {"FProfilTvar", "Zapis", Typ::Cislo, "0", "3"},
    {"FStatistika", "Graf", Typ::Cislo, "0", "10"},
    {"FTrasa", "Tolerance", Typ::Cislo, "0", "x"},
    // A sort column beyond the list's columns.
    {"FAdmin", "ObjektyRaditSloupec", Typ::Cislo, "0", "6"},
    {"FMedia", "TextyRaditSloupec", Typ::Cislo, "0", "6"},
    {"FKontrolor", "ChybyRaditSloupec", Typ::Cislo, "0", "4"},
    // A diary named by a full path whose file was deleted: no diary.
    {"FDenik", "NazevDeniku", Typ::Text, "", "@/smazany.dnz"},
};

// Expands a leading "@" to the test's folder, since that path is known only at run time:
// "@/kola.svs" becomes testRoot() followed by "/kola.svs". A "@" further on and an empty string
// are left as they are.
std::string hodnota(const char* h)
{
    std::string s = h;
    if (!s.empty() && s[0] == '@')
        s = testRoot().toStdString() + s.substr(1);
    return s;
}

// Reads the key back from the global settings store and turns it into the table's notation, so
// that one string comparison serves the three types. A key that isn't there gives "-", which no
// row uses as a value; that keeps a missing key apart from one written empty.
std::string ulozeno(const Klic& k)
{
    const TUlozenyStav s(bl::settingsStore());
    switch (k.typ) {
    // The fallback -999 is in neither table, so if it came back in place of a stored number the
    // comparison would fail instead of matching a default of 0.
    case Typ::Cislo: return s.MaHodnotu(k.sekce, k.klic) ? std::to_string(s.Cislo(k.sekce, k.klic, -999)) : "-";
    // Goes through the flag reader and back to "1" or "0", so the comparison doesn't depend on how
    // the flag is spelled in the store.
    case Typ::Logika: return s.MaHodnotu(k.sekce, k.klic) ? (s.Logika(k.sekce, k.klic, false) ? "1" : "0") : "-";
    case Typ::Text: return s.MaHodnotu(k.sekce, k.klic) ? s.Text(k.sekce, k.klic) : "-";
    }
    // Reached only by a value outside the three enumerators; each case above returns.
    return {};
}

// Writes text whatever the key's type. That lets MimoRozsah put "x" under a numeric key. The
// target is the store passed in, not necessarily the one ulozeno reads.
void zapis(bl::IniStore& store, const Klic& k)
{
    store.writeString(k.sekce, k.klic, hodnota(k.hodnota));
}

// What the control shows, in the key's terms.
std::string stavOvladace(QWidget* okno, const Klic& k)
{
    // Searches by object name for a plain QObject, because the row doesn't say which kind of
    // control it names. The casts below find that out and give null when nothing was found.
    QObject* o = okno->findChild<QObject*>(QString::fromLatin1(k.ovladac));
    if (auto* s = qobject_cast<QSpinBox*>(o))
        return std::to_string(s->value());
    if (auto* c = qobject_cast<QCheckBox*>(o))
        return c->isChecked() ? "1" : "0";
    // The index counts from 0, so "2" for FMisto's CZapis is the third choice.
    if (auto* c = qobject_cast<QComboBox*>(o))
        return std::to_string(c->currentIndex());
    // No such control, or one of another kind. No row has "?" as its value, so a renamed control
    // fails the comparison instead of being skipped.
    return "?";
}

// The program as its entry makes it: every form in creation order, the
// windows joined to the main window.
struct Program {
    // Built before the constructor's body runs, so the main window is there when the other windows
    // are created, and destroyed last, after the body's locals are long gone.
    HlavniOkno h;
    // `priprav` gets the store to fill and is handed over before any window below is created, so a
    // run can start from chosen values. An empty function stands for a first run with nothing
    // prepared.
    explicit Program(const std::function<void(bl::IniStore&)>& priprav) : h({"901"}, priprav)
    {
        // Empty files under the names the table gives for FDenik and FServis. They must exist
        // before those two windows are created: a diary name whose file is gone reads as no diary,
        // which MimoRozsah checks with smazany.dnz, a file not made here.
        for (const char* soubor : {"/vylety.dnz", "/kola.svs"})
            writeFileBytes(testRoot() + soubor, "");
        // The main window, passed to each window created below.
        TForm1* o = h.okno.get();
        // The windows go into the program's global pointers, not into members of this struct, so
        // two Programs alive at once would overwrite each other's. The tests keep each one in its
        // own scope.
        FNastaveni = new TFNastaveni(*FNast, o);
        FNastTras = new TFNastTras(o);
        FDetailTrasy = new TFDetailTrasy(o);
        // Takes references to two windows made just above, so FNastTras and FDetailTrasy have to
        // be created first; moved up, this line would dereference pointers not yet set for this
        // run.
        FTrasa = new TFTrasa(*FNast, *FNastTras, *FDetailTrasy, o);
        FNastDeniku = new TFNastDeniku(o);
        FExportGPX = new TFExportGPX(o);
        FZprava = new TFZprava(o);
        FVysvetlivky = new TFVysvetlivky(o);
        FAktualizace = new TFAktualizace(o);
        FVylet = new TFVylet(o);
        FImportVyletu = new TFImportVyletu(o);
        FDenik = new TFDenik(o);
        FViceCest = new TFViceCest(o);
        FMisto = new TFMisto(o);
        FProfilTvar = new TFProfilTvar(o);
        FRozdeleni = new TFRozdeleni(o);
        FSev = new TFSev(o);
        FSpojenaOblast = new TFSpojenaOblast(o);
        FCesta = new TFCesta(o);
        FAdmin = new TFAdmin(o);
        FMedia = new TFMedia(o);
        FDetailMedia = new TFDetailMedia(o);
        FObjekt = new TFObjekt(o);
        FKontrolor = new TFKontrolor(o);
        FImportCest = new TFImportCest(o);
        FImportMist = new TFImportMist(o);
        FImportObj = new TFImportObj(o);
        FCesty = new TFCesty(o);
        FSrtm = new TFSrtm(o);
        FSrtmHran = new TFSrtmHran(o);
        // The table also has rows for FGps, FGeocaching, FStopa, FPravitko and FExport, which no
        // `new` in this constructor makes. They are still looked up through the registry like the
        // rest.
        PripojOknaGps(*o);
        VytvorOknaExportu(*o, nullptr);
        FStatistika = new TFStatistika(o);
        FSouhrnDeniku = new TFSouhrnDeniku(o);
        FZaznam = new TFZaznam(o);
        FServis = new TFServis(o);
        // Comes after the last window is created and before the main window is shown, so the set
        // joined here is complete.
        o->PripojDialogy(OknaProgramu());
        h.Zobraz();
        h.DokonciUvod();
    }
    // Saves as the program does at close but destroys nothing. The tests can go on looking at the
    // store and the windows until the Program leaves its scope.
    void zavri() { h->UlozNastaveni(); }
};

// Null both when the registry has no entry of that name and when the entry's form pointer is null,
// so callers test a single result.
QWidget* okno(const char* sekce)
{
    const auto* f = TRegistrFormularu::Registr().NajdiGlobalni(QString::fromLatin1(sekce));
    return f ? f->Formular.data() : nullptr;
}

}  // namespace

// Two runs in separate scopes, so the first program is destroyed before the second is built. The
// first checks the defaults written; the second starts from the table's own values and checks the
// controls, then what is written back.
TEST(StavOken, EveryKeyIsWrittenAtCloseAndReadBackAtStart)
{
    bl::ScopedMessageRecorder zpravy;
    // Gathers the rows without a window and is compared once at the end, so a single failure names
    // them all.
    std::string chybejici;
    {
        Program p({});
        p.zavri();
        for (const Klic& k : Klice) {
            // Without a window nobody writes the key, and comparing it would only add a second
            // failure for the same cause.
            if (!okno(k.sekce)) {
                chybejici += std::string(" ") + k.sekce + "/" + k.klic;
                continue;
            }
            EXPECT_EQ(ulozeno(k), k.vychozi) << k.sekce << "/" << k.klic << " after a first run";
        }
    }
    {
        // Prepares the whole table in one run, so keys that share a section, such as the six of
        // FDenik, are read together and must not disturb one another.
        Program p([](bl::IniStore& s) {
            for (const Klic& k : Klice)
                zapis(s, k);
        });
        for (const Klic& k : Klice) {
            // Looks at the control before the close, so a wrong value can be told apart as misread
            // rather than miswritten. With MaxSklon prepared as 25, SEMaxSklon must show 25.
            if (k.ovladac && okno(k.sekce)) {
                EXPECT_EQ(stavOvladace(okno(k.sekce), k), k.hodnota) << k.sekce << "/" << k.ovladac;
            }
        }
        // Empties the store so that the next check sees only what the close writes. Without this
        // the prepared values would still be there and would match even if no window had read
        // them.
        bl::settingsStore().clear();
        p.zavri();
        for (const Klic& k : Klice) {
            if (okno(k.sekce)) {
                // The expected text is expanded in the same way as the prepared one, so a folder
                // key must come back as the full path.
                EXPECT_EQ(ulozeno(k), hodnota(k.hodnota)) << k.sekce << "/" << k.klic << " read and written back";
            }
        }
        // The statistics picture's folder is its export's, not the close's.
        EXPECT_FALSE(TUlozenyStav(bl::settingsStore()).MaHodnotu("FStatisika", "AdresarUlozeni"));
    }
    // Every row's window is one the program creates.
    EXPECT_EQ(chybejici, "");
}

// Each row is prepared alone, and the close must write the default in its place: Zapis prepared as
// 7 comes back as "0", and so does a Tolerance of "x".
TEST(StavOken, ValuesOutsideTheirRangeReadAsTheDefault)
{
    bl::ScopedMessageRecorder zpravy;
    // A fresh Program for each row, because a key may occur more than once: FMisto's Zapis is
    // tried with 7 and with -1, and in one store the second would replace the first.
    for (const Klic& k : MimoRozsah) {
        SCOPED_TRACE(std::string(k.sekce) + "/" + k.klic + "=" + k.hodnota);
        Program p([&k](bl::IniStore& s) { zapis(s, k); });
        // ASSERT leaves the whole test, not just this row, so the rows after a missing window are
        // not run.
        ASSERT_TRUE(okno(k.sekce));
        // Removes the bad value first; otherwise a window that wrote nothing would look as if it
        // had kept it, and one that wrote the default could not be told from one that left the
        // store alone.
        bl::settingsStore().clear();
        p.zavri();
        EXPECT_EQ(ulozeno(k), k.vychozi);
    }
}

// Creates no window: it compares only the table with the list below. The sets must be equal, so a
// section dropped from Klice fails, and so does one added there but not here.
TEST(StavOken, EverySectionOfTheWindowsIsInTheTable)
{
    const std::set<std::string> sekce = {"FDenik",  "FVylet",       "FServis",    "FNastTras",   "FTrasa",
                                         "FAdmin",  "FMedia",       "FKontrolor", "FGeocaching", "FPravitko",
                                         "FGps",    "FStopa",       "FAktualizace", "FMisto",    "FCesta",
                                         "FObjekt", "FImportCest",  "FImportMist", "FImportObj", "FImportVyletu",
                                         "FProfilTvar", "FStatistika", "FExport"};
    // Holds strings, not pointers, so sections are compared by their text and the repeated ones
    // collapse into a single entry.
    std::set<std::string> vTabulce;
    for (const Klic& k : Klice)
        vTabulce.insert(k.sekce);
    // "FStatisika" (the statistics picture's folder) is its export's own.
    EXPECT_EQ(vTabulce, sekce);
}

// Sets the order through the list's header instead of a prepared value, then carries what was
// saved into a second run.
TEST(StavOken, TheWaypointsSortedByTheirThirdColumnDescendingSurviveARestart)
{
    bl::ScopedMessageRecorder zpravy;
    {
        Program p({});
        auto* seznam = okno("FGps")->findChild<QTreeWidget*>(QStringLiteral("LVWpts"));
        ASSERT_TRUE(seznam);
        // Emits the header's own signal in place of a mouse click. Columns count from 0, so 2 is
        // the third. The first click picks the column and the second on the same one reverses it,
        // which is why the flag expected below is "0".
        emit seznam->header()->sectionClicked(2);
        emit seznam->header()->sectionClicked(2);
        p.zavri();
        // ulozeno uses only the section, key and type, so the default and value can stay empty.
        EXPECT_EQ(ulozeno({"FGps", "WptsRaditSloupec", Typ::Cislo, "", ""}), "2");
        EXPECT_EQ(ulozeno({"FGps", "WptsRaditVzestupne", Typ::Logika, "", ""}), "0");
    }
    // The next run starts from the store the first one left.
    const std::string sloupec = bl::settingsStore().readString("FGps", "WptsRaditSloupec", "");
    // Both values are copied out as text before the second Program is built, and its preparation
    // function puts them back. The run then has these two keys whatever else becomes of the store.
    const std::string vzestupne = bl::settingsStore().readString("FGps", "WptsRaditVzestupne", "");
    Program p([&](bl::IniStore& s) {
        s.writeString("FGps", "WptsRaditSloupec", sloupec);
        s.writeString("FGps", "WptsRaditVzestupne", vzestupne);
    });
    auto* gps = qobject_cast<TFGps*>(okno("FGps"));
    ASSERT_TRUE(gps);
    // What the window read is what it would write again.
    bl::IniStore znovu(bltest::freshDir("stav_fgps") + "/a.ini");
    // Saves into a separate, fresh store. In the program's own store the two prepared values would
    // be found even if the window wrote nothing.
    gps->UlozStav(znovu);
    // The fallbacks here, 0 and true, are the opposite of what is expected, so a key that was not
    // written fails too.
    EXPECT_EQ(znovu.readInt("FGps", "WptsRaditSloupec", 0), 2);
    EXPECT_FALSE(znovu.readBool("FGps", "WptsRaditVzestupne", true));
}

TEST(StavOken, TheColumnWidthsOfTheMapEditorListsSurviveARestart)
{
    bl::ScopedMessageRecorder zpravy;
    // Each list with its number of columns. A width's key is the list's name and the column's
    // index, so LVUzly gives LVUzly0 to LVUzly11 and LVOblasti gives LVOblasti0 and LVOblasti1. A
    // column added to a list needs its count raised here.
    const std::pair<const char*, int> seznamy[] = {{"LVUzly", 12}, {"LVHrany", 12}, {"LVEntity", 6}, {"LVOblasti", 2}};
    {
        Program p({});
        p.zavri();
        for (const auto& [seznam, sloupcu] : seznamy)
            for (int i = 0; i < sloupcu; ++i)
                EXPECT_TRUE(TUlozenyStav(bl::settingsStore()).MaHodnotu("FAdmin", seznam + std::to_string(i)))
                    << seznam << i;
    }
    // One width is enough to show the way there and back: the third column of LVHrany.
    Program p([](bl::IniStore& s) { s.writeString("FAdmin", "LVHrany2", "77"); });
    // After this, 77 can come only from the window, which must have taken the width at start.
    bl::settingsStore().clear();
    p.zavri();
    EXPECT_EQ(bl::settingsStore().readString("FAdmin", "LVHrany2", ""), "77");
}
