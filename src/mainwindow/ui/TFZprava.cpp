/*
 * Shows modal message boxes and lets code without windows ask for them. Zobraz builds a box,
 * Nastav stores text, kind and button set with the answer that closing gives, exec runs it, and a
 * button overwrites that answer before the box ends. The layout in rozvrhni is made by hand from
 * the measured text, once in Nastav and again at each showing. The handler installed by
 * PripojTFZpravu calls Zobraz directly on the UI thread; from another thread it queues the call
 * there and blocks until the answer comes.
 */
#include "mainwindow/ui/TFZprava.h"

#include "ui_TFZprava.h"

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/Colors.h"
#include "platform/Dpi.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>

TFZprava* FZprava = nullptr;

namespace {

struct TVzhledDruhu {
    const char* pismeno;
    uint32_t barvaPisma;   // 0x00BBGGRR
    uint32_t barvaPozadi;  // 0x00BBGGRR
};

// By kind: question, warning, error, information.
constexpr TVzhledDruhu VzhledDruhu[] = {
    {"?", 0x00FF0000, 0x00FFFFFF},
    {"!", 0x00000000, 0x0000FFFF},
    {"X", 0x00FFFFFF, 0x00000080},
    {"i", 0x00FFFFFF, 0x00FF0000},
};

// Keeps the index inside the four rows of the table; a kind out of range, such as 9, is treated as
// information.
int indexDruhu(bl::MessageKind druh)
{
    const int i = int(druh);
    return i >= 0 && i <= 3 ? i : 3;
}

// A language file with an empty title or caption must not leave it bare.
QString vyber(const std::string& text, const std::string& vestaveny)
{
    return QString::fromStdString(text.empty() ? vestaveny : text);
}

QString titulekDruhu(bl::MessageKind druh)
{
    const TZpravy& z = Zpravy();
    // A freshly constructed table holds the built-in texts, which stand in for empty ones.
    const TZpravy vychozi;
    switch (druh) {
    case bl::MessageKind::Question: return vyber(z.FZprava.Dotaz, vychozi.FZprava.Dotaz);
    case bl::MessageKind::Warning: return vyber(z.FZprava.Varovani, vychozi.FZprava.Varovani);
    case bl::MessageKind::Error: return vyber(z.FZprava.Chyba, vychozi.FZprava.Chyba);
    // Information shares the return below with values outside the enumeration.
    case bl::MessageKind::Information: break;
    }
    return vyber(z.FZprava.Info, vychozi.FZprava.Info);
}

// The answer that closing the box gives, by button set.
int predvolenaOdpoved(int tlacitka)
{
    // Closing a box that has a Yes button does not count as Yes: it gives Cancel where there is
    // such a button and No otherwise.
    switch (tlacitka) {
    case bl::ButtonsYesNoCancel: return bl::AnswerCancel;
    case bl::ButtonsYesNo:
    case bl::ButtonsYesNoAll: return bl::AnswerNo;
    default: return bl::AnswerOk;
    }
}

}  // namespace

TFZprava::TFZprava(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFZprava>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The first button serves as both OK and Yes, which share one answer value. The answer is
    // stored before accept, so it is there when exec returns.
    connect(ui_->B1, &QPushButton::clicked, this, [this] {
        vysledek_ = bl::AnswerOk;
        accept();
    });
    connect(ui_->B2, &QPushButton::clicked, this, [this] {
        vysledek_ = bl::AnswerNo;
        accept();
    });
    connect(ui_->B3, &QPushButton::clicked, this, [this] {
        // The third button is All or Cancel depending on the set in force at the click.
        vysledek_ = tlacitka_ == bl::ButtonsYesNoAll ? bl::AnswerAll : bl::AnswerCancel;
        accept();
    });
    RegistrujFormular(this, QStringLiteral("FZprava_1"));
}

TFZprava::~TFZprava()
{
    if (FZprava == this)
        FZprava = nullptr;
}

