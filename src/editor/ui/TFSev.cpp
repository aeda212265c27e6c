#include "editor/ui/TFSev.h"

#include "editor/PravidlaMista.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "regions/TStat.h"
#include "regions/ui/TFOblast.h"

TFSev* FSev = nullptr;
TFSpojenaOblast* FSpojenaOblast = nullptr;

namespace {

// The box's whole number; an empty box gives `stare` back; false for a
// text that is no whole number.
bool cislo(const QLineEdit* pole, int stare, int& vysledek)
{
    if (pole->text().trimmed().isEmpty()) {
        vysledek = stare;
        return true;
    }
    const std::optional<int> v = pravidlamista::CeleCisloPole(pole->text().toStdString());
    if (!v)
        return false;
    vysledek = *v;
    return true;
}

// "Oblasti..." / "Mapy...": the number of a map chosen in the open-map
// dialog; the box keeps its text when it is cancelled.
void vyberMapu(TStat* stat, QLineEdit* pole)
{
    if (!FOblast || !stat)
        return;
    if (FOblast->Vyber(false, stat->VsechnyOblasti, &stat->Obrys) && !FOblast->VybranySoubor().empty())
        pole->setText(QString::fromStdString(FOblast->VybranySoubor()));
}

}  // namespace

TFSev::TFSev(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(ui.BOblasti, &QPushButton::clicked, this, [this] { vyberMapu(stat_, ui.EIDOblasti); });
    connect(ui.BOK, &QPushButton::clicked, this, [this] {
        int oblast = 0, misto = 0;
        if (!cislo(ui.EIDOblasti, sev_->CisloOblasti, oblast) || !cislo(ui.EIDUzlu, sev_->IdMista, misto)) {
            bl::showMessage(Zpravy().FSev.ChybneId, bl::MessageKind::Error);
            return;
        }
        sev_->CisloOblasti = oblast;
        sev_->IdMista = misto;
        vysledek_ = true;
        accept();
    });
    connect(ui.BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FSev_1"));
}

TFSev::~TFSev()
{
    if (FSev == this)
        FSev = nullptr;
}

bool TFSev::Zobraz(TSev& sev, TStat* stat)
{
    stat_ = stat;
    sev_ = &sev;
    const auto text = [](int v) { return v < 1 ? QString() : QString::number(v); };
    ui.EIDOblasti->setText(text(sev.CisloOblasti));
    ui.EIDUzlu->setText(text(sev.IdMista));
    vysledek_ = false;
    ui.EIDOblasti->setFocus();
    exec();
    sev_ = nullptr;
    stat_ = nullptr;
    return vysledek_;
}

TFSpojenaOblast::TFSpojenaOblast(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui.CBOdstranitHranicniObj->hide();
    connect(ui.BOblasti, &QPushButton::clicked, this, [this] { vyberMapu(stat_, ui.EIDOblasti); });
    connect(ui.BOK, &QPushButton::clicked, this, [this] {
        int oblast = 0;
        if (!cislo(ui.EIDOblasti, spoj_->CisloOblasti, oblast)) {
            bl::showMessage(Zpravy().FSpojenaOblast.ChybneId, bl::MessageKind::Error);
            return;
        }
        // A side outside the list stays as it was.
        if (ui.CPoloha->currentIndex() >= 0)
            spoj_->Strana = ui.CPoloha->currentIndex();
        spoj_->CisloOblasti = oblast;
        vysledek_ = true;
        accept();
    });
    connect(ui.BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FSpojenaOblast_1"));
}

TFSpojenaOblast::~TFSpojenaOblast()
{
    if (FSpojenaOblast == this)
        FSpojenaOblast = nullptr;
}

bool TFSpojenaOblast::Zobraz(TSpojOblast& spoj, TStat* stat, const TNazvyKonstant& nazvy)
{
    stat_ = stat;
    spoj_ = &spoj;
    ui.CPoloha->clear();
    for (const std::string& s : nazvy.NazevPolohySvu)
        ui.CPoloha->addItem(QString::fromStdString(s));
    ui.CPoloha->setCurrentIndex(spoj.Strana >= 0 && spoj.Strana < ui.CPoloha->count() ? spoj.Strana : -1);
    ui.EIDOblasti->setText(spoj.CisloOblasti < 0 ? QString() : QString::number(spoj.CisloOblasti));
    vysledek_ = false;
    ui.EIDOblasti->setFocus();
    exec();
    spoj_ = nullptr;
    stat_ = nullptr;
    return vysledek_;
}
