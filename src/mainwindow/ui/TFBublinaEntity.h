#pragma once
// The bubble over a line object of the map (a border, a stream, a
// railway): its name and kind. Registered as "FBublinaEntity_1".
#include "mainwindow/ui/Bublina.h"
#include "ui_TFBublinaEntity.h"

class TEntita;
struct TNazvyKonstant;

class TFBublinaEntity : public TBublina {
    Q_OBJECT
public:
    explicit TFBublinaEntity(QWidget* rodic = nullptr);

    // In edit mode a nameless object shows its id.
    void Zobraz(const TEntita* objekt, bool upravy, const TNazvyKonstant& nazvy, int ppi);

private:
    Ui::TFBublinaEntity ui;
};
