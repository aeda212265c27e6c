#pragma once
// The bubble over a place, a GPS waypoint (or cache) or a GPS track: name,
// kind, height, position, note and the first summer photo of the place;
// for a place on the route the distances at which the route passes it.
// Registered as "FBublinaUzlu_2".
#include "mainwindow/ui/Bublina.h"

#include <memory>
#include <string>

class QWidget;
namespace Ui {
class TFBublinaUzlu;
}

class TOblast;
class TTrack;
class TUzel;
struct TNazvyKonstant;
struct TWpt;

class TFBublinaUzlu : public TBublina {
    Q_OBJECT
public:
    explicit TFBublinaUzlu(QWidget* rodic = nullptr);
    ~TFBublinaUzlu() override;

    // Exactly one of place, waypoint and track; `text` the route distances
    // (may be empty). Fills, sizes and shows the bubble where it stands.
    void Zobraz(const TOblast* oblast, const TUzel* misto, const TWpt* bod, const TTrack* stopa,
                const std::string& text, const TNazvyKonstant& nazvy, int ppi);
    // The lines of the last note drawn.
    const std::vector<QString>& RadkyPoznamky() const { return radkyPoznamky_; }

private:
    std::vector<QString> radkyPoznamky_;
    std::unique_ptr<Ui::TFBublinaUzlu> ui_;
};
