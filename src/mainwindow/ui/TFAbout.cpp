/*
 * Runs one borderless window in two roles: the start-up splash, shown without waiting, and the
 * modal About box. Zobraz chooses the role and shows or hides the controls. ZobrazOAplikaci
 * creates the global instance when there is none and then takes the modal role, and the destructor
 * clears the global again. The web address is read from the settings whenever the label is set or
 * clicked. Positions are written for 96 dpi, and both rozvrhni for the controls and paintEvent for
 * the picture scale them.
 */
#include "mainwindow/ui/TFAbout.h"

#include "ui_TFAbout.h"

#include "language/Jazyky.h"
#include "language/TJazykovySoubor.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Konstanty.h"
#include "model/Slozky.h"
#include "platform/Dpi.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TStat.h"
#include "settings/TFNast.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

TFAbout* FAbout = nullptr;

namespace {

// Who wrote the program; the e-mail address is a setting (EmailAutora).
constexpr const char* AutorProgramu = "TORVIK Software";

// A visited link.
const QColor Fialova(0x80, 0, 0x80);

// Gives an empty address while the settings object does not exist yet.
std::string webSetting()
{
    return FNast ? FNast->StrankaWebu : std::string();
}

// "https://www.example.cz/" is shown as "www.example.cz".
QString zobrazenaAdresa(const std::string& adresa)
{
    QString a = QString::fromStdString(adresa).trimmed();
    const qsizetype schema = a.indexOf(QLatin1String("://"));
    if (schema >= 0)
        a = a.mid(schema + 3);
    while (a.endsWith('/'))
        a.chop(1);
    return a;
}

}  // namespace

TFAbout::TFAbout(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFAbout>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette bila = palette();
    bila.setColor(QPalette::Window, Qt::white);
    bila.setColor(QPalette::Base, Qt::white);
    setPalette(bila);
    // The alignment belongs to the document and not to its text, so lines that NaplnAutory puts in
    // later are centred too.
    ui_->MVyplatniListina->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    ui_->LVer->setText(QString::fromUtf8(Verze.data(), qsizetype(Verze.size())));
    ui_->LDatum->setText(QString::fromStdString(DatumSestaveni()));
    connect(ui_->BZavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->LAdresaWebu, &TOdkaz::Klik, this, &TFAbout::otevriWeb);
    nastavOdkaz();
    rozvrhni();
    RegistrujFormular(this, QStringLiteral("FAbout_1"));
}

// Returns only after the box is closed, because Zobraz(true) runs its own event loop. An existing
// instance is reused, so `rodic` matters only when a new one is made.
void TFAbout::ZobrazOAplikaci(QWidget* rodic, TStat* katalog)
{
    // The splash has gone with its window: a new one takes the language in
    // force when it registers.
    if (!FAbout)
        FAbout = new TFAbout(rodic);
    // Another language names the labels from its file, empty where it has no text.
    if (FNast && FNast->Jazyk != VestavenyJazyk)
        if (const TJazykovySoubor* jazyk = TRegistrFormularu::Registr().Jazyk())
            FAbout->PopiskyJazyka(*jazyk);
    FAbout->Zobraz(true, katalog);
}

void TFAbout::PopiskyJazyka(const TJazykovySoubor& jazyk)
{
    const std::string sekce = objectName().toStdString();
    for (QLabel* l : findChildren<QLabel*>()) {
        // A label without the property takes a text as well; only an explicit -1 keeps the caption
        // it has.
        const QVariant tag = l->property("Tag");
        if (tag.isValid() && tag.toInt() == -1)
            continue;
        l->setText(QString::fromStdString(jazyk.Cti(sekce, l->objectName().toStdString(), "")));
    }
    rozvrhni();
}

TFAbout::~TFAbout()
{
    // Another instance may be destroyed while FAbout is alive, so only the window the global
    // points to clears it.
    if (FAbout == this)
        FAbout = nullptr;
}

void TFAbout::rozvrhni()
{
    // The design at 96 dpi, scaled to the screen's pixels per inch.
    const int ppi = bl::dpiY(this);
    // Multiplies before dividing, since ppi / 96 alone would drop the fraction: at 120 dpi 211
    // becomes 25320 / 96 = 263, not 211.
    const auto s = [ppi](int v) { return ppi * v / 96; };
    const std::pair<QWidget*, QRect> navrh[] = {
        {ui_->Shape1, {0, 0, 422, 301}},       {ui_->LVerze, {211, 72, 90, 16}},
        {ui_->LVer, {300, 72, 111, 16}},       {ui_->LVytvoreno, {211, 88, 90, 16}},
        {ui_->LDatum, {300, 88, 111, 16}},     {ui_->LAdresaWebu, {211, 120, 199, 16}},
        {ui_->LTym, {224, 144, 169, 16}},      {ui_->MVyplatniListina, {224, 160, 185, 97}},
        {ui_->BZavrit, {336, 264, 75, 25}},
    };
    for (const auto& [w, r] : navrh)
        w->setGeometry(s(r.x()), s(r.y()), s(r.width()), s(r.height()));
    setFixedSize(s(422), s(301));
}

void TFAbout::nastavOdkaz()
{
    const std::string adresa = webSetting();
    // The same NaAdrese test guards otevriWeb, so the label looks like a link only when a click
    // has something to open.
    if (!TFNast::NaAdrese(adresa, "").empty()) {
        ui_->LAdresaWebu->setText(zobrazenaAdresa(adresa));
        ui_->LAdresaWebu->NastavOdkaz(true);
        return;
    }
    // Nothing to open: the label says so instead of looking like a link.
    ui_->LAdresaWebu->setText(QString::fromStdString(Zpravy().Adresy.WebNenastaven));
    ui_->LAdresaWebu->NastavOdkaz(false);
    QPalette p = ui_->LAdresaWebu->palette();
    p.setColor(QPalette::WindowText, palette().color(QPalette::Disabled, QPalette::WindowText));
    ui_->LAdresaWebu->setPalette(p);
}

