#include "routing/ui/TiskTrasy.h"

#include "language/TZpravy.h"
#include "map/TMapa.h"
#include "map/ZobrazeniZNastaveni.h"
#include "model/Formaty.h"
#include "model/Konstanty.h"
#include "model/Piktogramy.h"
#include "model/Slozky.h"
#include "model/TNazvyKonstant.h"
#include "model/TPlatno.h"
#include "model/TextPlatna.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "model/TextyKrokuItinerare.h"
#include "platform/Colors.h"
#include "platform/Dpi.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "routes/TTrasa.h"
#include "routing/TProfil.h"
#include "routing/TProfilIkony.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t SedyPas = 0xEEEEEE;
constexpr uint32_t ZelenaCertifikace = 0x00BC00;

bool naSirku(const QPrinter& t)
{
    return t.pageLayout().orientation() == QPageLayout::Landscape;
}

// The printable page in printer pixels.
struct TStranka {
    int w, h;
    int x(double procent) const { return int(w * procent / 100); }
    int y(double procent) const { return int(h * procent / 100); }
};

// The text with its top-left corner at (x %, y %), on `pozadi` when given.
void vypis(QPainter& p, const TStranka& s, double x, double y, const std::string& text,
           const uint32_t* pozadi = nullptr)
{
    if (text.empty())
        return;
    if (pozadi) {
        const QFontMetrics m = p.fontMetrics();
        p.fillRect(QRect(s.x(x), s.y(y), m.horizontalAdvance(QString::fromStdString(text)), m.height()),
                   bl::toQColor(*pozadi));
    }
    VypisTextNaStranku(p, s.w, s.h, x, y, text);
}

// Centred on x %; a title wider than the page between 5 % and 95 % is
// shortened to it.
void vypisNaStred(QPainter& p, const TStranka& s, double x, double y, const std::string& text)
{
    const QString t = p.fontMetrics().elidedText(QString::fromStdString(text), Qt::ElideRight, s.x(95) - s.x(5));
    const int px = std::max(s.x(5), s.x(x) - p.fontMetrics().horizontalAdvance(t) / 2);
    p.drawText(QPoint(px, s.y(y) + p.fontMetrics().ascent()), t);
}

// The text from x % shortened to end before `konec` %.
std::string zkrat(const QPainter& p, const TStranka& s, double x, double konec, const std::string& text)
{
    return p.fontMetrics()
        .elidedText(QString::fromStdString(text), Qt::ElideRight, std::max(1, s.x(konec) - s.x(x)))
        .toStdString();
}

// The text in lines no wider than `sirka` pixels, broken between words; a
// word longer than a line is shortened.
QStringList zalom(const QFontMetrics& m, const QString& text, int sirka)
{
    QStringList radky;
    QString radek;
    for (const QString& slovo : text.split(' ', Qt::SkipEmptyParts)) {
        const QString delsi = radek.isEmpty() ? slovo : radek + ' ' + slovo;
        if (m.horizontalAdvance(delsi) <= sirka || radek.isEmpty()) {
            radek = delsi;
            continue;
        }
        radky << m.elidedText(radek, Qt::ElideRight, sirka);
        radek = slovo;
    }
    if (!radek.isEmpty() || radky.isEmpty())
        radky << m.elidedText(radek, Qt::ElideRight, sirka);
    return radky;
}

void nastavPismo(QPainter& p, int body, bool tucne, bool kurziva = false)
{
    QFont f = PismoPodleNazvu("Calibri", body, tucne, kurziva);
    // Carlito joins "ti" and "fi" into ligatures that a PDF reader cannot
    // turn back into letters; any letter spacing (here 1/64 pixel) keeps
    // the letters apart, so the printed text can be searched and copied.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    p.setFont(f);
}

// The note of a path line: the note, and the names of the marked routes.
std::string poznamkaCesty(const THrana& h)
{
    std::string s = h.PoznamkaSVelkymPismenem();
    if (!h.CislaTras.empty())
        s = s.empty() ? "Trasa " + h.CislaTras : s + ", trasa " + h.CislaTras;
    return s;
}

}  // namespace

double FaktorTiskuMapy(int sirkaStranky)
{
    // A real division, never below 1: a printer of few dots (150 dpi) gets
    // the screen's sizes rather than none, a fine one its true share.
    return std::max(1.0, sirkaStranky / 2000.0);
}

std::string NazevTiskoveUlohy(const std::string& nazev)
{
    std::string s = std::string(NazevProgramu) + " " + std::string(Verze);
    if (!nazev.empty())
        s += " : " + nazev;
    return s;
}

