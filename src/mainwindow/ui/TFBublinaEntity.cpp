#include "mainwindow/ui/TFBublinaEntity.h"

#include "language/ui/TRegistrFormularu.h"
#include "model/TEntita.h"
#include "model/TNazvyKonstant.h"

TFBublinaEntity::TFBublinaEntity(QWidget* rodic) : TBublina(rodic)
{
    ui.setupUi(this);
    RegistrujFormular(this, QStringLiteral("FBublinaEntity_1"));
}

void TFBublinaEntity::Zobraz(const TEntita* objekt, bool upravy, const TNazvyKonstant& nazvy, int ppi)
{
    if (!objekt)
        return;
    NastavPpi(ppi);
    ui.LNazev->setText(QString::fromStdString(upravy ? objekt->NazevNeboId() : objekt->Nazev));
    ui.LTyp->setText(QString::fromStdString(objekt->NazevDruhu(nazvy)));
    Prizpusob(ui.LNazev);
    Prizpusob(ui.LTyp);
    ui.LNazev->move(f(8), f(8));
    int vyska = 0;
    if (ui.LNazev->text().isEmpty()) {
        ui.LNazev->hide();
        ui.LTyp->move(f(8), f(8));
        vyska = f(16) + ui.LTyp->height();
    } else {
        ui.LNazev->show();
        ui.LTyp->move(f(8), ui.LNazev->geometry().bottom() + 1);
        vyska = f(16) + ui.LNazev->height() + ui.LTyp->height();
    }
    resize(std::max(!ui.LNazev->isHidden() ? ui.LNazev->width() : 0, ui.LTyp->width()) + f(16), vyska);
    UdrzNaObrazovce();
    show();
}
