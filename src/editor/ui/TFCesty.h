#pragma once
// "Vlastnosti cest v trase": what the command changes on every path of the
// current route. The dialog only chooses; the caller reads the choice after
// an accepted run (Volby) and applies it. One instance ("FCesty_1").
#include <QDialog>

#include "editor/VlastnostiCest.h"
#include "ui_TFCesty.h"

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
    Ui::TFCesty ui;
    bool prijato_ = false;
    bool plneni_ = false;
};

extern TFCesty* FCesty;
