/*
 * Fills one hover bubble from the first of place, waypoint and track that is given, tried in that
 * order, then lays it out from what the texts turned out to need. Zobraz works in stages that
 * depend on each other: the labels are emptied, filled and measured, the measured widths fix the
 * text column, the column fixes the width the note wraps to, and note and photo together fix the
 * height. Moving a stage up would make it read geometry left from the previous showing. The
 * wrapped note lines stay in radkyPoznamky_ until the next call.
 */
#include "mainwindow/ui/TFBublinaUzlu.h"

#include "ui_TFBublinaUzlu.h"

#include <QPainter>

#include <cmath>

#include "gpsdata/TTrack.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Piktogramy.h"
#include "model/TData.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "settings/TFNast.h"

namespace {

std::string cele(double v) { return std::to_string(bl::roundHalfAway(v)); }

// Expects a value of zero or more: 7 gives "07" and 12 gives "12".
std::string dvoumistne(int v)
{
    std::string s = v < 10 ? "0" : "";  // appended (see TEntita::NazevNeboId)
    s += std::to_string(v);
    return s;
}

// "d.m.yyyy" and "hh:nn:ss" of a day number.
std::string datum(double den)
{
    int r = 0, m = 0, d = 0;
    // The floor drops the time of day, and the subtraction turns the day number into days counted
    // from 1970, which is what civilFromDays takes.
    bl::civilFromDays(std::int64_t(std::floor(den)) - bl::DayNumberOf1970, r, m, d);
    return std::to_string(d) + "." + std::to_string(m) + "." + std::to_string(r);
}

// Takes a fraction of a day: 0.75 is 64800 seconds and gives "18:00:00". Rounding to whole seconds
// comes before the split, so a carry reaches minutes and hours, and 1.0 wraps round to "00:00:00".
std::string cas(double zlomek)
{
    const long long s = bl::roundHalfAway(zlomek * 86400);
    return dvoumistne(int(s / 3600 % 24)) + ":" + dvoumistne(int(s / 60 % 60)) + ":" + dvoumistne(int(s % 60));
}

}  // namespace

TFBublinaUzlu::TFBublinaUzlu(QWidget* rodic) : TBublina(rodic)
{
    ui_ = std::make_unique<Ui::TFBublinaUzlu>();
    ui_->setupUi(this);
    RegistrujFormular(this, QStringLiteral("FBublinaUzlu_2"));
}

