/*
 * Runs a modal dialog that edits the two numbers of a seam in place. Zobraz points sev_ and stat_
 * at the caller's objects for the length of exec(), and the button handlers made in the
 * constructor use them, so a click has meaning only inside that run.
 */
#include "editor/ui/TFSev.h"

#include "ui_TFSev.h"

#include "editor/ui/PoleMapy.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TSvy.h"
#include "platform/MessageService.h"

TFSev* FSev = nullptr;

TFSev::TFSev(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFSev>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(ui_->BOblasti, &QPushButton::clicked, this, [this] { VyberMapu(stat_, ui_->EIDOblasti); });
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        int oblast = 0, misto = 0;
        if (!CisloMapy(ui_->EIDOblasti, sev_->CisloOblasti, oblast) || !CisloMapy(ui_->EIDUzlu, sev_->IdMista, misto)) {
            bl::showMessage(Zpravy().FSev.ChybneId, bl::MessageKind::Error);
            return;
        }
        sev_->CisloOblasti = oblast;
        sev_->IdMista = misto;
        vysledek_ = true;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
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
    // A value below 1 shows as an empty box: 0 gives no text, 7 gives "7".
    const auto text = [](int v) { return v < 1 ? QString() : QString::number(v); };
    ui_->EIDOblasti->setText(text(sev.CisloOblasti));
    ui_->EIDUzlu->setText(text(sev.IdMista));
    // The instance is reused, so the last run's answer is cleared; Cancel leaves it false.
    vysledek_ = false;
    ui_->EIDOblasti->setFocus();
    exec();
    sev_ = nullptr;
    stat_ = nullptr;
    return vysledek_;
}
