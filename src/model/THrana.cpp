/*
 * Fills a path from tagged fields, writes it out again as a file record or a text record, and
 * works out what depends on the direction of travel. Both readers go through NastavPolozku, one
 * field at a time, and need DokonciNacteni afterwards, because a list point arrives as two
 * separate values. Each marking kind is held twice, as a list and as a mirror of its first code,
 * and the field readers set both. NactiZTextu parses into a scratch path, finds both end places,
 * and then unlinks, copies and relinks in that order. Heights, climbs and segment choice are
 * computed on demand from the end places and the point lists.
 */
#include "model/THrana.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>

#include "model/Kodovani.h"
#include "model/Konstanty.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"

namespace {



// A kind read from a file or record: anything outside its table becomes 0.
int vRozsahu(int hodnota, int max)
{
    return hodnota >= 0 && hodnota <= max ? hodnota : 0;
}

// One point-list value: x of a new point, or y of the point waiting for it.
void pridejHodnotu(TBody& body, std::string_view text)
{
    // An empty value adds nothing and leaves a waiting point waiting, so the pairing of x and y is
    // not shifted.
    if (text.empty())
        return;
    const double v = bl::parseDecimal(text);
    // NejmensiFloat in Y marks a point that has its x but not yet its y. The values 1.5, 200, 3,
    // 250 therefore become the points (1.5, 200) and (3, 250).
    if (body.Pocet() > 0 && body.Bod(body.Pocet() - 1)->Y == NejmensiFloat)
        body.Bod(body.Pocet() - 1)->Y = v;
    else
        body.Pridej(v, NejmensiFloat, 0);
}

// Checking the last point is enough, since pridejHodnotu completes a waiting point before it
// starts another. The values 0.5, 210, 0.9 leave (0.9, unset), which is removed here.
void odeberNedokonceny(TBody& body)
{
    if (body.Pocet() > 0 && body.Bod(body.Pocet() - 1)->Y == NejmensiFloat)
        body.OdeberPosledni();
}


std::string poloha(const TUzel* u)
{
    if (!u)
        return {};  // reads back as a bad number: the record is refused
    // NactiZTextu splits this pair at its first semicolon, so x has to come first.
    return bl::formatFloat(u->X) + ";" + bl::formatFloat(u->Y);
}

// A difference in y weighs 1.5 times as much as one in x (1.5 squared is 2.25): from (0, 2) to (4,
// 0) the result is the root of 16 + 9, which is 5.
double vzdalenost(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + 2.25 * dy * dy);
}

// Reads "first code" tags 5, 6 and 10 (each item of a list value): the code
// appended when valid, and the mirror kept the list's first code.
void prvniKod(std::string_view text, int& zrcadlo, TZnaceni& seznam)
{
    // An invalid code is refused by Pridej, so the mirror is taken from the list and not from the
    // text. Reading 4 and then 7 gives the list 4, 7 and leaves the mirror at 4.
    seznam.Pridej(bl::parseInt(text));
    zrcadlo = seznam.PrvniKod();
}

void nactiSeznam(std::string_view text, int& zrcadlo, TZnaceni& seznam)
{
    // An empty text keeps the codes gathered from the first-code tags. Any other text replaces
    // them, so that a first code read earlier is not doubled: tag 5 with 3 followed by tag 19 with
    // "3;7;" gives 3, 7.
    if (!text.empty())
        seznam.NactiZTextu(text);
    zrcadlo = seznam.PrvniKod();
}

// The ski pole marking joins the ski list; the first-code mirror follows it,
// so that a path reads the same before and after its record is written again.
void pridejTycove(int& zrcadlo, TZnaceni& seznam)
{
    // Tags 11, 15 and 20 can each bring this code, hence the test for a duplicate. It is appended
    // at the end so that an existing main code stays first.
    if (!seznam.Obsahuje(LyzeTycoveZnaceni))
        seznam.Pridej(LyzeTycoveZnaceni);
    zrcadlo = seznam.PrvniKod();
}

}  // namespace

std::string VelkePismeno(std::string_view text)
{
    // The bytes are decoded as UTF-8 before the change of case, because accented letters take more
    // than one byte. The result follows the default locale and may differ in length from the
    // input.
    return QLocale().toUpper(QString::fromUtf8(text.data(), qsizetype(text.size()))).toStdString();
}

