#include "editor/ui/TFProfilTvar.h"

#include <QSignalBlocker>

#include "editor/PravidlaMista.h"
#include "editor/ui/FiltrKlaves.h"
#include "editor/ui/PolePolohy.h"
#include "editor/ui/SirkaPoli.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/IniStore.h"

TFProfilTvar* FProfilTvar = nullptr;

namespace pm = pravidlamista;

namespace {

constexpr std::string_view Sekce = "FProfilTvar";

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFProfilTvar::TFProfilTvar(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (QLineEdit* e : {ui.E1, ui.E2, ui.ESirka3, ui.EDelka3, ui.ESirka6, ui.EDelka6})
        DesetinnyFiltr(e);
    for (QLineEdit* e : {ui.ESirka1, ui.ESirka2, ui.EDelka1, ui.EDelka2, ui.ESirka5, ui.EDelka5})
        CiselnyFiltr(e);
    SirkaZnaku({ui.ESirka1, ui.ESirka2, ui.EDelka1, ui.EDelka2, ui.ESirka5, ui.EDelka5}, 3);
    SirkaZnaku({ui.ESirka3, ui.EDelka3}, 6);
    SirkaZnaku({ui.ESirka6, ui.EDelka6}, 8);
    SirkaZnaku({ui.E1, ui.E2}, 12);
    for (QLineEdit* e : {ui.E1, ui.E2})
        connect(e, &QLineEdit::textChanged, this, [this, e] { e1Zmena(e); });
    for (QLineEdit* e : {ui.ESirka1, ui.ESirka2, ui.ESirka3})
        connect(e, &QLineEdit::textChanged, this, [this] { zVterin(true); });
    for (QLineEdit* e : {ui.EDelka1, ui.EDelka2, ui.EDelka3})
        connect(e, &QLineEdit::textChanged, this, [this] { zVterin(false); });
    connect(ui.CSirka4, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zVterin(true); });
    connect(ui.CDelka4, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zVterin(false); });
    for (QLineEdit* e : {ui.ESirka5, ui.ESirka6})
        connect(e, &QLineEdit::textChanged, this, [this] { zMinut(true); });
    for (QLineEdit* e : {ui.EDelka5, ui.EDelka6})
        connect(e, &QLineEdit::textChanged, this, [this] { zMinut(false); });
    connect(ui.CSirka7, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zMinut(true); });
    connect(ui.CDelka7, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zMinut(false); });
    connect(ui.CZapis, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (i == 1)
            naplnMinuty();
        else if (i == 2)
            naplnVteriny();
        zobrazPanel();
    });
    connect(ui.BOK, &QPushButton::clicked, this, [this] {
        vysledek_ = true;
        accept();
    });
    connect(ui.BStorno, &QPushButton::clicked, this, &QDialog::reject);
    ui.PMinuty->hide();
    ui.PVteriny->hide();
    RegistrujFormular(this, QStringLiteral("FProfilTvar_1"));
}

TFProfilTvar::~TFProfilTvar()
{
    if (FProfilTvar == this)
        FProfilTvar = nullptr;
}

bool TFProfilTvar::Zobraz(int rezim, int uprava, QString& e1, QString& e2)
{
    rezim_ = rezim == 1 ? 1 : 0;
    vysledek_ = false;
    ui.LZapis->setVisible(rezim_ == 1);
    ui.CZapis->setVisible(rezim_ == 1);
    zobrazPanel();
    ui.E1->setText(uprava == 1 ? e1 : QStringLiteral("0.0"));
    ui.E2->setText(uprava == 1 ? e2 : QStringLiteral("0.0"));
    naplnVteriny();
    naplnMinuty();
    if (ui.PDesetiny->isVisibleTo(this))
        ui.E1->setFocus();
    else if (ui.PVteriny->isVisibleTo(this))
        ui.ESirka1->setFocus();
    else
        ui.ESirka5->setFocus();
    const auto& z = Zpravy().FProfilTvar;
    const bool nova = uprava != 1;
    if (rezim_ == 1) {
        setWindowTitle(q(nova ? z.NovyBodTvaru : z.UpravaBoduTvaru));
        ui.L1->setText(q(z.Sirka));
        ui.L2->setText(q(z.Delka));
    } else {
        setWindowTitle(q(nova ? z.NovyBodProfilu : z.UpravaBoduProfilu));
        ui.L1->setText(q(z.Vzdalenost));
        ui.L2->setText(q(z.Vyska));
    }
    exec();
    if (vysledek_) {
        e1 = ui.E1->text();
        e2 = ui.E2->text();
    }
    return vysledek_;
}

