#pragma once
// The bubble over a path: its name (or "from ... to ..."), kind, length
// with the climb and descent towards the end the route or the next
// via-point leads to, its markings, marking names, note and the route's
// distances at the point. Registered as "FBublinaHrany_1".
#include "mainwindow/ui/Bublina.h"

#include <memory>
#include <string>

class QWidget;
namespace Ui {
class TFBublinaHrany;
}

class THrana;
class TOblast;
class TUzel;
struct TNazvyKonstant;

class TFBublinaHrany : public TBublina {
    Q_OBJECT
public:
    explicit TFBublinaHrany(QWidget* rodic = nullptr);
    ~TFBublinaHrany() override;

    // `smer` the end travelled to (null: the path's second end).
    void Zobraz(const TOblast* oblast, const THrana* hrana, const TUzel* smer, const std::string& text,
                const TNazvyKonstant& nazvy, int ppi);
    // The lines of the last note drawn.
    const std::vector<QString>& RadkyPoznamky() const { return radkyPoznamky_; }

private:
    std::vector<QString> radkyPoznamky_;
    std::unique_ptr<Ui::TFBublinaHrany> ui_;
};