std::string SVelkymPismenem(std::string_view text)
{
    if (text.empty())
        return {};
    const QString q = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // QString counts UTF-16 units, and a character beyond the basic plane takes two of them.
    // Cutting after one would split the pair and spoil the character.
    const qsizetype delka = q.size() > 1 && q[0].isHighSurrogate() ? 2 : 1;
    return (QLocale().toUpper(q.left(delka)) + q.mid(delka)).toStdString();
}

// --- TZnaceni -----------------------------------------------------------

void TZnaceni::NactiZTextu(std::string_view text)
{
    std::vector<int> kody;
    kody.reserve(size_t(std::count(text.begin(), text.end(), ';')));  // one allocation
    CtiSeznamSeStredniky(text, TNeukoncenyPrvek::Chyba, [&](std::string_view kus) {
        if (kus == "0")
            return;
        const int kod = bl::parseInt(kus);
        if (JePlatny(kod))
            kody.push_back(kod);
    });
    // Reached only when the whole text has been parsed. An exception thrown above discards the
    // local vector and leaves the member untouched.
    kody_ = std::move(kody);
}

std::string TZnaceni::UlozDoTextu() const
{
    std::string text;
    for (int kod : kody_)
        text += std::to_string(kod) + ";";
    return text;
}

bool TZnaceni::Obsahuje(int kod) const
{
    return std::find(kody_.begin(), kody_.end(), kod) != kody_.end();
}

// Duplicates are accepted here; a caller that wants a code just once has to ask Obsahuje first, as
// pridejTycove does.
bool TZnaceni::Pridej(int kod)
{
    if (!JePlatny(kod))
        return false;
    kody_.push_back(kod);
    return true;
}

// --- THrana -------------------------------------------------------------

THrana::THrana()
    : BodyProfilu(std::make_unique<TBody>()),
      BodyTvaru(std::make_unique<TBody>()),
      SeznamPesi(std::make_unique<TZnaceni>(MaxZnaceniPesi)),
      SeznamCyklo(std::make_unique<TZnaceni>(MaxZnaceniCyklo)),
      SeznamLyze(std::make_unique<TZnaceni>(MaxZnaceniLyze))
{
}

// The point and marking lists are freed through their unique_ptrs. Nothing here tells the end
// places that the path is gone.
THrana::~THrana() = default;

TUzel* THrana::Uzel(int n) const
{
    return n == 1 ? Uzel1 : n == 2 ? Uzel2 : nullptr;
}

// Sets the bare pointer. The path is not entered into the place's own paths, which NactiZTextu
// does separately with PridejHranu.
void THrana::NastavUzel(int n, TUzel* uzel)
{
    if (n == 1)
        Uzel1 = uzel;
    else if (n == 2)
        Uzel2 = uzel;
}

int THrana::Znaceni(int druh) const
{
    switch (druh) {
    case 1: return ZnaceniCyklo;
    case 2: return ZnaceniPesi;
    case 3: return ZnaceniLyze;
    default: return 0;
    }
}

// The list is left as it is, and on reading a non-empty list wins over the mirror: a mirror of 4
// beside the list "7;" comes back as 7. A lasting change of the main code therefore has to reach
// the list as well.
void THrana::NastavZnaceni(int druh, int kod)
{
    switch (druh) {
    case 1: ZnaceniCyklo = kod; break;
    case 2: ZnaceniPesi = kod; break;
    case 3: ZnaceniLyze = kod; break;
    default: break;
    }
}

std::string THrana::PoznamkaSVelkymPismenem() const
{
    return SVelkymPismenem(Poznamka);
}

bool THrana::JeJednosmerna() const
{
    // Looks through the whole lists, not the mirrors, so a one-way code counts even when another
    // code comes first.
    return SeznamPesi->Obsahuje(PesiJednosmerka) || SeznamCyklo->Obsahuje(CykloJednosmerka);
}

