#pragma once
// "Vlastnosti cest v trase": what the command changes on every path of the
// current route. The dialog only chooses; the caller reads the choice after
// an accepted run (Volby) and applies it. One instance ("FCesty_1").
#include <memory>
#include <QDialog>

#include "editor/VlastnostiCest.h"

class QWidget;
namespace Ui {
class TFCesty;
}

struct TNazvyKonstant;

class TFCesty : public QDialog {
    Q_OBJECT
public:
    explicit TFCesty(QWidget* rodic = nullptr);
    ~TFCesty() override;

    // True when "OK" closed it.
    bool Zobraz(const TNazvyKonstant& nazvy);
    TVolbyVlastnostiCest Volby() const;

private:
    std::unique_ptr<Ui::TFCesty> ui_;
    bool prijato_ = false;
    bool plneni_ = false;
};

extern TFCesty* FCesty;
