#pragma once
// "Vlastnosti cest v trase": what the command changes on every path of the
// current route. The dialog only chooses; an accepted run gives the choice
// back and the caller applies it. One instance ("FCesty_1").
#include <memory>
#include <optional>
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

    // The choice when "OK" closed it; none after "Storno".
    std::optional<TVolbyVlastnostiCest> Zobraz(const TNazvyKonstant& nazvy);

private:
    TVolbyVlastnostiCest Volby() const;
    std::unique_ptr<Ui::TFCesty> ui_;
    bool prijato_ = false;
    bool plneni_ = false;
};

extern TFCesty* FCesty;