// A new field must be added here too: NactiZTextu moves its result through this function, so a
// field left out would be lost on reading as well as on copying. The end pointers are copied, but
// the places are not told about the copy.
void THrana::kopiruj(const THrana& z, THrana& c)
{
    if (&z == &c)
        return;
    c.Poznamka = z.Poznamka;
    c.Nazev = z.Nazev;
    c.ID = z.ID;
    c.ZnaceniCyklo = z.ZnaceniCyklo;
    c.ZnaceniPesi = z.ZnaceniPesi;
    c.ZnaceniLyze = z.ZnaceniLyze;
    c.Uzel1 = z.Uzel1;
    c.Uzel2 = z.Uzel2;
    c.CislaTras = z.CislaTras;
    c.Text14 = z.Text14;
    c.Text18 = z.Text18;
    c.Text12 = z.Text12;
    c.Text16 = z.Text16;
    c.CasTam = z.CasTam;
    c.CasZpet = z.CasZpet;
    // Assigning the new list destroys the target's old one, so pointers to its points taken
    // earlier are no longer valid.
    c.BodyProfilu = z.BodyProfilu->Kopiruj();
    c.BodyTvaru = z.BodyTvaru->Kopiruj();
    c.IdUzlu1 = z.IdUzlu1;
    c.IdUzlu2 = z.IdUzlu2;
    c.Delka = z.Delka;
    c.TypCesty = z.TypCesty;
    c.SpecialniCesta = z.SpecialniCesta;
    c.SeznamPesi = z.SeznamPesi->Kopiruj();
    c.SeznamCyklo = z.SeznamCyklo->Kopiruj();
    c.SeznamLyze = z.SeznamLyze->Kopiruj();
}

void THrana::Kopiruj(THrana* zdroj, THrana* cil, bool prohodit)
{
    // Swaps the two local pointers, which reverses the direction of the copy. Both must be
    // non-null, as they are dereferenced next.
    if (prohodit)
        std::swap(zdroj, cil);
    kopiruj(*zdroj, *cil);
}

std::unique_ptr<THrana> THrana::VytvorKopii() const
{
    auto kopie = std::make_unique<THrana>();
    kopiruj(*this, *kopie);
    return kopie;
}

// --- direction ------------------------------------------------------------

const TBod* THrana::BodVeSmeru(int i, const TBody& body, const TUzel* cil) const
{
    // With five points, i = 1 gives Bod(0) towards Uzel2 and Bod(4) otherwise. Any `cil` other
    // than Uzel2, null included, reads the list from its far end. Here i has to lie between 1 and
    // the number of points.
    return cil == Uzel2 ? body.Bod(i - 1) : body.Bod(body.Pocet() - i);
}

namespace {

// One step of a walk along a profile: a rise adds to the climb, a fall to
// the descent. Without branches, which a walk over every path of a region
// would mispredict at every other step.
void krokProfilu(double h, double& predchozi, THrana::TPrevyseni& p)
{
    const double d = h - predchozi;
    p.Stoupani += d > 0 ? d : 0.0;
    p.Klesani += d < 0 ? -d : 0.0;
    predchozi = h;
}

}  // namespace

// The end heights are not part of the profile, so the walk starts from one and closes with the
// other. From 300 over 350 and 320 to 400 the steps are +50, -30 and +80, giving a climb of 130
// and a descent of 30.
THrana::TPrevyseni THrana::Prevyseni(const TUzel* cil) const
{
    TPrevyseni p;
    const TUzel* start = cil == Uzel2 ? Uzel1 : Uzel2;
    if (!cil || !start)
        return p;
    // For a start place without a height this returns the first profile point met, which makes the
    // first step zero instead of a false climb from 0.
    double predchozi = VyskaKonce(start);
    const int n = BodyProfilu->Pocet();
    if (cil == Uzel2)
        for (int i = 0; i < n; ++i)
            krokProfilu(BodyProfilu->Bod(i)->Y, predchozi, p);
    else
        for (int i = n - 1; i >= 0; --i)
            krokProfilu(BodyProfilu->Bod(i)->Y, predchozi, p);
    krokProfilu(VyskaKonce(cil), predchozi, p);
    return p;
}