bool TiskniItinerar(QPrinter& tiskarna, const TTrasa& trasa, const std::string& nadpis, const TNazvyKonstant& nazvy,
                    bool tisknoutNepojmenovane, bool pojmenovat, int zapisPolohy, TVolbySloupcu& volby)
{
    const bool sirka = naSirku(tiskarna);
    // Positions 1..5 of the columns; portrait has no room for the notes.
    const double pozice[6] = {0, 11, sirka ? 30.0 : 40.0, sirka ? 39.0 : 60.0, sirka ? 48.0 : 80.0, 57};
    const double radek = sirka ? 2.0 : 1.5;
    const double prvniRadek = sirka ? 8 : 5;
    const double spodniMez = sirka ? 90 : 95;
    if (!sirka) {
        volby[4] = false;
        volby[9] = false;
    }
    // Column k (1..5) ends where the next one starts, the last at 95 %.
    const auto konec = [&](int k) { return k < 4 || (k == 4 && sirka) ? pozice[k + 1] - 0.5 : 95.0; };

    tiskarna.setDocName(QString::fromStdString(NazevTiskoveUlohy(trasa.Nazev)));
    QPainter p(&tiskarna);
    if (!p.isActive())
        return false;
    const TStranka s{tiskarna.width(), tiskarna.height()};
    const auto vypisDo = [&](int k, double y, const std::string& text) {
        vypis(p, s, pozice[k], y, zkrat(p, s, pozice[k], konec(k), text));
    };
    const TPiktogramy piktogramy(16);
    p.setPen(Qt::black);

    double y = 0;
    bool prvniStrana = true;
    double km = 0;
    int radku = 0;
    const bool cesty = volby[5] || volby[6] || volby[7] || volby[8] || volby[9];
    const int pocet = trasa.PocetUzlu();
    int i = 0;
    const THrana* predchozi = nullptr;
    auto hrana = trasa.Hrany->begin();
    for (const TUzel* misto : *trasa.Uzly) {
        ++i;
        const THrana* aktualni = hrana != trasa.Hrany->end() ? *hrana : nullptr;
        if (prvniStrana || y > spodniMez) {
            if (!prvniStrana)
                tiskarna.newPage();
            nastavPismo(p, 12, true);
            vypisNaStred(p, s, 50, prvniRadek - 3, nadpis);
            nastavPismo(p, 10, true);
            radku = 0;
            y = prvniRadek;
            vypis(p, s, 7, y, "[km]");
            for (int c = 0; c < 5; ++c)
                if (volby[size_t(c)])
                    vypisDo(c + 1, y, nazvy.TistenySloupec(c));
            y += radek;
            nastavPismo(p, 10, true, true);
            for (int c = 5; c < 10; ++c)
                if (volby[size_t(c)])
                    vypisDo(c - 4, y, nazvy.TistenySloupec(c));
            y += radek;
            prvniStrana = false;
        }

        if (misto && (tisknoutNepojmenovane || !misto->Nazev.empty() || i == 1 || i == pocet)) {
            ++radku;
            const bool sCestou = tisknoutNepojmenovane && aktualni && cesty;
            // Every other row on a light grey band; the band is the
            // background of the row's texts.
            const uint32_t pozadi = radku % 2 ? SedyPas : 0xFFFFFF;
            if (radku % 2)
                p.fillRect(QRect(QPoint(s.x(5), s.y(y)), QPoint(s.x(95), s.y(y + (sCestou ? 2 : 1) * radek)))
                               .adjusted(0, 0, -1, -1),
                           bl::toQColor(pozadi));
            nastavPismo(p, 10, false);
            if (volby[0]) {
                vypis(p, s, 7, y, bl::formatRounded(km, 1));
                const double strana = p.fontMetrics().horizontalAdvance(QLatin1Char('W'));
                if (!misto->JeZvlastniDruh())
                    piktogramy.Vykresli(p, QRectF(s.x(pozice[1]), s.y(y), strana, strana), misto->TypMista);
                // 1.5 % after the icon's column, or more where the icon is
                // wider (portrait pages): the name never runs into it.
                const double odsazeni = std::max(1.5, (strana + p.fontMetrics().averageCharWidth() / 2.0) * 100 / s.w);
                const std::string nazev =
                    pojmenovat ? misto->TextKrokuItinerare(predchozi, aktualni, nazvy, TextyKrokuItinerare()) : misto->NazevNeboId();
                // A long name (an unnamed crossing named after both its
                // paths) ends before the next printed column instead of
                // running into it.
                double dalsi = 95;
                for (int c = 1; c <= 4; ++c)
                    if (volby[size_t(c)]) {
                        dalsi = pozice[c + 1];
                        break;
                    }
                const int mist = s.x(dalsi - 0.5) - s.x(pozice[1] + odsazeni);
                const QString cely = QString::fromStdString(nazev);
                vypis(p, s, pozice[1] + odsazeni, y, p.fontMetrics().elidedText(cely, Qt::ElideRight, mist).toStdString(),
                      misto->IdCertifikace.empty() ? nullptr : &ZelenaCertifikace);
            }
            if (volby[1])
                // In double: a damaged region's height can lie beyond any whole number.
                vypisDo(2, y, bl::formatFloat(std::trunc(misto->Vyska) + 0.0));
            if (volby[2])
                vypisDo(3, y, misto->TextSouradnice(true, zapisPolohy));
            if (volby[3])
                vypisDo(4, y, misto->TextSouradnice(false, zapisPolohy));
            if (volby[4])
                vypisDo(5, y, misto->PoznamkaSVelkymPismenem());
            y += radek;
            if (sCestou) {
                nastavPismo(p, 10, false, true);
                if (volby[5])
                    vypisDo(1, y, bl::formatFloat(aktualni->Delka));
                if (volby[6] && aktualni->TypCesty != 0)
                    vypisDo(2, y, nazvy.TypCesty(aktualni->TypCesty));
                if (volby[7] && aktualni->ZnaceniPesi != 0)
                    vypisDo(3, y, nazvy.ZnaceniPesi(aktualni->ZnaceniPesi));
                if (volby[8] && aktualni->ZnaceniCyklo != 0)
                    vypisDo(4, y, nazvy.ZnaceniCyklo(aktualni->ZnaceniCyklo));
                if (volby[9])
                    vypisDo(5, y, poznamkaCesty(*aktualni));
                y += radek;
            }
        }
        if (aktualni)
            km += aktualni->Delka;
        predchozi = aktualni;
        if (hrana != trasa.Hrany->end())
            ++hrana;
    }
    p.end();
    return true;
}

