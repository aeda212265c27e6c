#pragma once
// The bubble over a line object of the map (a border, a stream, a
// railway): its name and kind. Registered as "FBublinaEntity_1".
#include <memory>
#include "mainwindow/ui/Bublina.h"

class QWidget;
namespace Ui {
class TFBublinaEntity;
}

class TEntita;
struct TNazvyKonstant;

class TFBublinaEntity : public TBublina {
    Q_OBJECT
public:
    explicit TFBublinaEntity(QWidget* rodic = nullptr);
    ~TFBublinaEntity() override;

    // In edit mode a nameless object shows its id.
    void Zobraz(const TEntita* objekt, bool upravy, const TNazvyKonstant& nazvy, int ppi);

private:
    std::unique_ptr<Ui::TFBublinaEntity> ui_;
};