double THrana::VyskaKonce(const TUzel* konec) const
{
    if (!konec || konec->MaVysku())
        return konec ? konec->Vyska : 0;
    if (BodyProfilu->Pocet())
        return BodVeSmeru(1, *BodyProfilu, konec == Uzel1 ? Uzel2 : Uzel1)->Y;
    const TUzel* druhy = konec == Uzel1 ? Uzel2 : Uzel1;
    // Borrowing the other end's height makes a path without a profile flat, so one unknown height
    // adds neither climb nor descent.
    return druhy && druhy != konec && druhy->MaVysku() ? druhy->Vyska : 0;
}

void THrana::StoupaniKKoncum(double& kUzlu1, double& kUzlu2) const
{
    kUzlu2 = Prevyseni(Uzel2).Stoupani;
    // On a path that returns to its own place both calls would take the same forward walk, so the
    // first result is reused.
    kUzlu1 = Uzel1 == Uzel2 ? kUzlu2 : Prevyseni(Uzel1).Stoupani;
}

int THrana::NejblizsiUsek(double x, double y) const
{
    const int pocet = BodyTvaru->Pocet();
    if (pocet == 0 || !Uzel1 || !Uzel2)
        return 1;
    // Numbers the vertices of the whole line: 0 is Uzel1, 1 to `pocet` are the shape points and
    // `pocet` + 1 is Uzel2. Three shape points thus give four segments.
    const auto bod = [&](int k, double& bx, double& by) {
        if (k == 0) {
            bx = Uzel1->X;
            by = Uzel1->Y;
        } else if (k == pocet + 1) {
            bx = Uzel2->X;
            by = Uzel2->Y;
        } else {
            bx = BodyTvaru->Bod(k - 1)->X;
            by = BodyTvaru->Bod(k - 1)->Y;
        }
    };
    double nejlepsi = NejvetsiFloat;
    int vysledek = 1;
    for (int k = 1; k <= pocet + 1; ++k) {
        double ax, ay, bx, by;
        bod(k - 1, ax, ay);
        bod(k, bx, by);
        // Measures the detour through (x, y) instead of the true distance: 0 on the segment and
        // growing away from it. For the segment (0, 0) to (4, 0) and the point (0, 2) it is 3 + 5
        // - 4 = 4.
        const double d = vzdalenost(x, y, ax, ay) + vzdalenost(x, y, bx, by) - vzdalenost(ax, ay, bx, by);
        // The strict comparison keeps the earlier segment on a tie, such as at a vertex shared by
        // two segments.
        if (d < nejlepsi) {
            nejlepsi = d;
            vysledek = k;
        }
    }
    return vysledek;
}

bool THrana::JePruchozi(const TUzel* vstup, std::span<const bool> typy, std::span<const bool> znaceni,
                        bool zakaz) const
{
    // The sign is tested before the cast, since a negative kind would turn into a huge index.
    bool pruchozi = TypCesty >= 0 && size_t(TypCesty) < typy.size() && typy[size_t(TypCesty)];
    if (!pruchozi) {
        for (int c : SeznamCyklo->Kody()) {
            // One allowed cycle code opens a path whose kind is not allowed. The one-way code is
            // left out because it restricts the direction and gives no permission by itself.
            if (c >= 0 && c <= 13 && c != CykloJednosmerka && size_t(c) < znaceni.size() && znaceni[size_t(c)]) {
                pruchozi = true;
                break;
            }
        }
    }
    // The null test matters when Uzel2 is null too: without it, an entry with no direction would
    // count as coming from the second end.
    const bool odKonce = vstup != nullptr && vstup == Uzel2;
    if (zakaz && SeznamCyklo->Obsahuje(CykloZakazVjezdu))
        return false;
    if (zakaz && odKonce && SeznamCyklo->Obsahuje(CykloJednosmerka))
        return false;
    // The foot one-way code applies whatever `zakaz` says; the two cycle rules above depend on it.
    if (odKonce && SeznamPesi->Obsahuje(PesiJednosmerka))
        return false;
    return pruchozi;
}

// --- records --------------------------------------------------------------