bool TiskniStatistiku(QPrinter& tiskarna, const std::string& nadpis, const TTabulka& statistika)
{
    const bool sirka = naSirku(tiskarna);
    const double krok = sirka ? 3.0 : 2.0;
    const double xHodnoty = sirka ? 40 : 50;
    tiskarna.setDocName(QString::fromStdString(NazevTiskoveUlohy(nadpis)));
    QPainter p(&tiskarna);
    if (!p.isActive())
        return false;
    const TStranka s{tiskarna.width(), tiskarna.height()};
    p.setPen(Qt::black);
    nastavPismo(p, 12, true);
    vypisNaStred(p, s, 50, 10, nadpis);
    // A label or value too long for its column ("Minimální výška" with the
    // names of both ends of its section) goes on in the lines below, and a
    // row that reaches the bottom margin starts a new page.
    const double radek = krok * 2 / 3;
    double y = 15;
    for (int n = 0; n < statistika.PocetRadku(); ++n) {
        nastavPismo(p, 10, true);
        const QStringList popisek =
            zalom(p.fontMetrics(), QString::fromStdString(statistika.Bunka(n, 0)), s.x(xHodnoty - 1) - s.x(10));
        nastavPismo(p, 10, false);
        const QStringList hodnota =
            zalom(p.fontMetrics(), QString::fromStdString(statistika.Bunka(n, 1)), s.x(95) - s.x(xHodnoty));
        const int radku = int(std::max(popisek.size(), hodnota.size()));
        if (n > 0 && y + (radku - 1) * radek > 95) {
            tiskarna.newPage();
            y = 10;
        }
        nastavPismo(p, 10, true);
        for (int i = 0; i < popisek.size(); ++i)
            vypis(p, s, 10, y + i * radek, popisek[i].toStdString());
        nastavPismo(p, 10, false);
        for (int i = 0; i < hodnota.size(); ++i)
            vypis(p, s, xHodnoty, y + i * radek, hodnota[i].toStdString());
        y += krok + (radku - 1) * radek;
    }
    p.end();
    return true;
}