void TFAbout::otevriWeb()
{
    const std::string adresa = TFNast::NaAdrese(webSetting(), "");
    if (adresa.empty())
        return;
    // fromUserInput also accepts an address typed without a scheme and supplies one.
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(adresa)));
    QPalette p = ui_->LAdresaWebu->palette();
    p.setColor(QPalette::WindowText, Fialova);
    ui_->LAdresaWebu->setPalette(p);
}

// Rebuilds the whole list at each call. Two regions A and B give the program's lines, "---", three
// lines of A, "---" and three lines of B; nothing follows B because i + 1 is then 2, the count.
void TFAbout::NaplnAutory(const THlavicky& hlavicky)
{
    QStringList radky;
    radky << QString::fromStdString(Zpravy().FAbout.Program) << QString::fromUtf8(AutorProgramu);
    if (FNast && !FNast->EmailAutora.empty())
        radky << '(' + QString::fromStdString(FNast->EmailAutora) + ')';
    radky << QStringLiteral("---");
    for (int i = 0; i < hlavicky.Pocet(); ++i) {
        const THlavickaOblasti* h = hlavicky.Prvek(i);
        if (!h || h->ID == 0)
            continue;
        radky << QString::fromStdString(h->Nazev) << QString::fromStdString(h->JmenoSpravce)
              << '(' + QString::fromStdString(h->EmailSpravce) + ')';
        if (i + 1 < hlavicky.Pocet())
            radky << QStringLiteral("---");
    }
    ui_->MVyplatniListina->setPlainText(radky.join('\n'));
}

QStringList TFAbout::Autori() const
{
    // An empty box gives a list with one empty line, not an empty list.
    return ui_->MVyplatniListina->toPlainText().split('\n');
}

void TFAbout::Zobraz(bool modalni, TStat* katalog)
{
    Katalog = katalog;
    for (QWidget* w : {static_cast<QWidget*>(ui_->BZavrit), static_cast<QWidget*>(ui_->MVyplatniListina),
                       static_cast<QWidget*>(ui_->LTym), static_cast<QWidget*>(ui_->LAdresaWebu)})
        w->setVisible(modalni);
    rozvrhni();
    if (modalni) {
        // Stands in for the regions when there is no catalogue, so the program's own author is
        // still listed.
        static const THlavicky zadne;
        NaplnAutory(katalog ? katalog->VsechnyOblasti : zadne);
        nastavOdkaz();
        // The same window may have been the splash: setting the flags anew drops staying on top,
        // and full opacity undoes what a fade has left. Changing flags hides a window, but exec
        // shows it again.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        NastavAlfu(255);
        exec();
        return;
    }
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Needs the size fixed by rozvrhni above: a 422 x 301 window around the centre (960, 520) goes
    // to (749, 370).
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    // Start-up work keeps the event loop from running, so the picture is painted here and not left
    // to a later paint event.
    repaint();
}

void TFAbout::NastavAlfu(int alfa)
{
    // A fade step past the end stops there, so 5 - 10 gives 0. The clamped value is what Alfa
    // returns to the caller counting down.
    alfa_ = std::clamp(alfa, 0, 255);
    setWindowOpacity(alfa_ / 255.0);
}

void TFAbout::UkonciUvod()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

void TFAbout::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    // The left half: the program's name over a route through hills, drawn
    // at 96 dpi and scaled.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Kept as a fraction, unlike the whole pixels of rozvrhni; after the scaling every coordinate
    // below is in 96 dpi units.
    const double k = bl::dpiY(this) / 96.0;
    p.scale(k, k);

    QPainterPath kopce;
    kopce.moveTo(1, 300);
    kopce.cubicTo(40, 230, 90, 190, 140, 222);
    kopce.cubicTo(170, 240, 196, 262, 208, 300);
    kopce.closeSubpath();
    p.fillPath(kopce, QColor(0xCF, 0xE5, 0xC4));
    QPainterPath louky;
    louky.moveTo(1, 300);
    louky.cubicTo(50, 250, 130, 236, 190, 300);
    louky.closeSubpath();
    p.fillPath(louky, QColor(0xA9, 0xD0, 0x8E));

    const QPointF trasa[] = {{24, 276}, {58, 236}, {94, 248}, {128, 206}, {164, 222}, {188, 190}};
    const QColor oranzova(0xFF, 0x80, 0x00);
    p.setPen(QPen(oranzova, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(trasa, int(std::size(trasa)));
    p.setPen(QPen(oranzova, 2));
    p.setBrush(Qt::white);
    // Drawn after the line and filled white, so the route does not show through its points.
    for (const QPointF& bod : trasa)
        p.drawEllipse(bod, 5, 5);

    QFont nazev(QStringLiteral("Liberation Sans"));
    // A size in pixels grows with the painter's scale just once; a size in points would follow the
    // screen's dpi and then be scaled again.
    nazev.setPixelSize(30);
    nazev.setBold(true);
    p.setFont(nazev);
    p.setPen(QColor(0x2E, 0x6B, 0x30));
    p.drawText(QRectF(10, 40, 195, 44), Qt::AlignCenter,
               QString::fromUtf8(NazevProgramu.data(), qsizetype(NazevProgramu.size())));
}