void THrana::NastavPolozku(int tag, std::string_view text)
{
    switch (tag) {
    case 0: ID = bl::parseInt(text); break;
    // Tags 1 and 2 hold place ids in the file record only. In the text record the same fields hold
    // positions, which NactiZTextu keeps away from this function.
    case 1: IdUzlu1 = bl::parseInt(text); break;
    case 2: IdUzlu2 = bl::parseInt(text); break;
    case 3: Delka = bl::parseDecimal(text); break;
    case 4: TypCesty = vRozsahu(bl::parseInt(text), PocetTypuCesty - 1); break;
    case 5: prvniKod(text, ZnaceniCyklo, *SeznamCyklo); break;
    case 6: prvniKod(text, ZnaceniPesi, *SeznamPesi); break;
    case 7: Poznamka = text; break;
    case 8: pridejHodnotu(*BodyProfilu, text); break;
    case 9: pridejHodnotu(*BodyTvaru, text); break;
    case 10: prvniKod(text, ZnaceniLyze, *SeznamLyze); break;
    case 11:
        if (!text.empty() && bl::parseInt(text) != 0)
            pridejTycove(ZnaceniLyze, *SeznamLyze);
        break;
    case 12: Text12 = text; break;
    case 13: CislaTras = text; break;
    case 14: Text14 = text; break;
    case 15:
        SpecialniCesta = vRozsahu(bl::parseInt(text), MaxSpecialniCesta);
        // Older files stored the ski pole marking as special kind 3.
        if (text == "3")
            pridejTycove(ZnaceniLyze, *SeznamLyze);
        break;
    case 16: Text16 = text; break;
    case 17: nactiSeznam(text, ZnaceniPesi, *SeznamPesi); break;
    case 18: Text18 = text; break;
    case 19: nactiSeznam(text, ZnaceniCyklo, *SeznamCyklo); break;
    case 20:
        if (!text.empty()) {
            // The pole marking added by tags 11 and 15 survives the list.
            const bool tycove = SeznamLyze->Obsahuje(LyzeTycoveZnaceni);
            // Tags 11 and 20 may come in either order: the code is saved across this replacement,
            // and a later tag 11 appends it again.
            SeznamLyze->NactiZTextu(text);
            ZnaceniLyze = SeznamLyze->PrvniKod();
            if (tycove)
                pridejTycove(ZnaceniLyze, *SeznamLyze);
        }
        break;
    case 21: Nazev = text; break;
    case 22: CasTam = bl::parseInt(text); break;
    case 23: CasZpet = bl::parseInt(text); break;
    // Unknown tags are ignored, so a record with further fields can still be read.
    default: break;
    }
}

void THrana::DokonciNacteni()
{
    odeberNedokonceny(*BodyProfilu);
    odeberNedokonceny(*BodyTvaru);
}

void THrana::UlozDoSouboru(std::string& soubor, int konec) const
{
    const int dalsi = kodovani::DalsiPolozka;
    const auto cele = [&](int tag, long long v) { ZapisPolozku(tag, std::to_string(v), dalsi, soubor); };
    const auto text = [&](int tag, std::string_view t) { ZapisPolozku(tag, t, dalsi, soubor); };
    cele(0, ID);
    // The stored ids are written, not those of the linked places, so they have to be brought up to
    // date after NastavUzel.
    cele(1, IdUzlu1);
    cele(2, IdUzlu2);
    text(3, bl::formatFloat(Delka));
    // The first codes must precede the lists in tags 17, 19 and 20. Read the other way round, the
    // list 3, 7 followed by tag 5 with 3 would become 3, 7, 3.
    cele(5, ZnaceniCyklo);
    cele(6, ZnaceniPesi);
    cele(10, ZnaceniLyze);
    // The ski pole marking goes to tag 11 (and the ski list), so that a bridge
    // or tunnel keeps its special kind in tag 15.
    const bool tycove = SpecialniCesta == 3 || SeznamLyze->Obsahuje(LyzeTycoveZnaceni);
    text(11, tycove ? "1" : "0");
    text(12, Text12);
    text(13, CislaTras);
    text(14, Text14);
    cele(15, SpecialniCesta);
    text(16, Text16);
    text(17, SeznamPesi->UlozDoTextu());
    text(18, Text18);
    text(19, SeznamCyklo->UlozDoTextu());
    text(20, SeznamLyze->UlozDoTextu());
    text(21, Nazev);
    cele(22, CasTam);
    cele(23, CasZpet);
    ZapisSeznam(8, BodyProfilu->Hodnoty(), dalsi, soubor);
    cele(4, TypCesty);
    ZapisSeznam(9, BodyTvaru->Hodnoty(), dalsi, soubor);
    // This field has to stay last, as it alone carries the `konec` byte that ends the record.
    ZapisPolozku(7, Poznamka, konec, soubor);
}