void TFProfilTvar::zobrazPanel()
{
    const int i = rezim_ == 1 ? ui.CZapis->currentIndex() : 0;
    ui.PDesetiny->setVisible(i <= 0);
    ui.PMinuty->setVisible(i == 1);
    ui.PVteriny->setVisible(i == 2);
}

void TFProfilTvar::e1Zmena(QLineEdit* pole)
{
    // What the key filter let through is always a number again.
    const QSignalBlocker b(pole);
    if (pole->text() == QLatin1String(".")) {
        pole->setText(QStringLiteral("0."));
        pole->setCursorPosition(2);
    } else if (pole->text().isEmpty()) {
        pole->setText(QStringLiteral("0.0"));
        pole->selectAll();
    }
}

void TFProfilTvar::naplnVteriny()
{
    plneni_ = true;
    UkazVteriny(ui.E1, ui.ESirka1, ui.ESirka2, ui.ESirka3, ui.CSirka4);
    UkazVteriny(ui.E2, ui.EDelka1, ui.EDelka2, ui.EDelka3, ui.CDelka4);
    plneni_ = false;
}

void TFProfilTvar::naplnMinuty()
{
    plneni_ = true;
    UkazMinuty(ui.E1, ui.ESirka5, ui.ESirka6, ui.CSirka7);
    UkazMinuty(ui.E2, ui.EDelka5, ui.EDelka6, ui.CDelka7);
    plneni_ = false;
}

void TFProfilTvar::zVterin(bool sirka)
{
    if (plneni_)
        return;
    const std::optional<double> v =
        sirka ? pm::ZVterin(ui.ESirka1->text().toStdString(), ui.ESirka2->text().toStdString(),
                            ui.ESirka3->text().toStdString(), ui.CSirka4->currentIndex() == 1)
              : pm::ZVterin(ui.EDelka1->text().toStdString(), ui.EDelka2->text().toStdString(),
                            ui.EDelka3->text().toStdString(), ui.CDelka4->currentIndex() == 1);
    // A box that holds no number (pasted text) leaves the point as it was.
    if (v)
        (sirka ? ui.E1 : ui.E2)->setText(q(pm::TextDesetin(*v)));
}

void TFProfilTvar::zMinut(bool sirka)
{
    if (plneni_)
        return;
    const std::optional<double> v =
        sirka ? pm::ZMinut(ui.ESirka5->text().toStdString(), ui.ESirka6->text().toStdString(),
                           ui.CSirka7->currentIndex() == 1)
              : pm::ZMinut(ui.EDelka5->text().toStdString(), ui.EDelka6->text().toStdString(),
                           ui.CDelka7->currentIndex() == 1);
    if (v)
        (sirka ? ui.E1 : ui.E2)->setText(q(pm::TextDesetin(*v)));
}

void TFProfilTvar::NactiStav(const bl::IniStore& stav)
{
    const int zapis = stav.readInt(Sekce, "Zapis", ui.CZapis->currentIndex());
    // An index outside the list counts as missing.
    if (zapis >= 0 && zapis < ui.CZapis->count())
        ui.CZapis->setCurrentIndex(zapis);
    zobrazPanel();
}

void TFProfilTvar::UlozStav(bl::IniStore& stav) const { stav.writeInt(Sekce, "Zapis", ui.CZapis->currentIndex()); }
