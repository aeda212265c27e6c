#pragma once
// "Servisní záznam": the editor of one service record (day, bike,
// component, price with its currency, description). Bike, component and
// currency come from the pick lists beside the diaries, which the user
// extends and shrinks in place. One instance for the run (FZaznam,
// "FZaznam_1"), reused for every record.
#include <QDialog>

#include <memory>

namespace Ui {
class TFZaznam;
}
class TVyberovySeznam;
class TZaznam;

class TFZaznam : public QDialog {
    Q_OBJECT
public:
    explicit TFZaznam(QWidget* rodic = nullptr);
    ~TFZaznam() override;

    // Fills the dialog from the record and runs it; after "&OK" the record
    // takes the controls (a new day or bike clears its km) and the result is
    // true. A price that does not convert is refused before anything is
    // taken over: the dialog stays open.
    bool Zobraz(TZaznam& zaznam);

private:
    void BOKClick();

    std::unique_ptr<Ui::TFZaznam> ui_;
    std::unique_ptr<TVyberovySeznam> kola_, komponenty_, meny_;
    bool potvrzeno_ = false;
};

extern TFZaznam* FZaznam;
