/*
 * Shows the name and kind of one line object, fitting both labels to their texts before stacking
 * them and sizing the bubble around them.
 */
#include "mainwindow/ui/TFBublinaEntity.h"

#include "ui_TFBublinaEntity.h"

#include "language/ui/TRegistrFormularu.h"
#include "model/TEntita.h"
#include "model/TNazvyKonstant.h"

TFBublinaEntity::TFBublinaEntity(QWidget* rodic) : TBublina(rodic)
{
    ui_ = std::make_unique<Ui::TFBublinaEntity>();
    ui_->setupUi(this);
    RegistrujFormular(this, QStringLiteral("FBublinaEntity_1"));
}

void TFBublinaEntity::Zobraz(const TEntita* objekt, bool upravy, const TNazvyKonstant& nazvy, int ppi)
{
    if (!objekt)
        return;
    NastavPpi(ppi);
    ui_->LNazev->setText(QString::fromStdString(upravy ? objekt->NazevNeboId() : objekt->Nazev));
    ui_->LTyp->setText(QString::fromStdString(objekt->NazevDruhu(nazvy)));
    Prizpusob(ui_->LNazev);
    Prizpusob(ui_->LTyp);
    ui_->LNazev->move(f(8), f(8));
    int vyska = 0;
    // Without a name the kind moves up into the first row, and the height counts one label instead
    // of two.
    if (ui_->LNazev->text().isEmpty()) {
        ui_->LNazev->hide();
        ui_->LTyp->move(f(8), f(8));
        vyska = f(16) + ui_->LTyp->height();
    } else {
        ui_->LNazev->show();
        ui_->LTyp->move(f(8), ui_->LNazev->geometry().bottom() + 1);
        vyska = f(16) + ui_->LNazev->height() + ui_->LTyp->height();
    }
    // Asks isHidden because children of a window not yet shown are never isVisible, even when they
    // will appear with it.
    resize(std::max(!ui_->LNazev->isHidden() ? ui_->LNazev->width() : 0, ui_->LTyp->width()) + f(16), vyska);
    UdrzNaObrazovce();
    show();
}

// Defined here, where the Ui class is complete, as unique_ptr needs that to delete it.
TFBublinaEntity::~TFBublinaEntity() = default;