QString TFZprava::Popisek(Odpoved odpoved)
{
    const auto& z = Zpravy().FZprava;
    const TZpravy vychozi;
    const auto& v = vychozi.FZprava;
    switch (odpoved) {
    case Odpoved::Ok: return vyber(z.Ok, v.Ok);
    case Odpoved::Ano: return vyber(z.Ano, v.Ano);
    case Odpoved::Ne: return vyber(z.Ne, v.Ne);
    case Odpoved::Storno: return vyber(z.Storno, v.Storno);
    case Odpoved::Vse: return vyber(z.Vse, v.Vse);
    }
    return {};
}

void TFZprava::Nastav(const std::string& text, bl::MessageKind druh, int tlacitka)
{
    // Relies on the button sets being numbered without gaps from ButtonsOk to ButtonsYesNoAll; any
    // other value becomes a plain OK box.
    tlacitka_ = tlacitka >= bl::ButtonsOk && tlacitka <= bl::ButtonsYesNoAll ? tlacitka : bl::ButtonsOk;
    druh_ = druh;
    vysledek_ = predvolenaOdpoved(tlacitka_);
    ui_->LText->setText(QString::fromStdString(text));
    rozvrhni();
}

void TFZprava::showEvent(QShowEvent* e)
{
    // Laid out first, because the centring below uses the width and height, and the resolution may
    // differ from that at the time of Nastav.
    rozvrhni();
    // Centred over the window it belongs to, each time it is shown.
    const QWidget* nad = parentWidget() ? parentWidget()->window() : nullptr;
    // Without a parent window the box is centred in the free area of its screen.
    QRect oblast = nad ? nad->frameGeometry() : QRect();
    if (!oblast.isValid())
        if (const QScreen* s = screen())
            oblast = s->availableGeometry();
    if (oblast.isValid())
        move(oblast.center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(e);
    ui_->B1->setFocus(Qt::OtherFocusReason);
}

void TFZprava::rozvrhni()
{
    const int ppi = bl::dpiY(this);
    // Scales a length given at 96 pixels per inch and cuts the fraction: at 144, 75 becomes 112.
    const auto s = [ppi](int v) { return ppi * v / 96; };
    const int m = s(10);

    ui_->Panel->setGeometry(m, m, s(50), s(50));
    QFont pismoIkony = ui_->Panel->font();
    pismoIkony.setPixelSize(std::max(1, s(48)));
    ui_->Panel->setFont(pismoIkony);

    // The label takes the width of its longest line within its limits and
    // wraps there; its height follows, up to the limit that cuts the rest.
    const QFontMetrics fm(ui_->LText->font());
    int nejdelsi = 0;
    // Each line is measured with one pixel to spare, so the longest one does not wrap for lack of
    // room.
    for (const QString& radek : ui_->LText->text().split('\n'))
        nejdelsi = std::max(nejdelsi, fm.horizontalAdvance(radek) + 1);
    // At 96 pixels per inch a text 120 wide still gets 200, and one 450 wide gets 300 and wraps.
    const int sirka = std::clamp(nejdelsi, s(200), s(300));
    const int vyska = std::clamp(ui_->LText->heightForWidth(sirka), s(13), s(300));
    ui_->LText->setGeometry(s(70), m, sirka, vyska);

    const int w = s(75);
    const int h = s(25);
    int vyskaOkna = 0;
    int horni = 0;
    // A text taller than the icon pushes the buttons down, with one margin above it, one between
    // and one below the buttons: at 96 pixels per inch a text 100 high gives buttons at 120 and a
    // window 155 high. A shorter text leaves the fixed size of 103 with buttons at 70.
    if (vyska > ui_->Panel->height()) {
        vyskaOkna = 3 * m + vyska + h;
        horni = 2 * m + vyska;
    } else {
        vyskaOkna = ppi * 103 / 96;
        horni = ppi * 70 / 96;
    }
    const int sirkaOkna = ui_->Panel->width() + sirka + 3 * m;
    setFixedSize(sirkaOkna, vyskaOkna);

    const TVzhledDruhu& vzhled = VzhledDruhu[indexDruhu(druh_)];
    setWindowTitle(titulekDruhu(druh_));
    ui_->Panel->setText(QString::fromLatin1(vzhled.pismeno));
    QPalette paleta = ui_->Panel->palette();
    paleta.setColor(QPalette::Window, bl::toQColor(vzhled.barvaPozadi));
    paleta.setColor(QPalette::WindowText, bl::toQColor(vzhled.barvaPisma));
    ui_->Panel->setPalette(paleta);

    QPushButton* tlacitka[] = {ui_->B1, ui_->B2, ui_->B3};
    int levy = 0;
    switch (tlacitka_) {
    case bl::ButtonsOk:
        levy = (sirkaOkna - w) / 2;
        ui_->B1->setText(Popisek(Odpoved::Ok));
        break;
    case bl::ButtonsYesNoCancel:
    case bl::ButtonsYesNoAll:
        // Centres the row of three buttons and two gaps: with a window 280 wide at 96 pixels per
        // inch it starts at 17.
        levy = (sirkaOkna - 3 * w - 2 * m) / 2;
        ui_->B1->setText(Popisek(Odpoved::Ano));
        ui_->B2->setText(Popisek(Odpoved::Ne));
        ui_->B3->setText(Popisek(tlacitka_ == bl::ButtonsYesNoAll ? Odpoved::Vse : Odpoved::Storno));
        break;
    case bl::ButtonsYesNo:
        levy = (sirkaOkna - 2 * w - m) / 2;
        ui_->B1->setText(Popisek(Odpoved::Ano));
        ui_->B2->setText(Popisek(Odpoved::Ne));
        break;
    }
    // The number of buttons shown. Hidden ones are given a place too, and the first is the default
    // one.
    const int pocet = tlacitka_ == bl::ButtonsOk ? 1 : tlacitka_ == bl::ButtonsYesNo ? 2 : 3;
    for (int i = 0; i < 3; ++i) {
        tlacitka[i]->setGeometry(levy + i * (w + m), horni, w, h);
        tlacitka[i]->setVisible(i < pocet);
        tlacitka[i]->setDefault(i == 0);
    }
    // Set again with each layout, so a box shown a second time does not start with its previous
    // answer.
    vysledek_ = predvolenaOdpoved(tlacitka_);
}

int TFZprava::Zobraz(const std::string& text, bl::MessageKind druh, int tlacitka)
{
    // A dialog already running modally becomes the parent, so the message comes up above it;
    // otherwise the active window, which may be none.
    QWidget* nad = QApplication::activeModalWidget();
    if (!nad)
        nad = QApplication::activeWindow();
    TFZprava box(nad);
    box.Nastav(text, druh, tlacitka);
    box.exec();
    return box.Vysledek();
}

int TFZprava::Zobraz(const std::string& text, int druh, int tlacitka)
{
    // The number is brought into range before it becomes a kind.
    return Zobraz(text, static_cast<bl::MessageKind>(indexDruhu(static_cast<bl::MessageKind>(druh))), tlacitka);
}

bl::MessageHandler PripojTFZpravu()
{
    return bl::setMessageHandler([](const std::string& text, bl::MessageKind druh, int tlacitka) {
        // The cast also gives null when there is no application object at all, so both cases go to
        // stderr.
        QCoreApplication* aplikace = QCoreApplication::instance();
        if (!qobject_cast<QApplication*>(aplikace)) {
            std::fprintf(stderr, "Bralinovka: %s\n", text.c_str());
            return predvolenaOdpoved(tlacitka);
        }
        if (QThread::currentThread() == aplikace->thread())
            return TFZprava::Zobraz(text, druh, tlacitka);
        // Widgets live on the UI thread only: the box is shown there and the
        // worker waits for the answer. A message that the UI thread never
        // gets to (the program is ending) gives the default answer.
        auto odpoved = std::make_shared<std::promise<int>>();
        // A promise can only be moved, while the queued lambda may be copied; the shared pointer
        // lets the lambda hold it.
        std::future<int> vysledek = odpoved->get_future();
        QMetaObject::invokeMethod(
            aplikace, [odpoved, text, druh, tlacitka] { odpoved->set_value(TFZprava::Zobraz(text, druh, tlacitka)); },
            Qt::QueuedConnection);
        try {
            return vysledek.get();
        } catch (const std::future_error&) {
            return predvolenaOdpoved(tlacitka);
        }
    });
}