std::string THrana::UlozDoTextu() const
{
    TTextovyZaznam z("HRANA");
    // Fields are known by position alone, and each position equals the tag number in
    // NastavPolozku. Inserting or moving one would shift all that follow.
    z.Cele(ID)
        .Surovy(poloha(Uzel1))
        .Surovy(poloha(Uzel2))
        .Cislo(Delka)
        .Cele(TypCesty)
        .Cele(ZnaceniCyklo)
        .Cele(ZnaceniPesi)
        .Text(Poznamka)
        .Surovy(BodyProfilu->UlozDoTextu())
        .Surovy(BodyTvaru->UlozDoTextu())
        .Cele(ZnaceniLyze)
        .Surovy("")
        .Text(Text12)
        .Text(CislaTras)
        .Text(Text14)
        .Cele(SpecialniCesta)
        .Text(Text16)
        .Surovy(SeznamPesi->UlozDoTextu())
        .Text(Text18)
        .Surovy(SeznamCyklo->UlozDoTextu())
        .Surovy(SeznamLyze->UlozDoTextu())
        .Text(Nazev)
        .Cele(CasTam)
        .Cele(CasZpet);
    return z.Text();
}

void THrana::NactiZTextu(std::string_view text, TUkazateleNaUzly& mista)
{
    NactiZTextu(text, [&mista](double x, double y) { return mista.NajdiNejblizsi(x, y); });
}

void THrana::NactiZTextu(std::string_view text, const std::function<TUzel*(double x, double y)>& najdi)
{
    // Read into a scratch path so that a refused record changes nothing.
    THrana nova;
    // Starting from a copy lets fields absent from the record keep their present values. The lists
    // are emptied next because their values are appended on reading.
    kopiruj(*this, nova);
    nova.BodyProfilu->SmazVse();
    nova.BodyTvaru->SmazVse();
    nova.SeznamPesi->Vyprazdni();
    nova.SeznamCyklo->Vyprazdni();
    nova.SeznamLyze->Vyprazdni();

    std::string polohy[2];
    bool maPolohu[2] = {false, false};
    CtiTextovyZaznam(
        text,
        [&](int pole, const std::string& hodnota) {
            // The positions are set aside as text, because the places are looked up after the
            // whole record has been parsed.
            if (pole == 1 || pole == 2) {
                polohy[pole - 1] = hodnota;
                maPolohu[pole - 1] = true;
            } else {
                nova.NastavPolozku(pole, hodnota);
            }
        },
        '\\');
    nova.DokonciNacteni();

    TUzel* konce[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        if (!maPolohu[k])
            throw TChybaZaznamu("a path record without the positions of its ends");
        const std::string& p = polohy[k];
        const size_t strednik = p.find(';');
        // Also catches the empty position that `poloha` writes for a path without an end place.
        if (strednik == std::string::npos)
            throw bl::ConversionError(p);
        const double x = bl::parseFloat(std::string_view(p).substr(0, strednik));
        const double y = bl::parseFloat(std::string_view(p).substr(strednik + 1));
        konce[k] = najdi(x, y);
        if (!konce[k])
            throw TChybaZaznamu("no place of the map at an end of the path record");
    }

    // Unlink from the previous ends first, so that reading a record into a
    // linked path leaves it linked exactly as a fresh read would.
    if (Uzel1)
        Uzel1->OdeberHranu(this);
    if (Uzel2)
        Uzel2->OdeberHranu(this);
    // This also copies the old end pointers held by the scratch path, so the new ends must be set
    // after it and the old ones unlinked before it.
    kopiruj(nova, *this);
    Uzel1 = konce[0];
    Uzel2 = konce[1];
    // The text record carries no place ids, so they are taken from the places found.
    IdUzlu1 = Uzel1->ID;
    IdUzlu2 = Uzel2->ID;
    Uzel1->PridejHranu(this);
    Uzel2->PridejHranu(this);
}