void TFBublinaUzlu::Zobraz(const TOblast* oblast, const TUzel* misto, const TWpt* bod, const TTrack* stopa,
                           const std::string& text, const TNazvyKonstant& nazvy, int ppi)
{
    NastavPpi(ppi);
    const auto& z = Zpravy().FBublinaUzlu;
    const int zapis = FNast ? FNast->ZapisPolohy : 2;
    // The same bubble is filled again and again, and the branches below do not set every label: an
    // unnamed track, for one, leaves LTyp alone. Without this its old text would show.
    for (QLabel* l : {ui_->LNazev, ui_->LTyp, ui_->LVyska, ui_->LSirka, ui_->LDelka})
        l->clear();

    // Stays -1 when neither place nor waypoint has a kind above zero. Waypoint kind 1 has a
    // pictogram of its own; the others count up from Kes, so kind 3 takes Kes + 3.
    int ikona = -1;
    if (misto && misto->TypMista > 0)
        ikona = misto->TypMista;
    else if (bod && bod->Druh > 0)
        ikona = bod->Druh == 1 ? piktogram::KesObecna : piktogram::Kes + bod->Druh;
    ui_->ITyp->setGeometry(f(8), f(23), f(16), f(16));
    ZobrazIkonu(ui_->ITyp, ikona);

    std::string poznamka;
    // Tells the two position lines from a track's date and time, which use the same two labels.
    bool poloha = false;
    if (misto) {
        ui_->LNazev->setText(QString::fromStdString(misto->NazevKrizeni(true)));
        ui_->LTyp->setText(QString::fromStdString(nazvy.TypMista(misto->TypMista)));
        // Kind 81 gets a different sentence round the same rounded height.
        ui_->LVyska->setText(QString::fromStdString(misto->TypMista == 81 ? NahradText(z.Znamka, "#", cele(misto->Vyska))
                                                                        : NahradText(z.Vyska, "#", cele(misto->Vyska))));
        ui_->LSirka->setText(QString::fromStdString(misto->TextSouradnice(true, zapis)));
        ui_->LDelka->setText(QString::fromStdString(misto->TextSouradnice(false, zapis)));
        poloha = true;
        poznamka = misto->PoznamkaSVelkymPismenem();
        // The route distances go above the place's own note. The line break is added only when
        // there is a note, so no empty line is left at the end.
        if (!text.empty())
            poznamka = Zpravy().FBublinaUzlu.Vzdalenost + " " + text + (poznamka.empty() ? "" : "\n" + poznamka);
    } else if (bod) {
        ui_->LNazev->setText(QString::fromStdString(bod->Nazev));
        ui_->LTyp->setText(QString::fromStdString(bod->Druh == 0 ? z.Waypoint : NahradText(bod->Typ, "|", ", ")));
        if (bod->Vyska > 0)
            ui_->LVyska->setText(QString::fromStdString(NahradText(z.VyskaBodu, "#", cele(bod->Vyska))));
        ui_->LSirka->setText(QString::fromStdString(FormatujSouradniciBodu(*bod, 1, zapis)));
        ui_->LDelka->setText(QString::fromStdString(FormatujSouradniciBodu(*bod, 0, zapis)));
        poloha = true;
        poznamka = bod->Popis;
    } else if (stopa) {
        // A named track shows its name with the word for a track as its kind; an unnamed one takes
        // that word as its title and has no kind.
        if (!stopa->Nazev.empty()) {
            ui_->LNazev->setText(QString::fromStdString(stopa->Nazev));
            ui_->LTyp->setText(QString::fromStdString(z.Stopa));
        } else {
            ui_->LNazev->setText(QString::fromStdString(z.Stopa));
        }
        // A track without points gives null here and leaves both labels empty. A date or time of
        // zero or less is left out too.
        if (const TPlt* prvni = stopa->Body.Prvek(0)) {
            if (prvni->Datum > 0)
                ui_->LSirka->setText(QString::fromStdString(datum(prvni->Datum)));
            if (prvni->Cas > 0)
                ui_->LDelka->setText(QString::fromStdString(cas(prvni->Cas)));
        }
        ui_->LVyska->setText(QString::fromStdString(stopa->Soubor));
    }
    // A place or waypoint keeps both position lines; a track keeps just those that were filled.
    ui_->LSirka->setVisible(poloha || !ui_->LSirka->text().isEmpty());
    ui_->LDelka->setVisible(poloha || !ui_->LDelka->text().isEmpty());

    for (QLabel* l : {ui_->LNazev, ui_->LTyp, ui_->LVyska, ui_->LSirka, ui_->LDelka})
        Prizpusob(l);
    const int sirkaNazvu = ui_->LNazev->width();
    const bool foto = misto && misto->SeznamDat && misto->SeznamDat->PocetFotek() > 0;
    // A long name widens a bubble without a photo rather than being cut.
    const int levyFota = foto ? f(192) : std::max(f(192), sirkaNazvu + f(16));
    // Without a photo the column grows with the name: at a scale of one, a name 230 wide moves the
    // right edge from 192 to 246. With a photo the name is cut at 176.
    ui_->LNazev->setGeometry(f(8), f(8), foto ? f(176) : std::max(f(176), sirkaNazvu), ui_->LNazev->height());
    // isHidden is asked rather than isVisible, because the latter is false for every child while
    // the bubble itself is not on the screen.
    ui_->LTyp->move(!ui_->ITyp->isHidden() ? f(27) : f(8), f(24));
    ui_->LSirka->move(f(8), f(40));
    ui_->LVyska->move(levyFota - ui_->LVyska->width() - f(7), f(24));
    ui_->LDelka->move(levyFota - ui_->LDelka->width() - f(7), f(40));

    // The note, wrapped into at most ten lines.
    const QString pozn = QString::fromStdString(poznamka);
    // A note of a single space counts as none.
    const bool jePoznamka = !pozn.isEmpty() && pozn != QLatin1String(" ");
    const double radek = f(14) * 0.9;
    int radku = 0;
    if (jePoznamka) {
        const int sirka = ui_->LNazev->width();
        // All wrapped lines are kept, but the picture is just high enough for ten of them. With a
        // line height of 12.6 three lines give 37.8, rounded to 38.
        radkyPoznamky_ = ZalomText(pozn, QFontMetrics(font()), sirka);
        radku = std::min<int>(int(radkyPoznamky_.size()), 10);
        const int vyska = int(std::lround(radek * radku));
        VykresliRadky(ui_->IPoznamka, radkyPoznamky_, font(), radek, sirka, std::max(1, vyska));
        ui_->IPoznamka->setGeometry(f(8), ui_->LSirka->geometry().bottom() + 1, sirka, std::max(1, vyska));
    } else {
        radkyPoznamky_.clear();
    }
    ui_->IPoznamka->setVisible(jePoznamka);

    ui_->IFoto->setVisible(foto);
    if (foto) {
        ui_->IFoto->setGeometry(f(192), f(1), f(100), f(100));
        QImage obraz(ui_->IFoto->size(), QImage::Format_ARGB32_Premultiplied);
        obraz.fill(palette().color(QPalette::ToolTipBase));
        {
            // The painter lives in its own block so that it has finished before the image is
            // turned into a pixmap.
            QPainter p(&obraz);
            // The first summer photo is drawn and the search stops; if none is found the square
            // stays in the background colour.
            for (int i = 0; i < misto->SeznamDat->Pocet(); ++i)
                if (const TData* d = misto->SeznamDat->Prvek(i); d && d->Druh == druhDat::LetniFotka) {
                    d->VykresliJpeg(p, obraz.width(), obraz.height(), oblast ? oblast->ProudMedii.get() : nullptr);
                    break;
                }
        }
        ui_->IFoto->setPixmap(QPixmap::fromImage(obraz));
    }

    const int sirka = foto ? f(300) : levyFota;
    int vyska = 0;
    // Up to three lines of note fit beside the photo, which ends at 101. A longer note sets the
    // height itself.
    if (foto && radku <= 3)
        vyska = f(102);
    else if (jePoznamka)
        vyska = ui_->IPoznamka->geometry().bottom() + 1 + f(8);
    else if (!ui_->LSirka->isHidden() || !ui_->LDelka->isHidden())
        vyska = ui_->LSirka->geometry().bottom() + 1 + f(8);
    else
        vyska = f(40) + f(8);
    resize(sirka, vyska);
    UdrzNaObrazovce();

    // The text-media and certification marks follow the name.
    const bool texty = misto && misto->SeznamDat && misto->SeznamDat->PocetTextu() > 0;
    ui_->IText->setGeometry(sirkaNazvu + f(12), f(9), f(15), f(11));
    if (texty) {
        ui_->IText->setPixmap(QPixmap::fromImage(Ikony().Obrazek(piktogram::TextovaMedia)).scaled(
            ui_->IText->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    ui_->IText->setVisible(texty);
    const bool certifikace = misto && !misto->IdCertifikace.empty();
    // The certification mark stands right of the text mark, or in its place when there is none.
    ui_->ICyklisteVitani->setGeometry(texty ? ui_->IText->x() + ui_->IText->width() + f(4) : ui_->IText->x(), f(7), f(16),
                                    f(16));
    if (certifikace)
        ui_->ICyklisteVitani->setPixmap(QPixmap::fromImage(Ikony().Obrazek(piktogram::Certifikace)));
    ui_->ICyklisteVitani->setVisible(certifikace);
    show();
}

TFBublinaUzlu::~TFBublinaUzlu() = default;