QSize TiskniProfil(QPrinter& tiskarna, const TTrasa& trasa, const TFNast& n, const std::string& nadpis,
                   bl::ProgressSink* prubeh)
{
    const bool sirka = naSirku(tiskarna);
    const TStranka s{tiskarna.width(), tiskarna.height()};
    const double podilVysky = sirka ? 0.4 : 0.2;
    const QSize graf(int(bl::roundHalfAway(0.9 * s.w)), int(bl::roundHalfAway(podilVysky * s.h)));
    tiskarna.setDocName(QString::fromStdString(NazevTiskoveUlohy(nadpis)));

    TProfil profil;
    profil.NastavVolby(n.CykloZnaceniProfil, n.PesiZnaceniProfil, n.Nazev, n.CyklisteVitaniProfil, false,
                       n.TypCesty, n.Krivka, n.PodkladNazvuProfil, nullptr, false, false, false, false);
    // Paper: no sky or ground, white background, silver grid, black axes.
    profil.NastavBarvy(false, 0xFFFFFF, 0xFFFFFF, false, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x000000,
                       uint32_t(n.BarvaKrivky) & 0xFFFFFF, uint32_t(n.BarvaPodkladuNazvuProfil) & 0xFFFFFF);
    QPainter p(&tiskarna);
    if (!p.isActive())
        return {};
    TPlatno platno(p, TDruhPlatna::Tiskarna);
    // Fonts are points, which the printer draws at their size already, and
    // the printed lines take their widths from the page: nothing is scaled
    // (by the screen's dpi the printout would change with the screen).
    profil.NastavPlatno(&platno, nullptr, true, true, n.MinY, n.MaxY, n.MrizkaX, n.MrizkaY, {}, 1, 1, prubeh);
    profil.Spocitej(&trasa, 0.9 * s.w, podilVysky * s.h, n.HodnotaMinY, n.HodnotaMaxY);

    p.setPen(Qt::black);
    nastavPismo(p, 12, true);
    const double yNadpisu = sirka ? 4 : 2;
    vypisNaStred(p, s, 50, yNadpisu, nadpis);
    // Names stay below the title, notes on the page.
    const int podNadpisem = s.y(yNadpisu) + p.fontMetrics().height();
    // The pictograms as large on paper as on a 96 dpi screen.
    const TIkonyMistProfilu ikony(std::max(16, bl::smallIconPx(bl::dpiY(&tiskarna))));
    profil.VykresliProTisk(&ikony, graf.width(), graf.height(), n.PoznMist, n.PoznCest, 100, podNadpisem, s.h);
    p.end();
    if (prubeh)
        prubeh->setPosition(0);
    return graf;
}

bool TiskniMapu(QPrinter& tiskarna, TOblast& oblast, TStat* katalog, const TTrasa& trasa, const TFNast& n,
                const std::string& nadpis, bl::ProgressSink* prubeh)
{
    tiskarna.setDocName(QString::fromStdString(NazevTiskoveUlohy(nadpis)));
    const TStranka s{tiskarna.width(), tiskarna.height()};

    // Paper shows the map as the user set it up, without the screen's extras.
    TZobrazeniMapy z = ZobrazeniMapyZNastaveni(n);
    z.Media = false;
    z.HustotaCest = 3;
    z.Antialiasing = false;

    const double faktor = FaktorTiskuMapy(s.w);
    const int okraj = int(bl::roundHalfAway(0.05 * s.w));
    // The map scales its pictograms by the device's dots per inch; on paper
    // they take the page's zoom like every other size, so the list is made
    // small enough that both together give 16 pixels times the zoom.
    const int dpi = bl::dpiX(&tiskarna);
    const TPiktogramy piktogramy(std::max(1, int(bl::roundHalfAway(16 * faktor * 96 / dpi))));

    QPainter p(&tiskarna);
    if (!p.isActive())
        return false;
    p.save();
    TPlatno platno(p, TDruhPlatna::Tiskarna);
    TMapa mapa;
    mapa.NastavZobrazeni(z);
    mapa.Inicializuj(&oblast, katalog, &platno, &piktogramy, int(bl::roundHalfAway(0.025 * s.w)),
                     int(bl::roundHalfAway(0.05 * s.h)), int(bl::roundHalfAway(0.95 * s.w)),
                     int(bl::roundHalfAway(0.9 * s.h)), okraj, faktor, nullptr, nullptr, nullptr, nullptr, nullptr,
                     prubeh);
    mapa.ZobrazTrasu(&trasa);
    mapa.Vykresli(&trasa, nullptr, false, rezimprekryvu::Nic);
    p.restore();

    // White over whatever the map drew beyond its frame, out to the paper's
    // edges (a PDF page shows the printer's margins too).
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QRect papir = tiskarna.paperRect(QPrinter::DevicePixel)
                            .toAlignedRect()
                            .translated(-tiskarna.pageRect(QPrinter::DevicePixel).toAlignedRect().topLeft());
    const int l = papir.left(), t = papir.top(), r = papir.right() + 1, b = papir.bottom() + 1;
    p.drawRect(QRect(QPoint(l, t), QPoint(r, s.y(5))).adjusted(0, 0, 0, -1));
    p.drawRect(QRect(QPoint(l, s.y(95)), QPoint(r, b)));
    p.drawRect(QRect(QPoint(l, t), QPoint(s.x(2.5), b)).adjusted(0, 0, -1, 0));
    p.drawRect(QRect(QPoint(s.x(97.5), t), QPoint(r, b)));

    p.setPen(Qt::black);
    nastavPismo(p, 12, true);
    vypisNaStred(p, s, 50, 2, nadpis);
    p.end();
    if (prubeh)
        prubeh->setPosition(0);
    return true;
}
