/*
 * Shows a diary's totals as ready-made texts in a modal window. Zobraz borrows the diary for the
 * time of exec(), and Spocitej passes it with the chosen range to SpocitejSouhrn and spreads the
 * returned texts over the labels. A switch of the radio buttons or a change of either date runs
 * Spocitej again while the window is open.
 */
#include "diary/ui/TFSouhrnDeniku.h"

#include "diary/CasDeniku.h"
#include "diary/SouhrnDeniku.h"
#include "diary/TDenik.h"
#include "diary/ui/OvladaceDeniku.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/Dpi.h"
#include "ui_TFSouhrnDeniku.h"

TFSouhrnDeniku* FSouhrnDeniku = nullptr;

namespace {

double den(const QDate& d) { return denik::DenData({d.day(), d.month(), d.year()}); }

}  // namespace

TFSouhrnDeniku::TFSouhrnDeniku(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFSouhrnDeniku>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Room for the longest duration, so that no value is cut; the designed
    // size at the monitor's dpi.
    for (QLabel* l : {ui_->LVzdalenost, ui_->LPocet, ui_->LRychlost, ui_->LCas, ui_->LNastoupano, ui_->LSjeto,
                      ui_->LEnergie, ui_->LKadence, ui_->LTep, ui_->LNizky, ui_->LStredni, ui_->LVysoky})
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("99 dní, 23 hodin, 59 minut")));
    const int ppi = bl::dpiY(this);
    // The designed size grows with the dpi, 295 x 450 becoming 590 x 900 at 192 dpi, and gives way
    // to the layout where the label widths set above need more.
    resize((QSize(295, 450) * ppi / 96).expandedTo(layout()->minimumSize()));
    for (QRadioButton* r : {ui_->RBCelkovy, ui_->RBOdDo})
        connect(r, &QRadioButton::toggled, this, [this](bool zvoleno) {
            // A switch emits toggled from both buttons; the one released is ignored, so the totals
            // are computed once.
            if (zvoleno)
                Spocitej();
        });
    for (QDateEdit* d : {ui_->DTPOd, ui_->DTPDo}) {
        NastavCeleDatum(d);
        connect(d, &QDateEdit::dateChanged, this, &TFSouhrnDeniku::Spocitej);
    }
    connect(ui_->BZavrit, &QPushButton::clicked, this, &QDialog::accept);
    RegistrujFormular(this, "FSouhrnDeniku_1");
}

TFSouhrnDeniku::~TFSouhrnDeniku()
{
    if (FSouhrnDeniku == this)
        FSouhrnDeniku = nullptr;
}

void TFSouhrnDeniku::Zobraz(const TDenik& denik)
{
    // Spocitej returns at once without a diary, so the pointer is set before the first
    // computation. It is cleared after exec(), since the diary is borrowed for this call and may
    // not outlive it.
    denik_ = &denik;
    Spocitej();
    ui_->BZavrit->setFocus();
    exec();
    denik_ = nullptr;
}

void TFSouhrnDeniku::Spocitej()
{
    if (!denik_)
        return;
    const TSouhrnDeniku s =
        SpocitejSouhrn(*denik_, ui_->RBCelkovy->isChecked(), den(ui_->DTPOd->date()), den(ui_->DTPDo->date()));
    const auto napis = [](QLabel* l, const std::string& t) { l->setText(QString::fromStdString(t)); };
    napis(ui_->LPocet, s.Pocet);
    napis(ui_->LVzdalenost, s.Vzdalenost);
    napis(ui_->LCas, s.Cas);
    napis(ui_->LEnergie, s.Energie);
    napis(ui_->LNastoupano, s.Nastoupano);
    napis(ui_->LSjeto, s.Sjeto);
    napis(ui_->LNizky, s.Nizky);
    napis(ui_->LStredni, s.Stredni);
    napis(ui_->LVysoky, s.Vysoky);
    napis(ui_->LKadence, s.Kadence);
    napis(ui_->LTep, s.Tep);
    napis(ui_->LRychlost, s.Rychlost);
}
